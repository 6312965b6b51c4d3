#include "views/GameStatusBar.h"

#include "session/GameSession.h"
#include "session/GameTexts.h"
#include "views/BoardView.h"
#include "views/ClockLabel.h"
#include "widgets/Placement.h"
#include "widgets/SiteSettings.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace pellix {

namespace {

constexpr int kHeight = 26;
constexpr int kScoreWidth = 130; // the least: as wide as its text, where that is wider
constexpr int kScoreMargin = 12;
constexpr int kSaidMs = 15000;
constexpr int kGrooveWidth = 3;

// A 3 px groove around a pane, as a style sheet's "groove" border draws it:
// an outer band sunk (dark above and left, light below and right) and an
// inner band raised (the other way round), two pixels and one above and
// left, one and two below and right, mitred where they meet. Painted here,
// before the label's text, rather than by a sheet, which would put the pane
// through the slower sheet style.
class GroovePainter : public QObject
{
public:
    GroovePainter(QLabel* pane, const QColor& color)
        : QObject(pane)
        , dark(color)
        , light(color.lighter())
    {
        pane->setContentsMargins(kGrooveWidth, kGrooveWidth, kGrooveWidth, kGrooveWidth);
        pane->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            Paint(static_cast<QWidget*>(watched));
        return false; // the label paints its text over it
    }

private:
    void Paint(QWidget* pane) const
    {
        const qreal w = pane->width();
        const qreal h = pane->height();
        QPainter painter(pane);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The two-pixel bands are mitred at their ends; the one-pixel bands
        // are plain rectangles.
        const auto band = [&painter](const QColor& color, std::initializer_list<QPointF> corners) {
            painter.setBrush(color);
            painter.drawConvexPolygon(QPolygonF(corners));
        };
        const auto line = [&painter](const QColor& color, const QRectF& rect) {
            painter.setBrush(color);
            painter.drawRect(rect);
        };
        // Bottom, right, left, top; outer band, then inner.
        line(light, QRectF(0, h - 1, w, 1));
        band(dark, {{2, h - 3}, {1, h - 1}, {w - 1, h - 1}, {w - 2, h - 3}});
        line(light, QRectF(w - 1, 0, 1, h));
        band(dark, {{w - 3, 2}, {w - 3, h - 2}, {w - 1, h - 1}, {w - 1, 1}});
        band(dark, {{0, 0}, {0, h}, {2, h - 1}, {2, 1}});
        line(light, QRectF(2, 1, 1, h - 2));
        band(dark, {{0, 0}, {1, 2}, {w - 1, 2}, {w, 0}});
        line(light, QRectF(1, 2, w - 2, 1));
    }

    QColor dark;
    QColor light;
};

} // namespace

GameStatusBar::GameStatusBar(int width, QWidget* parent)
    : QStatusBar(parent)
    , clientWidth(width)
{
    setObjectName(QStringLiteral("rzstsbr2"));
    setFixedHeight(kHeight);
    setSizeGripEnabled(false);

    // The panes keep the layout's places, which a status bar's own layout would shift.
    auto pane = [this](const char* name, const QString& text) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        label->setFont(LayoutFont(QStringLiteral("Tahoma"), 11, true));
        return label;
    };
    rzfldsts3 = pane("rzfldsts3", site::kAuthorShort);
    rzfldsts1 = pane("rzfldsts1", QStringLiteral("  Welcome to my Website :"));
    rzfldsts4 = pane("rzfldsts4", site::kHost);
    rzfldsts4->setAlignment(Qt::AlignCenter);
    new GroovePainter(rzfldsts4, QColor(0xb8, 0xc0, 0xcc));
    scorePane = pane("scorePane", QString());
    scorePane->setAlignment(Qt::AlignCenter);
    hintPane = pane("hintPane", QString());
    hintPane->hide();

    jvclck1 = new ClockLabel(this);
    jvclck1->setObjectName(QStringLiteral("jvclck1"));
    jvclck1->setFont(LayoutFont(QStringLiteral("Tahoma"), 13, true));
    saidTimer = new QTimer(this);
    saidTimer->setSingleShot(true);
    saidTimer->setInterval(kSaidMs);
    connect(saidTimer, &QTimer::timeout, this, &GameStatusBar::ForgetSaid);
    PlacePanes();
}

void GameStatusBar::Follow(const GameSession* followed, const BoardView* board)
{
    session = followed;
    connect(session, &GameSession::gameShown, this, &GameStatusBar::ShowScore);
    // What was said on request stays until the game moves on.
    connect(session, &GameSession::hintChanged, this, &GameStatusBar::ForgetSaid);
    connect(session, &GameSession::stepShown, this, &GameStatusBar::ForgetSaid);
    if (board)
        connect(board, &BoardView::moveValueChanged, this, &GameStatusBar::ShowMoveValue);
    ShowScore();
}

void GameStatusBar::ShowMoveValue(const QString& value)
{
    moveValue = value;
    ShowHint();
}

void GameStatusBar::ShowSaid(const QString& text)
{
    said = text;
    saidTimer->start();
    ShowHint();
}

void GameStatusBar::ForgetSaid()
{
    said.clear();
    saidTimer->stop();
    ShowHint();
}

void GameStatusBar::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    PlacePanes();
}

// A pale gradient from top to bottom. The panes are placed by hand, not added
// as the bar's items, so there are no item frames to draw.
void GameStatusBar::paintEvent(QPaintEvent*)
{
    QLinearGradient shade(0, 0, 0, 1);
    shade.setCoordinateMode(QGradient::ObjectMode);
    shade.setColorAt(0, QColor(0xfd, 0xfd, 0xfd));
    shade.setColorAt(1, QColor(0xd6, 0xdb, 0xe4));
    QPainter painter(this);
    painter.fillRect(rect(), shade);
}

void GameStatusBar::PlacePanes()
{
    rzfldsts3->setGeometry(0, 0, 89, kHeight);
    rzfldsts1->setGeometry(89, 0, 165, kHeight);
    rzfldsts4->setGeometry(254, 0, 114, kHeight);
    // Anchored to the right edge: 743 of 888.
    jvclck1->setGeometry(width() - (clientWidth - 743), 0, 113, 25);
    // The score in full: a longer one (in English, with 未完) takes room
    // from the author's panes, which give way rather than cut it.
    const int scoreWidth = std::min(
        std::max(kScoreWidth,
                 scorePane->fontMetrics().horizontalAdvance(scorePane->text()) + kScoreMargin),
        std::max(0, jvclck1->x()));
    if (hintLine.isEmpty()) {
        const int x = std::max(0, std::min(368, jvclck1->x() - scoreWidth));
        // Narrower, not under the clock, in a window squeezed onto a small screen.
        scorePane->setGeometry(x, 0, std::min(scoreWidth, jvclck1->x() - x), kHeight);
        for (QLabel* pane : {rzfldsts3, rzfldsts1, rzfldsts4})
            pane->setVisible(pane->geometry().right() < x);
        return;
    }
    // The line has the room up to the score, which moves beside the clock.
    scorePane->setGeometry(std::max(0, jvclck1->x() - scoreWidth - 4), 0, scoreWidth, kHeight);
    const int room = std::max(0, scorePane->x() - 8);
    hintPane->setGeometry(4, 0, room, kHeight);
    hintPane->setText(hintPane->fontMetrics().elidedText(hintLine, Qt::ElideRight, room));
}

void GameStatusBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && session) {
        said.clear(); // said in the other language
        ShowScore();
        ShowHint();
    }
    QStatusBar::changeEvent(event);
}

void GameStatusBar::ShowScore()
{
    scorePane->setText(ScoreText(session->Score(), session->Game().twoPlayers));
    PlacePanes();
}

void GameStatusBar::SetSettingsWaiting(bool waiting)
{
    if (waiting == settingsWaiting)
        return;
    settingsWaiting = waiting;
    ShowHint();
}

void GameStatusBar::ShowHint()
{
    const auto& hint = session ? session->CurrentHint() : std::nullopt;
    // What the preview is worth while it shows, what was said on request, the
    // hint's line, or a note where there is no hint; looking back at a step,
    // why play cannot go on from it, as the greyed menu item cannot say.
    //: The status bar's note while a setting changed during a game waits for the next game.
    const QString note
        = settingsWaiting ? tr("设置已改，下一局生效：按「游戏初始化」开始") : QString();
    hintLine = !moveValue.isEmpty() ? moveValue : !said.isEmpty() ? said : hint ? hint->text : note;
    if (hintLine.isEmpty() && session && session->LookingBack()) {
        if (const QString why = session->WhyNoContinue(); !why.isEmpty())
            //: The status bar while looking back. %1: why play cannot go on from the step.
            hintLine = tr("从此步继续：%1").arg(why);
    }
    hintPane->setToolTip(hintLine);
    // A hint that is gone leaves no name behind for a screen reader.
    hintPane->setAccessibleName(hintLine);
    const bool shown = !hintLine.isEmpty();
    if (shown) {
        for (QLabel* pane : {rzfldsts3, rzfldsts1, rzfldsts4})
            pane->hide();
    }
    hintPane->setVisible(shown);
    if (!shown)
        hintPane->clear();
    PlacePanes();
}

} // namespace pellix
