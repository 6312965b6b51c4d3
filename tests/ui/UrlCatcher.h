#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

namespace pellix::testing {

// Takes the place of the browser for web addresses while it lives.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    UrlCatcher()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open");
    }
    ~UrlCatcher() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    QList<QUrl> opened;

public Q_SLOTS:
    void Open(const QUrl& url) { opened << url; }
};

// Stands for a desktop that cannot open web addresses while it lives: the
// handler names no method, so QDesktopServices::openUrl returns false.
class NoBrowser
{
public:
    NoBrowser()
    {
        for (const QString& scheme : {QStringLiteral("http"), QStringLiteral("https")})
            QDesktopServices::setUrlHandler(scheme, &receiver, "MethodThatDoesNotExist");
    }
    ~NoBrowser()
    {
        for (const QString& scheme : {QStringLiteral("http"), QStringLiteral("https")})
            QDesktopServices::unsetUrlHandler(scheme);
    }

private:
    QObject receiver;
};

} // namespace pellix::testing
