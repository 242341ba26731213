// SPDX-License-Identifier: MIT
#include "forms/translations.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace forms {

namespace {

// The languages besides English; for each one the programs carry ":/i18n/vantorix_<code>.qm"
// and Qt's own ":/i18n/qtbase_<code>.qm".
constexpr std::array spoken{QLocale::French, QLocale::German, QLocale::Russian};

} // namespace

Translations::Translations(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        const QLocale locale(name);
        const QLocale::Language language = locale.language();
        if (language == QLocale::English) {
            QLocale::setDefault(locale);
            return;
        }
        if (std::find(spoken.begin(), spoken.end(), language) == spoken.end())
            continue;
        // Loaded in place from the program's resources, which hold them uncompressed.
        const QString code = QLocale::languageToCode(language);
        if (!m_messages.load(QLatin1String(":/i18n/vantorix_") + code)
            || !m_qt.load(QLatin1String(":/i18n/qtbase_") + code)) {
            qWarning("The translations for \"%s\" are missing from the program", qPrintable(code));
            break;
        }
        QCoreApplication::installTranslator(&m_qt);
        QCoreApplication::installTranslator(&m_messages);
        QLocale::setDefault(locale);
        m_language = code;
        return;
    }
    QLocale::setDefault(QLocale(QLocale::English));
}

Translations::~Translations()
{
    // The translators take themselves away as they are destroyed.
    QLocale::setDefault(m_previousDefault);
}

} // namespace forms
