/*
 * Builds a fixed-size box whose labels sit inside a sunken frame, with the OK button below it. The
 * constructor creates the widgets and FormLoad then sets texts, fixed places and sizes. The
 * frame's width and the button's position are left to resizeEvent, which takes them from
 * ComputeAboutLayout, so FormLoad must already have given the frame its height and the button its
 * width.
 */
#include "shell/AboutBox.h"

#include "model/State.h"
#include "shell/LayoutRules.h"
#include "shell/Logo.h"

namespace {

constexpr const char* kNotice =
    "This program prepares the settings of KV510 series marine radios and transfers them through the "
    "programming cable. It is provided as is, without warranty of any kind. Check the settings on the radio "
    "before you use it at sea.";

}  // namespace

AboutBox::AboutBox(QWidget* owner) : QDialog(owner) {
    setObjectName("frmAbout");
    setModal(true);
    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    // The labels are children of Frame1, so their coordinates in FormLoad count from the frame's
    // corner, not the box's.
    picIcon = new QLabel(Frame1);
    picIcon->setObjectName("picIcon");
    picIcon->setPixmap(DrawAppIcon());
    lblTitle = new QLabel(Frame1);
    lblTitle->setObjectName("lblTitle");
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    lblVersion = new QLabel(Frame1);
    lblVersion->setObjectName("lblVersion");
    lblDescription = new QLabel(kNotice, Frame1);
    lblDescription->setObjectName("lblDescription");
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    FormLoad();
}

void AboutBox::FormLoad() {
    setWindowTitle("Version Infomation");
    setFixedSize(kAboutWidthPx, kAboutHeightPx);
    lblVersion->setText(
        QString("Version %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
    lblTitle->setText(QString::fromStdString(gProductCode + "  " + gAppTitle));
    // The frame and its labels; their places are this box's own.
    Frame1->setGeometry(TwipsToPixels(100), TwipsToPixels(60), 0, TwipsToPixels(2760));
    picIcon->setGeometry(12, 12, 32, 32);
    lblTitle->setGeometry(56, 12, 290, 18);
    lblVersion->setGeometry(56, 32, 290, 18);
    lblDescription->setGeometry(12, 58, 330, 120);
    cmdOK->resize(TwipsToPixels(1335), TwipsToPixels(420));
}

void AboutBox::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // For the 375 pixel box this is 5625 twips: the frame becomes 5425 wide, and the 1335 wide
    // button goes to (5625 - 1335) / 2 = 2145 from the left and 2760 + 70 = 2830 from the top.
    const AboutLayout l = ComputeAboutLayout(PixelsToTwips(width()), PixelsToTwips(Frame1->height()),
                                             PixelsToTwips(cmdOK->width()));
    Frame1->resize(TwipsToPixels(l.frameWidth), Frame1->height());
    cmdOK->move(TwipsToPixels(l.okLeft), TwipsToPixels(l.okTop));
}
