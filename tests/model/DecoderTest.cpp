#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/Codec.h"
#include "model/CodecParts.h"
#include "model/ImageBits.h"
#include "model/State.h"
#include "tests/model/ExpectedModels.h"

namespace {

using expected_models::Expected;
using expected_models::ExpectedModel;
using expected_models::kExpectedModels;

// A data set sized as the program sizes it.
RadioData SizedData() {
    // The marine and weather tables start out empty and the decoder does not grow them, so they
    // are sized here.
    RadioData d;
    for (auto* table : {&d.chUsa, &d.chInt, &d.chCan}) {
        table->resize(kMarineSlots);
        for (int i = 0; i < kMarineSlots; ++i) (*table)[i].Position = static_cast<int16_t>(i);
    }
    d.chWx.resize(kWxChannels);
    // Weather positions count from 1, the marine ones above from 0.
    for (int i = 0; i < kWxChannels; ++i) d.chWx[i].Position = static_cast<int16_t>(i + 1);
    return d;
}

// Copies without a range check; the caller keeps start and length inside the image.
void Put(Image& image, int start, const std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) image[start + i] = bytes[i];
}

// Records are 16 bytes long and numbered from 1: record 2 starts at 0x910, record 40 at 0xB70.
int ExpRecord(int n) {
    return 0x900 + 16 * (n - 1);
}

// With every bit set, flags stored directly read as on, while inverted ones such as the group bits
// read as off. Bytes that are no valid digits or text give 0.0 or an empty string.
TEST(Decoder, ErasedImageDecodesAsEverythingOnAndNoText) {
    RadioData d = SizedData();
    d.image.fill(0xFF);
    DecodeImage(d, 0);

    for (const auto* table : {&d.chUsa, &d.chInt, &d.chCan}) {
        for (const ChannelRec& r : *table) {
            EXPECT_TRUE(r.Enable);
            EXPECT_TRUE(r.ScanMemory);
            EXPECT_EQ(r.ChTag, "");
            EXPECT_EQ(r.TXPower, 3);
            EXPECT_TRUE(r.TxEnable);
            // Power 3 comes from two set bits; LowPower belongs to power 1 alone.
            EXPECT_FALSE(r.LowPower);
            EXPECT_TRUE(r.Duplex);
            EXPECT_EQ(r.Scramble, 7);
            EXPECT_TRUE(r.ScrambleAllowed);
        }
    }
    for (const ChannelRec& r : d.chWx) {
        EXPECT_TRUE(r.Enable);
        EXPECT_EQ(r.ChTag, "");
    }
    for (const ChannelRec& r : d.ExpTable()) {
        EXPECT_TRUE(r.Enable);
        EXPECT_TRUE(r.LmrExp);
        EXPECT_EQ(r.Rxfreq, 0.0);
        EXPECT_EQ(r.Txfreq, 0.0);
        EXPECT_EQ(r.CHDisplayL, "");
        EXPECT_EQ(r.Group, (std::array<bool, 3>{false, false, false}));
    }
    for (int g = 0; g <= 2; ++g) {
        EXPECT_TRUE(d.setup.UsableGroup[g].Usable);
        EXPECT_EQ(d.setup.UsableGroup[g].PriorityCH, 65535);
        EXPECT_EQ(d.setup.UsableGroup[g].Backup, 255);
    }
    EXPECT_TRUE(d.setup.UsableGroup[3].Usable);  // all records are enabled LMR channels
    EXPECT_FALSE(d.setup.ExpGroup.Usable);
    EXPECT_EQ(d.setup.Atis.AtisCode, "");
    EXPECT_EQ(d.setup.Dsc.UserMmsi, "");
    EXPECT_EQ(d.setup.Common.OffsetTime, 12);
    EXPECT_EQ(d.setup.Common.MagneticVariation, 1);
    EXPECT_EQ(d.setup.Common.Weather, 3);
    EXPECT_EQ(d.setup.Common.LastDisplayCH, 65535);
    EXPECT_EQ(d.setup.Atis.CallSign[1].Mid, "");
    for (const IdEntryRec& e : d.MemoryIds()) EXPECT_EQ(e, IdEntryRec{});
}

TEST(Decoder, ErasedToneBytesReadAsNoTones) {
    RadioData d = SizedData();
    d.image.fill(0xFF);
    // Preset to 9 and true, so the zeros below must have been written by the decoder. In the first
    // tone byte 0xFF also selects mode 3, which reads as mode 0 and therefore clears RxComp.
    d.chExp[1].TxDCS = d.chExp[1].RxDCS = d.chExp[1].TxCTCSS = d.chExp[1].RxCTCSS = 9;
    d.chExp[1].RxComp = true;
    DecodeImage(d, 5);
    EXPECT_EQ(d.chExp[1].TxDCS, 0);
    EXPECT_EQ(d.chExp[1].RxDCS, 0);
    EXPECT_EQ(d.chExp[1].TxCTCSS, 0);
    EXPECT_EQ(d.chExp[1].RxCTCSS, 0);
    EXPECT_FALSE(d.chExp[1].RxComp);
}

TEST(Decoder, OnlyReadsTheImageAndKeepsFieldsTheImageDoesNotHold) {
    for (int model = 0; model < kModelCount; ++model) {
        RadioData d = SizedData();
        std::mt19937 gen(model);
        for (auto& b : d.image) b = static_cast<uint8_t>(gen());
        d.chUsa[7].DuplexAllowed = d.chUsa[7].RxOnly = d.chUsa[7].DispayA = true;
        d.chExp[3].TxEnable = true;
        d.chExp[3].Position = 77;
        d.chWx[2].TxEnable = true;
        d.setup.UsableGroup[0].StatusName = "kept";
        d.setup.UsableGroup[3].PriorityCH = 250;
        d.setup.UsableGroup[3].Backup = 9;
        d.setup.Dsc.PosRequestTX[0] = d.setup.Dsc.PosRequestTX[1] = true;
        const Image before = d.image;

        DecodeImage(d, model);
        EXPECT_EQ(d.image, before) << "model " << model;
        EXPECT_TRUE(d.chUsa[7].DuplexAllowed && d.chUsa[7].RxOnly && d.chUsa[7].DispayA);
        EXPECT_EQ(d.chUsa[7].Position, 7);
        EXPECT_TRUE(d.chExp[3].TxEnable);
        EXPECT_EQ(d.chExp[3].Position, 77);
        EXPECT_TRUE(d.chWx[2].TxEnable);
        EXPECT_EQ(d.setup.UsableGroup[0].StatusName, "kept");
        EXPECT_EQ(d.setup.UsableGroup[3].PriorityCH, 250);
        EXPECT_EQ(d.setup.UsableGroup[3].Backup, 9);
        EXPECT_TRUE(d.setup.Dsc.PosRequestTX[0] && d.setup.Dsc.PosRequestTX[1]);
    }
}

TEST(Decoder, DirectoryEndsAtTheFirstEntryWithoutMmsi) {
    RadioData d = SizedData();
    d.image.fill(0xFF);
    auto entry = [](int base, int i) { return base + 16 * (i - 1); };
    // Entry 5 stays erased and ends the list, so entry 9 must be ignored although it is filled in
    // completely.
    for (int i : {1, 2, 3, 4, 9}) {
        // An entry takes 16 bytes: ten digits packed two to a byte in the first five, then 11
        // bytes of name.
        Put(d.image, entry(0x3200, i), {0x12, 0x34, 0x56, 0x78, 0x90});
        WriteImageText(d.image, entry(0x3200, i) + 5, "BOAT" + std::to_string(i), 11);
    }
    // The gap is at entry 3 here, so entry 4 is ignored. The leading zero of the number has to
    // survive, as it is kept as text.
    for (int i : {1, 2, 4}) Put(d.image, entry(13568, i), {0x01, 0x23, 0x45, 0x67, 0x80});
    d.memoryId[9].Enable = true;  // left from before: cleared as well
    d.groupId[4].TagName = "old";

    DecodeImage(d, 3);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(d.memoryId[i].Enable) << i;
        EXPECT_EQ(d.memoryId[i].Mmsid, "1234567890");
        EXPECT_EQ(d.memoryId[i].TagName, "BOAT" + std::to_string(i));
    }
    for (int i = 5; i <= kMemoryIds; ++i) EXPECT_EQ(d.memoryId[i], IdEntryRec{}) << i;
    EXPECT_TRUE(d.groupId[1].Enable && d.groupId[2].Enable);
    EXPECT_EQ(d.groupId[2].Mmsid, "0123456780");
    for (int i = 3; i <= kGroupIds; ++i) EXPECT_EQ(d.groupId[i], IdEntryRec{}) << i;
}

TEST(Decoder, JoinedGroupThreeIsSplitByTheKindsOfEnabledRecords) {
    struct Case {
        bool joinedBit;
        std::vector<std::pair<bool, bool>> records;  // enabled, LMR
        bool lmrUsable;
        bool expUsable;
    };
    const Case cases[] = {
        {true, {{true, false}, {true, false}}, false, true},  // only EXP channels
        {true, {{true, true}, {true, false}}, true, true},
        {true, {{false, true}, {true, false}}, false, true},  // a disabled LMR channel does not count
        {true, {{false, true}, {false, false}}, false, false},
        {false, {{true, true}, {true, false}}, false, false},  // not usable whatever the records say
    };
    for (const Case& c : cases) {
        RadioData d = SizedData();
        d.image.fill(0x00);
        // Bit 0 of this byte is the single usable flag for the LMR and EXP groups together; the
        // decoder splits it by looking at the enabled records.
        SetBit(d.image[0x5D], BoolToBit(c.joinedBit), 0);
        for (size_t k = 0; k < c.records.size(); ++k) {
            // The enable bitmap runs from the top bit down: record 1 is bit 7, record 2 bit 6. The
            // LMR mark is bit 7 of the record's last byte.
            SetBit(d.image[0x1C2], BoolToBit(c.records[k].first), 7 - static_cast<int>(k));
            SetBit(d.image[ExpRecord(static_cast<int>(k) + 1) + 15], BoolToBit(c.records[k].second), 7);
        }
        // Preset to true, so a false result must have been written.
        d.setup.ExpGroup.Usable = true;
        DecodeImage(d, 4);
        EXPECT_EQ(d.setup.UsableGroup[3].Usable, c.lmrUsable);
        EXPECT_EQ(d.setup.ExpGroup.Usable, c.expUsable);
    }
}

TEST(Decoder, ToneBytes) {
    struct Case {
        std::vector<uint8_t> bytes;
        int rxCtcss, txCtcss, rxDcs, txDcs;
        bool rxComp;
    };
    // Row two traced: the low four bits of 0x03 times 4, plus the top two bits of 0x85, give RX
    // CTCSS 14; the low six bits of 0x85 give TX CTCSS 5; 0x17 and 0x20 are the DCS numbers 23 and
    // 32. Inverted codes are stored 104 higher, so 5 becomes 109. In the first byte, bit 7 inverts
    // TX and bits 5 and 4 hold the RX mode.
    const Case cases[] = {
        {{0x00, 0x00, 0x00, 0x00}, 0, 0, 0, 0, false},
        {{0x03, 0x85, 0x17, 0x20}, 14, 5, 23, 32, false},  // RX CTCSS = 3 x 4 + 2
        {{0x80, 0x00, 0x00, 0x05}, 0, 0, 0, 109, false},   // TX DCS inverted
        {{0x80, 0x00, 0x00, 0xFF}, 0, 0, 0, 0, false},     // FF is none whatever bit 7 says
        {{0x10, 0x00, 0x07, 0x00}, 0, 0, 111, 0, false},   // RX DCS inverted
        {{0x10, 0x00, 0xFF, 0x00}, 0, 0, 104, 0, false},   // mode 1 with FF
        {{0x10, 0x00, 0x00, 0x00}, 0, 0, 104, 0, false},   // mode 1 with none
        {{0x20, 0x00, 0x07, 0x00}, 0, 0, 7, 0, true},      // complement
        {{0x30, 0x00, 0x07, 0x00}, 0, 0, 7, 0, false},     // mode 3 reads as mode 0
        {{0x4F, 0xFF, 0x00, 0x00}, 0, 0, 0, 0, false},     // CTCSS 63 reads as none; bit 6 ignored
        {{0x0C, 0x7F, 0x00, 0x00}, 49, 0, 0, 0, false},    // TX CTCSS 63 reads as none
        {{0x00, 0x00, 0x69, 0x00}, 0, 0, 0, 0, false},     // a code number beyond the 104 codes is none
        {{0x20, 0x00, 0xD2, 0x00}, 0, 0, 0, 0, true},      // ... also in complement mode
        {{0x90, 0x00, 0xFE, 0xC8}, 0, 0, 104, 0, false},   // ... and on the TX side
    };
    for (const Case& c : cases) {
        Image image{};
        Put(image, 0x90B, c.bytes);
        ChannelRec rec;
        DecodeTones(image, rec, 0x90B);
        EXPECT_EQ(rec.RxCTCSS, c.rxCtcss);
        EXPECT_EQ(rec.TxCTCSS, c.txCtcss);
        EXPECT_EQ(rec.RxDCS, c.rxDcs);
        EXPECT_EQ(rec.TxDCS, c.txDcs);
        EXPECT_EQ(rec.RxComp, c.rxComp);
    }
}

TEST(Decoder, ToneBytesArePlacedByModel) {
    for (int model = 0; model < kModelCount; ++model) {
        RadioData d = SizedData();
        d.image.fill(0x00);
        Put(d.image, ExpRecord(2) + 5, {0x56, 0x02, 0x50, 0x57, 0x12, 0x80, 0x00, 0x05, 0x07, 0x00});
        d.chExp[2].TxCTCSS = 44;  // what models without tone bytes keep
        DecodeImage(d, model);
        const ChannelRec& r = d.chExp[2];
        EXPECT_EQ(r.Rxfreq, 156.025) << model;
        EXPECT_EQ(r.Txfreq, 157.128) << model;
        const int toneBytesAt = Expected(model).toneBytesAt;
        if (toneBytesAt == 10) {
            // Tone bytes from byte 10, which is also the last byte of the TX frequency.
            EXPECT_EQ(r.TxCTCSS, 0) << model;
            EXPECT_EQ(r.RxDCS, 5) << model;
            EXPECT_EQ(r.TxDCS, 111) << model;
        } else if (toneBytesAt == 11) {
            EXPECT_EQ(r.TxCTCSS, 5) << model;
            EXPECT_EQ(r.RxDCS, 7) << model;
            EXPECT_EQ(r.TxDCS, 0) << model;
        } else {
            EXPECT_EQ(r.TxCTCSS, 44) << model;
        }
    }
}

TEST(Decoder, ExpRecordFields) {
    RadioData d = SizedData();
    d.image.fill(0x00);
    const int s = ExpRecord(40);
    // 0x7B is 01 1 1 101 1 in bits: power 1, clock shift, power up, scramble 5, narrow. In 12 5E
    // 30 the E is no decimal digit and ends the number, leaving 112.5.
    Put(d.image, s, {0x7B, 'W', 'X', 'a', '.', 0x12, 0x5E, 0x30, 0x99, 0x99, 0x99, 0, 0, 0, 0, 0x0A});
    // Record 40 is the last of the fifth group of eight, hence bit 0 of 0x1C2 + 4.
    d.image[0x1C6] = 0x01;  // record 40 enabled
    DecodeImage(d, 6);
    const ChannelRec& r = d.chExp[40];
    EXPECT_TRUE(r.Enable);
    EXPECT_EQ(r.TXPower, 1);
    EXPECT_TRUE(r.LowPower);
    EXPECT_TRUE(r.ClockShift);
    EXPECT_TRUE(r.PowUp);
    EXPECT_EQ(r.Scramble, 5);
    EXPECT_TRUE(r.Narrow);
    EXPECT_EQ(r.CHDisplayL, "WX");
    EXPECT_EQ(r.CHDisplayR, "a.");
    EXPECT_EQ(r.Rxfreq, 112.5);
    EXPECT_EQ(r.Txfreq, 199.9999);
    EXPECT_FALSE(r.LmrExp);
    EXPECT_EQ(r.Group, (std::array<bool, 3>{false, true, false}));  // bits 3, 2, 1 = 1, 0, 1, inverted
    EXPECT_FALSE(d.setup.ExpGroup.Usable);                          // 0x5D bit 0 is clear
}

TEST(Decoder, MarineFlagBytes) {
    struct Case {
        uint8_t b;
        int power;
        bool txEnable, lowPower, duplex, powUp;
        int scramble;
    };
    const Case cases[] = {
        {0x00, 0, false, false, false, false, 0}, {0x40, 1, true, true, false, false, 0},
        {0x80, 2, true, false, false, false, 0},  {0xC0, 3, true, false, false, false, 0},
        {0x20, 0, false, false, true, false, 0},  {0x10, 0, false, false, false, true, 0},
        {0x0E, 0, false, false, false, false, 7}, {0x01, 0, false, false, false, false, 0},
    };
    for (const Case& c : cases) {
        RadioData d = SizedData();
        d.image.fill(0x00);
        // Two bytes per slot, so slot 33 has its flags at 0x342. The top two bits are the power,
        // so 0x40 gives power 1, which sets both TxEnable and LowPower; bits 3 to 1 are the
        // scramble number, so 0x0E gives 7.
        d.image[0x300 + 2 * 33] = c.b;
        d.image[0x300 + 2 * 33 + 1] = 0xFF;  // the second byte of the pair is not read
        d.image[0xA8] = 0x20;
        d.chUsa[33].DuplexAllowed = true;
        DecodeImage(d, 4);
        const ChannelRec& r = d.chUsa[33];
        EXPECT_EQ(r.TXPower, c.power) << int(c.b);
        EXPECT_EQ(r.TxEnable, c.txEnable) << int(c.b);
        EXPECT_EQ(r.LowPower, c.lowPower) << int(c.b);
        EXPECT_EQ(r.Duplex, c.duplex) << int(c.b);
        EXPECT_EQ(r.PowUp, c.powUp) << int(c.b);
        EXPECT_EQ(r.Scramble, c.scramble) << int(c.b);
        EXPECT_TRUE(r.ScrambleAllowed);
        EXPECT_TRUE(r.DuplexAllowed);
        // The neighbour starts at 0x344, right behind the 0xFF, and must still read as zero.
        EXPECT_EQ(d.chUsa[34].TXPower, 0);
    }
}

TEST(Decoder, SettingsOnlyOfTheModelsWhoseImageHoldsThem) {
    for (const ExpectedModel& m : kExpectedModels) {
        const int model = m.index;
        RadioData d = SizedData();
        d.image.fill(0x00);
        d.image[0x5A] = 0x01;   // rotary beep
        d.image[0x1F9] = 0x05;  // ATIS killer groups 1 and 3
        d.image[0x4C] = 0x43;   // magnetic variation, offset -3:00
        d.image[0xA4] = 0x84;   // position request 0 (bit 2) and 2 (bit 7)
        WriteImageText(d.image, 0x3100, "123", 3);
        d.setup.Common.OffsetTime = 20;
        d.setup.Atis.AtisKillerUsable = {true, false, false, false};
        d.setup.Atis.CallSign[1].Mid = "999";
        d.setup.Dsc.PosRequest = {false, true, false, true};
        DecodeImage(d, model);

        EXPECT_EQ(d.setup.Common.RotaryBeep, m.rotaryBeepInImage) << model;
        EXPECT_EQ(d.setup.Atis.AtisKillerUsable, m.atisKillerInImage
                                                     ? (std::array<bool, 4>{false, true, false, true})
                                                     : (std::array<bool, 4>{true, false, false, false}))
            << model;
        EXPECT_EQ(d.setup.Common.OffsetTime, m.timeOffsetAndMagneticVariation ? 9 : 20) << model;
        EXPECT_EQ(d.setup.Common.MagneticVariation, m.timeOffsetAndMagneticVariation ? 1 : 0) << model;
        EXPECT_EQ(d.setup.Dsc.PosRequest, m.dscSetupInImage ? (std::array<bool, 4>{true, false, true, false})
                                                            : (std::array<bool, 4>{false, true, false, true}))
            << model;
        EXPECT_EQ(d.setup.Atis.CallSign[1].Mid, m.atisCallSigns ? "123" : "999") << model;
    }
}

TEST(Decoder, ChannelNamesAreReadOnlyWhereTheImageHoldsThem) {
    for (int model = 0; model < kModelCount; ++model) {
        RadioData d = SizedData();
        d.image.fill(0xFF);
        WriteImageText(d.image, 0xC00 + 12 * 32, "162.550MHZ", 12);
        WriteImageText(d.image, 0x2E40, "WORK", 12);
        d.chUsa[32].ChTag = "MINE";
        d.chExp[1].ChTag = "MINE";
        DecodeImage(d, model);
        const bool names = Expected(model).channelNamesInImage;
        EXPECT_EQ(d.chUsa[32].ChTag, names ? "162.550MHZ" : "MINE") << model;
        EXPECT_EQ(d.chExp[1].ChTag, names ? "WORK" : "MINE") << model;
    }
}

TEST(Decoder, ShortTablesAreDecodedAsFarAsTheyReach) {
    RadioData d;  // marine and weather tables empty
    d.chWx.resize(3);
    d.image.fill(0xFF);
    // 0x40 has bit 6 alone set, so of the three weather channels just the second is enabled.
    d.image[0x1C0] = 0x40;
    DecodeImage(d, 0);
    EXPECT_TRUE(d.chUsa.empty());
    ASSERT_EQ(d.chWx.size(), 3u);
    EXPECT_FALSE(d.chWx[0].Enable);
    EXPECT_TRUE(d.chWx[1].Enable);
    EXPECT_FALSE(d.chWx[2].Enable);

    std::vector<ChannelRec> table(5);
    Image image{};
    image[0x100] = 0xF0;
    // The counts 30 and 240 go far beyond the five records; the decoders must stop at the end of
    // the table and not resize it. 0xF0 enables slots 0 to 3 and leaves slot 4 off.
    DecodeEnableBitmap(image, table, 0x100, 30);
    DecodeChTags(image, table, 0xC00, 240);
    DecodeMarineFlags(image, table, 0x300, 240);
    EXPECT_EQ(table.size(), 5u);
    EXPECT_TRUE(table[3].Enable);
    EXPECT_FALSE(table[4].Enable);
}

TEST(Decoder, UsableGroupBits) {
    RadioData d = SizedData();
    d.image.fill(0x00);
    d.image[0x5D] = 0x04;  // INTL usable
    // 0x21 has bits 5 and 0 set: one is a status icon, the other a time-out flag, so the byte
    // serves two fields.
    d.image[0x5E] = 0x21;  // status icon of CANADA, TX time-out of group 3
    // Three priority channels, high byte first: 0x0020 is 32, 0xFFFF is 65535 and 0x011A is 282.
    // The backups below take one byte per group, so group 2 gets 9.
    Put(d.image, 0x54, {0x00, 0x20, 0xFF, 0xFF, 0x01, 0x1A});
    Put(d.image, 0x1F1, {0x07, 0x08, 0x09});
    DecodeImage(d, 2);
    const auto& g = d.setup.UsableGroup;
    EXPECT_EQ((std::array<bool, 4>{g[0].Usable, g[1].Usable, g[2].Usable, g[3].Usable}),
              (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ((std::array<bool, 4>{g[0].StatusIcon, g[1].StatusIcon, g[2].StatusIcon, g[3].StatusIcon}),
              (std::array<bool, 4>{false, false, true, false}));
    EXPECT_EQ((std::array<bool, 4>{g[0].TxTot, g[1].TxTot, g[2].TxTot, g[3].TxTot}),
              (std::array<bool, 4>{false, false, false, true}));
    EXPECT_EQ(g[0].PriorityCH, 32);
    EXPECT_EQ(g[1].PriorityCH, 65535);
    EXPECT_EQ(g[2].PriorityCH, 282);
    EXPECT_EQ(g[2].Backup, 9);
}

}  // namespace
