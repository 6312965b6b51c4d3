/*
 * Builds the donation dialog at fixed pixel coordinates: two badges, a QR panel under each, a link
 * and a close button. Both QR pictures, their accessible descriptions and the link use the same
 * donation page address. The constructor creates the widgets without their translated texts;
 * Retranslate fills these in and runs again on each language change. Mouse signals from the link
 * only switch its look, while a click opens the page.
 */
#include "DonationForm.h"

#include "widgets/LinkLabel.h"
#include "widgets/Pictures.h"
#include "widgets/Placement.h"
#include "widgets/SiteSettings.h"
#include "widgets/WebLinks.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

TDonationBox::TDonationBox(QWidget* owner)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::MSWindowsFixedSizeDialogHint)
{
    using pellix::Place;
    namespace site = pellix::site;

    setObjectName(QStringLiteral("DonationBox"));
    setFont(pellix::LayoutFont(QStringLiteral("Tahoma"), 11));
    setFixedSize(662, 463);

    img2 = pellix::PlacePicture(this, "img2", QRect(81, 13, 162, 57),
                                pellix::MakeServiceBadge(QSize(162, 57), QStringLiteral("Alipay")));
    img4 = pellix::PlacePicture(
        this, "img4", QRect(396, 13, 177, 57),
        pellix::MakeServiceBadge(QSize(177, 57), QStringLiteral("WeChat Pay")));

    // Builds one QR panel. The picture is a child of the frame, so its rectangle starts at 0, 0
    // inside the panel and only left differs between the two calls. The pair lets std::tie fill
    // two members at once.
    auto codePanel = [&](const char* panelName, const char* pictureName, int left) {
        auto* panel = Place(new QFrame(this), panelName, left, 80, 300, 300);
        QLabel* code
            = pellix::PlacePicture(panel, pictureName, QRect(0, 0, 300, 300),
                                   pellix::MakeQrPicture(site::DonationPage(), QSize(300, 300)));
        code->setAccessibleDescription(site::DonationPage());
        // A QLabel takes no focus by default; with Tab focus a keyboard or screen reader user can
        // land on the code and hear its address.
        code->setFocusPolicy(Qt::TabFocus);
        return std::pair{panel, code};
    };
    std::tie(pnl1, img1) = codePanel("pnl1", "img1", 20);
    // The first panel ends at 20 + 300 = 320, so 341 leaves a gap of 21, the same as the margin
    // right of this panel: 662 - 641.
    std::tie(pnl2, img3) = codePanel("pnl2", "img3", 341);

    const QFont labelFont = pellix::LayoutFont(QStringLiteral("MS Sans Serif"), 12, true);
    lbl10 = Place(new QLabel(this), "lbl10", 21, 389, 106, 26);
    lbl10->setFont(labelFont);
    lbl11 = Place(new pellix::LinkLabel(site::DonationPage(), this), "lbl11", 21, 407, 217, 13);
    lbl11->setFont(labelFont);
    lbl11->MakeReachable();
    // Called directly to give the link its resting look, since no mouse signal has arrived yet.
    lbl11MouseLeave();

    btn1 = Place(new QPushButton(this), "btn1", 288, 426, 75, 25);

    connect(btn1, &QPushButton::clicked, this, &TDonationBox::btn1Click);
    connect(lbl11, &pellix::LinkLabel::clicked, this, &TDonationBox::lbl11Click);
    connect(lbl11, &pellix::LinkLabel::mouseMoved, this, &TDonationBox::lbl11MouseMove);
    connect(lbl11, &pellix::LinkLabel::mouseLeft, this, &TDonationBox::lbl11MouseLeave);
    // Comes after all widgets exist, because Retranslate uses both codes, the caption and the
    // button without null checks.
    Retranslate();
}

void TDonationBox::Retranslate()
{
    setWindowTitle(tr("Donation (捐助)"));
    //: The payment codes' tooltip; %1: the web site the gifts support.
    const QString invitation
        = tr("欢迎扫码捐助，支持 %1 做出更多好玩的游戏！").arg(pellix::site::kHost);
    for (QLabel* code : {img1, img3}) {
        code->setToolTip(invitation);
        // Read by ear too: what the code is for, and the address it holds.
        code->setAccessibleName(tr("二维码：扫码捐助"));
    }
    lbl10->setText(tr("Donation (捐助) :"));
    btn1->setText(tr("Close"));
    pellix::AlignCaptionsTop(this);
    pellix::LetCaptionsGrow(this);
}

void TDonationBox::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Qt sends this event when a translator is installed or removed, so an open box changes
    // language in place.
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

void TDonationBox::btn1Click()
{
    close();
}

void TDonationBox::lbl11Click()
{
    pellix::OpenWebAddress(pellix::site::DonationPage(), this);
}

void TDonationBox::lbl11MouseMove()
{
    pellix::SetLinkLook(lbl11, pellix::kLinkBlue, true);
}

void TDonationBox::lbl11MouseLeave()
{
    pellix::SetLinkLook(lbl11, pellix::kLinkBlack, false);
}
