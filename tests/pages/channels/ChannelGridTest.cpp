// The channel list grids: columns per model, the rows of the marine and LMR/EXP lists, the group
// pictures, the raster correction of the records, the drill-down lookup and the page switching.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Format.h"
#include "tests/model/ExpectedModels.h"
#include "tests/pages/channels/ChannelGridFixture.h"
#include "tests/pages/channels/EnableMark.h"

namespace pages {
namespace {

using Texts = std::vector<std::string>;

// Model 1 shows the first eight of these, which the tests cut off as a prefix, so "VS" and "CH
// Name" have to stay last. The widths below match by index.
const Texts kMarineTitles = {"CH", "RX[MHz]", "TX[MHz]", "TX", "LOW", "UP", "DUP", "MEM", "VS", "CH Name"};
const std::vector<int> kMarineWidths = {800, 1000, 1000, 600, 600, 600, 600, 600, 600, 2000};
// Model 1 uses the first eight here too, up to "MEM", and for both the LMR and the EXP list.
const Texts kLmrTitles = {"CH",  "ENABLE", "DISP",    "RX[MHz]", "TX[MHz]", "LOW",  "UP",
                          "MEM", "VS",     "CH Name", "W/N",     "RxTone",  "Comp", "TxTone"};
const std::vector<int> kLmrWidths = {800, 1000, 800,  1000, 1000, 600, 600,
                                     600, 600,  2000, 600,  800,  600, 800};
// The EXP list has the three group columns in place of "ENABLE", which moves every later column
// two places to the right: "RX[MHz]" is column 3 in the LMR list and 5 here.
const Texts kExpTitles = {"CH", "USA", "INTL", "CAN",     "DISP", "RX[MHz]", "TX[MHz]", "LOW",
                          "UP", "MEM", "VS",   "CH Name", "W/N",  "RxTone",  "Comp",    "TxTone"};
const std::vector<int> kExpWidths = {800, 600, 600, 600,  800, 1000, 1000, 600,
                                     600, 600, 600, 2000, 600, 800,  600,  800};

class ChannelGridTest : public ChannelGridFixture {
  protected:
    void ExpectColumns(const Texts& titles, const std::vector<int>& widths) {
        // The count is asserted first because the loop indexes widths by the grid's column number
        // and would read past its end if the grid had more columns. A failed assert leaves this
        // helper only, not the calling test.
        ASSERT_EQ(grid.Cols(), static_cast<int>(titles.size()));
        EXPECT_EQ(Row(0), titles);
        for (int c = 0; c < grid.Cols(); ++c) {
            EXPECT_EQ(grid.ColWidth(c), widths[c]) << titles[c];
            EXPECT_EQ(grid.ColAlignment(c), kAlignLeftCenter) << titles[c];
        }
        EXPECT_EQ(grid.RowHeight(), 350);
        EXPECT_TRUE(grid.Visible());
    }

    void ExpectListPageShown() {
        EXPECT_EQ(host.front, Panel::B);
        EXPECT_TRUE(host.IsPanelEnabled(Panel::B));
        // Exactly one call means the page was switched once. This holds only for the first list
        // shown after StartModel, which puts a fresh host with a zero count in place.
        EXPECT_EQ(host.disableAllCount, 1);
    }

    // Looks at the title row and the fixed column as well, so a picture left anywhere in the grid
    // is found.
    bool AnyGroupPicture() const {
        for (int r = 0; r < grid.Rows(); ++r) {
            for (int c = 0; c < grid.Cols(); ++c) {
                if (grid.Picture(r, c) != CellPicture::None) return true;
            }
        }
        return false;
    }
};

TEST_F(ChannelGridTest, MarineListsHaveTenColumnsOrEightWithoutNames) {
    for (int model = 0; model < kModelCount; ++model) {
        SCOPED_TRACE(model);
        StartModel(model);
        list.ShowUsaChannelList(false);
        const int cols = expected_models::Expected(model).gridMarineColumns;
        ExpectColumns(Texts(kMarineTitles.begin(), kMarineTitles.begin() + cols),
                      std::vector<int>(kMarineWidths.begin(), kMarineWidths.begin() + cols));
        ExpectListPageShown();
    }
}

TEST_F(ChannelGridTest, MarineListShowsEnabledChannelsInTableOrder) {
    StartModel(0);
    // The slots are given in reverse on purpose: slot 32 is "16" and slot 33 is "16A", and the
    // rows must follow the table, not this list.
    EnableOnly(gChUsa, {33, 32});
    list.ShowUsaChannelList(false);
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(1, 0), "16");
    EXPECT_EQ(grid.TextMatrix(2, 0), "16A");

    EnableOnly(gChUsa, {});
    list.ShowUsaChannelList(false);
    EXPECT_EQ(grid.Rows(), 1);  // the title row alone
    EXPECT_EQ(grid.TextMatrix(0, 0), "CH");
}

TEST_F(ChannelGridTest, MarineRowTextsComeFromRecordAndPlan) {
    StartModel(0);
    const int dupSlot = 40;  // channel 20: 157.000 MHz, in duplex received on 161.600 MHz
    EnableOnly(gChUsa, {dupSlot});
    ChannelRec& rec = gChUsa[dupSlot];
    rec.Duplex = true;
    rec.TxEnable = true;
    rec.LowPower = true;
    rec.PowUp = false;
    rec.ScanMemory = true;
    rec.RxOnly = false;
    rec.Scramble = 4 | 2;
    rec.ChTag = "harbour";

    list.ShowUsaChannelList(false);
    EXPECT_EQ(Row(1), (Texts{"20", "161.600", "157.000", "TX", "LOW", "--", "DUP", "MEM", " 2", "harbour"}));

    struct Case {
        bool duplex, rxOnly;
        const char *rx, *tx;
    };
    const Case cases[] = {{false, false, "157.000", "157.000"},
                          {true, true, "161.600", "---.---"},
                          {false, true, "157.000", "---.---"}};
    for (const Case& c : cases) {
        rec.Duplex = c.duplex;
        rec.RxOnly = c.rxOnly;
        list.ShowUsaChannelList(false);
        EXPECT_EQ(grid.TextMatrix(1, 1), c.rx) << c.duplex << c.rxOnly;
        EXPECT_EQ(grid.TextMatrix(1, 2), c.tx) << c.duplex << c.rxOnly;
        EXPECT_EQ(grid.TextMatrix(1, 6), c.duplex ? "DUP" : "---");
    }

    // A slot outside the plan (a damaged file) shows an empty label instead of an earlier list's text.
    rec.Position = 999;
    list.ShowUsaChannelList(false);
    EXPECT_EQ(grid.TextMatrix(1, 0), "");
    EXPECT_EQ(grid.TextMatrix(1, 1), "---.---");
}

TEST_F(ChannelGridTest, EachMarineListUsesItsOwnTable) {
    struct Case {
        const char* key;
        std::vector<ChannelRec>* table;
        int slot;
        const char* label;
    };
    const Case cases[] = {{"PU", &gChUsa, 32, "16"}, {"PI", &gChInt, 33, "16A"}, {"pc", &gChCan, 18, "09"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        StartModel(0);
        for (auto* t : {&gChUsa, &gChInt, &gChCan}) EnableOnly(*t, {});
        c.table->at(c.slot).Enable = true;
        list.ShowChannelList(c.key);
        ASSERT_EQ(grid.Rows(), 2);
        EXPECT_EQ(grid.TextMatrix(1, 0), c.label);
        ExpectListPageShown();
    }
}

TEST_F(ChannelGridTest, InitChannelGridSetsTheLookAndLeavesTheUsaListWithoutShowingIt) {
    StartModel(0);
    host.front = Panel::C;
    list.InitChannelGrid();
    const GridLook& look = grid.Look();
    EXPECT_EQ(look.fixedRows, 1);
    EXPECT_EQ(look.fixedCols, 1);
    EXPECT_TRUE(look.wordWrap);
    EXPECT_EQ(look.highLight, 1);
    EXPECT_FALSE(look.allowBigSelection);
    EXPECT_EQ(look.allowUserResizing, 0);
    EXPECT_EQ(look.mergeCells, 4);
    EXPECT_EQ(look.backColorBkg, 0xFFFFFFu);
    EXPECT_TRUE(look.fontBold);

    // The 54 channels the new USA table has on, under the title row; the first is 01A.
    EXPECT_EQ(grid.Rows(), 55);
    EXPECT_EQ(grid.TextMatrix(1, 0), "01A");
    EXPECT_EQ(host.disableAllCount, 0);
    EXPECT_EQ(host.front, Panel::C);
}

TEST_F(ChannelGridTest, LmrAndExpColumnsPerModel) {
    const Texts basicTitles(kLmrTitles.begin(), kLmrTitles.begin() + 8);
    const std::vector<int> basicWidths(kLmrWidths.begin(), kLmrWidths.begin() + 8);
    for (int model = 0; model < kModelCount; ++model) {
        SCOPED_TRACE(model);
        StartModel(model);
        const bool shortList = expected_models::Expected(model).gridShortLmrExpList;
        list.ShowExpChannelList(true);
        if (shortList) {
            ExpectColumns(basicTitles, basicWidths);
        } else {
            ExpectColumns(kLmrTitles, kLmrWidths);
        }
        EXPECT_EQ(grid.Rows(), 41);
        ExpectListPageShown();

        list.ShowExpChannelList(false);
        if (shortList) {
            ExpectColumns(basicTitles, basicWidths);
        } else {
            ExpectColumns(kExpTitles, kExpWidths);
        }
        EXPECT_EQ(grid.Rows(), 41);
        for (int r = 1; r <= 40; ++r) EXPECT_EQ(grid.TextMatrix(r, 0), std::to_string(r));
    }
}

TEST_F(ChannelGridTest, ModelFiveMarksOnlyLmrRecordsInTheLmrList) {
    struct Case {
        int model;
        std::string lmrMark;
        std::string expMark;
    };
    const Case cases[] = {{5, kEnableMark, ""},
                          {0, kEnableMark, kEnableMark},
                          {6, kEnableMark, kEnableMark},
                          {1, kEnableMark, kEnableMark}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        StartModel(c.model);
        gChExp[3].Enable = true;
        gChExp[3].LmrExp = true;
        gChExp[4].Enable = true;
        gChExp[4].LmrExp = false;
        gChExp[5].Enable = false;
        gChExp[5].LmrExp = true;
        list.ShowExpChannelList(true);
        EXPECT_EQ(grid.TextMatrix(3, 1), c.lmrMark);
        EXPECT_EQ(grid.TextMatrix(4, 1), c.expMark);
        EXPECT_EQ(grid.TextMatrix(5, 1), "");
    }
}

TEST_F(ChannelGridTest, ExpListGroupCellsShowTicksOnlyForExpRecords) {
    StartModel(0);
    ChannelRec& lmr = gChExp[2];
    lmr.LmrExp = true;
    // All three groups are set although this is an LMR record. The cells must still show empty
    // boxes, which proves that LmrExp decides before the groups are read.
    lmr.Group = {true, true, true};
    ChannelRec& exp = gChExp[7];
    exp.LmrExp = false;
    exp.Group = {false, true, false};
    list.ShowExpChannelList(false);

    using P = CellPicture;
    const std::vector<P> lmrPictures = {grid.Picture(2, 1), grid.Picture(2, 2), grid.Picture(2, 3)};
    EXPECT_EQ(lmrPictures, (std::vector<P>{P::Unchecked, P::Unchecked, P::Unchecked}));
    const std::vector<P> expPictures = {grid.Picture(7, 1), grid.Picture(7, 2), grid.Picture(7, 3)};
    EXPECT_EQ(expPictures, (std::vector<P>{P::Unchecked, P::Checked, P::Unchecked}));
    // A group cell holds a picture and no text, on every channel row. Columns 0 and 4 are the
    // neighbours on both sides and must stay free of pictures.
    for (int r = 1; r <= 40; ++r) {
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(grid.TextMatrix(r, c), "");
            EXPECT_NE(grid.Picture(r, c), P::None);
        }
        EXPECT_EQ(grid.Picture(r, 0), P::None);
        EXPECT_EQ(grid.Picture(r, 4), P::None);
    }
}

TEST_F(ChannelGridTest, NoGroupPictureRemainsAfterAnExpList) {
    StartModel(0);
    gChExp[1].LmrExp = false;
    gChExp[1].Group = {true, true, true};
    list.ShowExpChannelList(false);
    // Without pictures to begin with, the checks below would pass for nothing, so the test stops
    // here if the EXP list drew none.
    ASSERT_TRUE(AnyGroupPicture());
    list.ShowExpChannelList(true);
    EXPECT_FALSE(AnyGroupPicture());

    // The EXP list is drawn again to bring the pictures back, since the LMR list has just removed
    // them; the marine list is then tried on the same start.
    list.ShowExpChannelList(false);
    list.ShowUsaChannelList(false);
    EXPECT_FALSE(AnyGroupPicture());
    // More rows again: the rows that come back are empty.
    list.ShowExpChannelList(true);
    EXPECT_FALSE(AnyGroupPicture());
}

TEST_F(ChannelGridTest, ListsBringTheRecordsFrequenciesOntoTheRaster) {
    struct Freq {
        double in;
        const char* text;
        double stored;
    };
    // Each entry holds the value put in, the text shown and the value left in the record. 155.0125
    // lies halfway between two 5 kHz steps and is still kept, because it fits the other raster;
    // 155.0004 fits neither and drops to 155.0.
    const Freq freqs[] = {{155.0004, "155.0000", 155.0},  // off both rasters: down onto the 5 kHz step
                          {155.0125, "155.0125", 155.0125},
                          {156.8, "156.8000", 156.8},
                          {0.0, "---.----", 0.0}};
    struct List {
        int model;
        bool isLmr;
        const char* rxTitle;
    };
    const List lists[] = {
        {0, true, "RX[MHz]"}, {0, false, "RX[MHz]"}, {1, true, "RX[MHz]"}, {1, false, "RX[MHz]"}};
    for (const List& l : lists) {
        for (const Freq& f : freqs) {
            SCOPED_TRACE(testing::Message() << "model " << l.model << " lmr " << l.isLmr << " " << f.in);
            // The data is built anew for each value because showing a list writes corrected
            // frequencies back into gChExp.
            StartModel(l.model);
            gChExp[9].Rxfreq = f.in;
            gChExp[9].Txfreq = f.in;
            list.ShowExpChannelList(l.isLmr);
            // The column is looked up by its title because its place depends on the list and on
            // the model.
            EXPECT_EQ(grid.TextMatrix(9, ColumnOf("RX[MHz]")), f.text);
            EXPECT_EQ(grid.TextMatrix(9, ColumnOf("TX[MHz]")), f.text);
            EXPECT_DOUBLE_EQ(gChExp[9].Rxfreq, f.stored);
            EXPECT_DOUBLE_EQ(gChExp[9].Txfreq, f.stored);
        }
    }
    // A value below zero shows dashes and is left as it is.
    StartModel(0);
    // Moving this value down onto a raster would make it a whole step below zero, so values below
    // zero have to be left out of the correction.
    gChExp[9].Rxfreq = -0.0004;
    list.ShowExpChannelList(true);
    EXPECT_EQ(grid.TextMatrix(9, 3), "---.----");
    EXPECT_DOUBLE_EQ(gChExp[9].Rxfreq, -0.0004);
    // The marine lists change no record.
    const std::vector<ChannelRec> before = gChUsa;
    list.ShowUsaChannelList(false);
    EXPECT_EQ(gChUsa, before);
}

TEST_F(ChannelGridTest, DisplayTextTakesTwoCharactersOfEachHalfInRadioCase) {
    struct Case {
        const char* left;
        const char* right;
        const char* text;
    };
    // The left half gives its first two characters and the right half its last two: "ABC" and
    // "123" become "Ab23". "A" and "5" are filled on the inner side to "A  5". An empty right half
    // adds one blank, not two, so "b" gives three characters. Some letters change case, as in
    // "HELo" and "tbdn".
    const Case cases[] = {{"HE", "LO", "HELo"}, {"A", "5", "A  5"},     {"b", "", "b  "},
                          {"", "", "   "},      {"ABC", "123", "Ab23"}, {"TB", "DN", "tbdn"}};
    StartModel(0);
    for (const Case& c : cases) {
        ChannelRec rec;
        rec.CHDisplayL = c.left;
        rec.CHDisplayR = c.right;
        EXPECT_EQ(ChannelDisplayText(rec), c.text) << c.left << "|" << c.right;
    }
    gChExp[6].CHDisplayL = "HE";
    // Both lists must show the same text as the function above, each in its own DISP column.
    gChExp[6].CHDisplayR = "LO";
    list.ShowExpChannelList(true);
    EXPECT_EQ(grid.TextMatrix(6, ColumnOf("DISP")), "HELo");
    list.ShowExpChannelList(false);
    EXPECT_EQ(grid.TextMatrix(6, ColumnOf("DISP")), "HELo");
}

TEST_F(ChannelGridTest, LmrRowTextsAndTheSameTextsInTheExpList) {
    StartModel(0);
    ChannelRec& rec = gChExp[12];
    rec.LmrExp = true;
    rec.Enable = true;
    rec.CHDisplayL = "A";
    rec.CHDisplayR = "7";
    rec.Rxfreq = 150.5;
    rec.Txfreq = 151.5;
    rec.LowPower = true;
    rec.PowUp = true;
    rec.ScanMemory = false;
    rec.Scramble = 4 | 1;
    rec.ChTag = "work crew";
    rec.Narrow = true;
    rec.RxCTCSS = 1;
    rec.TxCTCSS = 0;
    rec.TxDCS = 104 + 1;  // the first code, inverted
    rec.RxComp = true;
    gChExp[13].RxCTCSS = gChExp[13].TxCTCSS = gChExp[13].RxDCS = gChExp[13].TxDCS = 0;

    list.ShowExpChannelList(true);
    EXPECT_EQ(Row(12), (Texts{"12", kEnableMark, "A  7", "150.5000", "151.5000", "LOW", "UP", "---", " 1",
                              "work crew", "N ", "67.0Hz", "CMP", "023I"}));
    EXPECT_EQ(grid.TextMatrix(13, ColumnOf("RxTone")), "-------");

    // Every column the two lists share shows the same text for every record.
    std::vector<Texts> lmrRows;
    for (int r = 1; r <= 40; ++r) lmrRows.push_back(Row(r));
    const Texts lmrTitles = Row(0);
    list.ShowExpChannelList(false);
    for (size_t lc = 0; lc < lmrTitles.size(); ++lc) {
        const int ec = ColumnOf(lmrTitles[lc]);
        if (ec < 0) continue;
        for (int r = 1; r <= 40; ++r)
            EXPECT_EQ(grid.TextMatrix(r, ec), lmrRows[r - 1][lc]) << lmrTitles[lc] << r;
    }
}

TEST_F(ChannelGridTest, FindChannelNoByNameMatchesLabelsExactly) {
    StartModel(0);
    // The slot comes back as text with a leading blank, " 32" for "16", and an empty text means
    // not found. Case and trailing blanks count, so "16a" and "16 " find nothing, and neither does
    // the column title "CH".
    const std::pair<const char*, const char*> cases[] = {{"16", " 32"},    {"16A", " 33"}, {"00", " 0"},
                                                         {"119A", " 239"}, {"16a", ""},    {"16 ", ""},
                                                         {"CH", ""},       {"", ""}};
    for (const auto& [name, slot] : cases) EXPECT_EQ(FindChannelNoByName(name), slot) << name;
}

TEST_F(ChannelGridTest, CopyEnabledChannelsCopiesTheMarineFieldsOfEnabledRecords) {
    std::vector<ChannelRec> src(5);
    for (int i = 0; i < 5; ++i) {
        src[i].Position = static_cast<int16_t>(i);
        // Records 0, 2 and 4 are on, so the copy numbered k must come from record 2 * k.
        src[i].Enable = i % 2 == 0;
        src[i].ChTag = "T" + std::to_string(i);
        src[i].Narrow = true;  // not a marine field
    }
    // The target starts with more records than will be copied, to show that it is cut to the three
    // found and keeps no old ones at its end.
    std::vector<ChannelRec> dst(9);
    EXPECT_EQ(CopyEnabledChannels(dst, src), 3);
    ASSERT_EQ(dst.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(dst[k].Position, 2 * k);
        EXPECT_EQ(dst[k].ChTag, "T" + std::to_string(2 * k));
        // Narrow was set in every source record, so false here means that the copy left the field
        // at its default.
        EXPECT_FALSE(dst[k].Narrow);
    }
}

TEST_F(ChannelGridTest, ShowChannelListRoutesTheWeatherKeyAndIgnoresOthers) {
    StartModel(0);
    // With true the grid is filled but the page is not switched: the count of disabled panels is
    // still zero in the loop below.
    list.ShowUsaChannelList(true);
    const int rows = grid.Rows();
    // Near misses such as "P" alone, or "PU 32" with a channel behind the list key, must change
    // neither the page nor the grid.
    for (const char* key : {"PX", "", "Program", "P", "PU 32", "LMRChannel"}) {
        SCOPED_TRACE(key);
        host.front = Panel::C;
        list.ShowChannelList(key);
        EXPECT_EQ(host.disableAllCount, 0);
        EXPECT_EQ(host.front, Panel::C);
        EXPECT_EQ(grid.Rows(), rows);
    }
    gChWx[2].ChTag = "NOAA 3";
    list.ShowChannelList("pw");
    EXPECT_EQ(host.front, Panel::D);
    EXPECT_TRUE(host.IsPanelEnabled(Panel::D));
    EXPECT_EQ(weather.txtDTagName[2].Text(), "NOAA 3");
    // The weather list has its own page and text boxes, so the channel grid keeps the rows of the
    // last list.
    EXPECT_EQ(grid.Rows(), rows);
}

TEST_F(ChannelGridTest, RootPagesAreBlank) {
    StartModel(0);
    // Both pages are run through member pointers and must end in the same state: the grey panel in
    // front and the list panel, enabled before each call, switched off.
    for (auto show : {&ChannelListPage::ShowProgramRootPanel, &ChannelListPage::ShowDscRootPanel}) {
        host.enabled[Panel::B] = true;
        host.front = Panel::B;
        // The host is not renewed between the two rounds, so the count is set back by hand to make
        // 1 the right answer for both.
        host.disableAllCount = 0;
        (list.*show)();
        EXPECT_EQ(host.front, Panel::Grey);
        EXPECT_TRUE(host.IsPanelEnabled(Panel::Grey));
        EXPECT_FALSE(host.IsPanelEnabled(Panel::B));
        EXPECT_EQ(host.disableAllCount, 1);
    }
}

TEST_F(ChannelGridTest, ListIsWrittenWhileTheGridIsHidden) {
    StartModel(0);
    std::vector<std::string> events;
    // Records each change of visibility, and any other change that arrives while the grid is
    // visible. Writes to the hidden grid leave no entry.
    grid.onChanged = [&](ListGrid::Change change, int, int) {
        if (change == ListGrid::Change::Visible)
            events.push_back(grid.Visible() ? "shown" : "hidden");
        else if (grid.Visible())
            events.push_back("written while shown");
    };
    list.ShowExpChannelList(false);
    list.ShowUsaChannelList(true);
    list.ShowChannelList("PI");
    // Three lists give three pairs, also for the USA list filled without a page switch. A cell
    // written before the hiding or after the showing would put an extra entry between them.
    EXPECT_EQ(events, (Texts{"hidden", "shown", "hidden", "shown", "hidden", "shown"}));
}

TEST(ListGridTest, ResizingKeepsCellsAndOutsideCellsAreIgnored) {
    ListGrid g;
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 2);
    g.SetCols(3);
    g.SetRows(4);
    g.SetTextMatrix(3, 2, "x");
    g.SetPicture(3, 1, CellPicture::Checked);
    // In a grid of four rows, row 4 is one past the end. The write must be dropped and must not
    // make the grid grow; the negative column below is dropped in the same way.
    g.SetTextMatrix(4, 0, "outside");
    g.SetTextMatrix(0, -1, "outside");
    EXPECT_EQ(g.TextMatrix(4, 0), "");
    g.SetRows(6);
    g.SetCols(5);
    // Growing in both directions must keep a cell at its row and column, so a cell's place may not
    // depend on the number of columns.
    EXPECT_EQ(g.TextMatrix(3, 2), "x");
    EXPECT_EQ(g.Picture(3, 1), CellPicture::Checked);
    EXPECT_EQ(g.TextMatrix(5, 4), "");
    // A column added by growing has no width of its own yet, which reads as -1.
    EXPECT_EQ(g.ColWidth(4), -1);
    // Cutting to three rows removes row 3 with its text and its picture, and growing again must
    // not bring either back. The channel lists depend on this when a short list is followed by a
    // longer one.
    g.SetRows(3);
    g.SetRows(6);
    EXPECT_EQ(g.TextMatrix(3, 2), "");  // a row cut off comes back empty
    EXPECT_EQ(g.Picture(3, 1), CellPicture::None);
    g.SetRows(0);
    EXPECT_EQ(g.Rows(), 1);  // never fewer than the fixed row
}

}  // namespace
}  // namespace pages
