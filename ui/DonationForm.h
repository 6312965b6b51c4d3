#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace pellix {
class LinkLabel;
}

// The donation box: two payment codes and the donation page. Created for each showing.
class TDonationBox : public QDialog
{
    Q_OBJECT

public:
    explicit TDonationBox(QWidget* owner);

    void btn1Click();
    void lbl11Click();
    void lbl11MouseMove();
    void lbl11MouseLeave();

    QLabel* img1 = nullptr;
    QLabel* img2 = nullptr;
    QLabel* img3 = nullptr;
    QLabel* img4 = nullptr;
    QFrame* pnl1 = nullptr;
    QFrame* pnl2 = nullptr;
    pellix::LinkLabel* lbl11 = nullptr;
    QPushButton* btn1 = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    QLabel* lbl10 = nullptr;
};
