// SPDX-License-Identifier: MIT
#include "forms/translations.h"

#include <QCoreApplication>
#include <QDir>

namespace forms {

namespace {

const QString resources = QStringLiteral(":/i18n/");
const QString messagesPrefix = QStringLiteral("vantorix_");
const QString qtPrefix = QStringLiteral("qtbase_");
const QString suffix = QStringLiteral(".qm");

// The languages the programs carry, by the codes of their files (":/i18n/vantorix_<code>.qm"
// beside Qt's own ":/i18n/qtbase_<code>.qm"): "fr", "zh_TW", "pt_BR". The build's list of
// languages (cmake/translations.cmake) is the only one: what it put in is what is here.
QStringList spokenCodes()
{
    QStringList codes;
    const QStringList files = QDir(resources).entryList(
            {messagesPrefix + QLatin1Char('*') + suffix}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        codes << file.mid(messagesPrefix.size(),
                          file.size() - messagesPrefix.size() - suffix.size());
    return codes;
}

// The translation for `locale` among `codes`: one of its language, written in its script
// (Traditional Chinese for zh-HK, Simplified for zh-SG), of its territory where there is one
// (pt_BR for pt-BR); else one of its script (pt_BR for pt-PT, es for es-MX); else none.
QString codeFor(const QLocale &locale, const QStringList &codes)
{
    QString best;
    int bestScore = 0;
    for (const QString &code : codes) {
        const QLocale spoken(code);
        if (spoken.language() != locale.language() || spoken.script() != locale.script())
            continue;
        const int score = spoken.territory() == locale.territory() ? 2 : 1;
        if (score > bestScore) {
            best = code;
            bestScore = score;
        }
    }
    return best;
}

} // namespace

Translations::Translations(const QStringList &uiLanguages)
{
    const QStringList codes = spokenCodes();
    for (const QString &name : uiLanguages) {
        const QLocale locale(name);
        if (locale.language() == QLocale::English) {
            QLocale::setDefault(locale);
            return;
        }
        const QString code = codeFor(locale, codes);
        if (code.isEmpty())
            continue;
        // Loaded in place from the program's resources, which hold them uncompressed.
        if (!m_messages.load(resources + messagesPrefix + code)
            || !m_qt.load(resources + qtPrefix + code)) {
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
