#include "language/Captions.h"

#include "language/Language.h"
#include "widgets/Placement.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>

namespace pellix {

Captions::Captions(QObject* owner, const char* context, std::initializer_list<Caption> captions,
                   std::initializer_list<ToolTip> toolTips)
    : QObject(owner)
    , context(context)
    , captions(captions)
    , toolTips(toolTips)
{
    Apply();
    OnLanguageChange(this, [this] { Apply(); });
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
        if (auto* label = qobject_cast<QLabel*>(control))
            LetCaptionGrow(label);
    }
    for (const ToolTip& tip : toolTips) {
        QString text = QCoreApplication::translate(context, tip.text);
        for (QKeyCombination keys : tip.keys)
            text = text.arg(QKeySequence(keys).toString(QKeySequence::NativeText));
        tip.control->setToolTip(text);
    }
}

} // namespace pellix
