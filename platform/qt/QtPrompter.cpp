#include "platform/qt/QtPrompter.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <algorithm>

#include "platform/qt/DialogFrame.h"
#include "platform/qt/DialogParent.h"

namespace {

QMessageBox::Icon ToQtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton escape;  // Esc and the close box; NoButton: neither closes the box
};

ButtonSet ToQtButtons(MsgButtons b) {
    switch (b) {
        case MsgButtons::OkCancel:
            return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel};
        case MsgButtons::YesNo:
            return {QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton};
        case MsgButtons::YesNoCancel:
            return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel};
        case MsgButtons::RetryCancel:
            return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Cancel};
        case MsgButtons::Ok:
            break;
    }
    return {QMessageBox::Ok, QMessageBox::Ok};
}

MsgResult FromQt(int button) {
    switch (button) {
        case QMessageBox::Cancel:
            return MsgResult::Cancel;
        case QMessageBox::Yes:
            return MsgResult::Yes;
        case QMessageBox::No:
            return MsgResult::No;
        case QMessageBox::Retry:
            return MsgResult::Retry;
        default:
            return MsgResult::Ok;
    }
}

QMessageBox::StandardButton ToQt(MsgResult r) {
    switch (r) {
        case MsgResult::Cancel:
            return QMessageBox::Cancel;
        case MsgResult::Yes:
            return QMessageBox::Yes;
        case MsgResult::No:
            return QMessageBox::No;
        case MsgResult::Retry:
            return QMessageBox::Retry;
        case MsgResult::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// The box lays itself out when it is shown; an empty item across its first row (it takes no height)
// keeps it from coming out narrower than its frame needs to show the whole title.
void MakeRoomForTitle(QMessageBox& box, const QString& title) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const int width = TitleFitWidth(title, box.screen());
    const QMargins m = grid->contentsMargins();
    grid->addItem(new QSpacerItem(std::max(0, width - m.left() - m.right()), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Minimum),
                  0, 0, 1, std::max(1, grid->columnCount()));
}

}  // namespace

MsgResult QtPrompter::Show(const std::string& text, const std::string& title, MsgIcon icon,
                           MsgButtons buttons) {
    return Run(text, title, icon, buttons, std::nullopt);
}

MsgResult QtPrompter::ShowWithDefault(const std::string& text, const std::string& title, MsgIcon icon,
                                      MsgButtons buttons, MsgResult defaultButton) {
    return Run(text, title, icon, buttons, defaultButton);
}

MsgResult QtPrompter::Run(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                          std::optional<MsgResult> defaultButton) {
    QString body = QString::fromStdString(text);
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const ButtonSet set = ToQtButtons(buttons);
    // On the heap: should its parent go while the box is up, the parent takes the box along.
    QPointer<QMessageBox> box =
        new QMessageBox(ToQtIcon(icon), QString::fromStdString(title), body, set.buttons, DialogParent());
    box->setWindowModality(Qt::ApplicationModal);
    // After the modality, which gives a message box the flags of a plain dialog again.
    box->setWindowFlags(kDialogFrameFlags);
    box->setTextFormat(Qt::PlainText);
    MakeRoomForTitle(*box, box->windowTitle());
    // The first button is the default one, as the system's boxes have it.
    if (buttons == MsgButtons::OkCancel || buttons == MsgButtons::Ok) box->setDefaultButton(QMessageBox::Ok);
    if (buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel)
        box->setDefaultButton(QMessageBox::Yes);
    if (buttons == MsgButtons::RetryCancel) box->setDefaultButton(QMessageBox::Retry);
    if (defaultButton && (set.buttons & ToQt(*defaultButton))) box->setDefaultButton(ToQt(*defaultButton));
    if (set.escape != QMessageBox::NoButton) box->setEscapeButton(set.escape);
    // The box may come while the program shows the hourglass.
    const bool wait = QApplication::overrideCursor() != nullptr;
    if (wait) QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int pressed = RunModal(*box);
    if (wait) QApplication::restoreOverrideCursor();
    delete box;
    return FromQt(pressed);
}
