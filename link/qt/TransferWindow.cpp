#include "link/qt/TransferWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "model/State.h"
#include "platform/Platform.h"
#include "platform/qt/DialogFrame.h"
#include "platform/qt/DialogParent.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtSerialPort.h"
#include "platform/qt/QtSettingsStore.h"
#include "platform/qt/Twips.h"

namespace {

// The window's outer size; Qt sizes the inner area, so the borders and title bar of a fixed dialog on
// the system the layout was drawn for are taken off.
constexpr int kWindowWidthPx = 465;
constexpr int kWindowHeightPx = 290;
constexpr int kBorderPx = 3;
constexpr int kCaptionPx = 19;

// Layout in twips: left, top, width, height.
struct TwipRect {
    int left, top, width, height;
};
constexpr TwipRect kMess{180, 120, 6345, 0};  // grows with the text
constexpr int kPictureTop = 1320;
constexpr TwipRect kHandy{0, kPictureTop, 915, 1635};
constexpr TwipRect kPc{0, kPictureTop, 1815, 1575};
constexpr TwipRect kProgress{2580, 1860, 1395, 315};
constexpr int kProgressBorder = 30;  // the sunken border: the inner area is 1335 x 255
constexpr TwipRect kOk{720, 3000, 1275, 555};
constexpr TwipRect kCancel{2640, 3000, 1275, 555};
constexpr TwipRect kHelp{4560, 3000, 1275, 555};
constexpr TwipRect kMon{780, 3660, 0, 180};  // grows with the text

QRect PxRect(const TwipRect& r) {
    return QRect(TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width),
                 TwipsToPixels(r.height));
}

// A handheld marine radio: antenna, body, display, speaker grille and keys.
QPixmap DrawHandheld(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // Antenna on the left of the top.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawRoundedRect(QRectF(w * 0.18, 1, w * 0.16, h * 0.32), 3, 3);
    // Body.
    const QRectF body(2, h * 0.26, w - 4, h * 0.74 - 2);
    p.setPen(QPen(QColor(20, 20, 20), 1.5));
    p.setBrush(QColor(70, 75, 85));
    p.drawRoundedRect(body, 7, 7);
    // Display.
    const QRectF display(body.left() + 6, body.top() + 8, body.width() - 12, body.height() * 0.22);
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(QColor(170, 200, 150));
    p.drawRect(display);
    p.setPen(QColor(40, 60, 40));
    QFont f = DesignSansFont(kDefaultFontPointSize, true);
    // Follows the display height but stays at 6 pixels or more; at the window's 61 x 109 picture
    // the display is about 17.3 high, which gives 10.
    f.setPixelSize(std::max(6, static_cast<int>(display.height() * 0.6)));
    p.setFont(f);
    p.drawText(display, Qt::AlignCenter, "16");
    // Speaker grille.
    p.setPen(QPen(QColor(35, 35, 40), 1.5));
    const qreal grilleTop = display.bottom() + 8;
    for (int i = 0; i < 5; ++i) {
        const qreal y = grilleTop + i * 4;
        p.drawLine(QPointF(body.left() + 9, y), QPointF(body.right() - 9, y));
    }
    // Keys: three rows of two.
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(200, 200, 205));
    const qreal keyW = (body.width() - 18) / 2, keyH = 6;
    const qreal keysTop = grilleTop + 24;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 2; ++col) {
            const QRectF key(body.left() + 6 + col * (keyW + 6), keysTop + row * (keyH + 4), keyW, keyH);
            // A row that would come within 3 pixels of the body's lower edge is left out. At 61 x
            // 109 the limit is 104: the rows ending near 91.6 and 101.6 are drawn, the third,
            // ending near 111.6, is not.
            if (key.bottom() < body.bottom() - 3) p.drawRoundedRect(key, 2, 2);
        }
    }
    return pm;
}

// A personal computer: monitor on a stand, keyboard in front.
QPixmap DrawComputer(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // Monitor case and screen.
    const QRectF monitor(w * 0.12, 2, w * 0.76, h * 0.62);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(QColor(215, 212, 200));
    p.drawRoundedRect(monitor, 4, 4);
    const QRectF screen = monitor.adjusted(7, 7, -7, -12);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(20, 60, 140));
    p.drawRect(screen);
    p.setPen(QPen(QColor(200, 220, 255), 1));
    for (int i = 0; i < 4; ++i) {
        const qreal y = screen.top() + 7 + i * 8;
        // Keeps the text lines inside the screen when the picture is low. At 121 x 105 they lie at
        // 16, 24, 32 and 40, above the limit of about 52, so four are drawn.
        if (y < screen.bottom() - 3)
            p.drawLine(QPointF(screen.left() + 6, y),
                       QPointF(screen.left() + screen.width() * (0.8 - 0.12 * i), y));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 170, 60));
    p.drawEllipse(QPointF(monitor.right() - 8, monitor.bottom() - 6), 2, 2);
    // Stand.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(190, 187, 175));
    const qreal standTop = monitor.bottom();
    p.drawRect(QRectF(w * 0.44, standTop, w * 0.12, h * 0.07));
    p.drawRect(QRectF(w * 0.32, standTop + h * 0.07, w * 0.36, h * 0.04));
    // Keyboard.
    const qreal kbTop = standTop + h * 0.15;
    QPainterPath kb;
    kb.moveTo(w * 0.14, kbTop);
    kb.lineTo(w * 0.86, kbTop);
    kb.lineTo(w * 0.98, h - 2);
    kb.lineTo(w * 0.02, h - 2);
    kb.closeSubpath();
    p.setBrush(QColor(215, 212, 200));
    p.drawPath(kb);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    const qreal kbH = h - 2 - kbTop;
    for (int i = 1; i < 4; ++i) {
        const qreal y = kbTop + kbH * i / 4;
        // Shrinks toward the front as the keyboard widens, so each line ends 2 percent of the
        // width inside the slanted sides: the first runs from 0.13 w to 0.87 w, where the edges
        // are at 0.11 w and 0.89 w.
        const qreal inset = w * 0.12 * (1 - static_cast<qreal>(i) / 4);
        p.drawLine(QPointF(w * 0.04 + inset, y), QPointF(w * 0.96 - inset, y));
    }
    return pm;
}

QString DisplayText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace("\r\n", "\n");
    return s;
}

// The static inside the function is built on first use, so a hook can be installed from any
// start-up code. Until then it is empty.
TransferHelpHook& InstalledHelpHook() {
    static TransferHelpHook hook;
    return hook;
}

}  // namespace

TransferWindow::TransferWindow(const TransferServices& services, RadioData& data, int model, int mode,
                               QWidget* parent)
    : QDialog(parent, kDialogFrameFlags), dialog_(LinkServicesFor(services), data, model, mode) {
    setObjectName("frmRadio_102");
    setModal(true);

    lblmess_ = new QLabel(this);
    lblmess_->setObjectName("lblmess");
    lblmess_->setFont(DesignSansFont(9));
    lblmess_->setTextFormat(Qt::PlainText);
    lblmess_->setWordWrap(true);
    lblmess_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblmess_->setGeometry(TwipsToPixels(kMess.left), TwipsToPixels(kMess.top), TwipsToPixels(kMess.width), 0);

    pictHandy_ = new QLabel(this);
    pictHandy_->setObjectName("pictHandy");
    pictHandy_->setGeometry(PxRect(kHandy));
    pictHandy_->setPixmap(DrawHandheld(pictHandy_->size()));
    pictHandy_->hide();

    pictB_ = new QLabel(this);
    pictB_->setObjectName("pictB");
    pictB_->setGeometry(PxRect(kPc));
    pictB_->setPixmap(DrawComputer(pictB_->size()));
    pictB_->hide();

    auto* frame = new QFrame(this);
    frame->setObjectName("pictProgress");
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(TwipsToPixels(kProgressBorder));
    frame->setGeometry(PxRect(kProgress));
    pictProgress_ = frame;
    const int border = TwipsToPixels(kProgressBorder);
    progressInner_ = new QWidget(frame);
    progressInner_->setGeometry(border, border, frame->width() - 2 * border, frame->height() - 2 * border);
    lblPercent_ = new QLabel(progressInner_);
    lblPercent_->setObjectName("lblPercent");
    lblPercent_->setGeometry(0, 0, TwipsToPixels(kProgress.width - 2 * kProgressBorder),
                             TwipsToPixels(kProgress.height - 2 * kProgressBorder));
    lblPercent_->setAutoFillBackground(true);
    QPalette blue = lblPercent_->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    lblPercent_->setPalette(blue);

    lblmon_ = new QLabel(this);
    lblmon_->setObjectName("lblmon");
    lblmon_->setTextFormat(Qt::PlainText);
    lblmon_->setGeometry(TwipsToPixels(kMon.left), TwipsToPixels(kMon.top), 0, TwipsToPixels(kMon.height));

    cmdOK_ = new QPushButton("OK", this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setGeometry(PxRect(kOk));
    cmdCancel_ = new QPushButton("Cancel", this);
    cmdCancel_->setObjectName("cmdCancel");
    cmdCancel_->setGeometry(PxRect(kCancel));
    cmdHelp_ = new QPushButton("Help", this);
    cmdHelp_->setObjectName("cmdHelp");
    cmdHelp_->setGeometry(PxRect(kHelp));
    setTabOrder(cmdOK_, cmdCancel_);
    setTabOrder(cmdCancel_, cmdHelp_);
    cmdOK_->setFocus();

    connect(cmdOK_, &QPushButton::clicked, this, &TransferWindow::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &TransferWindow::cmdCancel_Click);
    connect(cmdHelp_, &QPushButton::clicked, this, &TransferWindow::cmdHelp_Click);

    setFixedSize(kWindowWidthPx - 2 * kBorderPx, kWindowHeightPx - 2 * kBorderPx - kCaptionPx);
    dialog_.FormLoad();
}

TransferWindow::~TransferWindow() {
    // A port still open goes with the dialog.
    dialog_.Link().PortClose();
    // The override cursor belongs to the whole application, so it would outlast the window if it
    // were not taken back here.
    SetWaitCursor(false);
}

// Runs while the constructor is still initialising members, so it may use nothing of the window
// but its address. The port, clock, yield and prompter are references and must outlive the window.
LinkServices TransferWindow::LinkServicesFor(const TransferServices& services) {
    return LinkServices{services.port, services.clock, services.ui, services.prompter, *this};
}

void TransferWindow::SetCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
    // Wider than the layout only where the frame would otherwise cut the caption.
    setFixedWidth(std::max(kWindowWidthPx - 2 * kBorderPx, TitleFitWidth(windowTitle(), screen())));
}

void TransferWindow::SetInstructions(const std::string& text) {
    lblmess_->setText(DisplayText(text));
    // The width stays at 423 pixels and the height follows from the wrapped text; the label starts
    // with height 0, so without this step no text would be seen.
    lblmess_->resize(lblmess_->width(), lblmess_->heightForWidth(lblmess_->width()));
}

void TransferWindow::SetMonitorVisible(bool visible) {
    lblmon_->setVisible(visible);
}

void TransferWindow::ShowMonitorText(const std::string& text) {
    lblmon_->setText(DisplayText(text));
    lblmon_->resize(lblmon_->sizeHint().width(), TwipsToPixels(kMon.height));
    // The line is read during the pause that follows, before events run again.
    if (lblmon_->isVisible()) lblmon_->repaint();
}

void TransferWindow::ShowProgress(int percent) {
    lblPercent_->move(TwipsToPixels(ProgressBarLeft(kProgress.width, percent)), 0);
}

void TransferWindow::ShowPictures(int radioLeft, int pcLeft, int top) {
    pictHandy_->move(TwipsToPixels(radioLeft), TwipsToPixels(top));
    pictB_->move(TwipsToPixels(pcLeft), TwipsToPixels(top));
    pictHandy_->show();
    pictB_->show();
    pictHandy_->update();
    pictB_->update();
}

void TransferWindow::HidePictures() {
    pictHandy_->hide();
    pictB_->hide();
}

// Cancel is left out on purpose of this switch: it must stay usable so that a running transfer can
// be stopped.
void TransferWindow::SetCommandsEnabled(bool enabled) {
    cmdOK_->setEnabled(enabled);
    cmdHelp_->setEnabled(enabled);
}

void TransferWindow::SetWaitCursor(bool wait) {
    // Qt keeps override cursors on a stack. Ignoring a repeated value pairs each push with one
    // restore: two calls with true followed by one with false leave the stack as it was.
    if (wait == waitCursor_) return;
    waitCursor_ = wait;
    if (wait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TransferWindow::done(int result) {
    // Returning before the base call leaves the window open and its modal loop running. The logic
    // decides, so OK and Cancel pass this check too, even after their own handlers have agreed to
    // close.
    if (!dialog_.QueryUnload()) return;
    QDialog::done(result);
}

void TransferWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // QDialog would answer Esc with reject, which goes straight to done and skips
        // CancelClicked. A click takes the same path as the mouse, so Esc can also ask a running
        // transfer to stop.
        cmdCancel_->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// OkClicked returns only when the operation is over or was not started; false keeps the window
// open.
void TransferWindow::cmdOK_Click() {
    if (dialog_.OkClicked()) done(QDialog::Accepted);
}

// A false result means that the window stays for now, as when the exchange has only been asked to
// stop.
void TransferWindow::cmdCancel_Click() {
    if (dialog_.CancelClicked()) done(QDialog::Rejected);
}

void TransferWindow::cmdHelp_Click() {
    // Calling an empty std::function throws, hence the test.
    if (helpHook_) helpHook_(this, kTransferHelpContext);
}

// Each window takes its own copy of the hook when it is opened, so a new hook reaches later
// dialogs and not one already on screen.
void SetTransferHelpHook(TransferHelpHook hook) {
    InstalledHelpHook() = std::move(hook);
}

bool ShowTransferDialog(QWidget* parent, const TransferServices& services, RadioData& data, int model,
                        int mode) {
    // Set before the window is built, because its constructor already runs FormLoad.
    gTransferMode = mode;
    TransferWindow window(services, data, model, mode, parent);
    window.SetHelpHook(InstalledHelpHook());
    RunModal(window);
    // Read after the modal loop has ended. The window is destroyed on the way out, which closes
    // the port and restores the cursor before the caller goes on.
    return gTransferDone;
}

bool ShowTransferDialog(QWidget* parent, int mode) {
    QtSettingsStore store;
    return ShowTransferDialog(parent, mode, store);
}

// The port keeps to the given store, and both port and ui are locals that live until the modal
// call has returned, as the references in TransferServices require.
bool ShowTransferDialog(QWidget* parent, int mode, SettingsStore& store) {
    QtSerialPort port(&store);
    QtUiYield ui;
    return ShowTransferDialog(parent, TransferServices{port, TheClock(), ui, ThePrompter()}, gData,
                              gModelType, mode);
}
