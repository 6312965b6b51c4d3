#include "language/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <vector>

namespace pellix {

namespace {

// The translators in use, owned by the application so they last as long as it.
struct Translators
{
    QTranslator* pellix = nullptr;
    QTranslator* qt = nullptr;
    Language language = Language::Chinese;
};

Translators& Installed()
{
    static Translators translators;
    return translators;
}

// Replaces what translator held with the file name (none when empty), so Qt
// sends one language change for it.
void Swap(QTranslator*& translator, const QString& name, const QString& directory)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    if (name.isEmpty())
        return;
    auto* loaded = new QTranslator(QCoreApplication::instance());
    if (loaded->load(name, directory) && QCoreApplication::installTranslator(loaded))
        translator = loaded;
    else
        delete loaded;
}

// Who asked to hear of a change, for as long as they live.
struct Listener
{
    QPointer<QObject> context;
    std::function<void()> retell;
};

std::vector<Listener>& Listeners()
{
    static std::vector<Listener> listeners;
    return listeners;
}

} // namespace

Language LanguageFromEnvironment(const QProcessEnvironment& environment)
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment.value(QLatin1String(name));
        if (!value.isEmpty())
            return value.startsWith(QLatin1String("en")) ? Language::English : Language::Chinese;
    }
    return Language::Chinese;
}

Language CurrentLanguage()
{
    return Installed().language;
}

void UseLanguage(Language language)
{
    Translators& installed = Installed();
    // Installing the first translator also counts as a change, so the first
    // call always loads what its language needs.
    if (language == installed.language && (installed.pellix || installed.qt))
        return;
    installed.language = language;
    const bool english = language == Language::English;
    // Chinese is the texts' own language; Qt's words are English of their own.
    Swap(installed.pellix, english ? QStringLiteral("pellix_en") : QString(),
         QStringLiteral(":/i18n"));
    Swap(installed.qt, english ? QString() : QStringLiteral("qtbase_zh_CN"),
         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    std::vector<Listener>& listeners = Listeners();
    std::erase_if(listeners, [](const Listener& listener) { return !listener.context; });
    // A copy: a listener may ask for more calls as it retells.
    const std::vector<Listener> now = listeners;
    for (const Listener& listener : now) {
        if (listener.context)
            listener.retell();
    }
}

void OnLanguageChange(QObject* context, std::function<void()> retell)
{
    Listeners().push_back({context, std::move(retell)});
}

} // namespace pellix
