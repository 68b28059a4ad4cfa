// What each model has: one row per model index of named flags and values, beside the model table
// (Models.h). Every rule that differs by model asks its row here instead of testing the model index, so a
// model's features are read and changed in one place. A flag is named after what it means to the user or
// to the image or file; two rules that happen to hold for the same models still have a flag each.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// A row gives every field (the members have no defaults), so a flag added here fails the build at every row
// that does not say whether the model has it (ModelCapabilities.cpp).
struct ModelCapabilities {
    // Identification.
    int32_t radioCodeWordAddr;  // the first model-code word the radio model check reads
    bool productTypeChecked;    // the product-type byte 0x3FF2 must be 2
    // Where the readers of template and raw image files take the second model-code word from; the
    // word is accepted at either place.
    std::array<int32_t, 2> fileCodeWord2Addrs;
    std::string_view shownName;
    std::string_view shownNameDestinationClear;  // while the image's destination bit is clear

    // A new image.
    bool newImageSets4D;          // byte 0x4D = 0x0F
    bool newImageBandExpansion;   // band expansion enabled, with the default code of its models
    bool newImageErasesDscBytes;  // bytes 0xA0-0xA7 = 0xFF

    // The areas of the image, and what encoding and writing do with them.
    bool channelNames;                  // channel names are stored and edited (the pages' name boxes)
    bool offsetAndMagnetic;             // time offset and magnetic variation (0x4C)
    bool rotaryBeep;                    // 0x5A bit 0
    bool dsc;                           // the DSC setup 0xA0-0xA6 and the User MMSI
    bool atisKiller;                    // the ATIS killer groups (0x1F9 bits 3-0)
    bool atisCallSigns;                 // the ATIS call signs (0x3100)
    bool directories;                   // the individual and group MMSI directories (0x3200, 13568)
    bool clearEmptyGroups;              // a group without an enabled channel is switched off before encoding
    bool atisModeBits;                  // the ATIS mode of each group is set before writing
    bool priorityChannelsFixedOnWrite;  // the priority channels are corrected before writing
    int expToneBytesAt;                 // the LMR/EXP record byte the tone bytes start at; 0: no tones
    // Each LMR/EXP record belongs to the LMR or to the EXP list (its LmrExp flag) and shows as unused
    // in the other; the EXP list is a list of its own in the reports, and the enable bits follow the
    // usable flag of the record's list.
    bool oneRecordTwoLists;
    bool narrowbandRule;  // LMR channels transmitting in 150-174 MHz must be narrow from 2013

    // The land-mobile list is called LMR, else EXP, wherever it is named: its tree nodes and channel names,
    // the captions of its group boxes, the titles and columns of the reports.
    bool landMobileIsLmr;
    // Its channels have a bandwidth and tones: the channel page's tone block, and the W/N and tone columns
    // of the reports (the printed LMR/EXP table has its VS and CH Name columns only with these).
    bool landMobileTones;

    // The channel pages.
    bool scramblerRow;           // the channel page shows the scrambler row; a hidden row hides its list
    bool scrambler;              // the scrambler row offers the Scrambler list
    double lowestFrequencyMHz;   // the lowest LMR/EXP frequency accepted
    bool raster25kOnly;          // LMR/EXP frequencies must lie on the 25 kHz raster
    bool basicExpList;           // the LMR/EXP list grid has the basic columns only (CH to MEM)
    bool marineListNameColumns;  // the marine list grid ends with the VS and CH Name columns

    // The setup pages.
    bool lmrGroupSwitchable;  // the Available CH Group page's LMR/EXP box can be used
    bool usableExpBox;        // the Available CH Group page shows the EXP CH box
    bool statusIconRows;      // the Available CH Group page shows the status icon rows
    bool statusNameRows;      // the Available CH Group page shows the status name rows
    // The groups' status names: loaded into their boxes, in the reports and the tree.
    bool statusNames;
    bool commonPageFullLayout;    // the Common Setup page shows more than the weather group
    bool rotaryBeepOnCommonPage;  // the Common Setup page shows the Rotary Beep row
    bool dscSingleTab;            // the DSC Setup page has one tab and moves it up
    bool dscPositionAndBeepRows;  // the DSC Setup page's position request and beep rows can be used
    bool atisKillerBoxesCleared;  // the ATIS page clears its killer group boxes with every new data set

    // The reports.
    bool scramblerColumn;           // the VS column of the marine and LMR/EXP tables
    bool nameColumn;                // the CH Name column of the marine, weather and LMR/EXP tables
    bool scanMemoryColumn;          // the MEM column
    bool wxNamesInTextReport;       // else the text report's weather name cells are dashes
    bool textReportChdHeadingFull;  // the LMR/EXP heading gives CHD all of its six columns
    bool atisInReports;             // the ATIS Setup (Common) section
    bool atisKillerListed;          // the text report lists the ATIS killer groups
    bool rotaryBeepInTextReport;    // the "Rotary Beep:" line

    // The settings file: the keys its sections have (files/DatKeys.h).
    bool datStatusNameKeys;  // the group section's Status name keys
    bool datAtisKillerKeys;  // the ATIS section's killer group keys
    // The Scramble and ChTag keys of the marine and the LMR/EXP sections: one rule for both, so that a
    // channel name and scrambler are kept by the file in every channel list or in none.
    bool datScrambleAndNameKeys;
    bool datLandMobileToneKeys;  // the LMR/EXP sections' bandwidth and tone keys

    // The main window.
    bool modelMenuTicked;  // the Model menu's item is ticked
    bool modelSwitchAsks;  // choosing the Model menu's item asks to switch to its series
};

// The row of a model index. Any other index gets a neutral row without any optional area or model
// rule: the codec touches no optional area, no product type is checked, the name shown is "KV340", the
// list is called EXP and its frequencies start at 137 MHz. What only a few models leave out stays on: the
// priority channels are corrected before writing, the reports have the MEM column and the weather names,
// and the Model menu asks before it switches.
const ModelCapabilities& CapabilitiesOf(int model);
