// The display number, frequency and name boxes of the channel page: what each key filter lets through,
// typed or pasted, what reaches the record, and the frequency check with its bounds per model.
#include <clocale>
#include <locale>

#include "tests/model/ExpectedModels.h"
#include "tests/pages/channels/ExpPageFixture.h"

namespace pages {
namespace {

// Checks the key filters one code at a time, then types, pastes or sets text in the boxes and
// compares text, record and host flags. Display numbers and names reach the record as the text
// changes, while a frequency is stored only when its box is left. Gaining the focus clears the
// edited flag, typing sets it, and leaving an edited, unlocked box runs the check, which either
// stores the value or holds the focus. A transmit frequency can then lock or free the bandwidth
// options. Most page tests therefore start a model, prepare a record and show it before they touch
// a box.
TEST(ChannelKeyFilters, DisplayNumberKeepsOnlyWhatTheDisplayDraws) {
    const std::string kept = "0123456789AbCdEFGHIJLnoPqrStUy";
    for (int key = 1; key < 256; ++key) {
        SCOPED_TRACE(key);
        const bool displayable = key == 8 || kept.find(static_cast<char>(key)) != std::string::npos;
        EXPECT_EQ(FilterChannelKey(1, key), displayable ? key : 0);
        // M and K pass in box 0 only. The filter knows the box but not the caret, so their
        // position within the text is checked by the tests on the boxes themselves.
        const bool lead = key == 'M' || key == 'K';
        EXPECT_EQ(FilterChannelKey(0, key), displayable || lead ? key : 0);
    }
    EXPECT_EQ(FilterChannelKey(0, 0x3042), 0) << "no letter beyond ASCII";
}

TEST(ChannelKeyFilters, FrequencyKeepsDigitsPointAndBackspace) {
    for (int key = 1; key < 256; ++key) {
        SCOPED_TRACE(key);
        const bool kept = (key >= '0' && key <= '9') || key == '.' || key == 8;
        EXPECT_EQ(FilterFreqKey(key), kept ? key : 0);
    }
}

// A small letter is turned into its capital instead of being refused: 'c' is 99, and 99 - 97 + 65
// gives 67, 'C'. A result of 0 means the key is dropped.
TEST(ChannelKeyFilters, NameTakesCapitalsAndAFewMarks) {
    for (int key = 1; key < 256; ++key) {
        SCOPED_TRACE(key);
        int expected = 0;
        if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) expected = key;
        if (key >= 'a' && key <= 'z') expected = key - 'a' + 'A';
        if (std::string("-/, _.").find(static_cast<char>(key)) != std::string::npos || key == 8)
            expected = key;
        EXPECT_EQ(FilterNameKey(key), expected);
    }
}

class DisplayNumberBoxes : public ExpPageFixture {
  protected:
    void SetUp() override {
        StartModel(5);
        LmrRecord(8);
        Show(8, true);
        // Cleared after the fill, so a set flag in a test comes from the test's own edit.
        host.dataChanged = false;
    }
    ChannelRec& rec() { return gChExp[8]; }
};

TEST_F(DisplayNumberBoxes, LeadingLetterOnlyAtTheStartOfTheFirstBox) {
    TypeInto(page->txtCN[0], "M");  // the whole text is selected after the focus arrives
    EXPECT_EQ(page->txtCN[0].Text(), "M");
    EXPECT_EQ(rec().CHDisplayL, "M");

    // Moving away and back makes the next focus select the whole text again, so the typed 4
    // replaces the M instead of following it.
    host.focus.MoveTo(page->chkCScan);
    TypeInto(page->txtCN[0], "4");
    page->txtCN[0].UserTypes("M");  // the caret now stands after the digit
    EXPECT_EQ(page->txtCN[0].Text(), "4");

    host.focus.MoveTo(page->chkCScan);
    TypeInto(page->txtCN[0], "5M");  // a paste
    EXPECT_EQ(page->txtCN[0].Text(), "5");
    EXPECT_EQ(rec().CHDisplayL, "5");

    // The second box has no leading position for a letter, so of MK7K only the 7 remains.
    TypeInto(page->txtCN[1], "MK7K");
    EXPECT_EQ(page->txtCN[1].Text(), "7");
    EXPECT_EQ(rec().CHDisplayR, "7");
    EXPECT_TRUE(host.dataChanged);
}

// SetText brings no key events, so the key filter never sees these letters and the change handling
// has to remove them. In box 0 the M of 5M goes because it is not at the start; in box 1 both K
// and M go.
TEST_F(DisplayNumberBoxes, TextArrivingWithoutKeysLosesMisplacedLetters) {
    page->txtCN[0].SetText("5M");
    EXPECT_EQ(page->txtCN[0].Text(), "5");
    page->txtCN[1].SetText("KM9");
    EXPECT_EQ(page->txtCN[1].Text(), "9");
    EXPECT_EQ(rec().CHDisplayL, "5");
    EXPECT_EQ(rec().CHDisplayR, "9");
}

// The box keeps the letter shapes of the display while the record holds capitals, so b is stored
// as B. Showing the record again must turn B and NY back into b and ny; otherwise the fill would
// put letters in the box that the key filter refuses.
TEST_F(DisplayNumberBoxes, DisplayLettersAreStoredInCapitals) {
    TypeInto(page->txtCN[0], "aBNb");
    EXPECT_EQ(page->txtCN[0].Text(), "b");
    TypeInto(page->txtCN[1], "ny");
    EXPECT_EQ(page->txtCN[1].Text(), "ny");
    EXPECT_EQ(rec().CHDisplayL, "B");
    EXPECT_EQ(rec().CHDisplayR, "NY");
    Show(8, true);
    EXPECT_EQ(page->txtCN[0].Text(), "b");
    EXPECT_EQ(page->txtCN[1].Text(), "ny");
}

TEST_F(DisplayNumberBoxes, FillAndMarineKeysStoreNoDisplayNumber) {
    gBusy = true;
    // Under gBusy the text counts as the program's own fill, so both the record and the flag stay
    // as they were.
    page->txtCN[0].SetText("77");
    gBusy = false;
    EXPECT_EQ(rec().CHDisplayL, "12");
    EXPECT_FALSE(host.dataChanged);

    // A marine key selects no LMR record, so the display number has nowhere to go and record 8
    // keeps its 12.
    host.selectedKey = "PU 16";
    page->txtCN[0].SetText("16");
    EXPECT_EQ(rec().CHDisplayL, "12");
    EXPECT_TRUE(host.dataChanged) << "an edit is an edit whatever the key";
}

TEST_F(DisplayNumberBoxes, GotFocusSelectsAndHintsOnlyAnUnlockedBox) {
    page->txtCN[1].selStart = page->txtCN[1].selLength = 0;
    host.focus.MoveTo(page->txtCN[1]);
    // The second box holds one character here, so a selection of length 1 is the whole text.
    EXPECT_EQ(page->txtCN[1].selLength, 1);
    EXPECT_EQ(host.status[1], "Indispensable 2 figures.");

    host.status[1] = "before";
    // A locked box cannot be edited, so its focus must leave the hint of the previous field alone.
    page->txtCN[0].SetLocked(true);
    host.focus.MoveTo(page->txtCN[0]);
    EXPECT_EQ(host.status[1], "before");
}

class NameBox : public ExpPageFixture {};

TEST_F(NameBox, TypedAndPastedNamesPassTheSameFilter) {
    StartModel(4);
    LmrRecord(2);
    Show(2, true);
    TypeInto(page->txtCTag, "abc#*");
    EXPECT_EQ(page->txtCTag.Text(), "ABC");
    EXPECT_EQ(gChExp[2].ChTag, "ABC");
    EXPECT_EQ(host.status[1], "A maximum of 12 characters");

    host.focus.MoveTo(page->chkCScan);
    // The line break and the # in the middle are dropped without ending the paste, so the c behind
    // them still arrives.
    TypeInto(page->txtCTag, "ab\r\n#c");
    EXPECT_EQ(page->txtCTag.Text(), "ABC");
    EXPECT_EQ(gChExp[2].ChTag, "ABC");

    host.focus.MoveTo(page->chkCScan);
    // The capitals up to the slash make exactly twelve characters: nine for PORT-SIDE, then the
    // space, the 2 and the slash. The rest is cut.
    TypeInto(page->txtCTag, "port-side 2/b,x_y.zzzz");
    EXPECT_EQ(gChExp[2].ChTag, "PORT-SIDE 2/") << "twelve characters at most";
}

TEST_F(NameBox, MarineNamesAreStoredToo) {
    StartModel(0);
    // The page is not filled first, so the key and the usable panel, which the handler depends on,
    // are set by hand.
    host.selectedKey = "PU 32";
    host.SetPanelEnabled(Panel::C, true);
    TypeInto(page->txtCTag, "dist\nress");
    EXPECT_EQ(gChUsa[32].ChTag, "DISTRESS");
    EXPECT_TRUE(host.dataChanged);
}

TEST_F(NameBox, ChangeStoresOnlyWhileThePageIsShown) {
    StartModel(2);
    LmrRecord(2).ChTag = "KEEP";
    // The key already names record 2, but the page has not been shown. A matching key alone must
    // not let the text through.
    host.selectedKey = "L 2";
    page->txtCTag.SetText("OTHER");
    EXPECT_EQ(gChExp[2].ChTag, "KEEP");
    EXPECT_FALSE(host.dataChanged);
}

// The frequency check on its own: accepted values, and the bounds and the raster of each model.
struct FreqCase {
    // In a refused case stored and shown are not read, so the table gives them 0 and an empty
    // text.
    int model;
    const char* text;
    bool accepted;
    double stored;      // the field after an accepted check
    const char* shown;  // the box after an accepted check
};

class FrequencyCheck : public ExpPageFixture, public ::testing::WithParamInterface<FreqCase> {};

// A refusal must leave the field at 150.125. The silent form also leaves the typed text, while the
// other form rewrites the box from the field as 150.1250. Field and text are set anew in each
// pass, so the second does not depend on the first.
TEST_P(FrequencyCheck, AcceptsOrRefuses) {
    const FreqCase& c = GetParam();
    StartModel(c.model);
    LmrRecord(1);
    Show(1, true);
    for (bool silent : {true, false}) {
        SCOPED_TRACE(silent);
        double freq = 150.125;
        page->txtCRF.SetText(c.text);
        EXPECT_EQ(page->CheckFreqText(silent, page->txtCRF, freq), c.accepted);
        if (c.accepted) {
            EXPECT_DOUBLE_EQ(freq, c.stored);
            EXPECT_EQ(page->txtCRF.Text(), c.shown);
        } else {
            EXPECT_DOUBLE_EQ(freq, 150.125);
            EXPECT_EQ(page->txtCRF.Text(), silent ? std::string(c.text) : std::string("150.1250"));
        }
    }
}

std::vector<FreqCase> FrequencyCases() {
    std::vector<FreqCase> cases = {
        {5, "150.0031", true, 150.0031, "150.0000"},
        {5, "150.1.5", true, 150.1, "150.1000"},
        {5, " 1 5 0\t.5", true, 150.5, "150.5000"},
        {5, "151.", true, 151.0, "151.0000"},
        {0, "156.025", true, 156.025, "156.0250"},
        {3, "156.025", true, 156.025, "156.0250"},
        {3, "156.010", false, 0, ""},
        {1, "156.010", true, 156.01, "156.0100"},
        {6, "abc", false, 0, ""},
        {4, "-150", false, 0, ""},
        {4, "15x0", false, 0, ""},
        {4, "1500000000000000000000000000000000000", false, 0, ""},
    };
    for (int model = 0; model < kModelCount; ++model) {
        const bool wide = expected_models::Expected(model).lowestFrequencyMHz == 134.0;
        const bool offRaster = !expected_models::Expected(model).raster25k;
        cases.push_back({model, "156.0125", offRaster, 156.0125, "156.0125"});
        cases.push_back({model, "", true, 0.0, "---.----"});
        cases.push_back({model, ".", false, 0, ""});
        cases.push_back({model, "174", true, 174.0, "174.0000"});
        cases.push_back({model, "174.0001", false, 0, ""});
        cases.push_back({model, "137", true, 137.0, "137.0000"});
        cases.push_back({model, "136.9", wide, 136.9, "136.9000"});
        cases.push_back({model, "134", wide, 134.0, "134.0000"});
        cases.push_back({model, "133.9999", false, 0, ""});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, FrequencyCheck, ::testing::ValuesIn(FrequencyCases()));

// A decimal comma in the user's locale must change neither the reading nor the text of a frequency.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(ExpPageFixture, FrequencyPointIsTheSameInEveryLocale) {
    StartModel(5);
    LmrRecord(1);
    Show(1, true);
    // The locale object takes ownership of the facet and deletes it. The combined locale has no
    // name, so this call leaves the C library's locale alone, and setlocale has to change that one
    // separately.
    const std::locale savedGlobal = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string savedC = std::setlocale(LC_ALL, nullptr);
    // The names differ between systems, so the first one installed is used. If none is, the comma
    // comes from the C++ locale alone.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
        if (std::setlocale(LC_ALL, name)) break;
    }
    double freq = 0;
    page->txtCRF.SetText("150.5");
    const bool accepted = page->CheckFreqText(true, page->txtCRF, freq);
    const std::string shown = page->txtCRF.Text();
    page->txtCRF.SetText("150,5");
    // Starts at a value other than the expected 150.0, so a check that does not write the field is
    // noticed.
    double comma = 1.0;
    const bool commaAccepted = page->CheckFreqText(true, page->txtCRF, comma);
    // Both locales are put back before the first expectation, so the checks and later tests run
    // without the decimal comma.
    std::setlocale(LC_ALL, savedC.c_str());
    std::locale::global(savedGlobal);

    EXPECT_TRUE(accepted);
    EXPECT_DOUBLE_EQ(freq, 150.5);
    EXPECT_EQ(shown, "150.5000");
    EXPECT_TRUE(commaAccepted);
    EXPECT_DOUBLE_EQ(comma, 150.0) << "a comma ends the number";
}

// The frequency boxes as the user leaves them.
class FrequencyBoxes : public ExpPageFixture {
  protected:
    // Receive and transmit get different values, 150.5 and 151.5, so a handler that writes the
    // wrong field is noticed.
    void Start(int model) {
        StartModel(model);
        LmrRecord(3, 150.5, 151.5);
        Show(3, true);
    }
    ChannelRec& rec() { return gChExp[3]; }
};

TEST_F(FrequencyBoxes, GotFocusStartsAnEditAfresh) {
    Start(5);
    host.fieldEdited = true;
    host.focus.MoveTo(page->txtCRF);
    EXPECT_FALSE(host.fieldEdited);
    // The whole text 150.5000 is eight characters long, so typing replaces it.
    EXPECT_EQ(page->txtCRF.selLength, 8);
    EXPECT_EQ(host.status[1], "Rx frequency");
    host.focus.MoveTo(page->txtCTF);
    EXPECT_EQ(host.status[1], "Tx frequency");
}

TEST_F(FrequencyBoxes, LeavingStoresAnAcceptedValue) {
    Start(5);
    TypeInto(page->txtCRF, "160.0031");
    EXPECT_TRUE(host.fieldEdited);
    EXPECT_TRUE(host.dataChanged);
    EXPECT_TRUE(host.focus.MoveTo(page->txtCTF));
    // The record keeps the typed 160.0031 while the box shows 160.0000. The stored value therefore
    // has to come from the typed text and not from the rewritten one.
    EXPECT_DOUBLE_EQ(rec().Rxfreq, 160.0031);
    EXPECT_EQ(page->txtCRF.Text(), "160.0000");
    EXPECT_FALSE(host.fieldEdited) << "GotFocus of the TX box cleared it too";
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(FrequencyBoxes, RefusedValueKeepsTheFocusAndAsksAgain) {
    Start(5);
    TypeInto(page->txtCRF, "200");
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_FALSE(host.focus.MoveTo(page->chkCScan));
        EXPECT_TRUE(host.focus.Has(page->txtCRF));
        EXPECT_EQ(page->txtCRF.Text(), "200");
        EXPECT_TRUE(host.fieldEdited);
        ASSERT_EQ(prompter.boxes.size(), static_cast<size_t>(attempt));
        EXPECT_EQ(prompter.boxes.back().text, "Data Error!!");
        EXPECT_EQ(prompter.boxes.back().title, "Rx frequency");
        EXPECT_EQ(prompter.boxes.back().icon, MsgIcon::Exclamation);
        EXPECT_EQ(prompter.boxes.back().buttons, MsgButtons::Ok);
    }
    EXPECT_DOUBLE_EQ(rec().Rxfreq, 150.5);

    // An empty text counts as an accepted 0, which gives the user a way out of the box without a
    // valid frequency.
    page->txtCRF.SelectAll();
    page->txtCRF.UserBackspace();
    ASSERT_EQ(page->txtCRF.Text(), "");
    EXPECT_TRUE(host.focus.MoveTo(page->chkCScan)) << "an emptied box clears the frequency";
    EXPECT_DOUBLE_EQ(rec().Rxfreq, 0.0);
    EXPECT_EQ(page->txtCRF.Text(), "---.----");
}

TEST_F(FrequencyBoxes, TransmitBoxNamesItsOwnMessage) {
    Start(1);
    // 136.9 lies below the lower bound of 137 on model 1; models 4 to 6 would accept it.
    TypeInto(page->txtCTF, "136.9");
    EXPECT_FALSE(host.focus.MoveTo(page->txtCRF));
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "Tx frequency");
    EXPECT_DOUBLE_EQ(rec().Txfreq, 151.5);
}

TEST_F(FrequencyBoxes, LeavingWithoutValidationRestoresTheStoredValue) {
    Start(5);
    TypeInto(page->txtCRF, "200");
    // The handler is called directly, so no validation comes before it and 200 is still in the
    // box. It has to refuse silently, show the record's value again and clear the edited flag.
    page->txtCRF.onLostFocus();
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(page->txtCRF.Text(), "150.5000");
    EXPECT_DOUBLE_EQ(rec().Rxfreq, 150.5);
    EXPECT_FALSE(host.fieldEdited);
}

TEST_F(FrequencyBoxes, UneditedOrLockedBoxesAreNotChecked) {
    Start(5);
    // The record is changed behind the page, so the box still shows the old text. Leaving without
    // an edit must neither check the 100 nor overwrite it with that text.
    gChExp[3].Rxfreq = 100.0;  // out of band, but the box was not edited
    host.focus.MoveTo(page->txtCRF);
    EXPECT_TRUE(host.focus.MoveTo(page->chkCScan));
    EXPECT_DOUBLE_EQ(rec().Rxfreq, 100.0);
    EXPECT_TRUE(prompter.boxes.empty());

    TypeInto(page->txtCRF, "200");
    // Locked after the typing, so the edited flag is set and the lock alone has to stop the check.
    page->txtCRF.SetLocked(true);
    EXPECT_TRUE(host.focus.MoveTo(page->chkCScan));
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(FrequencyBoxes, FillDoesNotCountAsAnEdit) {
    Start(5);
    EXPECT_FALSE(host.fieldEdited);
    // The first check shows that a fill does not set the flag; this one shows that it does not
    // clear it either.
    host.fieldEdited = true;
    Show(3, true);
    EXPECT_TRUE(host.fieldEdited) << "the fill's box texts are no edit either way";
}

// The narrowband follow-up of the transmit box on model index 5.
class NarrowFollowUp : public FrequencyBoxes {};

// A transmit frequency of 155 greys both options and shows narrow whatever the record says. At 140
// both are freed and must show the record's own choice again. With a wide record this works only
// if the lock did not write narrow into it.
TEST_F(NarrowFollowUp, InBandLocksAndOutOfBandShowsTheRecordsBandwidth) {
    for (bool recordNarrow : {false, true}) {
        SCOPED_TRACE(recordNarrow);
        Start(5);
        rec().Narrow = recordNarrow;
        Show(3, true);
        TypeInto(page->txtCTF, "155");
        host.focus.MoveTo(page->chkCScan);
        EXPECT_FALSE(page->optCWide[0].Enabled());
        EXPECT_FALSE(page->optCWide[1].Enabled());
        EXPECT_TRUE(page->optCWide[1].Value());

        TypeInto(page->txtCTF, "140");
        host.focus.MoveTo(page->chkCScan);
        EXPECT_TRUE(page->optCWide[0].Enabled());
        EXPECT_TRUE(page->optCWide[1].Enabled());
        EXPECT_EQ(page->optCWide[1].Value(), recordNarrow);
        EXPECT_EQ(page->optCWide[0].Value(), !recordNarrow);
        EXPECT_EQ(rec().Narrow, recordNarrow) << "the follow-up stores no bandwidth";
    }
}

// The same 155 locks the options in the test above, so here the date given to the clock makes the
// difference.
TEST_F(NarrowFollowUp, BeforeTheRuleDateNothingLocks) {
    StartModel(5, 2012, 12, 31);
    LmrRecord(3, 150.5, 151.5);
    Show(3, true);
    TypeInto(page->txtCTF, "155");
    host.focus.MoveTo(page->chkCScan);
    EXPECT_TRUE(page->optCWide[0].Enabled());
    EXPECT_TRUE(page->optCWide[0].Value());
}

TEST_F(NarrowFollowUp, LeavingWithARefusedValueStillFollowsTheStoredFrequency) {
    Start(5);
    // 160 is set in the record before the fill, so the options are already locked when the typing
    // starts.
    rec().Txfreq = 160.0;
    Show(3, true);
    ASSERT_FALSE(page->optCWide[0].Enabled());
    // 999 is refused and never stored. The follow-up has to use the 160 that remains in the
    // record; judging by the typed text could free the options.
    TypeInto(page->txtCTF, "999");
    page->txtCTF.onLostFocus();
    EXPECT_EQ(page->txtCTF.Text(), "160.0000");
    EXPECT_FALSE(page->optCWide[0].Enabled()) << "the stored 160 MHz still needs narrow";
}

TEST_F(NarrowFollowUp, OtherModelsLeaveTheOptionsAlone) {
    for (const expected_models::ExpectedModel& m : expected_models::kExpectedModels) {
        if (!m.toneBlock || m.narrowbandRule) continue;
        const int model = m.index;
        SCOPED_TRACE(model);
        Start(model);
        page->optCWide[1].SetEnabled(false);
        TypeInto(page->txtCTF, "160");
        host.focus.MoveTo(page->chkCScan);
        EXPECT_DOUBLE_EQ(rec().Txfreq, 160.0);
        EXPECT_TRUE(page->optCWide[0].Enabled());
        EXPECT_FALSE(page->optCWide[1].Enabled());
        EXPECT_TRUE(page->optCWide[0].Value());
    }
}

}  // namespace
}  // namespace pages
