#include "a11y/SettingsSpeech.h"

#include "a11y/Announcer.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>

namespace pellix {

SettingsSpeech::SettingsSpeech(QComboBox* rows, QComboBox* depthList, QAbstractButton* standardMode,
                               Announcer* voice)
    : QObject(voice)
    , depth(depthList)
    , announcer(voice)
{
    connect(rows, &QComboBox::activated, this, [this, rows] {
        announcer->Say(rows->currentText());
        SayDepthIfItFollowed();
        Chosen(QString());
    });
    connect(standardMode, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            SayDepthIfItFollowed();
    });
    connect(depth, &QComboBox::activated, this, [this] {
        announcer->Say(depth->currentText());
        Chosen(QString());
    });
}

void SettingsSpeech::Watch(std::function<bool()> waits,
                           std::initializer_list<QAbstractButton*> buttons,
                           const std::vector<QAction*>& items)
{
    waitsForNextGame = std::move(waits);
    for (QAbstractButton* button : buttons) {
        connect(button, &QAbstractButton::toggled, this, [this](bool on) {
            if (on)
                Chosen(QString());
        });
    }
    for (QAction* item : items)
        connect(item, &QAction::triggered, this, [this, item] { Chosen(Spoken(item->text())); });
}

// A caption as it is read: its mnemonic's mark is not said ("&&" is one "&").
QString SettingsSpeech::Spoken(const QString& caption)
{
    QString spoken;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        spoken += caption[i];
    }
    return spoken;
}

void SettingsSpeech::Chosen(const QString& what)
{
    if (!announcer || !waitsForNextGame || !waitsForNextGame())
        return;
    if (what.isEmpty())
        announcer->Say(tr("下一局生效"));
    else
        //: A setting chosen from the menu (%1, the item's caption) waits for the
        //: next game.
        announcer->Say(tr("%1，下一局生效").arg(what));
}

void SettingsSpeech::DepthFollowed()
{
    depthFollowed = true;
}

void SettingsSpeech::SayDepthIfItFollowed()
{
    if (!depthFollowed)
        return;
    depthFollowed = false;
    //: Said after a new row count or mode when the depth followed it; %1 is the new depth.
    announcer->Say(tr("深度随之改为 %1").arg(depth->currentText()));
}

} // namespace pellix
