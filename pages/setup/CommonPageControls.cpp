// The Common Setup page's controls at their design places (twips, inside their frame) and the handlers
// each one runs.
#include "pages/fields/Hints.h"
#include "pages/setup/CommonPage.h"
#include "pages/setup/SetupShared.h"

namespace pages {

namespace {

// A size for the page until the window gives it its own.
constexpr Twips kDesignPage{0, 0, 6135, 5295};
constexpr int kComboHeight = 345;
constexpr int kLabelHeight = 255;

// The captions of Label31 by position in the array: the index the window gives each, its caption, its
// frame (0 the inner panel, 1 the NMEA group, 2 the weather group) and its place. Labels are as wide as
// their captions need, up to the list beside them.
struct Label31Spec {
    // The number Label31(n) searches for, not the position in the table below: these numbers are
    // out of order and have gaps.
    int index;
    const char* caption;
    int frame;
    Twips geometry;
};
// A caption must end no further right than the left edge of its list. Magnetic Variation starts at
// 240 and is 1620 wide, so it ends at 1860, exactly where cmbCommonMag begins. The count of 10 is
// repeated in the constructor and in Place, so a new row means changing those too.
constexpr Label31Spec kLabel31[10] = {
    {16, "Starting TX Mode", 0, {0, 0, 1800, kLabelHeight}},
    {31, "TX Po Display", 0, {300, 360, 1440, kLabelHeight}},
    {17, "Scanning Function", 0, {0, 780, 1800, kLabelHeight}},
    {18, "SCAN", 0, {300, 1200, 780, kLabelHeight}},
    {20, "Dual Watch", 0, {300, 2040, 1440, kLabelHeight}},
    {21, "NMEA Data Input", 1, {0, 0, 1800, kLabelHeight}},
    {22, "Offset Time", 1, {240, 360, 1560, kLabelHeight}},
    {23, "Magnetic Variation", 1, {240, 840, 1620, kLabelHeight}},
    {24, "Weather CH Function", 2, {0, 0, 2100, kLabelHeight}},
    {25, "Weather Alert", 2, {240, 360, 1560, kLabelHeight}},
};

}  // namespace

// The controls are given the addresses of their parent frames and the handlers capture this, so a
// page has to stay where it was built.
CommonPage::CommonPage(PageHost& host)
    : pictCommon(nullptr, "pictCommon"),
      pictCommonChild(&pictCommon, "pictCommonChild"),
      pictCommonNMEA(&pictCommonChild, "pictCommonNMEA"),
      pictCommonWeater(&pictCommonChild, "pictCommonWeater"),
      cmbCommonTXPo(&pictCommonChild, "cmbCommonTXPo"),
      cmbCommonScan(&pictCommonChild, "cmbCommonScan"),
      lblCommonResume(&pictCommonChild, "lblCommonResume", "Resume Time"),
      cmbCommonResume(&pictCommonChild, "cmbCommonResume"),
      lblCommonPTTSCAN(&pictCommonChild, "lblCommonPTTSCAN", "PTT SCAN Clear"),
      cmbCommonPTTSCAN(&pictCommonChild, "cmbCommonPTTSCAN"),
      linScan(MakeControlArray<Line, 3>(
          [this](int i) { return Line(&pictCommonChild, "linScan", kWindowText, i); })),
      cmbCommonDual(&pictCommonChild, "cmbCommonDual"),
      cmbCommonOffset(&pictCommonNMEA, "cmbCommonOffset"),
      cmbCommonMag(&pictCommonNMEA, "cmbCommonMag"),
      cmbCommonWeater(&pictCommonWeater, "cmbCommonWeater"),
      lblCommonRotary(&pictCommonWeater, "lblCommonRotary", "Rotary Beep"),
      cmbCommonRotary(&pictCommonWeater, "cmbCommonRotary"),
      label31_(MakeControlArray<Label, 10>([this](int k) {
          // The order here gives the frame numbers in kLabel31 their meaning, so the two must
          // change together.
          Frame* frames[] = {&pictCommonChild, &pictCommonNMEA, &pictCommonWeater};
          return Label(frames[kLabel31[k].frame], "Label31", kLabel31[k].caption, kLabel31[k].index);
      })),
      host_(host) {
    // Placing comes before wiring, so none of this page's handlers can run while the controls are
    // still being set up.
    Place();
    WireHandlers();
}

// Searches by the label's own index, so Label31(20) gives the fifth entry, Dual Watch. An index
// that no label has gives the first entry, Starting TX Mode.
Label& CommonPage::Label31(int n) {
    for (Label& label : label31_) {
        if (label.Index() == n) return label;
    }
    return label31_[0];  // every caller names an index the page has
}

void CommonPage::Place() {
    pictCommon.SetGeometry(kDesignPage);
    pictCommonNMEA.SetGeometry({0, 2460, 3735, 1215});
    pictCommonWeater.SetGeometry({0, 3720, 3735, 1335});
    // Position k means the same row here as in the constructor, so each label gets the place that
    // belongs to its caption.
    for (int k = 0; k < 10; ++k) label31_[k].SetGeometry(kLabel31[k].geometry);

    cmbCommonTXPo.SetGeometry({1860, 300, 2235, kComboHeight});
    cmbCommonScan.SetGeometry({1140, 1140, 975, kComboHeight});
    lblCommonResume.SetGeometry({3060, 1200, 1440, kLabelHeight});
    cmbCommonResume.SetGeometry({4560, 1140, 975, kComboHeight});
    lblCommonPTTSCAN.SetGeometry({3060, 1680, 1485, kLabelHeight});
    cmbCommonPTTSCAN.SetGeometry({4560, 1620, 975, kComboHeight});
    cmbCommonDual.SetGeometry({1860, 1980, 975, kComboHeight});
    // These lines form a bracket from the scan list to its two dependent rows. The first runs from
    // 2220 to 3000 at the height of Resume Time, the second drops from 1320 to 1800 at 2760, and
    // the third turns right to 3000 for PTT SCAN Clear. Moving either row means moving its line.
    linScan[0].SetGeometry({2220, 1320, 780, 15});
    linScan[1].SetGeometry({2760, 1320, 15, 480});
    linScan[2].SetGeometry({2760, 1800, 240, 15});

    cmbCommonOffset.SetGeometry({1860, 300, 975, kComboHeight});
    cmbCommonMag.SetGeometry({1860, 780, 975, kComboHeight});

    cmbCommonWeater.SetGeometry({1860, 300, 1515, kComboHeight});
    lblCommonRotary.SetGeometry({0, 780, 1560, kLabelHeight});
    cmbCommonRotary.SetGeometry({1860, 780, 975, kComboHeight});
    lblCommonRotary.SetVisible(false);
    cmbCommonRotary.SetVisible(false);

    // Going through the frames' children gives the captions and lists one font without naming
    // them.
    for (Frame* frame : {&pictCommonChild, &pictCommonNMEA, &pictCommonWeater}) {
        for (Control* c : frame->Children()) c->SetFont(FontSpec{9, true});
    }
    // The help topics the lists carry.
    cmbCommonTXPo.SetHelpContext(2103);
    for (ComboBox* c :
         {&cmbCommonScan, &cmbCommonResume, &cmbCommonPTTSCAN, &cmbCommonDual, &cmbCommonRotary}) {
        c->SetHelpContext(2104);
    }
    cmbCommonOffset.SetHelpContext(2105);
    cmbCommonMag.SetHelpContext(2105);
    cmbCommonWeater.SetHelpContext(2106);
    // Comes last because it reads the places given above to the page and the NMEA group.
    SizePictCommon();
}

// Runs down the page as it is laid out. WireHandlers also uses this list to attach the focus hint,
// so a list left out here would show no hint.
std::vector<Control*> CommonPage::TabOrder() {
    return {&cmbCommonTXPo,   &cmbCommonScan, &cmbCommonResume, &cmbCommonPTTSCAN, &cmbCommonDual,
            &cmbCommonOffset, &cmbCommonMag,  &cmbCommonWeater, &cmbCommonRotary};
}

void CommonPage::WireHandlers() {
    cmbCommonTXPo.onClick = [this] { cmbCommonTXPo_Click(); };
    cmbCommonScan.onClick = [this] { cmbCommonScan_Click(); };
    cmbCommonResume.onClick = [this] { cmbCommonResume_Click(); };
    cmbCommonPTTSCAN.onClick = [this] { cmbCommonPTTSCAN_Click(); };
    cmbCommonDual.onClick = [this] { cmbCommonDual_Click(); };
    cmbCommonOffset.onClick = [this] { cmbCommonOffset_Click(); };
    cmbCommonMag.onClick = [this] { cmbCommonMag_Click(); };
    cmbCommonWeater.onClick = [this] { cmbCommonWeater_Click(); };
    cmbCommonRotary.onClick = [this] { cmbCommonRotary_Click(); };
    for (Control* c : TabOrder()) c->onGotFocus = [this] { host_.SetStatusText(1, kComboHint); };
}

void CommonPage::HideStartupControls() {
    lblCommonRotary.SetVisible(false);
    cmbCommonRotary.SetVisible(false);
}

// Fits the inner panel to the page's present size, then hides the NMEA group and closes the gap by
// moving the weather group from 3720 up to 2460. The target is read from the hidden group, whose
// place does not change, so running this again gives the same layout.
void CommonPage::SizePictCommon() {
    const Twips& page = pictCommon.Geometry();
    pictCommonChild.SetGeometry({0, 0, page.width, page.height});
    pictCommonNMEA.SetVisible(false);
    pictCommonWeater.SetTop(pictCommonNMEA.Geometry().top);
}

}  // namespace pages
