#include "language/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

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
    emit LanguageNews::Instance()->changed();
}

LanguageNews* LanguageNews::Instance()
{
    // Owned by the application, so it lasts as long as the windows.
    static QPointer<LanguageNews> news;
    if (!news)
        news = new LanguageNews;
    if (!news->parent() && QCoreApplication::instance())
        news->setParent(QCoreApplication::instance());
    return news;
}

} // namespace pellix
