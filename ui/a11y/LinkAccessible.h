#pragma once

#include <QAccessibleWidget>

namespace pellix {

class LinkLabel;

// A link the keys reach is told as a link, named by its text, and followed
// by the screen reader's press; one only the mouse lights up stays a text.
class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(LinkLabel* link);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    LinkLabel* Link() const;
    bool Reachable() const;
};

} // namespace pellix
