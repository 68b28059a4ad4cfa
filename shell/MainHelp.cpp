// Help contexts of the main window and F1.
#include <QRegularExpression>

#include "files/ImageFiles.h"
#include "pages/fields/Controls.h"
#include "platform/HelpService.h"
#include "shell/HelpContexts.h"
#include "shell/MainWindow.h"

namespace {

constexpr const char* kHelpContextProperty = "helpContextId";

struct ContextRow {
    const char* control;  // the control's name; every element of an array (named name_index) too
    int contextId;
};

// In the order they are assigned.
constexpr ContextRow kInitHelpRows[] = {
    {"tvTreeView", 1054},  {"chkCEnable", 1028},  {"chkCGroup", 1028},  {"chkCTXEnable", 1029},
    {"chkCTXOnly", 1031},  {"chkCTXPower", 1032}, {"chkCDup", 1030},    {"chkCScan", 1033},
    {"cmbScramble", 1064}, {"txtCTag", 1034},     {"chkDEnable", 1028}, {"chkDScan", 1033},
    {"txtDTagName", 1034}, {"MSFlexGrid1", 1022},
};

}  // namespace

void SetHelpContextId(QWidget* control, int contextId) {
    if (control) control->setProperty(kHelpContextProperty, contextId);
}

int HelpContextId(const QWidget* control) {
    return control ? control->property(kHelpContextProperty).toInt() : 0;
}

int EffectiveHelpContextId(const QWidget* control) {
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        if (const int id = HelpContextId(w)) return id;
    }
    return 0;
}

void MainWindow::InitHelp() {
    for (const ContextRow& row : kInitHelpRows) {
        const QRegularExpression name(
            QRegularExpression::anchoredPattern(QString("%1(_\\d+)?").arg(row.control)));
        for (QWidget* w : findChildren<QWidget*>(name)) {
            // A page control carries its own number, which its widget shows.
            if (pages::Control* c = ControlOf(w)) {
                c->SetHelpContext(row.contextId);
            } else {
                SetHelpContextId(w, row.contextId);
            }
        }
    }
    const std::string name = gProductCode + ".CHM";
    std::filesystem::path file = FindFileIgnoringCase(services_.programFolder, name);
    if (file.empty()) file = services_.programFolder / name;
    TheHelpService().SetHelpFile(file);
    TheHelpService().SetBoxTitle(gAppTitle);
}

void MainWindow::ShowHelpFor(QWidget* widget) {
    TheHelpService().ShowTopic(EffectiveHelpContextId(widget));
}
