#pragma once

#include <QStatusBar>

class QLabel;
class QTimer;

namespace pellix {

class BoardView;
class GameSession;

// The status bar ("rzstsbr2"): the author's three panes, the score of this run
// and the clock, in the layout's places. While a line is shown (what the
// board's preview is worth, what was just said on request, the hint, or a
// note), it takes the author's panes' room and the score moves beside the
// clock. The score pane is as wide as its text, the author's panes giving
// way where it needs their room.
class GameStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    // clientWidth: the window's width the clock's place is measured from.
    GameStatusBar(int clientWidth, QWidget* parent);

    // board: what its preview is worth shows here (with 显示胜负), not on its line.
    void Follow(const GameSession* session, const BoardView* board = nullptr);
    // The note, in the hint's place while no hint is shown, that a changed
    // setting waits for the next game.
    void SetSettingsWaiting(bool waiting);
    // What was said on request (说出局面, 再说一遍), shown until the game
    // moves on or a while has passed.
    void ShowSaid(const QString& text);

    QLabel* rzfldsts3 = nullptr;
    QLabel* rzfldsts1 = nullptr;
    QLabel* rzfldsts4 = nullptr;
    QLabel* jvclck1 = nullptr;
    QLabel* scorePane = nullptr;
    QLabel* hintPane = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PlacePanes();
    void ShowScore();
    void ShowHint();
    void ShowMoveValue(const QString& value);
    void ForgetSaid();

    const GameSession* session = nullptr;
    int clientWidth;
    QString hintLine; // empty while no hint is shown
    bool settingsWaiting = false;
    QString moveValue;
    QString said;
    QTimer* saidTimer = nullptr;
};

} // namespace pellix
