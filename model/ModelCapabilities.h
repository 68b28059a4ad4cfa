// What each model has: one row per model index 0-6 of named flags and values, beside the model table
// (Models.h). Every rule that differs by model asks its row here instead of testing the model index, so a
// model's features are read and changed in one place. A flag is named after what it means to the user or
// to the image or file; two rules that happen to hold for the same models still have a flag each.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

struct ModelCapabilities {
    // Identification.
    int32_t radioCodeWordAddr = 0x00;  // the first model-code word the radio model check reads
    bool productTypeChecked = false;   // the product-type byte 0x3FF2 must be 2
    // Where the readers of template and raw image files take the second model-code word from; the
    // word is accepted at either place.
    std::array<int32_t, 2> fileCodeWord2Addrs{0x3FFE, 0x3FFE};
    std::string_view shownName = "KV340";
    std::string_view shownNameDestinationClear = "KV340";  // while the image's destination bit is clear

    // A new image.
    bool newImageSets4D = false;          // byte 0x4D = 0x0F
    bool newImageBandExpansion = false;   // band expansion enabled, with the default code of its models
    bool newImageErasesDscBytes = false;  // bytes 0xA0-0xA7 = 0xFF

    // The areas of the image, and what encoding and writing do with them.
    bool channelNames = false;       // channel names are stored and edited (the pages' name boxes)
    bool offsetAndMagnetic = false;  // time offset and magnetic variation (0x4C)
    bool rotaryBeep = false;         // 0x5A bit 0
    bool dsc = false;                // the DSC setup 0xA0-0xA6 and the User MMSI
    bool atisKiller = false;         // the ATIS killer groups (0x1F9 bits 3-0)
    bool atisCallSigns = false;      // the ATIS call signs (0x3100)
    bool directories = false;        // the individual and group MMSI directories (0x3200, 13568)
    bool clearEmptyGroups = false;   // a group without an enabled channel is switched off before encoding
    bool atisModeBits = false;       // the ATIS mode of each group is set before writing
    bool priorityChannelsFixedOnWrite = false;  // the priority channels are corrected before writing
    int expToneBytesAt = 0;  // the LMR/EXP record byte the tone bytes start at; 0: no tones
    // Each LMR/EXP record belongs to the LMR or to the EXP list (its LmrExp flag) and shows as unused
    // in the other; the EXP list is a list of its own in the reports, and the enable bits follow the
    // usable flag of the record's list.
    bool oneRecordTwoLists = false;
    bool narrowbandRule = false;  // LMR channels transmitting in 150-174 MHz must be narrow from 2013

    // The land-mobile list is called LMR (else EXP) and its channels have tones, bandwidth and
    // scrambler details (the channel page's tone block, the tone columns of the reports, the tone keys of
    // the settings file).
    bool landMobileIsLmr = false;

    // The channel pages.
    bool scrambler = false;             // the channel page offers the voice scrambler
    double lowestFrequencyMHz = 137.0;  // the lowest LMR/EXP frequency accepted
    bool raster25kOnly = false;         // LMR/EXP frequencies must lie on the 25 kHz raster
    bool basicExpList = false;          // the LMR/EXP list grid has the basic columns only (CH to MEM)

    // The setup pages.
    bool lmrGroupSwitchable = false;  // the Available CH Group page's LMR/EXP box can be used
    bool usableExpBox = false;        // the Available CH Group page shows the EXP CH box
    bool statusIconRows = false;      // the Available CH Group page shows the status icon rows
    bool statusNameRows = false;      // the Available CH Group page shows the status name rows
    // The groups' status names: loaded into their boxes, in the reports and the tree.
    bool statusNames = false;
    bool commonPageFullLayout = false;    // the Common Setup page shows more than the weather group
    bool rotaryBeepOnCommonPage = false;  // the Common Setup page shows the Rotary Beep row
    bool dscSingleTab = false;            // the DSC Setup page has one tab and moves it up
    bool dscPositionAndBeepRows = false;  // the DSC Setup page's position request and beep rows can be used
    // The killer groups are cleared with new data on the ATIS page and listed in the text report.
    bool atisKillerListed = false;

    // The reports.
    bool nameColumns = false;               // the CH Name column, after VS in the marine and LMR/EXP tables
    bool scanMemoryColumn = false;          // the MEM column
    bool wxNamesInTextReport = false;       // else the text report's weather name cells are dashes
    bool textReportChdHeadingFull = false;  // the LMR/EXP heading gives CHD all of its six columns
    bool atisInReports = false;             // the ATIS Setup (Common) section
    bool rotaryBeepInTextReport = false;    // the "Rotary Beep:" line

    // The settings file: the keys its sections have (files/DatKeys.h).
    bool datStatusNameKeys = false;  // the group section's Status name keys
    bool datAtisKillerKeys = false;  // the ATIS section's killer group keys
    // The Scramble and ChTag keys of the marine and the LMR/EXP sections: one rule for both, so that a
    // channel name and scrambler are kept by the file in every channel list or in none.
    bool datScrambleAndNameKeys = false;
    bool datLandMobileToneKeys = false;  // the LMR/EXP sections' bandwidth and tone keys

    // The main window.
    bool modelMenuTicked = false;  // the Model menu's item is ticked
    bool modelSwitchAsks = false;  // choosing the Model menu's item asks to switch to its series
};

// The row of a model index 0-6. Any other index gets a neutral row without any optional area or model
// rule: the codec touches no optional area, no product type is checked, the name shown is "KV340", the
// list is called EXP and its frequencies start at 137 MHz. What only a few models leave out stays on: the
// priority channels are corrected before writing, the reports have the MEM column and the weather names,
// and the Model menu asks before it switches.
const ModelCapabilities& CapabilitiesOf(int model);
