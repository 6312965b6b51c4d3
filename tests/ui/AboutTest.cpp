// The about and donation boxes: their link looks under the mouse, the pages
// their links open (or show when no browser can), their life as modal boxes,
// their captions lined up, and QR codes that scan.

#include "About.h"
#include "DonationForm.h"
#include "UiTestSupport.h"
#include "WebOpeners.h"
#include "panels/StrategyWindow.h"
#include "widgets/LinkLabel.h"
#include "widgets/Pictures.h"
#include "widgets/SiteSettings.h"

#include <QAbstractButton>
#include <QAction>
#include <QMouseEvent>

#include <functional>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <zbar.h>

using pellix::LinkLabel;
using pellix::testing::FakeOpener;
using pellix::testing::Window;

namespace {

void MoveOver(QWidget* label)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), label->mapToGlobal(QPointF(3, 3)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &move);
}

void Leave(QWidget* label)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
}

void Click(QWidget* label)
{
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
}

struct Look
{
    QColor color;
    bool underline;
};

Look LookOf(const QLabel* label)
{
    EXPECT_TRUE(label->font().bold());
    return {label->palette().color(QPalette::WindowText), label->font().underline()};
}

void ExpectLook(const QLabel* label, const QColor& color, bool underline)
{
    const Look look = LookOf(label);
    EXPECT_EQ(look.color, color) << label->objectName().toStdString();
    EXPECT_EQ(look.underline, underline) << label->objectName().toStdString();
}

// Decodes the one QR code in a picture.
QString Scan(const QImage& picture)
{
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    std::vector<unsigned char> pixels;
    for (int y = 0; y < gray.height(); ++y)
        pixels.insert(pixels.end(), gray.constScanLine(y), gray.constScanLine(y) + gray.width());

    zbar::ImageScanner scanner;
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::Image image(static_cast<unsigned>(gray.width()), static_cast<unsigned>(gray.height()),
                      "Y800", pixels.data(), pixels.size());
    if (scanner.scan(image) != 1)
        return QStringLiteral("<%1 codes>").arg(scanner.scan(image));
    return QString::fromStdString(image.symbol_begin()->get_data());
}

} // namespace

TEST(AboutBox, LinksLightUpUnderTheMouse)
{
    Window w;
    TAboutBox box(w.form1.get());
    const QColor black(0, 0, 0), blue(0, 0, 255), purple(128, 0, 128);
    const std::pair<LinkLabel*, QColor> links[]
        = {{box.lbl6, black}, {box.lbl9, purple}, {box.lbl11, black}};
    for (const auto& [link, rest] : links) {
        ExpectLook(link, rest, false);
        MoveOver(link);
        ExpectLook(link, blue, true);
        MoveOver(link); // stays lit while the mouse moves on it
        ExpectLook(link, blue, true);
        Leave(link);
        ExpectLook(link, rest, false);
    }

    // "欢迎关注：" lights the link beside it and never changes itself.
    MoveOver(box.lbl5);
    ExpectLook(box.lbl9, blue, true);
    EXPECT_EQ(LookOf(box.lbl5).color, purple);
    EXPECT_FALSE(LookOf(box.lbl5).underline);
    Leave(box.lbl5);
    ExpectLook(box.lbl9, purple, false);
}

TEST(AboutBox, LinksOpenTheSitesPages)
{
    Window w;
    FakeOpener opener;
    pellix::testing::MessageBoxCatcher boxes;
    TAboutBox about(w.form1.get());
    about.show();
    for (QWidget* link : {static_cast<QWidget*>(about.lbl6), static_cast<QWidget*>(about.lbl9),
                          static_cast<QWidget*>(about.lbl11), static_cast<QWidget*>(about.lbl5)})
        Click(link);
    TDonationBox donation(w.form1.get());
    donation.show();
    Click(donation.lbl11);

    const QUrl home(QStringLiteral("http://www.velmor.com"));
    const QUrl donate(QStringLiteral("http://www.velmor.com/?page_id=4813"));
    // The openers run side by side and may finish in any order; an address
    // chosen again while its opener runs starts none.
    QList<QUrl> opened = opener.Opened(2);
    std::sort(opened.begin(), opened.end());
    EXPECT_EQ(opened, (QList<QUrl>{home, donate}));
}

TEST(AboutBox, IsModalMadeForEachOpeningAndClosedByEnter)
{
    Window w;
    for (int opening = 0; opening < 2; ++opening) {
        QString seen;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = box->objectName();
            EXPECT_EQ(box->windowTitle(), QStringLiteral("About"));
            EXPECT_EQ(box->size(), QSize(851, 607));
            ExpectLook(box->lbl9, QColor(128, 0, 128), false);
            MoveOver(box->lbl9); // lit in this opening only
            QTest::keyClick(box, Qt::Key_Return);
        });
        w.form1->mniAbout2->trigger();
        EXPECT_EQ(seen, QStringLiteral("AboutBox"));
        QApplication::processEvents();
        EXPECT_TRUE(w.form1->findChildren<TAboutBox*>().isEmpty());
    }
}

TEST(DonationBox, IsModalAndClosedByItsButton)
{
    Window w;
    QString seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<TDonationBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = box->windowTitle();
        EXPECT_EQ(box->size(), QSize(662, 463));
        ExpectLook(box->lbl11, QColor(0, 0, 0), false);
        for (const char* name :
             {"img1", "img2", "img3", "img4", "pnl1", "pnl2", "lbl10", "lbl11", "btn1"})
            EXPECT_NE(box->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
        box->btn1->click();
    });
    w.form1->mniDonationvelmorcom1->trigger();
    EXPECT_EQ(seen, QStringLiteral("Donation (捐助)"));
    EXPECT_TRUE(w.form1->findChildren<TDonationBox*>().isEmpty());
}

TEST(QrCodes, ScanBackToTheirAddresses)
{
    EXPECT_EQ(Scan(pellix::MakeQrPicture(QStringLiteral("http://www.velmor.com/?page_id=4813"),
                                         QSize(300, 300))),
              QStringLiteral("http://www.velmor.com/?page_id=4813"));

    Window w;
    TAboutBox about(w.form1.get());
    EXPECT_EQ(Scan(about.img2->pixmap().toImage()), pellix::site::SubscriptionAddress());
    TDonationBox donation(w.form1.get());
    EXPECT_EQ(Scan(donation.img1->pixmap().toImage()), pellix::site::DonationPage());
    EXPECT_EQ(Scan(donation.img3->pixmap().toImage()), pellix::site::DonationPage());
}

namespace {

// Where a label's text (its dark pixels) stands, in its parent's coordinates.
QRect InkOf(QLabel* label)
{
    const QImage picture = label->grab().toImage();
    QRect box;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) < 110)
                box |= QRect(x, y, 1, 1);
        }
    }
    EXPECT_TRUE(box.isValid()) << label->objectName().toStdString();
    return box.translated(label->pos());
}

void ExpectCaptionsTopAligned(const QWidget& root)
{
    const QList<QLabel*> labels = root.findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        if (label->pixmap().isNull()) {
            EXPECT_TRUE(label->alignment() & Qt::AlignTop) << label->objectName().toStdString();
        }
    }
}

} // namespace

TEST(AboutBox, CaptionsStandAtTheTopOfTheirPlacesInLineWithTheirPartners)
{
    Window w;
    TAboutBox about(w.form1.get());
    about.show();
    QApplication::processEvents();
    ExpectCaptionsTopAligned(*about.Panel1);
    auto inkTop = [&](const char* name) {
        auto* label = about.Panel1->findChild<QLabel*>(QLatin1String(name));
        return InkOf(label).top() - label->y();
    };
    // "Donation (捐助) :" beside its address; "E-mail" (two lines high) like "QQ" below it.
    EXPECT_EQ(inkTop("lbl10"), inkTop("lbl11"));
    EXPECT_EQ(inkTop("Comments"), inkTop("lbl8"));

    // In the donation box "Donation (捐助) :" stands above the address, clear of it.
    TDonationBox donation(w.form1.get());
    donation.show();
    QApplication::processEvents();
    ExpectCaptionsTopAligned(donation);
    EXPECT_LT(InkOf(donation.findChild<QLabel*>(QStringLiteral("lbl10"))).bottom(),
              InkOf(donation.lbl11).top());
}

namespace {

// opener: where the desktop's opener runs (and says no), each link must have
// reached it before the box says so.
void ExpectAddressesShownToCopy(const FakeOpener* opener)
{
    Window w;
    TAboutBox about(w.form1.get());
    about.show();
    TDonationBox donation(w.form1.get());
    donation.show();
    QApplication::processEvents();

    const QString home = QStringLiteral("http://www.velmor.com");
    const QString donate = QStringLiteral("http://www.velmor.com/?page_id=4813");
    const std::pair<std::function<void()>, QString> links[] = {
        {[&] { w.form1->mniwwwvelmorcom1->trigger(); }, home},
        {[&] { w.form1->mniHowtouse1->trigger(); },
         QStringLiteral("http://www.velmor.com/?p=9801")},
        {[&] { Click(about.lbl6); }, home},
        {[&] { Click(about.lbl9); }, home},
        {[&] { Click(about.lbl11); }, donate},
        {[&] { Click(donation.lbl11); }, donate},
    };
    int opened = 0;
    for (const auto& [open, address] : links) {
        SCOPED_TRACE(address.toStdString());
        pellix::testing::MessageBoxCatcher boxes;
        open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, 5000));
        if (opener) {
            EXPECT_EQ(opener->Calls(++opened).size(), opened);
        }
        EXPECT_EQ(boxes.texts,
                  QStringList{QStringLiteral("无法打开浏览器，请手动访问：") + address});
        EXPECT_EQ(boxes.formats, QList<Qt::TextFormat>{Qt::PlainText});
        ASSERT_EQ(boxes.interactions.size(), 1);
        EXPECT_TRUE(boxes.interactions.front() & Qt::TextSelectableByMouse);
        EXPECT_TRUE(boxes.interactions.front() & Qt::TextSelectableByKeyboard);
    }
}

} // namespace

// Where no browser takes the page, the address is shown to copy, whether the
// desktop's opener says so, cannot be started, or there is none and Qt's own
// way fails.
TEST(WebLinks, AnAddressNoBrowserCanOpenIsShownToCopy)
{
    for (const char* desktop : {"opener fails", "opener cannot start", "no opener"}) {
        SCOPED_TRACE(desktop);
        const std::string name = desktop;
        std::optional<FakeOpener> opener;
        std::optional<pellix::testing::NoOpener> none;
        if (name == "no opener")
            none.emplace(false);
        else
            opener.emplace(3, name == "opener fails");
        ExpectAddressesShownToCopy(name == "opener fails" ? &*opener : nullptr);
    }
}

// Offline, "How to play?" offers the rules that come with the game besides
// the address: a button of its box opens 玩法与策略.
TEST(WebLinks, AFailedHowToPlayOffersTheBuiltInRules)
{
    for (const bool desktopOpener : {true, false}) {
        SCOPED_TRACE(desktopOpener ? "the opener fails" : "no opener, and Qt's way fails");
        Window w;
        std::optional<FakeOpener> opener;
        std::optional<pellix::testing::NoOpener> none;
        if (desktopOpener)
            opener.emplace(3);
        else
            none.emplace(false);
        QStringList texts;
        QStringList buttons;
        QTimer helper;
        QObject::connect(&helper, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts << box->text();
            QAbstractButton* rules = nullptr;
            for (QAbstractButton* button : box->buttons()) {
                buttons << button->text();
                if (button->text() == QStringLiteral("玩法与策略"))
                    rules = button;
            }
            if (rules)
                rules->click();
            else
                box->done(QMessageBox::Ok);
        });
        helper.start(5);
        w.form1->mniHowtouse1->trigger();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return w.form1->Strategy() && w.form1->Strategy()->isVisible(); }, 5000));
        EXPECT_TRUE(w.form1->mm1->Item("strategyItem")->isChecked());
        EXPECT_EQ(texts,
                  QStringList{QStringLiteral("无法打开浏览器，请手动访问：")
                              + QStringLiteral("http://www.velmor.com/?p=9801")});
        EXPECT_TRUE(buttons.contains(QStringLiteral("玩法与策略")));
    }
}

// An opener that does not return is not joined by another for the same
// address, however often it is chosen; another address has its own, and once
// it has ended the address opens again.
TEST(WebLinks, AnAddressWhoseOpenerStillRunsIsNotOpenedAgain)
{
    Window w;
    pellix::testing::MessageBoxCatcher boxes; // a box here would be a failure, not a hang
    FakeOpener opener(0, true, 1);
    for (int i = 0; i < 5; ++i)
        w.form1->mniHowtouse1->trigger();
    w.form1->mniwwwvelmorcom1->trigger();
    QList<QUrl> opened = opener.Opened(2);
    std::sort(opened.begin(), opened.end());
    const QUrl home(QStringLiteral("http://www.velmor.com"));
    const QUrl howTo(QStringLiteral("http://www.velmor.com/?p=9801"));
    EXPECT_EQ(opened, (QList<QUrl>{home, howTo}));
    QTest::qWait(300);
    EXPECT_EQ(opener.Calls().size(), 2);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            w.form1->mniHowtouse1->trigger();
            return opener.Calls().size() == 3;
        },
        5000));
    EXPECT_TRUE(boxes.texts.isEmpty());
}

TEST(WebLinks, AddressesGoToTheOpenerAsItsOneArgumentOrToQtWithoutOne)
{
    Window w;
    pellix::testing::MessageBoxCatcher boxes; // a box here would be a failure, not a hang
    const QUrl home(QStringLiteral("http://www.velmor.com"));
    const QUrl howTo(QStringLiteral("http://www.velmor.com/?p=9801"));
    {
        FakeOpener opener;
        w.form1->mniwwwvelmorcom1->trigger();
        EXPECT_EQ(opener.Calls(1), QStringList{QStringLiteral("1 http://www.velmor.com")});
        w.form1->mniHowtouse1->trigger();
        EXPECT_EQ(opener.Opened(2), (QList<QUrl>{home, howTo}));
    }
    pellix::testing::NoOpener none;
    w.form1->mniwwwvelmorcom1->trigger();
    w.form1->mniHowtouse1->trigger();
    EXPECT_EQ(none.opened, (QList<QUrl>{home, howTo}));
    EXPECT_TRUE(boxes.texts.isEmpty());
}

// A fallback font with Chinese glyphs is taller than the layout's: one-line
// captions grow to their text, so descenders and Chinese characters are not cut
// off ("Website (网站) :", the donation address's "p" and "g").
TEST(Captions, OneLineCaptionsAreTallAndWideEnoughForTheirText)
{
    Window w;
    TAboutBox about(w.form1.get());
    TDonationBox donation(w.form1.get());
    for (const QWidget* root : {static_cast<QWidget*>(about.Panel1),
                                static_cast<QWidget*>(&donation), w.form1->centralWidget()}) {
        const QList<QLabel*> labels = root->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            if (label->wordWrap() || !label->pixmap().isNull() || label->text().isEmpty())
                continue;
            SCOPED_TRACE(label->objectName().toStdString());
            EXPECT_GE(label->height(), label->sizeHint().height());
            EXPECT_GE(label->width(), label->sizeHint().width());
        }
    }
}

// By the keys and by ear: the boxes' links are Tab stops named by their
// text that Return follows, and each code says what it is for and holds.
TEST(AboutBox, LinksAndCodesCanBeReachedAndHeard)
{
    Window w;
    FakeOpener opener; // following a link opens nothing real
    TAboutBox about(w.form1.get());
    about.show();
    for (pellix::LinkLabel* link : {about.lbl6, about.lbl9, about.lbl11}) {
        EXPECT_TRUE(link->focusPolicy() & Qt::TabFocus) << link->objectName().toStdString();
        EXPECT_EQ(link->accessibleName(), link->text());
    }
    QSignalSpy followed(about.lbl6, &pellix::LinkLabel::clicked);
    about.lbl6->setFocus();
    QTest::keyClick(about.lbl6, Qt::Key_Return);
    EXPECT_EQ(followed.size(), 1);
    EXPECT_FALSE(about.img2->accessibleName().isEmpty());
    EXPECT_EQ(about.img2->accessibleDescription(), pellix::site::SubscriptionAddress());

    TDonationBox donation(w.form1.get());
    for (QLabel* code : {donation.img1, donation.img3}) {
        EXPECT_TRUE(code->focusPolicy() & Qt::TabFocus);
        EXPECT_FALSE(code->accessibleName().isEmpty());
        EXPECT_EQ(code->accessibleDescription(), pellix::site::DonationPage());
    }
    EXPECT_TRUE(donation.lbl11->focusPolicy() & Qt::TabFocus);
}
