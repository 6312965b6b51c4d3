#include "language/Captions.h"

#include "language/Language.h"

#include <QCoreApplication>
#include <QGroupBox>

namespace pellix {

Captions::Captions(QObject* owner, const char* context, std::initializer_list<Caption> captions)
    : QObject(owner)
    , context(context)
    , captions(captions)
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
    }
}

} // namespace pellix
