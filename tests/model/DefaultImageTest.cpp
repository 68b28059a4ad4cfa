#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/DefaultImage.h"
#include "model/State.h"
#include "tests/model/ExpectedModels.h"

namespace {

using expected_models::Expected;
using expected_models::ExpectedModel;

// Consecutive values written from offset upwards, so {0x50, {0x00, 0x1E}} puts 0x00 at 0x50 and
// 0x1E at 0x51.
struct Run {
    int offset;
    std::vector<uint8_t> bytes;
};

// The parentheses select the count-and-value constructor; with braces the arguments would be taken
// as the elements.
std::vector<uint8_t> Repeat(int n, uint8_t v) {
    return std::vector<uint8_t>(n, v);
}

// The defaults every model gets, as listed for new images; 0xAE-0xAF (the code) is added separately.
const std::vector<Run> kCommonRuns = {
    {0x42, {0x00, 0x00}},
    {0x44, {0x00}},
    {0x45, {0x00}},
    {0x46, {0x01}},
    {0x47, {0x00}},
    {0x48, {0x00}},
    {0x49, {0x00}},
    {0x4A, {0xFF}},
    {0x4B, {0x00}},
    {0x4C, {0x30}},
    {0x50, {0x00, 0x1E}},
    {0x52, {0x00, 0x1E}},
    {0x54, {0x00, 0x20}},
    {0x56, {0x00, 0x20}},
    {0x58, {0x00, 0x20}},
    {0x5A, {0xF2}},
    {0x5B, {0xCE}},
    {0x5C, {0x00}},
    {0x5D, {0xBF}},
    {0x5E, {0x00}},
    {0xA1, {0x60, 0x10, 0x10, 0xAC, 0xFE, 0xFF}},
    {0xAA, {0x07, 0x07, 0x07, 0x07}},
    {0xB0, {0xBC, 0xBC}},
    {0xB2, Repeat(6, 0x07)},
    {0xB8, Repeat(6, 0x00)},
    {0x1C2, Repeat(5, 0x00)},
    {0x1D2, Repeat(5, 0x00)},
    {0x1F0, Repeat(5, 0xFF)},
    {0x1F5, {0x00}},
    {0x1F9, Repeat(7, 0xFF)},
    {0x200, {0x52, 0x61, 0x64, 0x69, 0x6F}},
    {0x210, {0x52, 0x61, 0x6D, 0x31}},
    {0x220, {0x52, 0x61, 0x6D, 0x32}},
    {0x230, {0x00, 0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0x90, 0xA0, 0xB0, 0xC0, 0xD0, 0xFF}},
    {0x240, {0x00, 0x93, 0xAE, 0xC0, 0xC8, 0xD2, 0xDB, 0xE1, 0xE4, 0xEA, 0xED, 0xF0, 0xF6, 0xF9, 0xFC, 0xFF}},
    {0x250, {0x00, 0x93, 0xAE, 0xC0, 0xC8, 0xD2, 0xDB, 0xE1, 0xE4, 0xEA, 0xED, 0xF0, 0xF6, 0xF9, 0xFC, 0xFF}},
    {0x260, {0x00, 0x93, 0xAE, 0xC0, 0xC8, 0xD2, 0xDB, 0xE1, 0xE4, 0xEA, 0xED, 0xF0, 0xF6, 0xF9, 0xFC, 0xFF}},
    {0x270, {0x00, 0x08, 0x1C, 0x30, 0x43, 0x57, 0x6B, 0x7B, 0x8C, 0x9C, 0xAA, 0xBC, 0xCB, 0xD8, 0xE0, 0xFF}},
    {0x2F0, {0x44, 0x50, 0x5C, 0x65, 0x6E, 0x77, 0x80, 0x89, 0x92, 0x9B, 0xA4, 0xAA, 0xB3, 0xB6, 0xBB, 0xC1}},
    {0x900, Repeat(640, 0x00)},
};

// The last write to a byte wins. For model 5 the eight 0xFF bytes at 0xA0 thus replace the six
// common values at 0xA1 to 0xA6.
void Apply(Image& image, const std::vector<Run>& runs) {
    for (const Run& r : runs) {
        for (size_t i = 0; i < r.bytes.size(); ++i) image[r.offset + i] = r.bytes[i];
    }
}

// Four decimal digits, two per byte, first digit in the high nibble of 0xAE.
Run CodeRun(const std::string& digits) {
    // Turns a digit character into its value, so "1234" gives 0x12 and 0x34. The string must hold
    // at least four decimal digits.
    auto nib = [&](int i) { return static_cast<uint8_t>(digits[i] - '0'); };
    return {0xAE, {static_cast<uint8_t>(nib(0) << 4 | nib(1)), static_cast<uint8_t>(nib(2) << 4 | nib(3))}};
}

// Per model, written after the common defaults: the model code at 0x40 and in the last two bytes of the
// image, and the defaults of the models that have them.
std::vector<Run> ModelRuns(const ExpectedModel& m, const std::string& bandExpansionCode) {
    const std::vector<uint8_t> code = {static_cast<uint8_t>(m.code >> 8),
                                       static_cast<uint8_t>(m.code & 0xFF)};
    std::vector<Run> runs = {{0x40, code}, {m.imageSize - 2, code}};
    if (m.newImage4DIs0F) runs.push_back({0x4D, {0x0F}});
    if (m.newImageA0ToA7Erased) runs.push_back({0xA0, Repeat(8, 0xFF)});
    if (m.newImageBandExpansion) {
        runs.push_back({0xA8, {0xFB}});
        runs.push_back(CodeRun(bandExpansionCode));
    }
    return runs;
}

Image ExpectedImage(int model, const std::string& common, const std::string& models456) {
    Image image;
    image.fill(0xFF);
    Apply(image, kCommonRuns);
    Apply(image, {CodeRun(common)});
    Apply(image, ModelRuns(Expected(model), models456));
    return image;
}

// Returns an empty string for equal images, otherwise the first eight differing offsets, which
// keeps the message readable when a large block is wrong.
std::string FirstDifferences(const Image& got, const Image& want) {
    std::string out;
    int shown = 0;
    for (int i = 0; i < kImageSize && shown < 8; ++i) {
        if (got[i] != want[i]) {
            char buf[48];
            std::snprintf(buf, sizeof buf, " [%04X] got %02X want %02X", i, got[i], want[i]);
            out += buf;
            ++shown;
        }
    }
    return out;
}

class DefaultImageTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }
};

TEST_F(DefaultImageTest, EveryModelMatchesTheListedBytesWithEveryCodePair) {
    const std::pair<std::string, std::string> codePairs[] = {
        {"0000", "0000"}, {"1234", "5678"}, {"9081", "0000"}};
    for (const auto& [common, models456] : codePairs) {
        for (int model = 0; model < kModelCount; ++model) {
            SCOPED_TRACE("model " + std::to_string(model) + " codes " + common + "/" + models456);
            RadioData d;
            d.image.fill(0x00);  // whatever an earlier data set left
            d.imageLast = 0;
            NewDefaultImage(d, model, BandExpansionCodes{common, models456});
            Image want = ExpectedImage(model, common, models456);
            EXPECT_TRUE(d.image == want) << FirstDifferences(d.image, want);
            EXPECT_EQ(d.imageLast, Expected(model).imageSize - 1);
        }
    }
}

TEST_F(DefaultImageTest, ListedEdgeBytes) {
    for (int model = 0; model < kModelCount; ++model) {
        SCOPED_TRACE("model " + std::to_string(model));
        RadioData d;
        NewDefaultImage(d, model, BandExpansionCodes{});
        EXPECT_EQ(d.image[0x4D], Expected(model).newImage4DIs0F ? 0x0F : 0xFF);
        EXPECT_EQ(d.image[0xA8], Expected(model).newImageBandExpansion ? 0xFB : 0xFF);
        EXPECT_EQ(d.image[0x3FF2], 0xFF);
    }
    RadioData d;
    NewDefaultImage(d, 1, BandExpansionCodes{});
    EXPECT_EQ(d.imageLast, 8191);
    EXPECT_EQ(d.image[0x1FFE], 0x01);
    EXPECT_EQ(d.image[0x1FFF], 0x54);
    for (int i = 8192; i < kImageSize; ++i) ASSERT_EQ(d.image[i], 0xFF) << "index " << i;
}

TEST_F(DefaultImageTest, CodeThatIsNotFourDecimalDigitsWritesZeros) {
    for (const std::string bad : {"", "123", "12345", "12a4", " 123", "-123"}) {
        SCOPED_TRACE("code '" + bad + "'");
        // Model 2 takes the common code and model 5 the second one. The other slot holds 1111,
        // which would show up as 0x11 bytes if the wrong code were used.
        RadioData common, models;
        NewDefaultImage(common, 2, BandExpansionCodes{bad, "1111"});
        NewDefaultImage(models, 5, BandExpansionCodes{"1111", bad});
        EXPECT_EQ(common.image[0xAE], 0x00);
        EXPECT_EQ(common.image[0xAF], 0x00);
        EXPECT_EQ(models.image[0xAE], 0x00);
        EXPECT_EQ(models.image[0xAF], 0x00);
    }
}

TEST_F(DefaultImageTest, CommonSettingsAreDecodedFromTheNewImage) {
    for (int model = 0; model < kModelCount; ++model) {
        SCOPED_TRACE("model " + std::to_string(model));
        RadioData d;
        NewDefaultImage(d, model, BandExpansionCodes{});
        const CommonSetupRec& c = d.setup.Common;
        EXPECT_EQ(c.LastChGroup, 1);
        for (int g = 0; g < 3; ++g) {
            EXPECT_EQ(d.setup.UsableGroup[g].PriorityCH, 32) << "group " << g;
            EXPECT_TRUE(d.setup.UsableGroup[g].Usable) << "group " << g;
        }
        EXPECT_TRUE(c.DualWatch);
        EXPECT_EQ(c.Weather, 3);
        EXPECT_TRUE(c.Scan);
        EXPECT_TRUE(c.PttScanClear);
        EXPECT_EQ(c.ResumeTime, 3);
        if (Expected(model).timeOffsetAndMagneticVariation) {
            EXPECT_EQ(c.OffsetTime, 12);
        }
    }
}

TEST_F(DefaultImageTest, ModelOutsideTheTableOnlyDecodes) {
    for (int model : {-1, kModelCount}) {
        for (int32_t last : {8191, 0}) {
            SCOPED_TRACE("model " + std::to_string(model) + " imageLast " + std::to_string(last));
            RadioData d;
            for (int i = 0; i < kImageSize; ++i) d.image[i] = static_cast<uint8_t>(i * 7);
            d.imageLast = last;
            Image before = d.image;
            NewDefaultImage(d, model, BandExpansionCodes{"1234", "5678"});
            EXPECT_TRUE(d.image == before);
            EXPECT_EQ(d.imageLast, last == 8191 ? 8191 : 16383);
        }
    }
}

TEST_F(DefaultImageTest, WrapperUsesTheProgramsModelAndCodes) {
    gModelType = 6;
    gBandExpCodes = BandExpansionCodes{"2468", "1357"};
    // Starts from model 1's last index, so the 16383 expected below has to come from the call.
    gData.imageLast = 8191;
    NewDefaultImage();
    EXPECT_TRUE(gImage == ExpectedImage(6, "2468", "1357"))
        << FirstDifferences(gImage, ExpectedImage(6, "2468", "1357"));
    EXPECT_EQ(gImageLast, 16383);
}

}  // namespace
