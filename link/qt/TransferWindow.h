// The transfer dialog frmRadio_102 in Qt Widgets: the window of TransferDialog. It shows what the logic
// asks for (TransferView) and passes its buttons on: OK runs the operation and closes the window when the
// logic says so, Cancel closes it or, during a transfer, only asks the exchange to stop, and every other
// way of closing (the close box, a parent closing it) is refused while gBusy is set.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "link/TransferDialog.h"
#include "link/TransferView.h"
#include "platform/Clock.h"
#include "platform/Prompter.h"
#include "platform/SerialPort.h"
#include "platform/SettingsStore.h"
#include "platform/UiYield.h"
#include "platform/qt/QtUiYield.h"

class QLabel;
class QPushButton;
class QWidget;

// The help context of the transfer dialog.
constexpr int kTransferHelpContext = 1012;

// What the Help button runs: the help service with the dialog's window and its help context.
using TransferHelpHook = std::function<void(QWidget* dialog, int helpContext)>;

// What the dialog works with, apart from itself as the view.
struct TransferServices {
    SerialPort& port;
    Clock& clock;
    UiYield& ui;
    Prompter& prompter;
};

class TransferWindow : public QDialog, public TransferView {
    Q_OBJECT

  public:
    // data and model: the data set the transfer reads into or programs (normally gData and gModelType);
    // mode: 0 read, 1 program, 2 the DSC page's clear request. The controls are laid out and Form_Load
    // has run when this returns.
    TransferWindow(const TransferServices& services, RadioData& data, int model, int mode,
                   QWidget* parent = nullptr);
    ~TransferWindow() override;

    void SetHelpHook(TransferHelpHook hook) { helpHook_ = std::move(hook); }
    TransferDialog& Logic() { return dialog_; }

    // TransferView.
    void SetCaption(const std::string& caption) override;
    void SetInstructions(const std::string& text) override;
    void SetMonitorVisible(bool visible) override;
    void ShowMonitorText(const std::string& text) override;
    void ShowProgress(int percent) override;
    void ShowPictures(int radioLeft, int pcLeft, int top) override;
    void HidePictures() override;
    void SetCommandsEnabled(bool enabled) override;
    void SetWaitCursor(bool wait) override;

    // Every way of closing (OK, Cancel, the close box, reject) ends here: refused while a transfer runs.
    void done(int result) override;

  protected:
    // Esc presses Cancel.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

    LinkServices LinkServicesFor(const TransferServices& services);

    QLabel* lblmess_ = nullptr;
    QLabel* pictHandy_ = nullptr;
    QLabel* pictB_ = nullptr;
    QWidget* pictProgress_ = nullptr;
    QWidget* progressInner_ = nullptr;  // the frame's inner area, which clips the filled part
    QLabel* lblPercent_ = nullptr;
    QLabel* lblmon_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;

    bool waitCursor_ = false;
    TransferHelpHook helpHook_;
    TransferDialog dialog_;
};

// Installs the Help button's service for the dialogs that ShowTransferDialog opens; empty: Help does
// nothing.
void SetTransferHelpHook(TransferHelpHook hook);

// Transfer > Read from Radio / Program to Radio, and the DSC page's Clear (mode 2): sets gTransferMode,
// shows the dialog modally on the program's data with the serial port of the per-user settings, the program's
// prompter and clock, and gives gTransferDone once it has closed.
bool ShowTransferDialog(QWidget* parent, int mode);
// The same with the port of the given settings store (where the port numbers' device overrides are).
bool ShowTransferDialog(QWidget* parent, int mode, SettingsStore& store);
// The same on the given services and data set (tests, or another data set than gData).
bool ShowTransferDialog(QWidget* parent, const TransferServices& services, RadioData& data, int model,
                        int mode);
