/*
 * Builds a dialog that shows the program's name, version, authors, contact details and links on
 * one panel laid out in fixed pixels. The constructor makes the widgets, many of them blank, and
 * wires the links; Retranslate then fills in the texts, and does so again whenever the language
 * changes. Showing the dialog fits it to the screen: where 851 by 607 is too much, the panel moves
 * into a scroll area and the OK button is placed anew. Links change colour under the pointer and
 * open their page on a click.
 */
#include "About.h"

#include "language/Language.h"
#include "screen/ScreenFit.h"
#include "views/BoardPainter.h"
#include "widgets/LinkLabel.h"
#include "widgets/Pictures.h"
#include "widgets/Placement.h"
#include "widgets/SiteSettings.h"
#include "widgets/WebLinks.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

namespace {

QFont LabelFont()
{
    return pellix::LayoutFont(QStringLiteral("MS Sans Serif"), 12, true);
}

// Hands back the label in its own type, so that a LinkLabel can be made, placed and stored in one
// expression without a cast. A caption that needs another font must set it after this call.
template <typename Label>
Label* Put(Label* label, const char* name, int left, int top, int width, int height)
{
    pellix::Place(label, name, left, top, width, height)->setFont(LabelFont());
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    namespace site = pellix::site;
    using pellix::LinkLabel;

    setObjectName(QStringLiteral("AboutBox"));
    setFont(pellix::LayoutFont(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(851, 607);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 833, 561);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);

    img1 = pellix::PlacePicture(Panel1, "img1", QRect(34, 12, 115, 115),
                                pellix::MakeLogo(QSize(115, 115)));

    auto* lbl12 = Put(new QLabel(QStringLiteral("Pellix"), Panel1), "lbl12", 190, 15, 233, 30);
    QFont title;
    title.setFamilies({QStringLiteral("Clarendon Blk BT"), QStringLiteral("Bitstream Charter"),
                       QStringLiteral("DejaVu Serif")});
    title.setPixelSize(25);
    title.setWeight(QFont::Black);
    // Replaces the font Put has just given the label. Qt tries the families in order, so the later
    // ones stand in where the first is not installed.
    lbl12->setFont(title);

    Put(new QLabel(site::Notice(), Panel1), "Version", 190, 51, 248, 13);
    lbl1 = Put(new QLabel(Panel1), "lbl1", 191, 79, 125, 13);
    lbl4 = Put(new QLabel(Panel1), "lbl4", 191, 104, 149, 13);
    lbl3 = Put(new QLabel(Panel1), "lbl3", 267, 104, 188, 13);
    {
        QPalette palette = lbl3->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
        palette.setColor(QPalette::Window, QColor(0, 102, 204)); // the hot-light colour
        lbl3->setPalette(palette);
        // A plain label leaves its background unpainted; without this the Window colour set above
        // would not show.
        lbl3->setAutoFillBackground(true);
    }
    lbl14 = Put(new QLabel(Panel1), "lbl14", 267, 127, 354, 13);
    lbl13 = Put(new QLabel(site::kDepartmentEnglish, Panel1), "lbl13", 267, 146, 600, 13);
    comments = Put(new QLabel(Panel1), "Comments", 191, 169, 165, 26);
    comments->setWordWrap(true);
    lbl8 = Put(new QLabel(Panel1), "lbl8", 191, 192, 87, 13);
    lbl7 = Put(new QLabel(Panel1), "lbl7", 191, 215, 97, 13);
    lbl6 = Put(new LinkLabel(site::kHost, Panel1), "lbl6", 296, 214, 124, 13);
    lbl10 = Put(new QLabel(Panel1), "lbl10", 191, 238, 106, 26);
    lbl11 = Put(new LinkLabel(site::DonationPage(), Panel1), "lbl11", 303, 238, 217, 13);
    lbl2 = Put(new QLabel(Panel1), "lbl2", 191, 261, 375, 13);
    img2
        = pellix::PlacePicture(Panel1, "img2", QRect(191, 286, 185, 177),
                               pellix::MakeQrPicture(site::SubscriptionAddress(), QSize(185, 177)));
    // Set once here because the address is the same in each language; the accessible name is
    // translated, so Retranslate sets it.
    img2->setAccessibleDescription(site::SubscriptionAddress());
    // Lets the keyboard reach the picture with Tab, though a click does not focus it.
    img2->setFocusPolicy(Qt::TabFocus);
    img3 = pellix::PlacePicture(Panel1, "img3", QRect(190, 476, 246, 42),
                                pellix::MakeThanksBanner(QSize(246, 42)));
    lbl5 = Put(new LinkLabel(QString(), Panel1), "lbl5", 191, 528, 90, 13);
    pellix::SetLinkLook(lbl5, pellix::kLinkPurple, false);
    lbl9 = Put(new LinkLabel(site::kHost + QStringLiteral(" !!!"), Panel1), "lbl9", 267, 528, 106,
               13);

    // lbl5 is left out: its click is connected to nothing, and it serves only as a caption that
    // lights up lbl9.
    for (LinkLabel* link : {lbl6, lbl11, lbl9})
        link->MakeReachable();
    // The handlers for the pointer leaving also give the links their first look, so the idle
    // colours are written in one place.
    lbl6MouseLeave();
    lbl9MouseLeave();
    lbl11MouseLeave();

    OKButton = new QPushButton(this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(387, 575, 76, 25);
    OKButton->setDefault(true);
    OKButton->setFocus();

    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    connect(lbl6, &LinkLabel::clicked, this, &TAboutBox::lbl6Click);
    connect(lbl9, &LinkLabel::clicked, this, &TAboutBox::lbl9Click);
    connect(lbl11, &LinkLabel::clicked, this, &TAboutBox::lbl11Click);
    connect(lbl6, &LinkLabel::mouseMoved, this, &TAboutBox::lbl6MouseMove);
    connect(lbl6, &LinkLabel::mouseLeft, this, &TAboutBox::lbl6MouseLeave);
    connect(lbl9, &LinkLabel::mouseMoved, this, &TAboutBox::lbl9MouseMove);
    connect(lbl9, &LinkLabel::mouseLeft, this, &TAboutBox::lbl9MouseLeave);
    connect(lbl11, &LinkLabel::mouseMoved, this, &TAboutBox::lbl11MouseMove);
    connect(lbl11, &LinkLabel::mouseLeft, this, &TAboutBox::lbl11MouseLeave);
    // "欢迎关注：" lights up the link beside it, not itself.
    connect(lbl5, &LinkLabel::mouseMoved, this, &TAboutBox::lbl9MouseMove);
    connect(lbl5, &LinkLabel::mouseLeft, this, &TAboutBox::lbl9MouseLeave);
    // Must come after the last widget is made, since it writes through the member pointers.
    Retranslate();
}

// Runs at each showing, so the fit follows the screen the dialog is on by then. The size is
// settled before KeepOnScreen, which places the box by it.
void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    pellix::FitNowAndOnceFramed(this, [this] {
        FitScreen();
        pellix::KeepOnScreen(this);
    });
}

// May run any number of times: the scroll area is made at most once and found again by its name.
// On a screen with room enough the size already matches, and none is made.
void TAboutBox::FitScreen()
{
    const QScreen* shown = screen();
    if (!shown)
        return;
    const QSize room = shown->availableGeometry().size().shrunkBy(pellix::FrameMargins(this));
    // Never larger than the designed size. With 800 by 560 free inside the frame, the box becomes
    // 800 by 560, the scroller 784 by 514, and the button goes to 362, 528. At the full 851 by 607
    // the sums give the constructor's own 387, 575 for the button.
    const QSize size(std::min(851, room.width()), std::min(607, room.height()));
    if (size == this->size())
        return;
    auto* scroller = findChild<QScrollArea*>(QStringLiteral("PanelScroller"));
    if (!scroller) {
        scroller = new QScrollArea(this);
        scroller->setObjectName(QStringLiteral("PanelScroller"));
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setWidget(Panel1); // keeps its size: the box's look, scrolled
        // A child added to a parent already on screen stays hidden until it is shown.
        scroller->show();
    }
    // The panel keeps 8 pixels about it, and the button its 7 below.
    scroller->setGeometry(8, 8, size.width() - 16, size.height() - 46);
    OKButton->move((size.width() - OKButton->width()) / 2, size.height() - 32);
    setFixedSize(size);
}

void TAboutBox::Retranslate()
{
    namespace site = pellix::site;
    setWindowTitle(tr("About"));
    lbl1->setText(tr("Version : 1.0"));
    lbl4->setText(tr("Developers :"));
    // The names, not words to translate: in Chinese with the Chinese ones, else
    // the English ones alone.
    const bool chinese = pellix::CurrentLanguage() == pellix::Language::Chinese;
    lbl3->setText(chinese ? site::kAuthorFull : site::kAuthorShort);
    lbl14->setText(chinese ? site::kDepartmentChinese : site::kDepartmentEnglish);
    // Outside Chinese lbl14 already holds the English department, so this second line would only
    // repeat it.
    lbl13->setHidden(!chinese);
    //: %1: the author's e-mail address.
    comments->setText(tr("E-mail : %1").arg(site::kEmail));
    //: %1: the author's QQ number.
    lbl8->setText(tr("QQ : %1").arg(site::kQqNumber));
    lbl7->setText(tr("Website (网站) : "));
    lbl10->setText(tr("Donation (捐助) :"));
    //: %1: the name of the WeChat subscription account, which readers search for as it is.
    lbl2->setText(tr("WeChat Subscription (微信订阅号): %1").arg(site::kSubscriptionName));
    img2->setToolTip(tr("扫描二维码关注微信公众号"));
    // Read by ear too: what the code is for, and the address it holds.
    img2->setAccessibleName(tr("二维码：扫描关注微信公众号"));
    lbl5->setText(tr("欢迎关注："));
    OKButton->setText(tr("OK"));
    // Kept after the texts above, so both calls work on the captions in the language now shown.
    pellix::AlignCaptionsTop(Panel1);
    pellix::LetCaptionsGrow(Panel1);
}

void TAboutBox::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Other changes arrive here too, such as the font set at the start of the constructor, when
    // the labels do not exist yet; only a language change may go on to Retranslate.
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

void TAboutBox::OKButtonClick()
{
    accept();
}

void TAboutBox::lbl6Click()
{
    pellix::OpenWebAddress(pellix::site::kHost, this);
}

// Opens the bare host: the exclamation marks in the label's text are not part of the address.
void TAboutBox::lbl9Click()
{
    pellix::OpenWebAddress(pellix::site::kHost, this);
}

void TAboutBox::lbl11Click()
{
    pellix::OpenWebAddress(pellix::site::DonationPage(), this);
}

void TAboutBox::lbl6MouseMove()
{
    pellix::SetLinkLook(lbl6, pellix::kLinkBlue, true);
}

void TAboutBox::lbl6MouseLeave()
{
    pellix::SetLinkLook(lbl6, pellix::kLinkBlack, false);
}

// Also answers for lbl5, so pointing at either the caption or the link lights up lbl9 alone.
void TAboutBox::lbl9MouseMove()
{
    pellix::SetLinkLook(lbl9, pellix::kLinkBlue, true);
}

void TAboutBox::lbl9MouseLeave()
{
    pellix::SetLinkLook(lbl9, pellix::kLinkPurple, false);
}

void TAboutBox::lbl11MouseMove()
{
    pellix::SetLinkLook(lbl11, pellix::kLinkBlue, true);
}

void TAboutBox::lbl11MouseLeave()
{
    pellix::SetLinkLook(lbl11, pellix::kLinkBlack, false);
}
