#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QAbstractButton;
class QAction;
class QComboBox;

namespace pellix {

class Announcer;

// Says a list's new value as the player chooses it: a list offers a screen
// reader no selection to read it from. When the depth follows the row count
// (or the mode), that is said after the row count ("深度随之改为 9").
class SettingsSpeech : public QObject
{
    Q_OBJECT

public:
    // Made after the window's own handlers are connected: the depth follows
    // before the choice that moved it is said.
    SettingsSpeech(QComboBox* rows, QComboBox* depth, QAbstractButton* standardMode,
                   Announcer* announcer);

    // A change that waits for the next game is said so ("下一局生效"): waits
    // tells whether the settings shown now differ from the game's. The radio
    // buttons say themselves, the menu items their text.
    void Watch(std::function<bool()> waits, std::initializer_list<QAbstractButton*> buttons,
               const std::vector<QAction*>& items);

    // The depth has just followed the row count or the mode; it is said
    // after the choice that moved it.
    void DepthFollowed();

private:
    void Chosen(const QString& what);
    static QString Spoken(const QString& caption);

    void SayDepthIfItFollowed();

    QComboBox* depth;
    QPointer<Announcer> announcer;
    bool depthFollowed = false;
    std::function<bool()> waitsForNextGame;
};

} // namespace pellix
