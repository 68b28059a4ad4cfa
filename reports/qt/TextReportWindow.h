// The text report window frmPrn in Qt Widgets: the window of TextReportDialog. It shows the wait text,
// builds the report from a one-shot timer once it is up, shows it in a read-only fixed-pitch text box and
// saves it through its own File > Save As. It is closed by OK, File > Exit or the close box.
#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>
#include <string>

#include "model/Plans.h"
#include "model/State.h"
#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "platform/Prompter.h"
#include "reports/TextReportDialog.h"
#include "reports/TextReportView.h"

class QAction;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

// What the window works with, apart from itself as the view.
struct TextReportWindowServices {
    FileDialogs& dialogs;
    Prompter& prompter;
    Clock& clock;
    // The Save As write, as TextReportServices::writeFile.
    std::function<bool(const std::string& path, const std::string& text, std::string& errorText)> writeFile;
};

class TextReportWindow : public QDialog, public TextReportView {
    Q_OBJECT

  public:
    // The report is built from data, model and plan (only read) when Timer1 fires after the window is up.
    TextReportWindow(const TextReportWindowServices& services, const RadioData& data, int model,
                     const MarinePlan& plan, QWidget* parent = nullptr);
    ~TextReportWindow() override;

    TextReportDialog& Logic() { return dialog_; }

    // TextReportView.
    void SetReportText(const std::string& text) override;
    void SetWindowEnabled(bool enabled) override;
    void SetScreenWaitCursor(bool wait) override;
    void SetWindowWaitCursor(bool wait) override;

    QMenuBar* menuBar = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileExit = nullptr;
    QPlainTextEdit* txtPrn = nullptr;
    QPushButton* cmdOK = nullptr;
    QTimer Timer1;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    // The window has no Cancel button: Esc does not close it.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FormResize();
    void Timer1_Timer();
    void mnuFileSave_Click();

    bool screenWait_ = false;
    TextReportDialog dialog_;
};

// File > Print to File: the window over parent on the program's data, modal; returns once it is closed.
void ShowTextReportWindow(QWidget* parent);
// The same on the given services and data set (tests).
void ShowTextReportWindow(QWidget* parent, const TextReportWindowServices& services, const RadioData& data,
                          int model, const MarinePlan& plan);
