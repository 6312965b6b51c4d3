/*
 * Answers a screen reader from the label's present state: role, actions and press all ask
 * Reachable(), so a changed focus policy changes the three together.
 */
#include "a11y/LinkAccessible.h"

#include "widgets/LinkLabel.h"

namespace pellix {

LinkAccessible::LinkAccessible(LinkLabel* link)
    : QAccessibleWidget(link, QAccessible::Link)
{ }

LinkLabel* LinkAccessible::Link() const
{
    return static_cast<LinkLabel*>(widget());
}

bool LinkAccessible::Reachable() const
{
    // StrongFocus and WheelFocus include the Tab bit and count; ClickFocus alone does not.
    return (Link()->focusPolicy() & Qt::TabFocus) != 0;
}

QAccessible::Role LinkAccessible::role() const
{
    return Reachable() ? QAccessible::Link : QAccessible::StaticText;
}

QString LinkAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        const QString name = Link()->accessibleName();
        return name.isEmpty() ? Link()->text() : name;
    }
    return QAccessibleWidget::text(t);
}

QStringList LinkAccessible::actionNames() const
{
    return Reachable() ? QStringList{pressAction()} : QStringList{};
}

void LinkAccessible::doAction(const QString& actionName)
{
    // A press asked for by name while the link is unreachable does nothing.
    if (actionName == pressAction() && Reachable())
        emit Link()->clicked();
}

} // namespace pellix
