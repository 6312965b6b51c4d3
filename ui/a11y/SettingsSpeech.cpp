#include "a11y/SettingsSpeech.h"

#include "a11y/Announcer.h"

#include <QAbstractButton>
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
    });
    connect(standardMode, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            SayDepthIfItFollowed();
    });
    connect(depth, &QComboBox::activated, this, [this] { announcer->Say(depth->currentText()); });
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
