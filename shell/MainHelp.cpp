// Help contexts of the main window and F1.
#include <algorithm>
#include <string_view>

#include "files/ImageFiles.h"
#include "pages/fields/Controls.h"
#include "platform/HelpService.h"
#include "shell/HelpContexts.h"
#include "shell/MainWindow.h"

namespace {

constexpr const char* kHelpContextProperty = "helpContextId";

struct ContextRow {
    const char* control;  // the control's name; every element of an array too
    int contextId;
};

constexpr ContextRow kInitHelpRows[] = {
    {"tvTreeView", 1054},  {"chkCEnable", 1028},  {"chkCGroup", 1028},  {"chkCTXEnable", 1029},
    {"chkCTXOnly", 1031},  {"chkCTXPower", 1032}, {"chkCDup", 1030},    {"chkCScan", 1033},
    {"cmbScramble", 1064}, {"txtCTag", 1034},     {"chkDEnable", 1028}, {"chkDScan", 1033},
    {"txtDTagName", 1034}, {"MSFlexGrid1", 1022},
};

// The row of a control or of an element of a control array (named name_index).
const ContextRow* RowOf(std::string_view objectName) {
    // Takes the bare name or the name with an underscore and digits: "chkCEnable_2" leaves "_2"
    // and matches, "chkCEnable2" and "chkCEnable_" do not.
    for (const ContextRow& row : kInitHelpRows) {
        const std::string_view name = row.control;
        if (objectName.substr(0, name.size()) != name) continue;
        // The prefix matched, so the name is at least this long and substr cannot throw.
        const std::string_view rest = objectName.substr(name.size());
        if (rest.empty() ||
            (rest.size() > 1 && rest[0] == '_' &&
             std::all_of(rest.begin() + 1, rest.end(), [](char d) { return d >= '0' && d <= '9'; })))
            return &row;
    }
    return nullptr;
}

}  // namespace

void SetHelpContextId(QWidget* control, int contextId) {
    if (control) control->setProperty(kHelpContextProperty, contextId);
}

int HelpContextId(const QWidget* control) {
    // An unset property converts to 0, so 0 stands for no help number, as it does for a null
    // control.
    return control ? control->property(kHelpContextProperty).toInt() : 0;
}

int EffectiveHelpContextId(const QWidget* control) {
    // The nearest number upwards wins: a widget with 0 inside a parent with 1028 yields 1028.
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        if (const int id = HelpContextId(w)) return id;
    }
    return 0;
}

// Needs BindPages to have run: ForEachPageControl walks the page roots collected there, including
// pages whose widgets are not made yet.
void MainWindow::InitHelp() {
    // A page control carries its own number, which its widget shows whenever it is made.
    ForEachPageControl([](pages::Control& c) {
        if (const ContextRow* row = RowOf(c.ObjectName())) c.SetHelpContext(row->contextId);
    });
    for (QWidget* w : findChildren<QWidget*>()) {
        // The widget of a page control takes its number from the control, set above, so only the
        // window's other widgets are handled here.
        if (ControlOf(w)) continue;
        if (const ContextRow* row = RowOf(w->objectName().toStdString())) SetHelpContextId(w, row->contextId);
    }
    const std::string name = gProductCode + ".CHM";
    std::filesystem::path file = FindFileIgnoringCase(services_.programFolder, name);
    // Without a match the expected path is passed on, so the help service still gets a file name.
    if (file.empty()) file = services_.programFolder / name;
    TheHelpService().SetHelpFile(file);
    TheHelpService().SetBoxTitle(gAppTitle);
}

void MainWindow::ShowHelpFor(QWidget* widget) {
    TheHelpService().ShowTopic(EffectiveHelpContextId(widget));
}
