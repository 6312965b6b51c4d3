#pragma once

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace pellix::testing {

// Stands in for the desktop's opener while it lives: an xdg-open first on the
// PATH that writes down how it was called and ends with the given status (0: a
// browser took the page; 3, as xdg-open says when no browser could).
class FakeOpener
{
public:
    // startable: false for an opener that cannot even be started; linger: the
    // seconds it runs on after it was called, as one waiting for a browser does.
    explicit FakeOpener(int status = 0, bool startable = true, int linger = 0)
        : path(qgetenv("PATH"))
    {
        QFile script(dir.filePath(QStringLiteral("xdg-open")));
        script.open(QIODevice::WriteOnly);
        script.write(startable ? "#!/bin/sh\n" : "#!/nonexistent/sh\n");
        script.write("printf '%s %s\\n' \"$#\" \"$1\" >> \"$(dirname \"$0\")/calls\"\n");
        if (linger > 0)
            script.write("sleep " + QByteArray::number(linger) + "\n");
        script.write("exit " + QByteArray::number(status) + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(dir.path()) + ':' + path);
    }
    ~FakeOpener() { qputenv("PATH", path); }

    // The calls so far, "<argument count> <first argument>", waiting up to a
    // few seconds for count of them.
    QStringList Calls(int count = 0) const
    {
        QStringList calls;
        // Fewer calls than asked for is for the test to see, not a failure here.
        static_cast<void>(QTest::qWaitFor(
            [&] {
                calls = Read();
                return calls.size() >= count;
            },
            5000));
        return calls;
    }
    // The addresses opened, each given as the opener's only argument.
    QList<QUrl> Opened(int count) const
    {
        QList<QUrl> urls;
        for (const QString& call : Calls(count))
            urls << (call.startsWith(QLatin1String("1 ")) ? QUrl(call.mid(2)) : QUrl());
        return urls;
    }

private:
    QStringList Read() const
    {
        QFile calls(dir.filePath(QStringLiteral("calls")));
        if (!calls.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(calls.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
    QByteArray path;
};

// A desktop without an opener while it lives: the PATH leads to no xdg-open, so
// Qt's own way is taken, and its handlers catch what it opens.
class NoOpener : public QObject
{
    Q_OBJECT

public:
    // opens: false stands for a desktop where Qt's own way fails too.
    explicit NoOpener(bool opens = true)
        : path(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(empty.path()));
        for (const QString& scheme : {QStringLiteral("http"), QStringLiteral("https")})
            QDesktopServices::setUrlHandler(scheme, this, opens ? "Open" : "NoSuchMethod");
    }
    ~NoOpener() override
    {
        for (const QString& scheme : {QStringLiteral("http"), QStringLiteral("https")})
            QDesktopServices::unsetUrlHandler(scheme);
        qputenv("PATH", path);
    }

    QList<QUrl> opened;

public Q_SLOTS:
    void Open(const QUrl& url) { opened << url; }

private:
    QTemporaryDir empty;
    QByteArray path;
};

} // namespace pellix::testing
