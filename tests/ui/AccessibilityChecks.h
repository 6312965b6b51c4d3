#pragma once

// What the accessibility tests read and listen to: a control's interface and
// name, the events sent, and the next sentence said.

#include "a11y/Announcer.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace pellix::testing {

inline QAccessibleInterface* Of(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

inline QString Name(QObject* object)
{
    return Of(object)->text(QAccessible::Name);
}

// The events sent while it lives.
struct AccessibleEvents
{
    struct Entry
    {
        QObject* object;
        QAccessible::Event type;
        int child;
        QString name; // of what the event is about, as it was then
    };
    AccessibleEvents()
    {
        log = &entries;
        SetActive(true);
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            QAccessibleInterface* about = event->accessibleInterface();
            log->push_back({event->object(), event->type(), event->child(),
                            about ? about->text(QAccessible::Name) : QString()});
        });
    }
    ~AccessibleEvents()
    {
        QAccessible::installUpdateHandler(nullptr);
        SetActive(false);
        log = nullptr;
    }
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;
    // Events reach the handler only while accessibility is active, which a
    // screen reader turns on; offscreen, as in Qt's own tests, the test does.
    static void SetActive(bool active)
    {
        if (QPlatformAccessibility* platform
            = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(active);
    }
    bool Has(QObject* object, QAccessible::Event type, int child = -1) const
    {
        return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) {
            return e.object == object && e.type == type && e.child == child;
        });
    }

    // What a screen reader hears, in order: each sentence the announcer
    // shows, and each row or control that takes the focus.
    QStringList Heard(const QObject* announcer) const
    {
        QStringList heard;
        for (const Entry& e : entries) {
            if (e.object == announcer && e.type == QAccessible::ObjectShow)
                heard << e.name;
            else if (e.object != announcer && e.type == QAccessible::Focus)
                heard << QStringLiteral("[") + e.name + QStringLiteral("]");
        }
        return heard;
    }

    std::vector<Entry> entries;
    static inline std::vector<Entry>* log = nullptr;
};

// Every sentence the announcer says while it lives, each turn's joined.
struct Sayings
{
    explicit Sayings(Announcer* announcer)
        : spy(announcer, &Announcer::said)
    { }
    QStringList All()
    {
        QStringList said;
        for (const QList<QVariant>& signal : std::as_const(spy))
            said << signal.at(0).toString();
        return said;
    }
    QString Joined() { return All().join(QStringLiteral(" | ")); }
    void Clear() { spy.clear(); }

    QSignalSpy spy;
};

// What the announcer says next, once the turn's sentences are joined.
inline QString NextSaid(Announcer* announcer, const std::function<void()>& act)
{
    QSignalSpy said(announcer, &Announcer::said);
    act();
    if (!said.wait(2000))
        return {};
    return said.takeLast().at(0).toString();
}

} // namespace pellix::testing
