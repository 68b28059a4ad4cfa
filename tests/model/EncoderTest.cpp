#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "model/Codec.h"
#include "model/CodecParts.h"
#include "model/ImageBits.h"
#include "model/State.h"
#include "platform/Platform.h"
#include "platform/testing/FakeClock.h"
#include "tests/model/ExpectedModels.h"

using namespace std::chrono;

namespace {

using expected_models::Expected;
using expected_models::ExpectedModel;
using expected_models::Has;
using expected_models::Indexes;
using expected_models::kAll;
using expected_models::ModelBits;
using expected_models::ModelsWhere;
using expected_models::ModelsWith;
using expected_models::ModelsWithout;

// Late enough for the narrowband rule of model 5 to apply, and passed in so that results do not
// depend on the real date.
constexpr year_month_day kToday{year(2026), June, day(15)};

// A new RadioData has empty marine and weather tables, and the encoder writes a table only as far
// as it has records, so they get their full length here.
RadioData SizedData() {
    RadioData d;
    for (auto* table : {&d.chUsa, &d.chInt, &d.chCan}) {
        table->resize(kMarineSlots);
        for (int i = 0; i < kMarineSlots; ++i) (*table)[i].Position = static_cast<int16_t>(i);
    }
    d.chWx.resize(kWxChannels);
    return d;
}

void SetAll(std::span<bool> flags, bool on) {
    for (bool& f : flags) f = on;
}

// Every record field at its most set value, so that the encoder writes ones wherever it can.
RadioData FullData() {
    RadioData d = SizedData();
    auto fill = [](ChannelRec& r) {
        r.Enable = r.ScanMemory = r.TxEnable = r.PowUp = r.Duplex = r.DuplexAllowed = r.ClockShift = true;
        r.Narrow = r.LmrExp = r.RxComp = true;
        r.TXPower = 3;
        r.Scramble = 7;
        r.ChTag = "ABCDEFGHIJKL";
        r.CHDisplayL = r.CHDisplayR = "ZZ";
        // Frequencies of 200 and above are written as none, so this is the highest value with four
        // decimals that still yields digits.
        r.Txfreq = r.Rxfreq = 199.9999;
        r.TxDCS = r.RxDCS = 208;
        r.TxCTCSS = r.RxCTCSS = 63;
    };
    for (auto* table : {&d.chUsa, &d.chInt, &d.chCan, &d.chWx}) {
        for (ChannelRec& r : *table) fill(r);
    }
    for (ChannelRec& r : d.ExpTable()) fill(r);
    for (UsableGroupRec& g : d.setup.UsableGroup) {
        g.Usable = g.TxTot = g.StatusIcon = true;
        g.PriorityCH = 0xFFFE;
        g.Backup = 255;
    }
    d.setup.ExpGroup.Usable = true;
    CommonSetupRec& c = d.setup.Common;
    c.TxPoDisplay = c.LastTxPower = c.LastChGroup = 255;
    c.SQL = 15;
    c.LastDisplayCH = c.MarineLmrCH = 0xFFFE;
    c.Scan = c.PttScanClear = c.DualWatch = c.RotaryBeep = true;
    c.ResumeTime = 3;
    c.OffsetTime = 23;
    c.MagneticVariation = 1;
    c.Weather = 3;
    DscSetupRec& dsc = d.setup.Dsc;
    for (auto* a : {&dsc.PosRequest, &dsc.PosRequestTX, &dsc.AllShipsCall, &dsc.AllShipsCallTX,
                    &dsc.GroupCall, &dsc.GroupCallTX, &dsc.IndividualCall, &dsc.IndividualCallTX}) {
        SetAll(*a, true);
    }
    SetAll(dsc.DscChGroup, true);
    SetAll(dsc.BeepOut, true);
    SetAll(dsc.AckMenu, true);
    dsc.UserMmsi = "999999999";
    d.setup.Atis.AtisCode = "9999999999";
    SetAll(d.setup.Atis.AtisUsable, true);
    SetAll(d.setup.Atis.AtisKillerUsable, true);
    // Call signs are numbered from 1, so index 0 is left as it was.
    for (int i = 1; i <= kAtisCallSigns; ++i) d.setup.Atis.CallSign[i] = {"999", "ZZZ"};
    for (IdEntryRec& e : d.MemoryIds()) e = {true, "ZZZZZZZZZZZ", "9999999999"};
    for (IdEntryRec& e : d.GroupIds()) e = {true, "ZZZZZZZZZZZ", "9999999999"};
    return d;
}

// Copies n bytes beginning at start; start + n must not pass the end of the image.
std::vector<uint8_t> Bytes(const Image& image, int start, int n) {
    return std::vector<uint8_t>(image.begin() + start, image.begin() + start + n);
}

// n counts from 1: record 1 starts at 0x900, record 7 at 0x960 and record 40 at 0xB70.
int ExpRecord(int n) {
    return 0x900 + 16 * (n - 1);
}

// Bytes of the image whose bits in kept the encoder must leave alone on the listed models.
struct KeptBits {
    int offset;
    int count;
    uint8_t kept;
    ModelBits models;
    // The block can recur at a fixed distance: repeat 6 with stride 0x20 from 0x11E covers
    // 0x11E-0x11F, 0x13E-0x13F and so on up to 0x1BE-0x1BF.
    int repeat = 1;
    int stride = 0;
};

constexpr ModelBits kAllModels = kAll;

const std::vector<KeptBits>& KeptBitsTable() {
    static const std::vector<KeptBits> table = {
        {0x00, 0x44, 0xFF, kAllModels},  // model words and the bytes before the settings
        {0x47, 3, 0xFF, kAllModels},     // last mode and weather channel belong to the last-channel rule
        {0x4A, 1, 0x0F, kAllModels},
        {0x4B, 1, 0xFF, kAllModels},
        {0x4D, 3, 0xFF, kAllModels},
        {0x4C, 1, 0xA0, ModelsWith(&ExpectedModel::timeOffsetAndMagneticVariation)},
        {0x4C, 1, 0xFF, ModelsWithout(&ExpectedModel::timeOffsetAndMagneticVariation)},
        {0x5A, 1, 0xFE, ModelsWith(&ExpectedModel::rotaryBeepInImage)},
        {0x5A, 1, 0xFF, ModelsWithout(&ExpectedModel::rotaryBeepInImage)},
        {0x5B, 1, 0x71, kAllModels},
        {0x5C, 1, 0xFF, kAllModels},
        {0x5D, 1, 0x40, kAllModels},
        {0x5F, 0x41, 0xFF, kAllModels},  // checksum, candidate lists, unused bytes
        {0xA0, 1, 0x1F, ModelsWith(&ExpectedModel::dscSetupInImage)},
        {0xA4, 1, 0x03, ModelsWith(&ExpectedModel::dscSetupInImage)},
        {0xA6, 1, 0x3D, ModelsWith(&ExpectedModel::dscSetupInImage)},
        {0xA0, 7, 0xFF, ModelsWithout(&ExpectedModel::dscSetupInImage)},
        {0xA7, 0x59, 0xFF, kAllModels},         // destination, band expansion code
        {0x11E, 2, 0xFF, kAllModels, 6, 0x20},  // the gaps after the marine bitmaps
        {0x1C7, 9, 0xFF, kAllModels},
        {0x1D7, 0x19, 0xFF, kAllModels},
        // User MMSI bytes outside the backup bytes.
        {0x1F0, 1, 0xFF, ModelsWithout(&ExpectedModel::dscSetupInImage)},
        {0x1F4, 1, 0xFF, ModelsWithout(&ExpectedModel::dscSetupInImage)},
        {0x1F5, 4, 0xFF, kAllModels},
        {0x1F9, 1, 0x0F, ModelsWithout(&ExpectedModel::atisKillerInImage)},
        {0x1FA, 1, 0xFF, kAllModels},  // ATIS mode bits belong to the image rules
        {0x200, 0x100, 0xFF, kAllModels},
        {0x301, 1, 0xFF, kAllModels, kMarineSlots, 2},  // second bytes of the marine flag pairs
        {0x501, 1, 0xFF, kAllModels, kMarineSlots, 2},
        {0x701, 1, 0xFF, kAllModels, kMarineSlots, 2},
        {0x4E0, 0x20, 0xFF, kAllModels, 3, 0x200},
        {0x90B, 4, 0xFF, ModelsWhere([](const ExpectedModel& m) { return m.toneBytesAt == 0; }), kExpChannels,
         16},
        // Tone bytes from byte 10 end at byte 13.
        {0x90E, 1, 0xFF, ModelsWhere([](const ExpectedModel& m) { return m.toneBytesAt == 10; }),
         kExpChannels, 16},
        {0xB80, 0x80, 0xFF, kAllModels},
        // The 8 KB image owns nothing beyond 0x0B7F.
        {0xC00, kImageSize - 0xC00, 0xFF,
         ModelsWhere([](const ExpectedModel& m) { return m.imageSize == 8192; })},
        {0x2E38, 8, 0xFF, kAllModels},
        {0x3020, 0xE0, 0xFF, kAllModels},
        {0x3106, 2, 0xFF, kAllModels, kAtisCallSigns, 8},
        {0x3100, 0xA0, 0xFF, ModelsWithout(&ExpectedModel::atisCallSigns)},
        {0x3200, 0x3A0, 0xFF, ModelsWithout(&ExpectedModel::mmsiDirectories)},
        {0x31A0, 0x60, 0xFF, kAllModels},
        {0x3480, 0x80, 0xFF, kAllModels},
        {0x35A0, kImageSize - 0x35A0, 0xFF, kAllModels},
    };
    return table;
}

TEST(Encoder, LeavesEveryBitItDoesNotOwn) {
    std::vector<std::pair<std::string, Image>> images;
    Image fill5A;
    fill5A.fill(0x5A);
    images.emplace_back("all 5A", fill5A);
    for (unsigned seed : {1u, 2u}) {
        Image random;
        std::mt19937 gen(seed);
        for (auto& b : random) b = static_cast<uint8_t>(gen());
        images.emplace_back("random " + std::to_string(seed), random);
    }
    for (int model = 0; model < kModelCount; ++model) {
        for (const auto& [name, image] : images) {
            for (bool full : {true, false}) {
                RadioData d = full ? FullData() : SizedData();
                d.image = image;
                EncodeImage(d, model, kToday);
                for (const KeptBits& k : KeptBitsTable()) {
                    if (!Has(k.models, model)) continue;
                    for (int r = 0; r < k.repeat; ++r) {
                        for (int i = 0; i < k.count; ++i) {
                            int at = k.offset + r * k.stride + i;
                            ASSERT_EQ(d.image[at] & k.kept, image[at] & k.kept)
                                << "model " << model << ", " << name << (full ? ", full" : ", empty")
                                << " records, byte 0x" << std::hex << at;
                        }
                    }
                }
            }
        }
    }
}

// The encoder writes the converted name back into the record, so the caller's data changes too.
TEST(Encoder, ChannelNamesAreUpperCasedInImageAndRecord) {
    RadioData d = SizedData();
    d.chUsa[32].ChTag = "ch 16";
    d.chWx[0].ChTag = "noaa-1";
    d.chExp[40].ChTag = "work 3.5";
    EncodeImage(d, 4, kToday);
    // Marine names take 12 bytes each from 0xC00, which puts slot 32 at 0xD80. A short name is
    // filled up with 0xFF.
    EXPECT_EQ(Bytes(d.image, 0xC00 + 12 * 32, 12),
              (std::vector<uint8_t>{'C', 'H', ' ', '1', '6', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(d.chUsa[32].ChTag, "CH 16");
    EXPECT_EQ(d.chWx[0].ChTag, "NOAA-1");
    EXPECT_EQ(d.chExp[40].ChTag, "WORK 3.5");
    // Records of chExp count from 1, so the name of number 40 lies at 0x2E40 + 12 * 39 = 0x3014.
    EXPECT_EQ(ReadImageText(d.image, 0x2E40 + 12 * 39, 12), "WORK 3.5");

    RadioData m1 = SizedData();
    m1.chUsa[32].ChTag = "ch 16";
    EncodeImage(m1, 1, kToday);
    EXPECT_EQ(m1.chUsa[32].ChTag, "ch 16");  // model 1 has no names
}

// An empty code clears the four usable bits whatever the record says, while ten blanks keep them;
// both leave 0xFF in the code bytes. Digits go two to a byte.
TEST(Encoder, AtisCodeEmptyOrBlank) {
    struct Case {
        std::string code;
        uint8_t usableBits;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"", 0x00, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"          ", 0xA0, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"1234567890", 0xA0, {0x12, 0x34, 0x56, 0x78, 0x90}},  // no forced zero
        {"1234567891", 0xA0, {0x12, 0x34, 0x56, 0x78, 0x91}},
    };
    for (const Case& c : cases) {
        RadioData d = SizedData();
        d.image.fill(0x00);
        // The old high nibble 0101 is the opposite of the 1010 that the flags give, so each usable
        // bit must really be written. Model 4 leaves the low nibble alone, hence the 0x0F in the
        // expected value.
        d.image[0x1F9] = 0x5F;  // killer bits as the radio had them
        d.setup.Atis.AtisCode = c.code;
        d.setup.Atis.AtisUsable = {true, false, true, false};
        EncodeImage(d, 4, kToday);
        EXPECT_EQ(d.image[0x1F9], c.usableBits | 0x0F) << "\"" << c.code << "\"";
        EXPECT_EQ(Bytes(d.image, 0x1FB, 5), c.bytes) << "\"" << c.code << "\"";
    }
}

TEST(Encoder, CallSignsAreRightAlignedInRecordAndImage) {
    RadioData d = SizedData();
    // Each part is three characters wide: a shorter one is padded on the left and a longer one
    // loses its leading characters, so 3669 becomes 669. Blanks are stored as 0xFF.
    d.setup.Atis.CallSign[1] = {"12", "AB"};
    d.setup.Atis.CallSign[20] = {"3669", "a b"};
    EncodeImage(d, 0, kToday);
    EXPECT_EQ(d.setup.Atis.CallSign[1].Mid, " 12");
    EXPECT_EQ(d.setup.Atis.CallSign[1].Display, " AB");
    EXPECT_EQ(d.setup.Atis.CallSign[20].Mid, "669");
    EXPECT_EQ(Bytes(d.image, 0x3100, 6), (std::vector<uint8_t>{0xFF, '1', '2', 0xFF, 'A', 'B'}));
    EXPECT_EQ(Bytes(d.image, 0x3100 + 8 * 19, 6), (std::vector<uint8_t>{'6', '6', '9', 'a', 0xFF, 'b'}));
    EXPECT_EQ(Bytes(d.image, 0x3108, 3), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF}));

    // Decoding drops the 0xFF bytes, so the padding vanishes and the inner blank of "a b" is lost
    // as well.
    RadioData back = SizedData();
    back.image = d.image;
    DecodeImage(back, 0);
    EXPECT_EQ(back.setup.Atis.CallSign[1].Mid, "12");
    EXPECT_EQ(back.setup.Atis.CallSign[20].Display, "ab");
}

TEST(Encoder, RecordKindByteAndDisplayFields) {
    struct Case {
        bool lmr;
        std::array<bool, 3> groups;
        uint8_t kind;
    };
    // Group bits are stored inverted, so membership clears a bit. Groups 0 and 2 leave 0x04 for
    // group 1, no group gives 0x0E and all three give 0x00. An LMR record adds 0x80 to the value
    // for no group.
    const Case cases[] = {
        {true, {true, false, false}, 0x8E},  // an LMR record is in no marine group whatever Group says
        {true, {false, false, false}, 0x8E},  {false, {true, false, true}, 0x04},
        {false, {false, false, false}, 0x0E}, {false, {true, true, true}, 0x00},
    };
    for (const Case& c : cases) {
        RadioData d = SizedData();
        // Starting from 0xFF shows that the zero bits of the kind byte are written too.
        d.image.fill(0xFF);
        d.chExp[7].LmrExp = c.lmr;
        d.chExp[7].Group = c.groups;
        // The fields are two characters wide in the image, so A is padded with a space and BCD is
        // cut to BC.
        d.chExp[7].CHDisplayL = "A";
        d.chExp[7].CHDisplayR = "BCD";
        EncodeImage(d, 6, kToday);
        EXPECT_EQ(d.image[ExpRecord(7) + 15], c.kind);
        EXPECT_EQ(Bytes(d.image, ExpRecord(7) + 1, 4), (std::vector<uint8_t>{'A', ' ', 'B', 'C'}));
    }
}

// On model 5 an enabled record gets its bitmap bit only if its group is usable: UsableGroup[3] for
// LMR records, ExpGroup for the others. Record 1 is the 0x80 bit and record 2 the 0x40 bit, so a
// usable LMR group alone gives 0x80. Models 4 and 6 write both bits regardless.
TEST(Encoder, ModelFiveMasksTheLmrExpEnableBitsByTheirGroup) {
    struct Case {
        int model;
        bool lmrUsable, expUsable;
        uint8_t bits;  // records 1 (LMR), 2 (EXP), 3 (EXP, disabled)
    };
    const Case cases[] = {
        {5, true, false, 0x80}, {5, false, true, 0x40},  {5, true, true, 0xC0},  {5, false, false, 0x00},
        {4, true, false, 0xC0}, {4, false, false, 0xC0}, {6, false, true, 0xC0},
    };
    for (const Case& c : cases) {
        RadioData d = SizedData();
        d.chExp[1].Enable = d.chExp[1].LmrExp = true;
        d.chExp[2].Enable = true;
        d.setup.UsableGroup[3].Usable = c.lmrUsable;
        d.setup.ExpGroup.Usable = c.expUsable;
        EncodeImage(d, c.model, kToday);
        EXPECT_EQ(d.image[0x1C2], c.bits) << "model " << c.model << " " << c.lmrUsable << c.expUsable;
        // The image has a single usable bit for the two groups, set when either one is usable.
        EXPECT_EQ(GetBit(d.image[0x5D], 0), BoolToBit(c.lmrUsable || c.expUsable));
    }
}

TEST(Encoder, GroupThreeIsJoinedAndEmptyGroupsBecomeUnusableOnTheModelsThatSwitchThemOff) {
    RadioData d = SizedData();
    d.setup.UsableGroup[3].Usable = false;
    d.setup.ExpGroup.Usable = true;
    EncodeImage(d, 4, kToday);
    EXPECT_EQ(GetBit(d.image[0x5D], 0), 1);

    for (int model : Indexes(ModelsWith(&ExpectedModel::emptyGroupsSwitchedOff))) {
        RadioData e = SizedData();
        for (UsableGroupRec& g : e.setup.UsableGroup) g.Usable = true;
        e.setup.ExpGroup.Usable = true;
        e.chInt[5].Enable = true;
        EncodeImage(e, model, kToday);
        EXPECT_EQ(e.image[0x5D] & 0x0F, 0x04) << model;  // only INTL has an enabled channel
        EXPECT_FALSE(e.setup.UsableGroup[0].Usable);
        EXPECT_FALSE(e.setup.ExpGroup.Usable);
    }
}

// The first byte holds flags and the top of RxCTCSS, the second the rest of RxCTCSS and TxCTCSS,
// the third the RX code and the fourth the TX code. The higher codes are stored less 104 with a
// flag, 0x80 for TX and 0x10 for RX: TX 109 becomes 5, and 208 becomes 104, which is 0x68.
TEST(Encoder, ToneBytesInEachMode) {
    struct Case {
        int txDcs, rxDcs, txCtcss, rxCtcss;
        bool rxComp;
        std::vector<uint8_t> bytes;
        // With rxComp set, 0x20 takes the place of the 0x10 flag, so RX 111 and RX 7 give the same
        // bytes and both read back as 7.
        int backTxDcs, backRxDcs;  // as decoded again
        bool backComp;
    };
    // Tone numbers have six bits each. RxCTCSS 49 splits into 12 in the first byte and 1 in the
    // top two bits of the second, 0x40, where TxCTCSS 50, or 0x32, fills the rest: 0x0C 0x72.
    // Numbers outside six bits keep their low bits, so 70 is written as 6 and -1 as 63.
    const Case cases[] = {
        {0, 0, 0, 0, false, {0x00, 0x00, 0x00, 0x00}, 0, 0, false},
        {23, 23, 0, 0, false, {0x00, 0x00, 0x17, 0x17}, 23, 23, false},
        {109, 0, 0, 0, false, {0x80, 0x00, 0x00, 0x05}, 109, 0, false},
        {0, 111, 0, 0, false, {0x10, 0x00, 0x07, 0x00}, 0, 111, false},
        {0, 7, 0, 0, true, {0x20, 0x00, 0x07, 0x00}, 0, 7, true},
        {0, 111, 0, 0, true, {0x20, 0x00, 0x07, 0x00}, 0, 7, true},  // complement of an inverted code
        {0, 0, 50, 49, false, {0x0C, 0x72, 0x00, 0x00}, 0, 0, false},
        {208, 208, 0, 0, false, {0x90, 0x00, 0x68, 0x68}, 208, 208, false},
        // Values no page produces are kept to their fields, and read back as no code.
        {300, 1000, 70, -1, false, {0x9F, 0xC6, 0x80, 0xC4}, 0, 104, false},
        {-1, -5, -1, 0, false, {0x00, 0x3F, 0xFB, 0xFF}, 0, 0, false},
    };
    for (const Case& c : cases) {
        ChannelRec rec;
        rec.TxDCS = static_cast<int16_t>(c.txDcs);
        rec.RxDCS = static_cast<int16_t>(c.rxDcs);
        rec.TxCTCSS = static_cast<int16_t>(c.txCtcss);
        rec.RxCTCSS = static_cast<int16_t>(c.rxCtcss);
        rec.RxComp = c.rxComp;
        Image image;
        image.fill(0xFF);
        EncodeTones(image, rec, 0x90B);
        EXPECT_EQ(Bytes(image, 0x90B, 4), c.bytes) << c.txDcs << "/" << c.rxDcs << "/" << c.rxComp;
        // The tones take exactly four bytes, so the one after them must keep its fill.
        EXPECT_EQ(image[0x90F], 0xFF);

        ChannelRec back;
        DecodeTones(image, back, 0x90B);
        EXPECT_EQ(back.TxDCS, c.backTxDcs) << c.txDcs;
        EXPECT_EQ(back.RxDCS, c.backRxDcs) << c.rxDcs;
        EXPECT_EQ(back.RxComp, c.backComp);
    }
}

TEST(Encoder, TonesArePlacedByModel) {
    for (int model = 0; model < kModelCount; ++model) {
        RadioData d = SizedData();
        d.image.fill(0x5A);
        ChannelRec& r = d.chExp[1];
        r.Rxfreq = 156.025;
        r.Txfreq = 157.125;
        r.TxDCS = 109;
        r.TxCTCSS = 5;
        EncodeImage(d, model, kToday);
        const int s = ExpRecord(1);
        EXPECT_EQ(Bytes(d.image, s + 5, 5), (std::vector<uint8_t>{0x56, 0x02, 0x50, 0x57, 0x12})) << model;
        const int toneBytesAt = Expected(model).toneBytesAt;
        if (toneBytesAt == 10) {
            // The tone bytes start over the last TX frequency byte.
            EXPECT_EQ(Bytes(d.image, s + 10, 5), (std::vector<uint8_t>{0x80, 0x05, 0x00, 0x05, 0x5A}));
        } else if (toneBytesAt == 11) {
            EXPECT_EQ(Bytes(d.image, s + 10, 5), (std::vector<uint8_t>{0x50, 0x80, 0x05, 0x00, 0x05}));
        } else {
            EXPECT_EQ(Bytes(d.image, s + 10, 5), (std::vector<uint8_t>{0x50, 0x5A, 0x5A, 0x5A, 0x5A}));
        }
    }
}

TEST(Encoder, FrequenciesThatDoNotFitAreWrittenAsNone) {
    RadioData d = SizedData();
    d.image.fill(0x5A);
    // With the leading 1 left out, 200 and 450 cannot be stored and turn into zeros. 100.0 ends up
    // the same way, since its stored digits are all zero.
    d.chExp[2].Rxfreq = 200.0;
    d.chExp[2].Txfreq = 450.0;
    d.chExp[3].Rxfreq = 100.0;
    EncodeImage(d, 4, kToday);
    EXPECT_EQ(Bytes(d.image, ExpRecord(2) + 5, 6), (std::vector<uint8_t>(6, 0x00)));
    EXPECT_EQ(Bytes(d.image, ExpRecord(3) + 5, 3), (std::vector<uint8_t>(3, 0x00)));
}

// Channels run from the high bit down, so index 9 is 0x40 in the second byte. The image starts as
// 0xFF, so the remaining bits of that byte have to be cleared by the encoder.
TEST(Encoder, WeatherEnableBitmapEndsWithZeroBits) {
    RadioData d = SizedData();
    d.image.fill(0xFF);
    d.chWx[9].Enable = true;
    d.chWx[0].ScanMemory = true;
    EncodeImage(d, 6, kToday);
    EXPECT_EQ(d.image[0x1C0], 0x00);
    EXPECT_EQ(d.image[0x1C1], 0x40);
    EXPECT_EQ(d.image[0x1D0], 0x80);
    EXPECT_EQ(d.image[0x1D1], 0x00);
}

TEST(Encoder, ShortTablesAreEncodedAsFarAsTheyReach) {
    RadioData d;  // empty marine and weather tables
    d.image.fill(0x5A);
    // Nine records fill one bitmap byte and reach one bit into the next, where index 8 is the 0x80
    // bit of 0x1C1.
    d.chWx.resize(9);
    d.chWx[8].Enable = true;
    EncodeImage(d, 0, kToday);
    EXPECT_EQ(d.image[0x100], 0x5A);  // nothing of an empty table is written
    EXPECT_EQ(d.image[0x300], 0x5A);
    EXPECT_EQ(d.image[0xC00], 0x5A);
    EXPECT_EQ(d.image[0x1C0], 0x00);
    EXPECT_EQ(d.image[0x1C1], 0x80);  // the byte in which the table ends
    // Name slot 9 lies past the last record and keeps its fill.
    EXPECT_EQ(d.image[0x2DC0 + 12 * 9], 0x5A);

    std::vector<ChannelRec> eight(8);
    Image image;
    image.fill(0x5A);
    // The bitmap may take 30 bytes, but eight records reach through just one of them.
    EncodeEnableBitmap(image, eight, 0x100, 30);
    EXPECT_EQ(image[0x100], 0x00);
    EXPECT_EQ(image[0x101], 0x5A);  // beyond the table
}

TEST(Encoder, DirectoryEntriesAreWrittenEnabledOrNot) {
    RadioData d = SizedData();
    // An entry takes 16 bytes, the number in the first five and the name in the other eleven. A
    // nine-digit number is filled up with a zero, so 123456789 becomes 12 34 56 78 90.
    d.memoryId[1] = {false, "Harbour a-1", "123456789"};
    d.memoryId[2] = {false, "", ""};
    d.groupId[1] = {true, "fleet", "012345678"};
    EncodeImage(d, 3, kToday);
    EXPECT_EQ(Bytes(d.image, 0x3200, 5), (std::vector<uint8_t>{0x12, 0x34, 0x56, 0x78, 0x90}));
    EXPECT_EQ(ReadImageText(d.image, 0x3205, 11), "Harbour a-1");  // not upper-cased
    EXPECT_EQ(Bytes(d.image, 0x3210, 5), (std::vector<uint8_t>(5, 0xFF)));
    EXPECT_EQ(Bytes(d.image, 13568, 5), (std::vector<uint8_t>{0x01, 0x23, 0x45, 0x67, 0x80}));

    RadioData back = SizedData();
    back.image = d.image;
    DecodeImage(back, 3);
    // The number and name fill the entry, leaving no room for an enable flag. It was written as
    // disabled, yet comes back enabled, and its number keeps the added zero.
    EXPECT_TRUE(back.memoryId[1].Enable);
    EXPECT_EQ(back.memoryId[1].Mmsid, "1234567890");
    EXPECT_EQ(back.groupId[1].TagName, "fleet");
}

TEST(Encoder, WordsAndTheBackupBytesUnderTheUserMmsi) {
    for (int model = 0; model < kModelCount; ++model) {
        RadioData d = SizedData();
        d.setup.UsableGroup[0].PriorityCH = -1;
        d.setup.UsableGroup[1].PriorityCH = 70000;
        d.setup.UsableGroup[2].PriorityCH = 242;
        for (int g = 0; g <= 2; ++g) d.setup.UsableGroup[g].Backup = 0x11 * (g + 1);
        d.setup.Common.LastDisplayCH = -1;
        d.setup.Dsc.UserMmsi = "366123456";
        EncodeImage(d, model, kToday);
        EXPECT_EQ(Bytes(d.image, 0x54, 6), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xF2}));
        EXPECT_EQ(Bytes(d.image, 0x50, 2), (std::vector<uint8_t>{0xFF, 0xFF}));
        if (Expected(model).dscSetupInImage) {
            EXPECT_EQ(Bytes(d.image, 0x1F0, 5), (std::vector<uint8_t>{0x36, 0x61, 0x23, 0x45, 0x60}));
        } else {
            EXPECT_EQ(Bytes(d.image, 0x1F1, 3), (std::vector<uint8_t>{0x11, 0x22, 0x33}));
        }
    }
}

TEST(Encoder, RotaryBeepAndAtisKillerBothWaysWhereTheImageHoldsThem) {
    for (int model = 0; model < kModelCount; ++model) {
        RadioData d = SizedData();
        d.image.fill(0x00);
        d.setup.Common.RotaryBeep = true;
        d.setup.Atis.AtisKillerUsable = {true, false, false, true};
        EncodeImage(d, model, kToday);
        const bool rotary = Expected(model).rotaryBeepInImage;
        const bool killer = Expected(model).atisKillerInImage;
        EXPECT_EQ(d.image[0x5A], rotary ? 0x01 : 0x00) << model;
        EXPECT_EQ(d.image[0x1F9] & 0x0F, killer ? 0x09 : 0x00) << model;

        RadioData back = SizedData();
        back.image = d.image;
        DecodeImage(back, model);
        EXPECT_EQ(back.setup.Common.RotaryBeep, rotary) << model;
        EXPECT_EQ(back.setup.Atis.AtisKillerUsable,
                  killer ? (std::array<bool, 4>{true, false, false, true}) : (std::array<bool, 4>{}))
            << model;
    }
}

TEST(Encoder, SetupFieldsRoundTripOnTheDscModels) {
    std::mt19937 gen(7);
    auto coin = [&] { return (gen() & 1) != 0; };
    const std::vector<int> dscModels = Indexes(ModelsWith(&ExpectedModel::dscSetupInImage));
    for (int round = 0; round < 20; ++round) {
        const int model = dscModels[static_cast<size_t>(round) % dscModels.size()];
        RadioData d = SizedData();
        d.chUsa[0].Enable = d.chInt[0].Enable = d.chCan[0].Enable = d.chExp[1].Enable = true;
        d.chExp[1].LmrExp = true;
        for (UsableGroupRec& g : d.setup.UsableGroup) {
            g.Usable = coin();
            g.TxTot = coin();
            g.PriorityCH = static_cast<int32_t>(gen() % 290);
            g.StatusIcon = coin();
        }
        d.setup.UsableGroup[3].PriorityCH = 0;
        CommonSetupRec& c = d.setup.Common;
        c = {static_cast<int16_t>(gen() % 256),
             static_cast<int16_t>(gen() % 256),
             static_cast<int16_t>(gen() % 16),
             static_cast<int16_t>(gen() % 3),
             static_cast<int32_t>(gen() % 290),
             static_cast<int32_t>(gen() % 290),
             coin(),
             static_cast<int16_t>(gen() % 4),
             coin(),
             coin(),
             static_cast<int16_t>(gen() % 25),
             static_cast<int16_t>(gen() % 2),
             static_cast<int16_t>(coin() ? 3 : 0),
             coin()};
        DscSetupRec& dsc = d.setup.Dsc;
        for (auto* a : {&dsc.PosRequest, &dsc.AllShipsCall, &dsc.AllShipsCallTX, &dsc.GroupCall,
                        &dsc.GroupCallTX, &dsc.IndividualCall, &dsc.IndividualCallTX}) {
            for (bool& f : *a) f = coin();
        }
        for (bool& f : dsc.DscChGroup) f = coin();
        for (bool& f : dsc.BeepOut) f = coin();
        for (bool& f : dsc.AckMenu) f = coin();
        dsc.PosRequestTX = {false, false, coin(), coin()};
        dsc.UserMmsi = std::to_string(100000000 + gen() % 800000000) + "0";
        d.setup.Atis.AtisCode = std::to_string(1000000000 + gen() % 1000000000);
        for (bool& f : d.setup.Atis.AtisUsable) f = coin();
        for (bool& f : d.setup.Atis.AtisKillerUsable) f = coin();
        for (int g = 0; g <= 2; ++g) d.setup.UsableGroup[g].Backup = 0;  // under the User MMSI

        EncodeImage(d, model, kToday);
        RadioData back = SizedData();
        back.image = d.image;
        DecodeImage(back, model);
        for (int g = 0; g <= 2; ++g) {
            back.setup.UsableGroup[g].Backup = 0;
            EXPECT_EQ(back.setup.UsableGroup[g], d.setup.UsableGroup[g]) << "group " << g;
        }
        EXPECT_EQ(back.setup.UsableGroup[3].Usable, d.setup.UsableGroup[3].Usable);
        EXPECT_EQ(back.setup.UsableGroup[3].TxTot, d.setup.UsableGroup[3].TxTot);
        EXPECT_EQ(back.setup.UsableGroup[3].StatusIcon, d.setup.UsableGroup[3].StatusIcon);
        EXPECT_TRUE(back.setup.Common == d.setup.Common) << "round " << round;
        EXPECT_TRUE(back.setup.Dsc == d.setup.Dsc) << "round " << round;
        EXPECT_EQ(back.setup.Atis.AtisUsable, d.setup.Atis.AtisUsable);
        EXPECT_EQ(back.setup.Atis.AtisKillerUsable, d.setup.Atis.AtisKillerUsable);
        EXPECT_EQ(back.setup.Atis.AtisCode, d.setup.Atis.AtisCode);
    }
}

TEST(Encoder, DscBitPositions) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*set)(DscSetupRec&);
        int offset;
        // A value of 0x00 says the flag must leave no trace in the image, as with PosRequestTX[0].
        uint8_t bits;
    };
    // The PosRequest bits do not follow their index: entries 0 to 3 are 0x04, 0x08, 0x80 and 0x20.
    // Setting one flag at a time on a zero image pins each position and shows that the
    // neighbouring bytes stay clear.
    const Case cases[] = {
        {"PosRequest 0", [](DscSetupRec& s) { s.PosRequest[0] = true; }, 0xA4, 0x04},
        {"PosRequest 1", [](DscSetupRec& s) { s.PosRequest[1] = true; }, 0xA4, 0x08},
        {"PosRequest 2", [](DscSetupRec& s) { s.PosRequest[2] = true; }, 0xA4, 0x80},
        {"PosRequest 3", [](DscSetupRec& s) { s.PosRequest[3] = true; }, 0xA4, 0x20},
        {"PosRequestTX 2", [](DscSetupRec& s) { s.PosRequestTX[2] = true; }, 0xA4, 0x40},
        {"PosRequestTX 3", [](DscSetupRec& s) { s.PosRequestTX[3] = true; }, 0xA4, 0x10},
        {"PosRequestTX 0", [](DscSetupRec& s) { s.PosRequestTX[0] = true; }, 0xA4, 0x00},
        {"AckMenu 2", [](DscSetupRec& s) { s.AckMenu[2] = true; }, 0xA6, 0x02},
        {"BeepOut 0", [](DscSetupRec& s) { s.BeepOut[0] = true; }, 0xA5, 0x80},
        {"GroupCallTX 3", [](DscSetupRec& s) { s.GroupCallTX[3] = true; }, 0xA2, 0x01},
        {"IndividualCall 0", [](DscSetupRec& s) { s.IndividualCall[0] = true; }, 0xA3, 0x80},
        {"DscChGroup 2", [](DscSetupRec& s) { s.DscChGroup[2] = true; }, 0xA0, 0x20},
    };
    for (const Case& c : cases) {
        RadioData d = SizedData();
        d.image.fill(0x00);
        c.set(d.setup.Dsc);
        // Model 0 is used because models other than 0 and 3 leave these bytes untouched.
        EncodeImage(d, 0, kToday);
        for (int at = 0xA0; at <= 0xA6; ++at) {
            EXPECT_EQ(d.image[at], at == c.offset ? c.bits : 0x00) << c.name << " at 0x" << std::hex << at;
        }
    }
}

TEST(Encoder, NarrowbandRuleForcesTheNarrowBitOnModelFive) {
    struct Case {
        int model;
        year_month_day today;
        double txfreq;
        bool lmr;
        int narrowBit;
    };
    // The bit is forced only when four conditions hold: model 5, an LMR record, a TX frequency
    // that the rule covers and a date from 2013 on. The first case meets them all, and each other
    // case breaks exactly one.
    const Case cases[] = {
        {5, kToday, 156.0, true, 1},  {5, kToday, 174.0125, true, 0},
        {5, kToday, 156.0, false, 0}, {5, year_month_day{year(2012), December, day(31)}, 156.0, true, 0},
        {4, kToday, 156.0, true, 0},
    };
    for (const Case& c : cases) {
        RadioData d = SizedData();
        d.chExp[4].Txfreq = c.txfreq;
        d.chExp[4].LmrExp = c.lmr;
        EncodeImage(d, c.model, c.today);
        EXPECT_EQ(GetBit(d.image[ExpRecord(4)], 0), c.narrowBit) << c.model << " " << c.txfreq;
        EXPECT_FALSE(d.chExp[4].Narrow);  // only the image is narrowed
    }
}

TEST(Encoder, ProgramWideEntryPointsUseTheProgramsModelAndDate) {
    FakeClock clock;
    clock.SetDate(2012, 12, 31);
    // The clock is a local variable installed by address, so it has to be taken out again before
    // the test returns.
    InstallClock(&clock);
    ResetProgramState();
    gModelType = 5;
    gChExp[1].LmrExp = true;
    gChExp[1].Txfreq = 160.0;
    // The last day of 2012 is still outside the rule, and the first day of 2013 is inside it.
    EncodeImage();
    EXPECT_EQ(GetBit(gImage[0x900], 0), 0);
    clock.SetDate(2013, 1, 1);
    EncodeImage();
    EXPECT_EQ(GetBit(gImage[0x900], 0), 1);

    DecodeImage();
    // Encoding left the record's own flag alone, so it is the decoding that carries the forced bit
    // into Narrow.
    EXPECT_TRUE(gChExp[1].Narrow);
    // Clearing the record's first byte in the image is enough to turn Narrow off once the table is
    // read again.
    gImage[0x900] = 0x00;
    DecodeExpTable();
    EXPECT_FALSE(gChExp[1].Narrow);
    InstallClock(nullptr);
    ResetProgramState();
}

}  // namespace
