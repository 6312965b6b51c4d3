#pragma once

#include <QStatusBar>

class QLabel;

namespace pellix {

class GameSession;

// The status bar ("rzstsbr2"): the author's three panes, the score of this run
// and the clock, in the layout's places. While a hint holds, its line takes the
// author's panes' room and the score moves beside the clock.
class GameStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    // clientWidth: the window's width the clock's place is measured from.
    GameStatusBar(int clientWidth, QWidget* parent);

    void Follow(const GameSession* session);
    // A note in the hint's place while no hint is shown; empty: none.
    void SetNote(const QString& text);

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

    const GameSession* session = nullptr;
    int clientWidth;
    QString hintLine; // empty while no hint is shown
    QString note;
};

} // namespace pellix
