// Properties of the image decoder and encoder over many images of every model: a decoded and re-encoded
// image is stable, and the encoder writes exactly the bits it owns and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "model/Codec.h"
#include "model/Narrowband.h"
#include "model/State.h"
#include "tests/model/OwnedBits.h"

using namespace std::chrono;

// Readable failure output for the records.
void PrintTo(const ChannelRec& r, std::ostream* os) {
    *os << "{Pos " << r.Position << " En " << r.Enable << " Low " << r.LowPower << " Pow " << int(r.TXPower)
        << " Clk " << r.ClockShift << " Up " << r.PowUp << " Dup " << r.Duplex << "/" << r.DuplexAllowed
        << " Tx " << r.TxEnable << " Scan " << r.ScanMemory << " Tag \"" << r.ChTag << "\" Scr " << r.Scramble
        << " Nar " << r.Narrow << " DCS " << r.TxDCS << "/" << r.RxDCS << " CTCSS " << r.TxCTCSS << "/"
        << r.RxCTCSS << " Comp " << r.RxComp << " Disp \"" << r.CHDisplayL << "\" \"" << r.CHDisplayR
        << "\" f " << r.Txfreq << "/" << r.Rxfreq << " ScrOk " << r.ScrambleAllowed << " Lmr " << r.LmrExp
        << " Grp " << r.Group[0] << r.Group[1] << r.Group[2] << "}";
}
void PrintTo(const IdEntryRec& r, std::ostream* os) {
    *os << "{En " << r.Enable << " \"" << r.TagName << "\" \"" << r.Mmsid << "\"}";
}
void PrintTo(const UsableGroupRec& r, std::ostream* os) {
    *os << "{Usable " << r.Usable << " TxTot " << r.TxTot << " Prio " << r.PriorityCH << " Icon "
        << r.StatusIcon << " Backup " << r.Backup << "}";
}
void PrintTo(const AtisCallSignRec& r, std::ostream* os) {
    *os << "{\"" << r.Mid << "\" \"" << r.Display << "\"}";
}

namespace {

using expected_models::Expected;

constexpr year_month_day kToday{year(2026), June, day(15)};
constexpr int kRandomImages = 16;   // uniform bytes
constexpr int kPaletteImages = 16;  // bytes that look like real data: digits, name characters, 00, FF

// A data set as the system sizes it: 240 records per marine table tied to their plan slots, where even
// slots allow duplex; ten weather records.
RadioData FreshData(int model) {
    RadioData d;
    d.imageLast = Expected(model).imageSize - 1;
    for (auto* table : {&d.chUsa, &d.chInt, &d.chCan}) {
        table->resize(kMarineSlots);
        for (int i = 0; i < kMarineSlots; ++i) {
            (*table)[i].Position = static_cast<int16_t>(i);
            (*table)[i].DuplexAllowed = i % 2 == 0;
        }
    }
    d.chWx.resize(kWxChannels);
    for (int i = 0; i < kWxChannels; ++i) {
        d.chWx[i].Position = static_cast<int16_t>(i + 1);
        d.chWx[i].DuplexAllowed = true;
    }
    return d;
}

struct TestImage {
    std::string name;
    Image bytes;
};

std::vector<TestImage> TestImages(int model) {
    std::vector<TestImage> images;
    for (uint8_t fill : {0x00, 0xFF, 0x5A}) {
        char name[16];
        std::snprintf(name, sizeof name, "all %02X", fill);
        TestImage t{name, {}};
        t.bytes.fill(fill);
        images.push_back(t);
    }
    std::mt19937 gen(0x5EED0 + model);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < kRandomImages; ++i) {
        TestImage t{"random " + std::to_string(i), {}};
        for (auto& b : t.bytes) b = static_cast<uint8_t>(byte(gen));
        images.push_back(t);
    }
    static const std::string kNameChars =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz -/,_";
    std::uniform_int_distribution<int> kind(0, 4), digit(0, 9), nameChar(0, int(kNameChars.size()) - 1);
    for (int i = 0; i < kPaletteImages; ++i) {
        TestImage t{"palette " + std::to_string(i), {}};
        for (auto& b : t.bytes) {
            switch (kind(gen)) {
                case 0:
                    b = 0x00;
                    break;
                case 1:
                    b = 0xFF;
                    break;
                case 2: {
                    int high = digit(gen);
                    b = static_cast<uint8_t>(high * 16 + digit(gen));
                    break;
                }
                case 3:
                    b = static_cast<uint8_t>(kNameChars[nameChar(gen)]);
                    break;
                default:
                    b = static_cast<uint8_t>(byte(gen));
                    break;
            }
        }
        images.push_back(t);
    }
    return images;
}

// The bytes of before and after that differ outside the bits of allowed, as text; "" when none.
std::string BitsChangedOutside(const Image& before, const Image& after, const Image& allowed) {
    std::string text;
    int shown = 0, total = 0;
    for (int i = 0; i < kImageSize; ++i) {
        uint8_t changed = static_cast<uint8_t>((before[i] ^ after[i]) & ~allowed[i]);
        if (!changed) continue;
        if (shown++ < 12) {
            char line[64];
            std::snprintf(line, sizeof line, "  0x%04X: %02X -> %02X (bits %02X)\n", i, before[i], after[i],
                          changed);
            text += line;
        }
        ++total;
    }
    if (total > shown) text += "  ... " + std::to_string(total - shown) + " more bytes\n";
    return text;
}

std::string BytesChanged(const Image& before, const Image& after) {
    return BitsChangedOutside(before, after, Image{});
}

// Decodes the image into a fresh data set and encodes it back.
RadioData DecodeEncode(int model, const Image& image) {
    RadioData d = FreshData(model);
    d.image = image;
    DecodeImage(d, model);
    EncodeImage(d, model, kToday);
    return d;
}

// The tenth MMSI digit is stored as 0, so a nine- or ten-digit MMSI reads back ending in 0.
std::string MmsiAsReread(const std::string& digits) {
    if (digits.size() >= 10) return digits.substr(0, 9) + "0";
    if (digits.size() == 9) return digits + "0";
    return digits;
}

std::string WithoutBlanks(std::string s) {
    std::erase(s, ' ');
    return s;
}

// A BCD frequency read as the radio stores it: six nibbles "dd.dddd" up to the first one that is not a
// decimal digit, plus 100 MHz, kept only strictly between 100 and 200.
double FreqAsStored(const Image& image, int start) {
    double value = 0, scale = 10;
    for (int i = 0; i < 6; ++i) {
        int nibble = (i % 2 == 0) ? image[start + i / 2] >> 4 : image[start + i / 2] & 0x0F;
        if (nibble > 9) break;
        value += nibble * scale;
        scale /= 10;
    }
    double f = 100 + value;
    return f > 100 && f < 200 ? f : 0;
}

// What the decoder must give from image a, encoded from the records `encoded`: the same records except
// where the layout cannot hold a value as the records had it.
RadioData ExpectedAfterReread(const RadioData& encoded, const Image& a, int model) {
    RadioData e = encoded;
    e.image = a;
    // Duplex is only stored where the plan allows it.
    for (auto* table : {&e.chUsa, &e.chInt, &e.chCan}) {
        for (ChannelRec& r : *table) r.Duplex = r.Duplex && r.DuplexAllowed;
    }
    const bool hasTones = Expected(model).toneBytesAt != 0;
    for (ChannelRec& r : e.ExpTable()) {
        // An LMR record stores no group membership.
        if (r.LmrExp) r.Group = {false, false, false};
        // An enable bit may be stored only for records of a usable half of group 3.
        if (Expected(model).enableBitsFollowUsableHalf) {
            r.Enable = r.Enable && (r.LmrExp ? e.setup.UsableGroup[3].Usable : e.setup.ExpGroup.Usable);
        }
        // The narrowband rule stores the narrow bit on LMR channels that must be narrow.
        if (GetNarrowRuleState(r, model, kToday) == NarrowRuleState::Required) r.Narrow = true;
        // A complement RX DCS above the code list is stored as its plain code number.
        if (hasTones && r.RxComp && r.RxDCS > 104) r.RxDCS = static_cast<int16_t>(r.RxDCS - 104);
    }
    // Without an ATIS code the ATIS usable bits are stored clear.
    if (e.setup.Atis.AtisCode.empty()) e.setup.Atis.AtisUsable = {false, false, false, false};
    if (Expected(model).dscSetupInImage) {
        e.setup.Dsc.UserMmsi = MmsiAsReread(e.setup.Dsc.UserMmsi);
        // The User MMSI lies over the backup bytes of groups 0-2.
        for (int g = 0; g < 3; ++g) e.setup.UsableGroup[g].Backup = a[0x1F1 + g];
    }
    if (Expected(model).mmsiDirectories) {
        for (IdEntryRec& id : e.MemoryIds()) id.Mmsid = MmsiAsReread(id.Mmsid);
        for (IdEntryRec& id : e.GroupIds()) id.Mmsid = MmsiAsReread(id.Mmsid);
    }
    // Call signs store their leading blanks as bytes that the reader skips.
    if (Expected(model).atisCallSigns) {
        for (int i = 1; i <= kAtisCallSigns; ++i) {
            e.setup.Atis.CallSign[i].Mid = WithoutBlanks(e.setup.Atis.CallSign[i].Mid);
            e.setup.Atis.CallSign[i].Display = WithoutBlanks(e.setup.Atis.CallSign[i].Display);
        }
    }
    return e;
}

// Reports at most a few differing records so that one wrong area does not bury the others.
class RecordComparer {
  public:
    template <class Seq>
    void Table(const char* what, const Seq& expected, const Seq& actual, int first = 0) {
        ASSERT_EQ(expected.size(), actual.size()) << what;
        for (size_t i = first; i < expected.size(); ++i) One(what, int(i), expected[i], actual[i]);
    }
    template <class T>
    void One(const char* what, int index, const T& expected, const T& actual) {
        if (expected == actual) return;
        if (budget_-- > 0) {
            ADD_FAILURE() << what << "[" << index << "]\n  expected " << ::testing::PrintToString(expected)
                          << "\n  actual   " << ::testing::PrintToString(actual);
        }
    }

  private:
    int budget_ = 6;
};

void ExpectSameRecords(const RadioData& expected, const RadioData& actual) {
    RecordComparer c;
    c.Table("chUsa", expected.chUsa, actual.chUsa);
    c.Table("chInt", expected.chInt, actual.chInt);
    c.Table("chCan", expected.chCan, actual.chCan);
    c.Table("chWx", expected.chWx, actual.chWx);
    c.Table("chExp", expected.chExp, actual.chExp, 1);
    c.Table("memoryId", expected.memoryId, actual.memoryId, 1);
    c.Table("groupId", expected.groupId, actual.groupId, 1);
    c.Table("UsableGroup", expected.setup.UsableGroup, actual.setup.UsableGroup);
    c.One("ExpGroup", 0, expected.setup.ExpGroup, actual.setup.ExpGroup);
    c.Table("CallSign", expected.setup.Atis.CallSign, actual.setup.Atis.CallSign, 1);
    // The remaining setup records have no printer; name the one that differs.
    EXPECT_TRUE(expected.setup.Common == actual.setup.Common) << "Common setup differs";
    EXPECT_TRUE(expected.setup.Dsc == actual.setup.Dsc) << "DSC setup differs";
    AtisSetupRec atisExpected = expected.setup.Atis, atisActual = actual.setup.Atis;
    atisExpected.CallSign = atisActual.CallSign = {};
    EXPECT_EQ(atisExpected.AtisUsable, atisActual.AtisUsable);
    EXPECT_EQ(atisExpected.AtisKillerUsable, atisActual.AtisKillerUsable);
    EXPECT_EQ(atisExpected.AtisCode, atisActual.AtisCode);
}

class ImageCodecProperties : public ::testing::TestWithParam<int> {};

// Encoding what was decoded from an encoded image gives that image again, and the second decode gives the
// records the first encode left, as far as the image can hold them.
TEST_P(ImageCodecProperties, SecondRoundReproducesImageAndRecords) {
    const int model = GetParam();
    for (const TestImage& t : TestImages(model)) {
        SCOPED_TRACE("model " + std::to_string(model) + ", image " + t.name);
        RadioData d = DecodeEncode(model, t.bytes);
        const Image a = d.image;
        const RadioData encoded = d;

        DecodeImage(d, model);
        EXPECT_EQ(BytesChanged(a, d.image), "") << "the decoder changed the image";
        RadioData expected = ExpectedAfterReread(encoded, a, model);
        if (Expected(model).toneBytesAt == 10) {
            // The last TX frequency byte is also the first tone byte, so the frequency is read back from
            // the tone byte.
            for (int n = 1; n <= kExpChannels; ++n) {
                double stored = FreqAsStored(a, 0x900 + 16 * (n - 1) + 8);
                EXPECT_NEAR(d.chExp[n].Txfreq, stored, 1e-9) << "chExp[" << n << "].Txfreq";
                expected.chExp[n].Txfreq = d.chExp[n].Txfreq;
            }
        }
        ExpectSameRecords(expected, d);

        EncodeImage(d, model, kToday);
        EXPECT_EQ(BytesChanged(a, d.image), "") << "the second encode changed the image";
    }
}

// The same on a fresh data set, and on one that holds the records of another image: the decoder replaces
// everything that the encoder writes back.
TEST_P(ImageCodecProperties, DecodeEncodeOfEncodedImageIsIdentityWhateverTheRecordsHeld) {
    const int model = GetParam();
    const std::vector<TestImage> images = TestImages(model);
    for (size_t k = 0; k < images.size(); ++k) {
        SCOPED_TRACE("model " + std::to_string(model) + ", image " + images[k].name);
        const Image a = DecodeEncode(model, images[k].bytes).image;
        const Image again = DecodeEncode(model, a).image;
        EXPECT_EQ(BytesChanged(a, again), "");
        EXPECT_EQ(BytesChanged(a, DecodeEncode(model, again).image), "") << "third round";

        RadioData used = DecodeEncode(model, images[(k + 1) % images.size()].bytes);
        used.image = a;
        DecodeImage(used, model);
        EncodeImage(used, model, kToday);
        EXPECT_EQ(BytesChanged(a, used.image), "") << "over the records of another image";
    }
}

// The encoder changes no bit outside the areas the model has.
TEST_P(ImageCodecProperties, EncoderChangesOnlyTheBitsItOwns) {
    const int model = GetParam();
    const Image mask = owned::Mask(model);
    for (const TestImage& t : TestImages(model)) {
        SCOPED_TRACE("model " + std::to_string(model) + ", image " + t.name);
        const Image a = DecodeEncode(model, t.bytes).image;
        EXPECT_EQ(BitsChangedOutside(t.bytes, a, mask), "");
        for (const owned::Range& r : owned::NeverEncoded()) {
            for (int i = r.first; i <= r.last; ++i) {
                ASSERT_EQ(a[i], t.bytes[i]) << "byte " << i << " (never encoded) changed";
            }
        }
        if (Expected(model).imageSize == 8192) {
            for (int i = 0xB80; i < kImageSize; ++i) ASSERT_EQ(a[i], t.bytes[i]) << "8 KB image byte " << i;
        }
    }
}

// Plain flags, bit fields, words and bitmaps come back from a decode and encode as the image held them.
TEST_P(ImageCodecProperties, PlainFieldsSurviveARoundTrip) {
    const int model = GetParam();
    const Image lossless = owned::MaskOf(owned::Lossless(), model);
    Image others;
    for (int i = 0; i < kImageSize; ++i) others[i] = static_cast<uint8_t>(~lossless[i]);
    for (const TestImage& t : TestImages(model)) {
        SCOPED_TRACE("model " + std::to_string(model) + ", image " + t.name);
        EXPECT_EQ(BitsChangedOutside(t.bytes, DecodeEncode(model, t.bytes).image, others), "");
    }
}

// Every owned bit is written from the records alone: encoding the same records over an image and over its
// complement gives the same owned bits, and each keeps its own other bits.
TEST_P(ImageCodecProperties, OwnedBitsDependOnlyOnTheRecords) {
    const int model = GetParam();
    const Image mask = owned::Mask(model);
    const std::vector<TestImage> images = TestImages(model);
    for (size_t k = 0; k < images.size(); ++k) {
        const TestImage& t = images[k];
        SCOPED_TRACE("model " + std::to_string(model) + ", records of image " + t.name);
        RadioData records = FreshData(model);
        records.image = t.bytes;
        DecodeImage(records, model);

        const Image& background = images[(k + 1) % images.size()].bytes;
        Image complement;
        for (int i = 0; i < kImageSize; ++i) complement[i] = static_cast<uint8_t>(~background[i]);
        RadioData over = records, overComplement = records;
        over.image = background;
        overComplement.image = complement;
        EncodeImage(over, model, kToday);
        EncodeImage(overComplement, model, kToday);

        Image unowned;
        for (int i = 0; i < kImageSize; ++i) unowned[i] = static_cast<uint8_t>(~mask[i]);
        EXPECT_EQ(BitsChangedOutside(over.image, overComplement.image, unowned), "")
            << "owned bits that follow the old image content";
        EXPECT_EQ(BitsChangedOutside(background, over.image, mask), "");
        EXPECT_EQ(BitsChangedOutside(complement, overComplement.image, mask), "");
    }
}

// Values the image can hold only in another form (a DCS code number beyond the 104 codes in complement
// mode, a blank inside an ATIS call sign) take their stored form in the first round and keep it.
TEST(ValuesOutsideTheirStoredForm, TakeItInOneRound) {
    struct Case {
        const char* what;
        int model;
        int offset;
        std::vector<uint8_t> bytes;  // written from offset
    };
    const Case cases[] = {
        {"model 4 LMR/EXP 1 complement RX DCS 210", 4, 0x90B, {0x20, 0x00, 0xD2, 0x00}},
        {"model 2 LMR/EXP 1 complement RX DCS 254", 2, 0x90A, {0x20, 0x00, 0xFE, 0x00}},
        {"model 6 LMR/EXP 1 TX DCS 200 inverted", 6, 0x90B, {0x80, 0x00, 0x00, 0xC8}},
        {"model 0 call sign 1 display \"A B\"", 0, 0x3103, {0x41, 0x20, 0x42}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image image;
        image.fill(0xFF);
        std::copy(c.bytes.begin(), c.bytes.end(), image.begin() + c.offset);
        const Image a = DecodeEncode(c.model, image).image;
        EXPECT_EQ(BytesChanged(a, DecodeEncode(c.model, a).image), "");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, ImageCodecProperties, ::testing::Range(0, kModelCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Model" + std::to_string(info.param);
                         });

// The hand-typed table of owned bits agrees with the gaps of the layout and the size of each model.
TEST(OwnedBitsTable, LeavesUnencodedAreasAndTheUpperPartOfThe8kImageAlone) {
    for (int model = 0; model < kModelCount; ++model) {
        SCOPED_TRACE("model " + std::to_string(model));
        const Image mask = owned::Mask(model);
        for (const owned::Range& r : owned::NeverEncoded()) {
            for (int i = r.first; i <= r.last; ++i) ASSERT_EQ(mask[i], 0) << "byte " << i;
        }
        // Only the first byte of each marine slot pair, and LMR/EXP bytes 11-14 only with tones.
        for (int k = 0; k < kMarineSlots; ++k) ASSERT_EQ(mask[0x301 + 2 * k], 0);
        const int toneBytesAt = Expected(model).toneBytesAt;
        const int toneBytesEnd = toneBytesAt == 0 ? 0x0B : toneBytesAt + 4;
        for (int i = 0x0B; i < 0x0F; ++i)
            EXPECT_EQ(mask[0x900 + i] != 0, i < toneBytesEnd) << "record byte " << i;
        if (Expected(model).imageSize == 8192) {
            for (int i = 0xB80; i < kImageSize; ++i) ASSERT_EQ(mask[i], 0) << "byte " << i;
        }
    }
    for (int model = 0; model < kModelCount; ++model) {
        const Image mask = owned::Mask(model), lossless = owned::MaskOf(owned::Lossless(), model);
        for (int i = 0; i < kImageSize; ++i) ASSERT_EQ(lossless[i] & ~mask[i], 0) << model << " byte " << i;
    }
    EXPECT_EQ(owned::Mask(0)[0x3105], 0xFF);
    EXPECT_EQ(owned::Mask(0)[0x3106], 0x00);
    EXPECT_EQ(owned::Mask(3)[0x3100], 0x00);
    EXPECT_EQ(owned::Mask(3)[0x1F9], 0xFF);
    EXPECT_EQ(owned::Mask(2)[0x1F9], 0xF0);
    EXPECT_EQ(owned::Mask(2)[0x1F0], 0x00);
    EXPECT_EQ(owned::Mask(2)[0x1F2], 0xFF);
}

}  // namespace
