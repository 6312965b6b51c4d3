#pragma once

#include <QKeyCombination>
#include <QObject>

#include <initializer_list>
#include <utility>
#include <vector>

class QWidget;

namespace pellix {

// The captions of a window's controls, written in Chinese under the window's
// translation context: each is set now, and again as the window hears of a
// change of language.
// A group box gets its title, any other control its text. A tooltip may name
// keys: %1, %2 … stand for them, written as the desktop writes them.
class Captions : public QObject
{
public:
    using Caption = std::pair<QWidget*, const char*>;
    struct ToolTip
    {
        QWidget* control;
        const char* text;
        std::vector<QKeyCombination> keys;
    };
    Captions(QObject* owner, const char* context, std::initializer_list<Caption> captions,
             std::initializer_list<ToolTip> toolTips = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();

    const char* context;
    std::vector<Caption> captions;
    std::vector<ToolTip> toolTips;
};

} // namespace pellix
