// The Available CH Group page's controls at their design places (twips, inside their row) and the
// handlers each one runs.
#include "pages/fields/Hints.h"
#include "pages/setup/SetupShared.h"
#include "pages/setup/UsablePage.h"

namespace pages {

namespace {

// Indexed by row. Row 3's second box, chkUsableEXP, is no part of the array and gets its caption
// in the constructor.
constexpr const char* kGroupCaptions[kUsableRows] = {"USA", "INTL", "CANADA", "LMR CH"};
// A size for the page until the window gives it its own.
constexpr Twips kDesignPage{0, 0, 6135, 5295};

}  // namespace

// Members are built in the order the class declares them, not the order written here. pictUsable
// and pictUsableChild must therefore stay declared ahead of the controls that take their addresses
// as parents. host_ is declared last, so none of the lambdas here may use it. The stored parent
// pointers and the captured this tie the controls to this one object, which is why it can't be
// copied.
UsablePage::UsablePage(PageHost& host)
    : pictUsable(nullptr, "pictUsable"),
      pictUsableChild(MakeControlArray<Frame, kUsableRows>(
          [this](int i) { return Frame(&pictUsable, "pictUsableChild", i); })),
      chkUsable(MakeControlArray<CheckBox, kUsableRows>(
          [this](int i) { return CheckBox(&pictUsableChild[i], "chkUsable", kGroupCaptions[i], i); })),
      chkUsableEXP(&pictUsableChild[3], "chkUsableEXP", "EXP CH", 3),
      lblUsableTot(MakeControlArray<Label, kUsableRows>(
          [this](int i) { return Label(&pictUsableChild[i], "lblUsableTot", "TX TOT", i); })),
      cmbUsableTot(MakeControlArray<ComboBox, kUsableRows>(
          [this](int i) { return ComboBox(&pictUsableChild[i], "cmbUsableTot", i); })),
      lblUsablePri(MakeControlArray<Label, kUsableRows>(
          [this](int i) { return Label(&pictUsableChild[i], "lblUsablePri", "Priority CH", i); })),
      cmbUsablePri(MakeControlArray<ComboBox, kUsableRows>(
          [this](int i) { return ComboBox(&pictUsableChild[i], "cmbUsablePri", i); })),
      lblUsableSts(MakeControlArray<Label, kUsableRows>([this](int i) {
          // Row 3's longer caption gets a wider label in Place: 240 + 1470 = 1710, still short of
          // the list at 1800.
          return Label(&pictUsableChild[i], "lblUsableSts", i == 3 ? "LMR Status Icon" : "Status Icon", i);
      })),
      cmbUsableSts(MakeControlArray<ComboBox, kUsableRows>(
          [this](int i) { return ComboBox(&pictUsableChild[i], "cmbUsableSts", i); })),
      linUsable(MakeControlArray<Line, kUsableRows>(
          [this](int i) { return Line(&pictUsableChild[i], "linUsable", kWindowText, i); })),
      lblUsable(MakeControlArray<Label, kUsableRows>(
          [this](int i) { return Label(&pictUsableChild[i], "lblUsable", "Status Name", i); })),
      txtUsable(MakeControlArray<TextBox, kUsableRows>(
          [this](int i) { return TextBox(&pictUsableChild[i], "txtUsable", i); })),
      host_(host) {
    // Place runs while no handler is attached yet, so nothing it sets can call back into the page.
    Place();
    WireHandlers();
}

// Labels and group boxes are as wide as their captions need in Liberation Sans 9 pt bold, which draws a
// little wider than the design allowed for; their left and top edges are the design's.
void UsablePage::Place() {
    pictUsable.SetGeometry(kDesignPage);
    // The first three rows share one layout. Their lists sit 360 apart (180, 540, 900) and are 345
    // high, leaving 15 between them; the lowest control ends at 900 + 360 = 1260, inside the row
    // height of 1320.
    for (int i = 0; i < 3; ++i) {
        chkUsable[i].SetGeometry({0, 0, 1215, 255});
        lblUsableTot[i].SetGeometry({240, 240, 720, 225});
        cmbUsableTot[i].SetGeometry({1800, 180, 975, 345});
        lblUsablePri[i].SetGeometry({240, 600, 1020, 225});
        cmbUsablePri[i].SetGeometry({1800, 540, 975, 345});
        lblUsableSts[i].SetGeometry({240, 960, 1035, 225});
        cmbUsableSts[i].SetGeometry({1800, 900, 975, 345});
        // Joins the status list to the name label: the list ends at 1800 + 975 = 2775, the line at
        // 2500 + 560 = 3060, and the label begins at 3180.
        linUsable[i].SetGeometry({2500, 1080, 560, 15});
        lblUsable[i].SetGeometry({3180, 960, 1155, 225});
        txtUsable[i].SetGeometry({4380, 900, 915, 360});
    }
    // Row 3 has two boxes side by side and only two lines below them, the status controls taking
    // the second.
    chkUsable[3].SetGeometry({0, 0, 1215, 255});
    chkUsableEXP.SetGeometry({1800, 0, 1215, 255});
    lblUsableTot[3].SetGeometry({240, 360, 720, 225});
    cmbUsableTot[3].SetGeometry({1800, 300, 975, 345});
    lblUsablePri[3].SetGeometry({240, 720, 1020, 225});
    cmbUsablePri[3].SetGeometry({1800, 720, 975, 345});
    lblUsableSts[3].SetGeometry({240, 720, 1470, 225});
    cmbUsableSts[3].SetGeometry({1800, 720, 975, 345});
    linUsable[3].SetGeometry({2505, 840, 560, 15});
    lblUsable[3].SetGeometry({3180, 720, 1155, 225});
    txtUsable[3].SetGeometry({4380, 660, 915, 360});

    // The LMR/EXP row has no priority channel; the window enables its group box by model.
    lblUsablePri[3].SetVisible(false);
    // This list has the same rectangle as row 3's cmbUsableSts, so the two can't be shown
    // together.
    cmbUsablePri[3].SetVisible(false);
    chkUsable[3].SetEnabled(false);

    // A control missing from TabOrder would get no help context either.
    for (Control* c : TabOrder()) c->SetHelpContext(kUsableHelpContext);
    // Goes through the children of each row, as TabOrder leaves out the labels, which need the
    // font too.
    for (Frame& row : pictUsableChild) {
        for (Control* c : row.Children()) c->SetFont(FontSpec{9, true});
    }
    for (TextBox& box : txtUsable) box.SetMaxLength(4);
    // Has to follow the SetGeometry of pictUsable above, whose width it reads.
    SizePictUsable();
}

// Gives pointers to the page's own members, valid only while the page lives. Hidden and disabled
// controls are listed too, such as row 3's priority list.
std::vector<Control*> UsablePage::TabOrder() {
    std::vector<Control*> order;
    for (int i = 0; i < kUsableRows; ++i) {
        order.push_back(&chkUsable[i]);
        if (i == 3) order.push_back(&chkUsableEXP);
        order.push_back(&cmbUsableTot[i]);
        order.push_back(&cmbUsablePri[i]);
        order.push_back(&cmbUsableSts[i]);
        order.push_back(&txtUsable[i]);
    }
    return order;
}

void UsablePage::WireHandlers() {
    // Builds a focus handler that keeps only the pointer to its text, so the text must outlive the
    // controls, as a constant does.
    auto hint = [this](const char* text) { return [this, text] { host_.SetStatusText(1, text); }; };
    for (int i = 0; i < kUsableRows; ++i) {
        // The row number is captured by value; a reference to i would dangle once the loop ends.
        chkUsable[i].onClick = [this, i] { chkUsable_Click(i); };
        chkUsable[i].onGotFocus = hint(kCheckHint);
        cmbUsableTot[i].onClick = [this, i] { cmbUsableTot_Click(i); };
        cmbUsablePri[i].onClick = [this, i] { cmbUsablePri_Click(i); };
        cmbUsableSts[i].onClick = [this, i] { cmbUsableSts_Click(i); };
        for (ComboBox* combo : {&cmbUsableTot[i], &cmbUsablePri[i], &cmbUsableSts[i]}) {
            combo->onGotFocus = hint(kComboHint);
        }
        // The key is passed on by reference, so the handler can change what the box receives.
        txtUsable[i].onKeyPress = [this, i](int& key) { txtUsable_KeyPress(i, key); };
        BindStatusNameBox(i);
    }
    chkUsableEXP.onClick = [this] { chkUsableEXP_Click(); };
    chkUsableEXP.onGotFocus = hint(kCheckHint);
}

void UsablePage::HideStartupControls() {
    for (int i = 0; i < kUsableRows; ++i) {
        txtUsable[i].SetVisible(false);
        lblUsable[i].SetVisible(false);
        linUsable[i].SetVisible(false);
        txtUsable[i].SetEnabled(false);
        lblUsable[i].SetEnabled(false);
        // The line is greyed through its colour, where the box and label are disabled.
        linUsable[i].SetColour(GetEnableColor(false));
    }
}

// Stacks the rows from the top at 0, 1320, 2640 and 3960, ending at 5280. Hidden rows keep their
// place, as visibility isn't looked at. It must run again whenever pictUsable changes width.
void UsablePage::SizePictUsable() {
    const int width = pictUsable.Geometry().width;
    int top = 0;
    for (Frame& row : pictUsableChild) {
        row.SetGeometry({0, top, width, kUsableRowHeight});
        top += row.Geometry().height;
    }
}

}  // namespace pages
