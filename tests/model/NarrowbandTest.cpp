#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/Narrowband.h"
#include "model/State.h"
#include "platform/Platform.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/FakePrompter.h"

namespace {

using std::chrono::year_month_day;

// The texts are compared whole, so spacing and line breaks count. In this one the answer decides
// about the bandwidth: after No the records stay wide and the write still goes ahead.
const std::string kAskBeforeRule =
    "FCC Rule Caution!\r\n\r\n"
    "Your Data includes some Wide bandwidth CHs in 150 - 174 MHz band.\r\n"
    "After Jan.1, 2013, You must change their CHs to Narrow bandwidth.\r\n\r\n"
    "Do you change their CHs to Narrow bandwidth automatically, and start Do you start downloading them?\r\n"
    "    Yes : It will be change the bandwidth into Narrow and start downloading.\r\n"
    "    No : It will start downloading (w/o changing the bandwidth)";
// Here the answer decides only whether the write starts; the records end up narrow even after No.
const std::string kAskAfterRule =
    "FCC Rule Caution!\r\n\r\n"
    "Your Data includes some Wide bandwidth CHs in 150 - 174 MHz band.\r\n"
    "After Jan.1, 2013, You must change their CHs to Narrow bandwidth.\r\n\r\n"
    "Your Data was changed Wide CHs to Narrow, and Do you start downloading them?";
const std::string kNarrowedAfterLoad =
    "FCC Rule Caution!\r\n\r\n"
    "After Jan.1, 2013, You must change some Wide CHs to Narrow in the 150 - 174 MHz band.\r\n\r\n"
    "Your Data was changed Wide CHs to Narrow.";

constexpr year_month_day Date(int y, unsigned m, unsigned d) {
    return year_month_day(std::chrono::year(y), std::chrono::month(m), std::chrono::day(d));
}
constexpr year_month_day k2015 = Date(2015, 6, 1);
// This day and the next straddle the change of behaviour, so an off-by-one in the date comparison
// shows up.
constexpr year_month_day kLastDayBefore = Date(2012, 12, 31);
constexpr year_month_day kRuleDay = Date(2013, 1, 1);

enum class Op { BeforeWrite, AfterLoad };

// The rows fill these fields by position. Swapping two neighbouring bools such as lmr and enabled
// would still compile, so keep the field order and the rows in step.
struct Case {
    const char* name;
    Op op;
    int model;
    year_month_day today;
    double txfreq;
    bool lmr = true;
    bool enabled = true;
    bool groupUsable = true;
    MsgResult answer = MsgResult::Yes;
    // Expected:
    const std::string* box = nullptr;   // nullptr: no box
    MsgResult result = MsgResult::Yes;  // BeforeWrite only
    bool narrowAfter = false;
};

// Both band edges count as inside: 150.000 and 174.000 raise a box, 149.9875 and 174.0125 do not.
// Compare the answer No on two dates: on 2012-12-31 it returns Yes and leaves the record wide,
// while in 2015 it returns No and the record is narrow anyway. The rows for EXP, models 4 and 6,
// unusable group and disabled record each change one condition of a case that would otherwise
// raise the box.
const Case kCases[] = {
    // name, op, model, today, txfreq, lmr, enabled, usable, answer, box, result, narrow after
    {"lower edge 2015 yes", Op::BeforeWrite, 5, k2015, 150.000, true, true, true, MsgResult::Yes,
     &kAskAfterRule, MsgResult::Yes, true},
    {"lower edge 2015 no", Op::BeforeWrite, 5, k2015, 150.000, true, true, true, MsgResult::No,
     &kAskAfterRule, MsgResult::No, true},
    {"upper edge 2015 no", Op::BeforeWrite, 5, k2015, 174.000, true, true, true, MsgResult::No,
     &kAskAfterRule, MsgResult::No, true},
    {"rule day itself", Op::BeforeWrite, 5, kRuleDay, 160.000, true, true, true, MsgResult::Yes,
     &kAskAfterRule, MsgResult::Yes, true},
    {"above band", Op::BeforeWrite, 5, k2015, 174.0125, true, true, true, MsgResult::Yes, nullptr,
     MsgResult::Yes, false},
    {"below band", Op::BeforeWrite, 5, k2015, 149.9875, true, true, true, MsgResult::Yes, nullptr,
     MsgResult::Yes, false},
    {"2012-12-31 yes", Op::BeforeWrite, 5, kLastDayBefore, 150.000, true, true, true, MsgResult::Yes,
     &kAskBeforeRule, MsgResult::Yes, true},
    {"2012-12-31 no", Op::BeforeWrite, 5, kLastDayBefore, 174.000, true, true, true, MsgResult::No,
     &kAskBeforeRule, MsgResult::Yes, false},
    {"EXP record", Op::BeforeWrite, 5, k2015, 160.000, false, true, true, MsgResult::Yes, nullptr,
     MsgResult::Yes, false},
    {"model 4", Op::BeforeWrite, 4, k2015, 160.000, true, true, true, MsgResult::Yes, nullptr, MsgResult::Yes,
     false},
    {"model 6", Op::BeforeWrite, 6, k2015, 160.000, true, true, true, MsgResult::Yes, nullptr, MsgResult::Yes,
     false},
    {"group not usable", Op::BeforeWrite, 5, k2015, 160.000, true, true, false, MsgResult::Yes, nullptr,
     MsgResult::Yes, false},
    {"disabled record", Op::BeforeWrite, 5, k2015, 160.000, true, false, true, MsgResult::Yes, nullptr,
     MsgResult::Yes, false},

    {"load 2015", Op::AfterLoad, 5, k2015, 150.000, true, true, true, MsgResult::Ok, &kNarrowedAfterLoad,
     MsgResult::Yes, true},
    {"load 2012-12-31", Op::AfterLoad, 5, kLastDayBefore, 150.000, true, true, true, MsgResult::Ok, nullptr,
     MsgResult::Yes, false},
    {"load above band", Op::AfterLoad, 5, k2015, 174.0125, true, true, true, MsgResult::Ok, nullptr,
     MsgResult::Yes, false},
    {"load EXP record", Op::AfterLoad, 5, k2015, 160.000, false, true, true, MsgResult::Ok, nullptr,
     MsgResult::Yes, false},
    {"load model 0", Op::AfterLoad, 0, k2015, 160.000, true, true, true, MsgResult::Ok, nullptr,
     MsgResult::Yes, false},
    {"load group not usable", Op::AfterLoad, 5, k2015, 160.000, true, true, false, MsgResult::Ok, nullptr,
     MsgResult::Yes, false},
    {"load disabled record", Op::AfterLoad, 5, k2015, 160.000, true, false, true, MsgResult::Ok, nullptr,
     MsgResult::Yes, false},
};

class NarrowbandCase : public ::testing::TestWithParam<Case> {};

TEST_P(NarrowbandCase, BoxAnswerAndRecord) {
    const Case& c = GetParam();
    RadioData d;
    // The usable flag of group 3 governs the chExp records; when it is false, the check passes
    // over record 7 even if everything else matches.
    d.setup.UsableGroup[3].Usable = c.groupUsable;
    // A reference into d, so the check of rec.Narrow after the call sees what the call did to the
    // data set.
    ChannelRec& rec = d.chExp[7];
    rec.Enable = c.enabled;
    rec.LmrExp = c.lmr;
    rec.Txfreq = c.txfreq;
    rec.Rxfreq = c.txfreq;
    rec.Narrow = false;
    const std::string title = c.op == Op::BeforeWrite ? "Download" : "Upload";

    FakePrompter prompter;
    // Set before the call, because the box is shown and answered inside it.
    prompter.Answer(c.answer);
    if (c.op == Op::BeforeWrite) {
        EXPECT_EQ(CheckFccRuleBeforeWrite(d, c.model, c.today, title, prompter), c.result);
    } else {
        CheckFccRuleAfterLoad(d, c.model, c.today, title, prompter);
    }

    if (c.box == nullptr) {
        EXPECT_TRUE(prompter.boxes.empty());
    } else {
        // An ASSERT, so that a missing box ends the test here instead of reading boxes[0] from an
        // empty vector.
        ASSERT_EQ(prompter.boxes.size(), 1u);
        const ShownBox& box = prompter.boxes[0];
        EXPECT_EQ(box.text, *c.box);
        EXPECT_EQ(box.title, title);
        EXPECT_EQ(box.icon, MsgIcon::None);
        EXPECT_EQ(box.buttons, c.op == Op::BeforeWrite ? MsgButtons::YesNo : MsgButtons::Ok);
    }
    EXPECT_EQ(rec.Narrow, c.narrowAfter);
    // No other record is touched.
    for (int n = 1; n <= kExpChannels; ++n) {
        // Record 7 was filled in above; the others were never set, so they must still equal a
        // default ChannelRec.
        if (n != 7) {
            EXPECT_EQ(d.chExp[n], ChannelRec{}) << "record " << n;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, NarrowbandCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // googletest does not accept spaces or hyphens in a parameter name,
                             // so "2012-12-31 yes" becomes "2012_12_31_yes". Names must also stay
                             // unique after this replacement, so two cases may not differ in
                             // punctuation alone. The cast is needed because isalnum is undefined
                             // for negative char values.
                             std::string s = info.param.name;
                             for (char& ch : s)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return s;
                         });

// A data set of model 5 after the rule day: one record of each kind the checks must tell apart.
RadioData MixedTable() {
    RadioData d;
    d.setup.UsableGroup[3].Usable = true;
    // Captures d by reference and writes straight into its records; fields not set here keep their
    // defaults.
    auto lmr = [&](int n, double f, bool enabled, bool narrow) {
        ChannelRec& r = d.chExp[n];
        r.LmrExp = true;
        r.Enable = enabled;
        r.Txfreq = f;
        r.Narrow = narrow;
    };
    lmr(1, 160.0, false, false);  // disabled, wide, in band
    lmr(2, 160.0, true, true);    // already narrow
    lmr(3, 140.0, true, false);   // out of band
    lmr(4, 155.5, true, false);   // the one to narrow
    lmr(40, 170.0, true, false);  // and the last one
    // Copied from record 4 so that it is enabled, wide and in band; only the LmrExp flag can then
    // keep it from being narrowed.
    d.chExp[5] = d.chExp[4];
    d.chExp[5].LmrExp = false;  // EXP: never concerned
    return d;
}

TEST(Narrowband, ForcingNarrowsOnlyEnabledInBandLmrRecords) {
    RadioData d = MixedTable();
    EXPECT_EQ(CheckWideInBand(d, 5, k2015), NarrowRuleState::Required);
    ForceNarrowInBand(d, 5, k2015);
    EXPECT_FALSE(d.chExp[1].Narrow);
    EXPECT_TRUE(d.chExp[2].Narrow);
    EXPECT_FALSE(d.chExp[3].Narrow);
    EXPECT_TRUE(d.chExp[4].Narrow);
    EXPECT_FALSE(d.chExp[5].Narrow);
    EXPECT_TRUE(d.chExp[40].Narrow);
    EXPECT_EQ(CheckWideInBand(d, 5, k2015), NarrowRuleState::NotApplied);
}

TEST(Narrowband, NarrowAndDisabledRecordsRaiseNoMessage) {
    RadioData d = MixedTable();
    d.chExp[4].Narrow = true;
    d.chExp[40].Narrow = true;
    FakePrompter prompter;
    EXPECT_EQ(CheckWideInBand(d, 5, k2015), NarrowRuleState::NotApplied);
    EXPECT_EQ(CheckFccRuleBeforeWrite(d, 5, k2015, "Download", prompter), MsgResult::Yes);
    CheckFccRuleAfterLoad(d, 5, k2015, "Save", prompter);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_FALSE(d.chExp[1].Narrow);
}

TEST(Narrowband, AnswerOtherThanYesStopsProgramming) {
    RadioData d = MixedTable();
    FakePrompter prompter;
    prompter.Answer(MsgResult::Cancel);
    // Cancel comes back as No, so a caller has only Yes and No to tell apart here.
    EXPECT_EQ(CheckFccRuleBeforeWrite(d, 5, k2015, "Download", prompter), MsgResult::No);
}

// The installed pointers refer to members of this fixture. googletest runs TearDown before
// destroying the fixture, so they are replaced while the fakes still exist.
class NarrowbandWrappers : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        InstallClock(&clock);
        InstallPrompter(&prompter);
    }
    void TearDown() override {
        InstallClock(nullptr);
        InstallPrompter(nullptr);
        ResetProgramState();
    }
    FakeClock clock;
    FakePrompter prompter;
};

TEST_F(NarrowbandWrappers, UseTheProgramsDataModelDateAndPrompter) {
    gData = MixedTable();
    gModelType = 5;
    clock.SetDate(2012, 12, 31);
    EXPECT_EQ(CheckWideInBand(), NarrowRuleState::Recommended);
    prompter.Answer(MsgResult::No);
    EXPECT_EQ(CheckFccRuleBeforeWrite("Download"), MsgResult::Yes);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, kAskBeforeRule);
    EXPECT_FALSE(gChExp[4].Narrow);

    CheckFccRuleAfterLoad("Save");  // state 1: nothing happens
    EXPECT_EQ(prompter.boxes.size(), 1u);

    clock.SetDate(2013, 1, 1);
    CheckFccRuleAfterLoad("Save");
    ASSERT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(prompter.boxes[1].title, "Save");
    EXPECT_EQ(prompter.boxes[1].text, kNarrowedAfterLoad);
    EXPECT_TRUE(gChExp[4].Narrow);
    EXPECT_TRUE(gChExp[40].Narrow);

    gModelType = 4;
    gChExp[4].Narrow = false;
    EXPECT_EQ(CheckWideInBand(), NarrowRuleState::NotApplied);
    ForceNarrowInBand();
    EXPECT_FALSE(gChExp[4].Narrow);
}

}  // namespace
