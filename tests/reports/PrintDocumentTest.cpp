// The print primitive: millimetres from the margin to twips, the current position, line advance, the
// page title's place, sheets that fill up, and what happens after the printer fails.
#include <gtest/gtest.h>

#include "reports/PrintDocument.h"
#include "tests/reports/PrintTestSupport.h"

namespace {

using print_test::Drawn;
using print_test::kCharWidth;
using print_test::kLineHeight;
using print_test::RecordingPainter;

// Positions are given in millimetres from a 10 mm margin, at 56.7 twips each: 0 becomes 567 and 50
// becomes 60 * 56.7 = 3402.
TEST(PrintDocumentTest, PlacesTextAtMillimetresFromTheMarginAndAdvancesByTheLineHeight) {
    RecordingPainter p;
    PrintDocument doc(p);
    ASSERT_EQ(p.fonts.size(), 1u);
    EXPECT_EQ(p.fonts[0], (ReportFont{"Courier New", 8.0, false}));

    // The vertical position is set in twips, not millimetres; 283.5 is 5 mm.
    doc.SetCurrentY(283.5f);
    doc.PrintAt("Label", 0, false);
    EXPECT_FLOAT_EQ(doc.CurrentX(), 567.0f + 5 * kCharWidth);  // behind the text, on the same line
    EXPECT_FLOAT_EQ(doc.CurrentY(), 283.5f);
    // With true as its last argument PrintAt ends the line: X goes back to 0 and Y moves down by
    // one line height.
    doc.PrintAt("On", 50, true);
    EXPECT_FLOAT_EQ(doc.CurrentX(), 0.0f);
    EXPECT_FLOAT_EQ(doc.CurrentY(), 283.5f + kLineHeight);
    doc.EmptyLine();
    doc.PrintAt("X", 170, true);
    doc.EndLine();
    // "On", the empty line, "X" and EndLine each advance by one line, which makes four. "X" itself
    // was drawn after two of them.
    EXPECT_FLOAT_EQ(doc.CurrentY(), 283.5f + 4 * kLineHeight);

    ASSERT_EQ(p.drawn.size(), 3u);
    EXPECT_FLOAT_EQ(p.drawn[0].x, 10 * 56.7f);
    EXPECT_FLOAT_EQ(p.drawn[0].y, 283.5f);
    EXPECT_FLOAT_EQ(p.drawn[1].x, 60 * 56.7f);
    EXPECT_FLOAT_EQ(p.drawn[1].y, 283.5f);
    EXPECT_FLOAT_EQ(p.drawn[2].x, 180 * 56.7f);
    EXPECT_FLOAT_EQ(p.drawn[2].y, 283.5f + 2 * kLineHeight);
    EXPECT_EQ(p.sheets, 1);
}

TEST(PrintDocumentTest, AFullSheetGoesOnAtTheTopOfTheNextWithoutAnEmptySheet) {
    // Room for the title line and three more.
    RecordingPainter p(283.5f + 4 * kLineHeight + 1);
    // Four lines from 283.5 end at 283.5 + 4 * kLineHeight; the extra twip keeps the fourth from
    // being lost to rounding.
    PrintDocument doc(p);
    doc.SetCurrentY(283.5f);
    for (int i = 1; i <= 6; ++i) {
        doc.PrintAt("L" + std::to_string(i), 0, false);
        doc.PrintAt("R" + std::to_string(i), 20, true);
    }
    // Empty lines past the foot of the sheet start no sheet of their own.
    for (int i = 0; i < 10; ++i) doc.EmptyLine();
    doc.EndDoc();

    // Six lines split into four and two. The ten empty lines then run well past the foot of the
    // second sheet, but a new sheet is only begun when there is text to draw.
    EXPECT_EQ(p.sheets, 2);
    ASSERT_EQ(p.drawn.size(), 12u);
    for (size_t i = 0; i < p.drawn.size(); ++i) {
        const Drawn& d = p.drawn[i];
        const int line = static_cast<int>(i / 2);
        EXPECT_EQ(d.sheet, line < 4 ? 0 : 1) << d.text;
        EXPECT_FLOAT_EQ(d.y, 283.5f + static_cast<float>(line % 4) * kLineHeight) << d.text;
        EXPECT_FLOAT_EQ(d.x, (i % 2 ? 30 : 10) * 56.7f) << d.text;
    }
    EXPECT_EQ(p.log.back(), "end");
}

TEST(PrintDocumentTest, ANewPageStartsAtTheTopAndThePageTitlePlaceIsSetByY) {
    RecordingPainter p;
    PrintDocument doc(p);
    doc.PrintAt("first", 0, true);
    doc.NewPage();
    // An explicit NewPage leaves Y at 0, unlike the automatic overflow, which goes on at 283.5.
    // The caller has to set the title's place itself.
    EXPECT_FLOAT_EQ(doc.CurrentY(), 0.0f);
    doc.SetCurrentY(283.5f);
    doc.PrintAt("second", 0, true);
    ASSERT_EQ(p.drawn.size(), 2u);
    EXPECT_EQ(p.drawn[1].sheet, 1);
    EXPECT_FLOAT_EQ(p.drawn[1].y, 283.5f);
}

TEST(PrintDocumentTest, AfterAPrinterFailureNothingMoreReachesThePrinter) {
    using Call = RecordingPainter::Call;
    struct Case {
        Call call;
        int n;
        size_t drawn;
        const char* lastCall;
    };
    // The counts follow from the sequence below: a failing font leaves nothing drawn, a failing
    // second draw leaves "a", a failing page break leaves "a", "b" and "c", and a failing end
    // leaves all four texts.
    for (const Case& c : {Case{Call::SetFont, 1, 0, "font"}, Case{Call::Draw, 2, 1, "draw"},
                          Case{Call::NewPage, 1, 3, "page"}, Case{Call::EndDoc, 1, 4, "end"}}) {
        SCOPED_TRACE(c.lastCall);
        RecordingPainter p;
        p.FailAt(c.call, c.n);
        // The constructor already sets the font, so the failure has to be armed before the
        // document exists.
        PrintDocument doc(p);
        for (const char* text : {"a", "b", "c"}) doc.PrintAt(text, 0, true);
        doc.NewPage();
        doc.PrintAt("d", 0, true);
        doc.EndDoc();
        // The failure sticks: later calls are accepted and do nothing, so a caller can print on
        // and ask once at the end.
        EXPECT_TRUE(doc.Failed());
        EXPECT_EQ(p.drawn.size(), c.drawn);
        EXPECT_EQ(p.log.back(), c.lastCall);  // the failing call was the last one
        EXPECT_FALSE(p.ended);
    }
}

}  // namespace
