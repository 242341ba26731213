// SPDX-License-Identifier: MIT
#pragma once

// The player's language: the programs' messages and Qt's own words in its boxes (their
// buttons), in each language the build lists (cmake/translations.cmake); English, the
// language the sources are written in, everywhere else. The translations are built into the
// programs as resources (":/i18n/").

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace forms {

// Installs the translations for the first of `uiLanguages` that the programs speak, English
// included: the system's UI languages in order of preference, as QLocale::uiLanguages() gives
// them ("de-DE", "fr", "pt_BR", "zh-Hant-HK"). A regional variant takes the translation of its
// language in its script, of its own territory where there is one: zh-HK Traditional
// Chinese, zh-SG Simplified, pt-PT Brazilian Portuguese, es-MX Spanish. The default locale follows
// (lists such as "A, B and C" read as the messages around them); the destructor takes the
// translations away and gives the default locale back. Made while the application object exists.
class Translations
{
public:
    explicit Translations(const QStringList &uiLanguages);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The language chosen, by the code of its translation ("fr", "zh_TW", "pt_BR"): an ISO 639
    // code, with the territory where the build keeps several or Qt names its own so; empty
    // for English.
    QString language() const { return m_language; }

private:
    QTranslator m_messages;
    QTranslator m_qt;
    QString m_language;
    QLocale m_previousDefault;
};

} // namespace forms
