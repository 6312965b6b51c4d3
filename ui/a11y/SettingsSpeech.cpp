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
                           std::initializer_list<QAction*> items)
{
    waitsForNextGame = std::move(waits);
    for (QAbstractButton* button : buttons) {
        connect(button, &QAbstractButton::toggled, this, [this](bool on) {
            if (on)
                Chosen(QString());
        });
    }
    for (QAction* item : items)
        connect(item, &QAction::triggered, this, [this, item] { Chosen(item->text()); });
}

void SettingsSpeech::Chosen(const QString& what)
{
    if (!announcer || !waitsForNextGame || !waitsForNextGame())
        return;
    announcer->Say(what.isEmpty() ? QStringLiteral("下一局生效")
                                  : what + QStringLiteral("，下一局生效"));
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
    announcer->Say(QStringLiteral("深度随之改为 %1").arg(depth->currentText()));
}

} // namespace pellix
