// What each model must show, one row per model index, typed by hand so that the tests do not take the
// product's own model and capability tables for the truth. A test asks the row of its model instead of
// testing the model index, and runs over every row, so that a new model is tested by adding its row. Every
// row names every column, in the order of the struct. Test use only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Models.h"

namespace expected_models {

// The rows by name, for a test that needs one particular model as its fixture.
constexpr int kMb7200r = 0;
constexpr int kKv340 = 1;
constexpr int kKv480 = 2;
constexpr int kRt6000 = 3;
constexpr int kKv490 = 4;
constexpr int kKv510 = 5;
constexpr int kKv510e = 6;

// Declared only: a column's default is no constant, so a row that leaves a column out does not compile.
template <class T>
T ColumnLeftOut();

struct ExpectedModel {
    // The model table and the identification checks.
    int index = ColumnLeftOut<int>();
    const char* model = ColumnLeftOut<const char*>();  // the model the index stands for
    uint16_t code = ColumnLeftOut<uint16_t>();         // the model code word
    // The code as four upper-case hex digits; "_" and these end the names of its template files.
    const char* hexDigits = ColumnLeftOut<const char*>();
    int imageSize = ColumnLeftOut<int>();  // bytes of the memory image
    // The first model-code word the radio model check reads.
    int radioCodeWord1At = ColumnLeftOut<int>();
    // Where the image file readers take the second model-code word from.
    int fileCodeWord2At = ColumnLeftOut<int>();
    bool productTypeChecked = ColumnLeftOut<bool>();  // the product-type byte 0x3FF2 must be 2
    // The name shown while the image's destination bit (0xA8 bit 5) is set, and while it is clear.
    const char* nameShown = ColumnLeftOut<const char*>();
    const char* nameShownDestinationClear = ColumnLeftOut<const char*>();

    // A new image.
    bool newImage4DIs0F = ColumnLeftOut<bool>();  // byte 0x4D = 0x0F
    // Band expansion enabled (0xA8 = 0xFB), with the default code of these models.
    bool newImageBandExpansion = ColumnLeftOut<bool>();
    bool newImageA0ToA7Erased = ColumnLeftOut<bool>();  // bytes 0xA0-0xA7 = 0xFF

    // What the image holds, read and written by the codec.
    bool channelNamesInImage = ColumnLeftOut<bool>();             // 0xC00-0x301F
    bool timeOffsetAndMagneticVariation = ColumnLeftOut<bool>();  // 0x4C
    bool rotaryBeepInImage = ColumnLeftOut<bool>();               // 0x5A bit 0
    // The DSC setup 0xA0-0xA6 and the User MMSI, which lies over the backup bytes 0x1F1-0x1F3.
    bool dscSetupInImage = ColumnLeftOut<bool>();
    bool atisKillerInImage = ColumnLeftOut<bool>();  // 0x1F9 bits 3-0
    bool atisModeBits = ColumnLeftOut<bool>();       // 0x1FA, set from the ATIS groups and call signs
    bool atisCallSigns = ColumnLeftOut<bool>();      // 0x3100
    bool mmsiDirectories = ColumnLeftOut<bool>();    // individual 0x3200, group 13568
    // The LMR/EXP record byte its four tone bytes start at; 0: no tone bytes.
    int toneBytesAt = ColumnLeftOut<int>();
    // An LMR/EXP enable bit is stored only while the list of its record is usable.
    bool enableBitsFollowUsableHalf = ColumnLeftOut<bool>();
    // A group without an enabled channel is made unusable before encoding.
    bool emptyGroupsSwitchedOff = ColumnLeftOut<bool>();
    // The priority channels are corrected before the image is written.
    bool priorityChannelsCorrected = ColumnLeftOut<bool>();

    // The LMR/EXP channels.
    bool lmrWord = ColumnLeftOut<bool>();  // the fourth group and its channels are called "LMR", else "EXP"
    // Each record is in the LMR or in the EXP list and shows as not in use in the other; the reports
    // list the EXP channels apart.
    bool lmrAndExpLists = ColumnLeftOut<bool>();
    // An LMR channel that transmits in 150-174 MHz must be narrow from 2013 on.
    bool narrowbandRule = ColumnLeftOut<bool>();
    // The lowest frequency an LMR/EXP page accepts; 174 MHz is the highest on every model.
    double lowestFrequencyMHz = ColumnLeftOut<double>();
    bool raster25k = ColumnLeftOut<bool>();  // LMR/EXP frequencies must lie on the 25 kHz raster

    // The channel pages and lists.
    bool toneBlock = ColumnLeftOut<bool>();  // the LMR/EXP page's tone and bandwidth block
    // "CH Name" on the channel page and the weather page's name column.
    bool channelNameBoxes = ColumnLeftOut<bool>();
    bool scramblerRow = ColumnLeftOut<bool>();  // the channel page's scrambler row frame
    bool scramblerBox = ColumnLeftOut<bool>();  // the channel page's scrambler label and list
    // Columns of the marine list grid: "VS" and "CH Name" follow the first 8.
    int gridMarineColumns = ColumnLeftOut<int>();
    // The LMR and the EXP node both show the short list, CH to MEM.
    bool gridShortLmrExpList = ColumnLeftOut<bool>();

    // The Available CH Group page.
    bool lmrBoxUsable = ColumnLeftOut<bool>();       // the fourth row's "LMR CH"/"EXP CH" box can be used
    bool expBoxShown = ColumnLeftOut<bool>();        // the fourth row's separate "EXP CH" box
    bool statusIconRows = ColumnLeftOut<bool>();     // the status icon label and list of each row
    bool statusNameRows = ColumnLeftOut<bool>();     // the status name label, box and line of each row
    bool statusNamesLoaded = ColumnLeftOut<bool>();  // the status name boxes are filled from the groups

    // The other setup pages.
    // Common Setup shows the TX power, scan and dual watch rows, not only the weather group.
    bool commonPageAllRows = ColumnLeftOut<bool>();
    bool rotaryBeepRow = ColumnLeftOut<bool>();  // Common Setup's "Rotary Beep" row
    // DSC Setup has no tab strip and greys its position request rows and three beep rows.
    bool dscOneTab = ColumnLeftOut<bool>();
    bool atisPageHidesKillerPanel = ColumnLeftOut<bool>();  // showing the ATIS page hides the killer groups
    bool atisKillerBoxesCleared = ColumnLeftOut<bool>();    // a new data set clears the ATIS killer boxes

    // The reports.
    bool reportAtisSection = ColumnLeftOut<bool>();    // the "ATIS Setup (Common)" section
    bool reportStatusNameRow = ColumnLeftOut<bool>();  // the Available CH Group section's status names
    // The "MEM" column of the printed marine, WX and LMR/EXP tables.
    bool printedMemColumn = ColumnLeftOut<bool>();
    // "VS" and "CH Name" in the printed marine tables, "CH Name" in the printed WX table.
    bool printedNameAndScramblerColumns = ColumnLeftOut<bool>();
    // "VS", "CH Name", "W/N" and the tone columns in the printed LMR/EXP table.
    bool printedLmrDetails = ColumnLeftOut<bool>();

    // The ".dat" file's keys.
    bool datStatusNameKeys = ColumnLeftOut<bool>();  // the group section's "Status name" keys
    bool datAtisKillerKeys = ColumnLeftOut<bool>();  // the ATIS section's killer group keys
    // "Scramble" and "ChTag" in the marine and the LMR/EXP sections.
    bool datScrambleAndNameKeys = ColumnLeftOut<bool>();
    bool datToneKeys = ColumnLeftOut<bool>();  // the LMR/EXP sections' bandwidth and tone keys

    // The main window.
    bool modelMenuTicked = ColumnLeftOut<bool>();  // the Model menu's item is ticked
    // Choosing the Model menu's item asks to switch to the KV490 series.
    bool modelSwitchAsks = ColumnLeftOut<bool>();
};

constexpr ExpectedModel kExpectedModels[] = {
    {.index = kMb7200r,
     .model = "MB7200R",
     .code = 7200,
     .hexDigits = "1C20",
     .imageSize = 16384,
     .radioCodeWord1At = 0x00,
     .fileCodeWord2At = 0x1FFE,
     .productTypeChecked = false,
     .nameShown = "KV340",
     .nameShownDestinationClear = "KV340",
     .newImage4DIs0F = true,
     .newImageBandExpansion = false,
     .newImageA0ToA7Erased = false,
     .channelNamesInImage = true,
     .timeOffsetAndMagneticVariation = true,
     .rotaryBeepInImage = true,
     .dscSetupInImage = true,
     .atisKillerInImage = true,
     .atisModeBits = true,
     .atisCallSigns = true,
     .mmsiDirectories = true,
     .toneBytesAt = 0,
     .enableBitsFollowUsableHalf = false,
     .emptyGroupsSwitchedOff = true,
     .priorityChannelsCorrected = false,
     .lmrWord = false,
     .lmrAndExpLists = false,
     .narrowbandRule = false,
     .lowestFrequencyMHz = 137.0,
     .raster25k = true,
     .toneBlock = false,
     .channelNameBoxes = true,
     .scramblerRow = true,
     .scramblerBox = true,
     .gridMarineColumns = 10,
     .gridShortLmrExpList = false,
     .lmrBoxUsable = false,
     .expBoxShown = true,
     .statusIconRows = true,
     .statusNameRows = true,
     .statusNamesLoaded = true,
     .commonPageAllRows = true,
     .rotaryBeepRow = true,
     .dscOneTab = false,
     .atisPageHidesKillerPanel = true,
     .atisKillerBoxesCleared = true,
     .reportAtisSection = true,
     .reportStatusNameRow = true,
     .printedMemColumn = true,
     .printedNameAndScramblerColumns = true,
     .printedLmrDetails = false,
     .datStatusNameKeys = true,
     .datAtisKillerKeys = true,
     .datScrambleAndNameKeys = true,
     .datToneKeys = false,
     .modelMenuTicked = false,
     .modelSwitchAsks = true},
    {.index = kKv340,
     .model = "KV340",
     .code = 340,
     .hexDigits = "0154",
     .imageSize = 8192,
     .radioCodeWord1At = 0x00,
     .fileCodeWord2At = 0x1FFE,
     .productTypeChecked = false,
     .nameShown = "KV340",
     .nameShownDestinationClear = "KV340",
     .newImage4DIs0F = false,
     .newImageBandExpansion = false,
     .newImageA0ToA7Erased = false,
     .channelNamesInImage = false,
     .timeOffsetAndMagneticVariation = false,
     .rotaryBeepInImage = false,
     .dscSetupInImage = false,
     .atisKillerInImage = false,
     .atisModeBits = false,
     .atisCallSigns = false,
     .mmsiDirectories = false,
     .toneBytesAt = 0,
     .enableBitsFollowUsableHalf = false,
     .emptyGroupsSwitchedOff = false,
     .priorityChannelsCorrected = true,
     .lmrWord = false,
     .lmrAndExpLists = false,
     .narrowbandRule = false,
     .lowestFrequencyMHz = 137.0,
     .raster25k = false,
     .toneBlock = false,
     .channelNameBoxes = false,
     .scramblerRow = false,
     .scramblerBox = true,
     .gridMarineColumns = 8,
     .gridShortLmrExpList = true,
     .lmrBoxUsable = false,
     .expBoxShown = true,
     .statusIconRows = true,
     .statusNameRows = true,
     .statusNamesLoaded = false,
     .commonPageAllRows = true,
     .rotaryBeepRow = true,
     .dscOneTab = false,
     .atisPageHidesKillerPanel = false,
     .atisKillerBoxesCleared = false,
     .reportAtisSection = true,
     .reportStatusNameRow = false,
     .printedMemColumn = true,
     .printedNameAndScramblerColumns = false,
     .printedLmrDetails = false,
     .datStatusNameKeys = false,
     .datAtisKillerKeys = false,
     .datScrambleAndNameKeys = false,
     .datToneKeys = false,
     .modelMenuTicked = false,
     .modelSwitchAsks = true},
    {.index = kKv480,
     .model = "KV480",
     .code = 480,
     .hexDigits = "01E0",
     .imageSize = 16384,
     .radioCodeWord1At = 0x00,
     .fileCodeWord2At = 0x3FFE,
     .productTypeChecked = false,
     .nameShown = "KV480",
     .nameShownDestinationClear = "KV480",
     .newImage4DIs0F = false,
     .newImageBandExpansion = false,
     .newImageA0ToA7Erased = false,
     .channelNamesInImage = true,
     .timeOffsetAndMagneticVariation = false,
     .rotaryBeepInImage = false,
     .dscSetupInImage = false,
     .atisKillerInImage = false,
     .atisModeBits = false,
     .atisCallSigns = false,
     .mmsiDirectories = false,
     .toneBytesAt = 10,  // over the last byte of the TX frequency
     .enableBitsFollowUsableHalf = false,
     .emptyGroupsSwitchedOff = false,
     .priorityChannelsCorrected = true,
     .lmrWord = true,
     .lmrAndExpLists = false,
     .narrowbandRule = false,
     .lowestFrequencyMHz = 137.0,
     .raster25k = false,
     .toneBlock = true,
     .channelNameBoxes = true,
     .scramblerRow = true,
     .scramblerBox = true,
     .gridMarineColumns = 10,
     .gridShortLmrExpList = false,
     .lmrBoxUsable = false,
     .expBoxShown = true,
     .statusIconRows = true,
     .statusNameRows = true,
     .statusNamesLoaded = true,
     .commonPageAllRows = true,
     .rotaryBeepRow = true,
     .dscOneTab = false,
     .atisPageHidesKillerPanel = false,
     .atisKillerBoxesCleared = false,
     .reportAtisSection = true,
     .reportStatusNameRow = true,
     .printedMemColumn = true,
     .printedNameAndScramblerColumns = true,
     .printedLmrDetails = true,
     .datStatusNameKeys = true,
     .datAtisKillerKeys = false,
     .datScrambleAndNameKeys = true,
     .datToneKeys = true,
     .modelMenuTicked = true,
     .modelSwitchAsks = true},
    {.index = kRt6000,
     .model = "RT6000",
     .code = 6000,
     .hexDigits = "1770",
     .imageSize = 16384,
     .radioCodeWord1At = 0x00,
     .fileCodeWord2At = 0x1FFE,
     .productTypeChecked = false,
     .nameShown = "KV340",
     .nameShownDestinationClear = "KV340",
     .newImage4DIs0F = true,
     .newImageBandExpansion = false,
     .newImageA0ToA7Erased = false,
     .channelNamesInImage = true,
     .timeOffsetAndMagneticVariation = true,
     .rotaryBeepInImage = true,
     .dscSetupInImage = true,
     .atisKillerInImage = true,
     .atisModeBits = true,
     .atisCallSigns = false,
     .mmsiDirectories = true,
     .toneBytesAt = 0,
     .enableBitsFollowUsableHalf = false,
     .emptyGroupsSwitchedOff = true,
     .priorityChannelsCorrected = false,
     .lmrWord = false,
     .lmrAndExpLists = false,
     .narrowbandRule = false,
     .lowestFrequencyMHz = 137.0,
     .raster25k = true,
     .toneBlock = false,
     .channelNameBoxes = true,
     .scramblerRow = true,
     .scramblerBox = false,
     .gridMarineColumns = 10,
     .gridShortLmrExpList = false,
     .lmrBoxUsable = false,
     .expBoxShown = false,
     .statusIconRows = false,
     .statusNameRows = false,
     .statusNamesLoaded = true,
     .commonPageAllRows = false,
     .rotaryBeepRow = false,
     .dscOneTab = true,
     .atisPageHidesKillerPanel = true,
     .atisKillerBoxesCleared = false,
     .reportAtisSection = true,
     .reportStatusNameRow = true,
     .printedMemColumn = true,
     .printedNameAndScramblerColumns = true,
     .printedLmrDetails = false,
     .datStatusNameKeys = true,
     .datAtisKillerKeys = true,
     .datScrambleAndNameKeys = true,
     .datToneKeys = false,
     .modelMenuTicked = false,
     .modelSwitchAsks = true},
    {.index = kKv490,
     .model = "KV490",
     .code = 490,
     .hexDigits = "01EA",
     .imageSize = 16384,
     .radioCodeWord1At = 0x40,
     .fileCodeWord2At = 0x3FFE,
     .productTypeChecked = false,
     .nameShown = "KV490",
     .nameShownDestinationClear = "KV490",
     .newImage4DIs0F = false,
     .newImageBandExpansion = true,
     .newImageA0ToA7Erased = false,
     .channelNamesInImage = true,
     .timeOffsetAndMagneticVariation = false,
     .rotaryBeepInImage = false,
     .dscSetupInImage = false,
     .atisKillerInImage = false,
     .atisModeBits = false,
     .atisCallSigns = false,
     .mmsiDirectories = false,
     .toneBytesAt = 11,
     .enableBitsFollowUsableHalf = false,
     .emptyGroupsSwitchedOff = false,
     .priorityChannelsCorrected = true,
     .lmrWord = true,
     .lmrAndExpLists = false,
     .narrowbandRule = false,
     .lowestFrequencyMHz = 134.0,
     .raster25k = false,
     .toneBlock = true,
     .channelNameBoxes = true,
     .scramblerRow = true,
     .scramblerBox = true,
     .gridMarineColumns = 10,
     .gridShortLmrExpList = false,
     .lmrBoxUsable = true,
     .expBoxShown = false,
     .statusIconRows = true,
     .statusNameRows = false,
     .statusNamesLoaded = true,
     .commonPageAllRows = true,
     .rotaryBeepRow = false,
     .dscOneTab = false,
     .atisPageHidesKillerPanel = false,
     .atisKillerBoxesCleared = false,
     .reportAtisSection = true,
     .reportStatusNameRow = true,
     .printedMemColumn = false,
     .printedNameAndScramblerColumns = true,
     .printedLmrDetails = true,
     .datStatusNameKeys = true,
     .datAtisKillerKeys = false,
     .datScrambleAndNameKeys = true,
     .datToneKeys = true,
     .modelMenuTicked = true,
     .modelSwitchAsks = false},
    {.index = kKv510,
     .model = "KV510",
     .code = 510,
     .hexDigits = "01FE",
     .imageSize = 16384,
     .radioCodeWord1At = 0x40,
     .fileCodeWord2At = 0x3FFE,
     .productTypeChecked = true,
     .nameShown = "KV510",
     .nameShownDestinationClear = "KV490",
     .newImage4DIs0F = false,
     .newImageBandExpansion = true,
     .newImageA0ToA7Erased = true,
     .channelNamesInImage = true,
     .timeOffsetAndMagneticVariation = false,
     .rotaryBeepInImage = false,
     .dscSetupInImage = false,
     .atisKillerInImage = false,
     .atisModeBits = false,
     .atisCallSigns = false,
     .mmsiDirectories = false,
     .toneBytesAt = 11,
     .enableBitsFollowUsableHalf = true,
     .emptyGroupsSwitchedOff = false,
     .priorityChannelsCorrected = true,
     .lmrWord = true,
     .lmrAndExpLists = true,
     .narrowbandRule = true,
     .lowestFrequencyMHz = 134.0,
     .raster25k = false,
     .toneBlock = true,
     .channelNameBoxes = true,
     .scramblerRow = true,
     .scramblerBox = true,
     .gridMarineColumns = 10,
     .gridShortLmrExpList = false,
     .lmrBoxUsable = true,
     .expBoxShown = true,
     .statusIconRows = true,
     .statusNameRows = false,
     .statusNamesLoaded = true,
     .commonPageAllRows = true,
     .rotaryBeepRow = false,
     .dscOneTab = false,
     .atisPageHidesKillerPanel = false,
     .atisKillerBoxesCleared = false,
     .reportAtisSection = false,
     .reportStatusNameRow = true,
     .printedMemColumn = true,
     .printedNameAndScramblerColumns = true,
     .printedLmrDetails = true,
     .datStatusNameKeys = true,
     .datAtisKillerKeys = false,
     .datScrambleAndNameKeys = true,
     .datToneKeys = true,
     .modelMenuTicked = true,
     .modelSwitchAsks = false},
    {.index = kKv510e,
     .model = "KV510E",
     .code = 511,
     .hexDigits = "01FF",
     .imageSize = 16384,
     .radioCodeWord1At = 0x40,
     .fileCodeWord2At = 0x3FFE,
     .productTypeChecked = false,
     .nameShown = "KV510E/KV490",
     .nameShownDestinationClear = "KV510E/KV490",
     .newImage4DIs0F = false,
     .newImageBandExpansion = true,
     .newImageA0ToA7Erased = true,
     .channelNamesInImage = true,
     .timeOffsetAndMagneticVariation = false,
     .rotaryBeepInImage = false,
     .dscSetupInImage = false,
     .atisKillerInImage = false,
     .atisModeBits = false,
     .atisCallSigns = false,
     .mmsiDirectories = false,
     .toneBytesAt = 11,
     .enableBitsFollowUsableHalf = false,
     .emptyGroupsSwitchedOff = false,
     .priorityChannelsCorrected = true,
     .lmrWord = true,
     .lmrAndExpLists = false,
     .narrowbandRule = false,
     .lowestFrequencyMHz = 134.0,
     .raster25k = false,
     .toneBlock = true,
     .channelNameBoxes = true,
     .scramblerRow = true,
     .scramblerBox = true,
     .gridMarineColumns = 10,
     .gridShortLmrExpList = false,
     .lmrBoxUsable = true,
     .expBoxShown = false,
     .statusIconRows = true,
     .statusNameRows = false,
     .statusNamesLoaded = true,
     .commonPageAllRows = true,
     .rotaryBeepRow = false,
     .dscOneTab = false,
     .atisPageHidesKillerPanel = false,
     .atisKillerBoxesCleared = false,
     .reportAtisSection = true,
     .reportStatusNameRow = true,
     .printedMemColumn = true,
     .printedNameAndScramblerColumns = true,
     .printedLmrDetails = true,
     .datStatusNameKeys = true,
     .datAtisKillerKeys = false,
     .datScrambleAndNameKeys = true,
     .datToneKeys = true,
     .modelMenuTicked = true,
     .modelSwitchAsks = false},
};

constexpr bool RowsInIndexOrder() {
    for (size_t i = 0; i < std::size(kExpectedModels); ++i) {
        if (kExpectedModels[i].index != static_cast<int>(i)) return false;
    }
    return true;
}
static_assert(std::size(kExpectedModels) == kModelCount, "one row for each model index");
static_assert(RowsInIndexOrder(), "row i is model index i");

constexpr bool InTable(int model) {
    return model >= 0 && model < kModelCount;
}

// The row of a model index 0 to kModelCount - 1.
constexpr const ExpectedModel& Expected(int model) {
    return kExpectedModels[static_cast<size_t>(model)];
}

// Sets of model indexes as bits, for the tables that give each entry the models it holds for.
using ModelBits = uint32_t;
static_assert(kModelCount <= 32, "a model set holds every model index");

template <class Predicate>
constexpr ModelBits ModelsWhere(Predicate holds) {
    ModelBits set = 0;
    for (const ExpectedModel& m : kExpectedModels) {
        if (holds(m)) set |= ModelBits{1} << m.index;
    }
    return set;
}
constexpr ModelBits ModelsWith(bool ExpectedModel::*column) {
    return ModelsWhere([column](const ExpectedModel& m) { return m.*column; });
}
constexpr ModelBits ModelsWithout(bool ExpectedModel::*column) {
    return ModelsWhere([column](const ExpectedModel& m) { return !(m.*column); });
}
constexpr ModelBits kAll = ModelsWhere([](const ExpectedModel&) { return true; });
constexpr ModelBits kNone = 0;

constexpr bool Has(ModelBits set, int model) {
    return InTable(model) && ((set >> model) & 1u) != 0;
}

// The model indexes of a set in index order, for the tests that run over them.
inline std::vector<int> Indexes(ModelBits set) {
    std::vector<int> indexes;
    for (int model = 0; model < kModelCount; ++model) {
        if (Has(set, model)) indexes.push_back(model);
    }
    return indexes;
}

}  // namespace expected_models
