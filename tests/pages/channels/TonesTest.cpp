// The tone block: a tone and a DCS code exclude each other per direction, COMP follows the receive code,
// and the bandwidth options store only when the user can use them.
#include "tests/model/ExpectedModels.h"
#include "tests/pages/channels/ExpPageFixture.h"

namespace pages {
namespace {

// The models whose LMR/EXP pages have a tone block.
class Tones : public ExpPageFixture, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        StartModel(GetParam());
        ChannelRec& rec = LmrRecord(10, 150.5, 140.0);  // out of the narrowband lock
        rec.RxDCS = 30;
        rec.RxComp = true;
        rec.TxCTCSS = 7;
        Show(10, true);
        host.dataChanged = false;
    }
    ChannelRec& rec() { return gChExp[10]; }
};

TEST_P(Tones, ReceiveToneReplacesTheReceiveCode) {
    ASSERT_TRUE(page->chkComp.Enabled());
    page->cmbCTCSS[1].SetListIndex(25);
    EXPECT_EQ(rec().RxCTCSS, 25);
    EXPECT_EQ(rec().RxDCS, 0);
    EXPECT_EQ(page->cmbDCS[1].ListIndex(), 0);
    EXPECT_EQ(page->cmbDCS[1].Items()[0].text, "Off");
    EXPECT_FALSE(page->chkComp.Enabled());
    EXPECT_FALSE(page->lblComp.Enabled());
    EXPECT_TRUE(rec().RxComp) << "a greyed COMP keeps its value";
    EXPECT_EQ(rec().TxCTCSS, 7) << "the other direction is untouched";
    EXPECT_TRUE(host.dataChanged);
}

TEST_P(Tones, InvertedTransmitCodeReplacesTheTransmitTone) {
    const int item = 105;
    ASSERT_EQ(page->cmbDCS[0].Items()[item].text, "023I");
    page->cmbDCS[0].SetListIndex(item);
    EXPECT_EQ(rec().TxDCS, 105);
    EXPECT_EQ(rec().TxCTCSS, 0);
    EXPECT_EQ(page->cmbCTCSS[0].ListIndex(), 0);
    EXPECT_TRUE(page->chkComp.Enabled()) << "the TX row does not touch COMP";
    EXPECT_EQ(rec().RxDCS, 30);
}

TEST_P(Tones, CodeOffLeavesTheToneAndGreysComp) {
    rec().RxCTCSS = 9;  // both set, as an image or a file may hold them
    page->cmbDCS[1].SetListIndex(0);
    EXPECT_EQ(rec().RxDCS, 0);
    EXPECT_EQ(rec().RxCTCSS, 9);
    EXPECT_FALSE(page->chkComp.Enabled());
    EXPECT_FALSE(page->lblComp.Enabled());

    page->cmbDCS[1].SetListIndex(104);
    ASSERT_EQ(page->cmbDCS[1].Items()[104].text, "754N");
    EXPECT_EQ(rec().RxDCS, 104);
    EXPECT_EQ(rec().RxCTCSS, 0);
    EXPECT_TRUE(page->chkComp.Enabled());
    EXPECT_TRUE(page->lblComp.Enabled());

    page->cmbDCS[1].SetEnabled(false);
    page->cmbDCS[1].SetListIndex(208);
    EXPECT_EQ(rec().RxDCS, 208);
    EXPECT_FALSE(page->chkComp.Enabled()) << "COMP also needs a usable RX code list";
}

TEST_P(Tones, NoSelectionStoresNothing) {
    page->cmbDCS[1].SetListIndex(-1);
    page->cmbCTCSS[0].SetListIndex(-1);
    EXPECT_EQ(rec().RxDCS, 30);
    EXPECT_EQ(rec().TxCTCSS, 7);
}

TEST_P(Tones, CompStoresTheBox) {
    page->chkComp.SetValue(0);
    EXPECT_FALSE(rec().RxComp);
    page->chkComp.SetValue(1);
    EXPECT_TRUE(rec().RxComp);
    EXPECT_TRUE(host.dataChanged);
}

TEST_P(Tones, BandwidthStoresOnlyFromAnUsableOption) {
    page->optCWide[1].SetValue(true);
    EXPECT_TRUE(rec().Narrow);
    page->optCWide[0].SetValue(true);
    EXPECT_FALSE(rec().Narrow);

    host.dataChanged = false;
    page->LockWideNarrow();
    EXPECT_TRUE(page->optCWide[1].Value());
    EXPECT_FALSE(page->optCWide[0].Value());
    EXPECT_FALSE(rec().Narrow) << "the lock shows narrow and stores nothing";
    EXPECT_FALSE(host.dataChanged);
}

TEST_P(Tones, GuardsStopEveryHandler) {
    const ChannelRec before = rec();
    auto everyHandler = [&] {
        page->cmbCTCSS[1].SetListIndex(9);
        page->cmbDCS[0].SetListIndex(40);
        page->chkComp.SetValue(0);
        page->optCWide[1].SetValue(true);
    };
    gBusy = true;
    everyHandler();
    gBusy = false;
    EXPECT_EQ(rec(), before);
    EXPECT_FALSE(host.dataChanged);

    Show(10, true);
    host.DisableAllPanels();
    host.dataChanged = false;
    everyHandler();
    EXPECT_EQ(rec(), before);
    EXPECT_FALSE(host.dataChanged);
}

INSTANTIATE_TEST_SUITE_P(ToneBlockModels, Tones,
                         ::testing::ValuesIn(expected_models::Indexes(
                             expected_models::ModelsWith(&expected_models::ExpectedModel::toneBlock))));

// A record that holds both a receive code and a receive tone (an image or a file may hold them) loses the
// tone when it is shown, on every model: the record's code decides, whether or not the page shows the tone
// lists.
class LoadedTones : public ExpPageFixture, public ::testing::WithParamInterface<int> {};

TEST_P(LoadedTones, ShowingAChannelWithCodeAndToneKeepsTheCode) {
    const int model = GetParam();
    StartModel(model);
    ChannelRec& rec = LmrRecord(10, 150.5, 140.0);
    rec.RxDCS = 30;
    rec.RxCTCSS = 9;
    rec.TxDCS = 40;
    rec.TxCTCSS = 7;
    // An LMR record shown on its LMR page, and once, on the KV340, on its EXP page.
    const bool inLmrList = model != expected_models::kKv340;
    Show(10, inLmrList);
    EXPECT_EQ(rec.RxDCS, 30);
    EXPECT_EQ(rec.RxCTCSS, 0);
    EXPECT_EQ(page->cmbCTCSS[1].ListIndex(), 0);
    EXPECT_EQ(rec.TxDCS, 40) << "the display runs the receive row alone";
    EXPECT_EQ(rec.TxCTCSS, 7);

    // A record with a tone and no code keeps its tone.
    ChannelRec& toneOnly = LmrRecord(11, 150.5, 140.0);
    toneOnly.RxCTCSS = 9;
    Show(11, inLmrList);
    EXPECT_EQ(toneOnly.RxCTCSS, 9);
}

INSTANTIATE_TEST_SUITE_P(EveryModel, LoadedTones, ::testing::Range(0, kModelCount));

// On a marine page only the bandwidth is stored; the tone handlers change nothing but the flag.
class MarineTones : public ExpPageFixture, public ::testing::WithParamInterface<int> {};

TEST_P(MarineTones, NarrowIsStoredInTheMarineRecordAndTonesAreNot) {
    StartModel(GetParam());
    host.selectedKey = "PU 32";
    page->DispP_CH(gChUsa[32]);
    ASSERT_TRUE(host.IsPanelEnabled(Panel::C));
    const ChannelRec before = gChUsa[32];
    host.dataChanged = false;

    page->cmbCTCSS[0].SetListIndex(5);
    page->cmbDCS[1].SetListIndex(5);
    page->chkComp.SetValue(1);
    EXPECT_EQ(gChUsa[32], before);
    EXPECT_TRUE(host.dataChanged);

    page->optCWide[0].SetEnabled(true);
    page->optCWide[1].SetEnabled(true);
    page->optCWide[1].SetValue(true);
    EXPECT_TRUE(gChUsa[32].Narrow);
}

INSTANTIATE_TEST_SUITE_P(EveryModel, MarineTones, ::testing::Range(0, kModelCount));

}  // namespace
}  // namespace pages
