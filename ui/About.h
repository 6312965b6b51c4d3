#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace pellix {
class LinkLabel;
}

// The about box: the game, its author and the site, with links that light up
// under the mouse. Created for each showing.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* owner);

    void OKButtonClick();
    void lbl6Click();
    void lbl9Click();
    void lbl11Click();
    void lbl6MouseMove();
    void lbl6MouseLeave();
    void lbl9MouseMove();
    void lbl9MouseLeave();
    void lbl11MouseMove();
    void lbl11MouseLeave();

    QFrame* Panel1 = nullptr;
    QLabel* img1 = nullptr;
    QLabel* img2 = nullptr;
    QLabel* img3 = nullptr;
    pellix::LinkLabel* lbl5 = nullptr;
    pellix::LinkLabel* lbl6 = nullptr;
    pellix::LinkLabel* lbl9 = nullptr;
    pellix::LinkLabel* lbl11 = nullptr;
    QPushButton* OKButton = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Retranslate();
    // On a screen smaller than the box, the box takes the screen's room: its
    // panel scrolls and the OK button stays in reach below it.
    void FitScreen();

    QLabel* lbl1 = nullptr;
    QLabel* lbl2 = nullptr;
    QLabel* lbl3 = nullptr;
    QLabel* lbl4 = nullptr;
    QLabel* lbl7 = nullptr;
    QLabel* lbl8 = nullptr;
    QLabel* lbl10 = nullptr;
    QLabel* lbl13 = nullptr;
    QLabel* lbl14 = nullptr;
    QLabel* comments = nullptr;
};
