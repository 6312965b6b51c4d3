#pragma once

#include <QProcessEnvironment>

#include <functional>

class QObject;

namespace pellix {

// The languages the windows speak. Chinese is the language the texts are
// written in; the others come from the translations built into the program.
enum class Language { Chinese, English };

// The desktop's language: English when the first of LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG that is set names it, Chinese otherwise.
Language LanguageFromEnvironment(const QProcessEnvironment& environment
                                 = QProcessEnvironment::systemEnvironment());

// The language the windows speak now.
Language CurrentLanguage();

// Makes every window speak language from now on, Qt's own words included.
// Each widget hears of it as a QEvent::LanguageChange and sets its texts anew;
// other objects ask for a call with OnLanguageChange.
void UseLanguage(Language language);

// Calls retell after each change of language while context lives: for the
// objects that are not widgets (models, speech), which Qt does not tell.
// Widgets hear of it later, as the event is posted to them.
void OnLanguageChange(QObject* context, std::function<void()> retell);

} // namespace pellix
