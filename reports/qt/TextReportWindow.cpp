/*
 * Shows a report in a modal dialog and leaves building and saving it to dialog_. The window hands
 * itself to dialog_ as its view, so text, enabling and wait cursors come back through the Set
 * methods. The constructor makes the widgets, lets FormLoad fill them, sizes the window and arms
 * Timer1, whose timeout runs BuildReport. FormResize places the widgets by turning pixels into
 * twips and back, for the first layout and for later resizes alike.
 */
#include "reports/qt/TextReportWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>

#include "files/TextReportFile.h"
#include "platform/Platform.h"
#include "platform/qt/DialogParent.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Twips.h"

namespace {

int Px(int twips) {
    return TwipsToPixels(twips);
}
int Twips(int px) {
    return static_cast<int>(PixelsToTwips(px));
}

// The window's outer size, and the frame of a sizable window with a menu on the system the layout was
// drawn for; Qt sizes the inner area and draws the menu bar inside it.
constexpr int kWindowWidthPx = 558;
constexpr int kWindowHeightPx = 409;
constexpr int kBorderPx = 4;
constexpr int kCaptionPx = 19;
constexpr int kMenuPx = 19;

constexpr int kOkWidth = 1215;  // twips
constexpr int kOkHeight = 375;
constexpr int kTimerMs = 10;

}  // namespace

TextReportWindow::TextReportWindow(const TextReportWindowServices& services, const RadioData& data, int model,
                                   const MarinePlan& plan, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint),
      dialog_(
          TextReportServices{*this, services.dialogs, services.prompter, services.clock, services.writeFile},
          data, model, plan) {
    // dialog_ is built before this body runs, while txtPrn and the other widgets are still null,
    // so FormLoad must wait until they have been made.
    setObjectName("frmPrn");
    setModal(true);
    setWindowTitle(kTextReportCaption);

    menuBar = new QMenuBar(this);
    menuBar->setObjectName("menuBar");
    QMenu* mnuFile = menuBar->addMenu("&File");
    mnuFile->setObjectName("mnuFile");
    mnuFileSave = mnuFile->addAction("&Save As...");
    mnuFileSave->setObjectName("mnuFileSave");
    mnuFileExit = mnuFile->addAction("&Exit");
    mnuFileExit->setObjectName("mnuFileExit");

    txtPrn = new QPlainTextEdit(this);
    txtPrn->setObjectName("txtPrn");
    QFont mono = DesignMonoFont(8.25);
    mono.setBold(true);
    txtPrn->setFont(mono);
    txtPrn->setReadOnly(true);
    // setReadOnly sets interaction flags of its own, so these must come after it to keep both
    // mouse and keyboard selection.
    txtPrn->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtPrn->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtPrn->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtPrn->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setFont(DesignSansFont(9.75, true));
    cmdOK->resize(Px(kOkWidth), Px(kOkHeight));

    connect(mnuFileSave, &QAction::triggered, this, &TextReportWindow::mnuFileSave_Click);
    connect(mnuFileExit, &QAction::triggered, this, &QDialog::accept);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(&Timer1, &QTimer::timeout, this, &TextReportWindow::Timer1_Timer);

    // Form_Load: the wait text, the window's size, then the timer armed.
    dialog_.FormLoad();
    // The inner size comes from the outer one: 558 - 8 = 550 pixels wide, and 409 - 19 - 19 - 8 =
    // 363 pixels high plus the height of the menu bar as Qt draws it.
    const int menuPx = menuBar->sizeHint().height();
    resize(kWindowWidthPx - 2 * kBorderPx, kWindowHeightPx - kCaptionPx - kMenuPx - 2 * kBorderPx + menuPx);
    // A window that is not yet visible gets its resize event later, before it is shown, so the
    // first layout is done by hand.
    FormResize();
    Timer1.setSingleShot(true);
    // The timeout needs a running event loop, so BuildReport cannot start inside the constructor.
    Timer1.start(kTimerMs);
}

// The override cursor belongs to the whole application and would outlive the window if it closed
// while the cursor was set.
TextReportWindow::~TextReportWindow() {
    SetScreenWaitCursor(false);
}

void TextReportWindow::SetReportText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace("\r\n", "\n");
    txtPrn->setPlainText(shown);
}

void TextReportWindow::SetWindowEnabled(bool enabled) {
    setEnabled(enabled);
}

void TextReportWindow::SetScreenWaitCursor(bool wait) {
    // Qt stacks override cursors, so a repeated call must not push or pop again; screenWait_ keeps
    // this window to one entry at most.
    if (wait == screenWait_) return;
    screenWait_ = wait;
    if (wait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TextReportWindow::SetWindowWaitCursor(bool wait) {
    if (wait)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void TextReportWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormResize();
}

void TextReportWindow::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject the dialog on Esc, so the key is consumed here; other keys keep their
    // usual meaning.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Form_Resize, from the window's outer size in twips. The places are measured below the menu bar.
void TextReportWindow::FormResize() {
    const int menuPx = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), menuPx);
    // At the initial size this gives w = 558 pixels = 8370 twips and h = 409 pixels = 6135 twips,
    // with the real menu height swapped for the nominal 19. The text box is then 8070 by 4835
    // twips.
    const int w = Twips(width() + 2 * kBorderPx);
    const int h = Twips(height() - menuPx + kCaptionPx + kMenuPx + 2 * kBorderPx);
    // A window made too small keeps the text box where it was.
    if (w - 300 >= 0 && h - 1300 >= 0) txtPrn->setGeometry(Px(100), menuPx, Px(w - 300), Px(h - 1300));
    // The button starts 60 twips, or 4 pixels, below the text box: h - 1240 against h - 1300. It
    // moves even when the box is left alone.
    cmdOK->move(Px((w - kOkWidth) / 2), menuPx + Px(h - 1240));
}

void TextReportWindow::Timer1_Timer() {
    Timer1.stop();
    dialog_.BuildReport();
}

void TextReportWindow::mnuFileSave_Click() {
    dialog_.SaveReport();
}

void ShowTextReportWindow(QWidget* parent, const TextReportWindowServices& services, const RadioData& data,
                          int model, const MarinePlan& plan) {
    TextReportWindow window(services, data, model, plan, parent);
    RunModal(window);
}

void ShowTextReportWindow(QWidget* parent) {
    ShowTextReportWindow(
        parent, TextReportWindowServices{TheFileDialogs(), ThePrompter(), TheClock(), SaveTextReportFile},
        gData, gModelType, gChannelPlan);
}
