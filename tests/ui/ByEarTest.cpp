// By ear, nothing lost: no stop the eye cannot see, every part of a panel
// reached by the keys, each thing said once and in the order it happened, and
// what the screen shows said too.

#include "AccessibilityChecks.h"
#include "UiTestSupport.h"

#include "panels/ReviewWindow.h"
#include "panels/StrategyWindow.h"

#include <QAccessible>
#include <QAction>
#include <QTabBar>

#include <gtest/gtest.h>

using pellix::testing::Activate;
using pellix::testing::Of;
using pellix::testing::Window;

namespace {

// Every node under node: none is missing or broken (a screen reader that walks
// the tree for the status bar stops at such a one), and every page tab list is
// one the eye sees in the window.
void ExpectWholeAndInSight(QAccessibleInterface* node, const QRect& window, const QString& path)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        const QString at = path + QLatin1Char('/') + QString::number(i);
        ASSERT_TRUE(child && child->isValid()) << at.toStdString();
        if (child->role() == QAccessible::PageTabList) {
            EXPECT_FALSE(child->state().invisible) << at.toStdString();
            EXPECT_TRUE(window.intersects(child->rect())) << at.toStdString();
        }
        ExpectWholeAndInSight(child, window,
                              at + QLatin1Char(':') + child->text(QAccessible::Name));
    }
}

// The widgets Tab stops on, once round the ring from the first button.
QList<QWidget*> TabRing(TForm1& f)
{
    QList<QWidget*> ring;
    f.btn1->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (!now || now == f.btn1)
            break;
        ring << now;
    }
    return ring;
}

} // namespace

// Once both panels were open, tabbed together, and one or both closed, what Qt
// leaves of their tab bar is neither a Tab stop nor in the accessible tree.
TEST(ByEar, NoTabBarLeftBehindWhenPanelsClose)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    ASSERT_TRUE(Activate(&f));
    f.mm1->reviewItem->trigger();
    f.mm1->strategyItem->trigger();
    QApplication::processEvents();
    const auto check = [&](const char* stage) {
        SCOPED_TRACE(stage);
        QApplication::processEvents();
        const QRect window(f.mapToGlobal(QPoint(0, 0)), f.size());
        ExpectWholeAndInSight(Of(&f), window, QStringLiteral("Form1"));
        for (QWidget* stop : TabRing(f)) {
            if (auto* bar = qobject_cast<QTabBar*>(stop)) {
                EXPECT_TRUE(
                    bar->isVisible()
                    && window.intersects(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())))
                    << "a tab bar out of sight stops Tab";
            }
        }
    };
    check("both open");
    f.Strategy()->close();
    check("the strategy closed");
    f.Review()->close();
    check("both closed");
    f.mm1->strategyItem->trigger();
    check("the strategy alone");
    f.mm1->reviewItem->trigger();
    check("both again");
    // Open together, the tab bar is there to be seen and used.
    const QList<QTabBar*> bars = f.findChildren<QTabBar*>(Qt::FindDirectChildrenOnly);
    EXPECT_TRUE(std::any_of(bars.begin(), bars.end(),
                            [](QTabBar* bar) { return bar->isVisible() && bar->count() == 2; }));
}

// Escape closes a panel and the keys go back where they were: from the
// strategy opened over the review, to the review; from the review, to the board.
TEST(ByEar, EscapeFromPanelsGoesBackWhereTheKeysWere)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    ASSERT_TRUE(Activate(&f));
    f.img1->setFocus(Qt::TabFocusReason);
    f.mm1->reviewItem->trigger();
    ASSERT_TRUE(f.Review()->isAncestorOf(QApplication::focusWidget()));
    QWidget* inReview = QApplication::focusWidget();
    f.mm1->strategyItem->trigger();
    ASSERT_TRUE(f.Strategy()->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(f.Strategy()->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), inReview);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(f.Review()->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), f.img1);

    // Closed the other way round, the keys skip the panel that went.
    f.mm1->reviewItem->trigger();
    f.mm1->strategyItem->trigger();
    f.Review()->close();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), f.img1);
}
