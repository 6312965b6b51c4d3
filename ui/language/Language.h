#pragma once

#include <QObject>
#include <QProcessEnvironment>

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
// LanguageNews::changed() is sent at once; each widget then hears of it as a
// QEvent::LanguageChange, posted to it, and sets its texts anew.
void UseLanguage(Language language);

// The news of a change of language, for the objects that are not widgets,
// which Qt does not tell. One signal: whoever owns such objects tells them in
// the order they need (the main window: the hint's words before the notes).
class LanguageNews : public QObject
{
    Q_OBJECT

public:
    static LanguageNews* Instance();

Q_SIGNALS:
    void changed();
};

} // namespace pellix
