// A new data set is what the program writes to a radio or a file when the user changes nothing, so its
// image must survive a read back (decode then encode) unchanged, on every model.
#include <gtest/gtest.h>

#include "model/Codec.h"
#include "model/NewData.h"
#include "model/Plans.h"
#include "model/Rules.h"
#include "tests/model/ExpectedModels.h"

namespace {

using namespace std::chrono;
constexpr year_month_day kToday{year(2026), June, day(15)};

class NewDataTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        ResetProgramState();
        InitChannelPlan();
        LoadWxPlan();
    }
};

TEST_P(NewDataTest, ImageIsAFixedPointOfDecodeThenEncode) {
    const int model = GetParam();
    for (const BandExpansionCodes& codes : {BandExpansionCodes{}, BandExpansionCodes{"1234", "5678"}}) {
        RadioData d;
        BuildNewData(d, model, codes, kToday);
        SetDestinationBits(d.image, 1);  // the built-in destination applied to new data
        const Image expected = d.image;

        RadioData again = d;
        DecodeImage(again, model);
        EncodeImage(again, model, kToday);
        EXPECT_EQ(again.image, expected) << "model " << model;

        // A second round changes nothing in the records either.
        RadioData third = again;
        DecodeImage(third, model);
        EncodeImage(third, model, kToday);
        EXPECT_EQ(third, again) << "model " << model;
    }
}

TEST_P(NewDataTest, DefaultNamesAndSettingsReadBackWhole) {
    const int model = GetParam();
    RadioData d;
    BuildNewData(d, model, BandExpansionCodes{}, kToday);
    RadioData back = d;
    DecodeImage(back, model);
    if (expected_models::Expected(model).channelNamesInImage) {
        EXPECT_EQ(back.chWx[0].ChTag, "162.550MHZ");
        EXPECT_EQ(back.chUsa[32].ChTag, "DISTRESS");
        EXPECT_EQ(back.chUsa[12].ChTag, "SAFTY");
    }
    EXPECT_TRUE(back.chUsa[32].Enable);
    EXPECT_FALSE(back.chUsa[0].Enable);
    EXPECT_EQ(back.setup.UsableGroup[1].PriorityCH, 32);
    EXPECT_EQ(back.setup.Common.LastChGroup, 1);
    for (int slot = 0; slot < kMarineSlots; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(back.chInt[slot].Enable, d.chInt[slot].Enable);
        const ChannelRec& rec = d.chInt[slot];
        const int powerCode = !rec.TxEnable ? 0 : rec.LowPower ? 1 : rec.TXPower;  // as the radio stores it
        EXPECT_EQ(back.chInt[slot].TXPower, powerCode);
        EXPECT_EQ(back.chInt[slot].Duplex, d.chInt[slot].Duplex && d.chInt[slot].DuplexAllowed);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, NewDataTest, ::testing::Range(0, kModelCount));

}  // namespace
