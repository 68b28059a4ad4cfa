// The directory entry page's controls at their places (twips, inside pictGG) and the handlers each one
// runs.
#include "pages/fields/Hints.h"
#include "pages/setup/IdDirectoryPages.h"
#include "pages/setup/SetupShared.h"

namespace pages {

namespace {

// As wide as the page of the narrowest window.
constexpr Twips kDesignPage{0, 0, 5760, 5295};

}  // namespace

IdDirectoryPages::IdDirectoryPages(PageHost& host)
    : pictE(nullptr, "pictE"),
      pictG(nullptr, "pictG"),
      pictGG(&pictG, "pictGG"),
      chkGEnable(&pictGG, "chkGEnable", "Add"),
      chkGDelete(&pictGG, "chkGDelete", "Delete"),
      lblTag(&pictGG, "lblTag", "Station Name"),
      txtGPosi(&pictGG, "txtGPosi"),
      lblMmsi(&pictGG, "lblMmsi", "MMSI"),
      lblGroup(&pictGG, "lblGroup", "0"),
      txtGMMSI(&pictGG, "txtGMMSI"),
      host_(host) {
    Place();
    WireHandlers();
}

// Labels and boxes are as wide as their captions and texts need in Liberation Sans 9 pt bold.
void IdDirectoryPages::Place() {
    pictE.SetGeometry(kDesignPage);
    pictG.SetGeometry(kDesignPage);
    pictGG.SetGeometry({360, 360, 5400, 2400});
    chkGEnable.SetGeometry({0, 0, 1095, 255});
    chkGDelete.SetGeometry({1320, 0, 1095, 255});
    lblTag.SetGeometry({0, 600, 1500, 225});
    txtGPosi.SetGeometry({0, 900, 2295, 315});
    txtGPosi.SetMaxLength(11);
    lblMmsi.SetGeometry({0, 1440, 1020, 225});
    lblGroup.SetGeometry({0, 1785, 150, 225});
    lblGroup.SetVisible(false);
    txtGMMSI.SetGeometry({0, 1740, 1215, 315});
    txtGMMSI.SetMaxLength(9);
}

void IdDirectoryPages::WireHandlers() {
    chkGEnable.onClick = [this] { chkGEnable_Click(); };
    chkGDelete.onClick = [this] { chkGDelete_Click(); };
    auto checkHint = [this] { host_.SetStatusText(1, kCheckHint); };
    chkGEnable.onGotFocus = checkHint;
    chkGDelete.onGotFocus = checkHint;
    txtGPosi.onGotFocus = [this] { txtGPosi_GotFocus(); };
    txtGPosi.onKeyPress = [this](int& key) { txtGPosi_KeyPress(key); };
    txtGPosi.onChange = [this] { txtGPosi_Change(); };
    txtGPosi.onValidate = [this](bool& cancel) { txtGPosi_Validate(cancel); };
    txtGMMSI.onKeyPress = [this](int& key) { txtGMMSI_KeyPress(key); };
    BindMmsiBox();
}

}  // namespace pages
