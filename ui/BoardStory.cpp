// The main window's wiring of the board's story: every new step seen happen,
// the line under the caption, the result panel at the end and the prompt
// before the first game. The board shows; the game has already moved on.

#include "Unit1.h"

#include "BoardAnimation.h"
#include "ResultPanel.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>

void TForm1::BuildStory()
{
    animation = new pellix::BoardAnimation(this);
    connect(animation, &pellix::BoardAnimation::frameDue, this, &TForm1::DrawBoard);
    connect(animationItem, &QAction::toggled, animation, &pellix::BoardAnimation::SetEnabled);

    // The result panel is made at the end of the first game, not at start-up.
}

void TForm1::BuildResultPanel()
{
    resultPanel = new pellix::ResultPanel(img1);
    connect(resultPanel->playAgainButton, &QPushButton::clicked, btn1, &QPushButton::click);
    connect(resultPanel->reviewButton, &QPushButton::clicked, this, [this] {
        reviewItem->setChecked(true);
        ReviewClick(true);
    });
    connect(resultPanel->takeBackButton, &QPushButton::clicked, this, &TForm1::TakeBackClick);
    // The panel's buttons come after the grid in the tab order, where the board
    // is, which takes no focus while the panel shows. (The board itself cannot
    // be linked now: it may have no focus to link.)
    setTabOrder(advstrngrd1, resultPanel->playAgainButton);
    setTabOrder(resultPanel->playAgainButton, resultPanel->reviewButton);
    setTabOrder(resultPanel->reviewButton, resultPanel->takeBackButton);
}

void TForm1::ShowNewSteps(int from, bool beatFirst)
{
    animation->Play(from, static_cast<int>(game.history.size()) - 1, beatFirst);
}

void TForm1::ShowResult(bool lastStepShown)
{
    if (!lastStepShown || !game.IsGameOver()) {
        if (resultPanel)
            resultPanel->hide();
        return;
    }
    if (!resultPanel)
        BuildResultPanel();
    resultPanel->ShowResult(!game.PlayerLost(), WinnerLine(), pellix::ToQColor(cardColor));
    // A game the computer won without a move of the player's has nothing to take back.
    resultPanel->takeBackButton->setEnabled(game.TakeBackStep() >= 0);
    // Once per ended game: the panel takes the focus, so the result is read out.
    if (!resultAnnounced) {
        resultAnnounced = true;
        resultPanel->playAgainButton->setFocus(Qt::OtherFocusReason);
    }
}
