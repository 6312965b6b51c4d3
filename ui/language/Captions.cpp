#include "language/Captions.h"

#include "widgets/Placement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>

#include <algorithm>

namespace pellix {

namespace {

// A control right of its caption keeps a gap from it however long the caption
// grew, giving up width at its left; its right edge stays where it was laid out.
void KeepBuddyClear(const QLabel* label)
{
    constexpr int kGap = 5;
    static const char* const kLaidOutPlace = "pellixLaidOutPlace";
    QWidget* buddy = label->buddy();
    if (!buddy || buddy->parentWidget() != label->parentWidget())
        return;
    QVariant laidOut = buddy->property(kLaidOutPlace);
    if (!laidOut.isValid()) {
        laidOut = buddy->geometry();
        buddy->setProperty(kLaidOutPlace, laidOut);
    }
    QRect place = laidOut.toRect();
    if (place.left() <= label->x())
        return; // not beside it on the right
    place.setLeft(std::max(place.left(), label->x() + label->sizeHint().width() + kGap));
    buddy->setGeometry(place);
}

} // namespace

Captions::Captions(QObject* owner, const char* context, std::initializer_list<Caption> captions,
                   std::initializer_list<ToolTip> toolTips)
    : QObject(owner)
    , context(context)
    , captions(captions)
    , toolTips(toolTips)
{
    Apply();
    // The window's own change of language, as its widgets hear it.
    owner->installEventFilter(this);
}

bool Captions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && watched == parent())
        Apply();
    return QObject::eventFilter(watched, event);
}

void Captions::Apply()
{
    for (const auto& [control, text] : captions) {
        const QString caption = QCoreApplication::translate(context, text);
        if (auto* group = qobject_cast<QGroupBox*>(control))
            group->setTitle(caption);
        else
            control->setProperty("text", caption);
        // Another language's words may be longer than the room laid out.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            LetCaptionGrow(label);
            KeepBuddyClear(label);
        }
    }
    for (const ToolTip& tip : toolTips) {
        QString text = QCoreApplication::translate(context, tip.text);
        for (QKeyCombination keys : tip.keys)
            text = text.arg(QKeySequence(keys).toString(QKeySequence::NativeText));
        tip.control->setToolTip(text);
    }
}

} // namespace pellix
