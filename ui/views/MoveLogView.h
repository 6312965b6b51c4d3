#pragma once

#include <QPlainTextEdit>

namespace pellix {

class GameSession;

// The move log: read-only lines of the game, one per step seen, and at the end
// "游戏结束!!" and who won. A log that showed its newest line still shows it
// after the window is resized.
class MoveLogView : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MoveLogView(QWidget* parent = nullptr);

    void Follow(const GameSession* session);
    // The height that shows lines whole lines, its frame and scroll bar included.
    int HeightForLines(int lines) const;

    // Brings the newest line into view, read from its start.
    void ShowNewestLine();

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowGame();
    int MeasureLines(int lines) const;

    const GameSession* session = nullptr;
    mutable int measuredLines = 0;
    mutable QString measuredFont;
    mutable int measuredHeight = 0;
    // True while the newest line is in view; a resize keeps it there.
    bool followNewest = true;
};

} // namespace pellix
