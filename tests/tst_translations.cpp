// SPDX-License-Identifier: MIT
// The player's language: every message of the error box, and Qt's own words in its boxes, in
// French, German and Russian from the translations built into the program; English, the
// sources' own text, for the languages the programs do not speak or where English comes first.

#include "core/messages.h"
#include "forms/form.h"
#include "forms/translations.h"

#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <vector>

namespace {

// Arguments no translation would hold of itself, so that each one shows where it went.
const QString file = QStringLiteral("vantorix.cfg");
const QString folder = QStringLiteral("/games/Vantorix Gold");
const QString systemWords = QStringLiteral("Input/output error");
const QStringList twoNames{QStringLiteral("Vantorix.cfg"), QStringLiteral("VANTORIX.CFG")};
const QStringList threeNames{QStringLiteral("Vantorix.cfg"), QStringLiteral("VANTORIX.CFG"),
                             QStringLiteral("vantorix.CFG")};
const QString wine = QStringLiteral("/opt/wine-staging/bin/wine");
const QStringList lastLines{QStringLiteral("err:module:import_dll Library d3d8.dll not found"),
                            QStringLiteral("err:module:LdrInitializeThunk Importing dlls failed")};
const QString wineLog = QStringLiteral("/home/player/.local/state/vantorix-frontend/wine.log");
const QString logError = QStringLiteral("No space left on device");
const core::Messages::WineEnd exited{42, 0, {}};
const core::Messages::WineEnd killed{0, 9, QStringLiteral("Killed")};
const QStringList arguments{file,     folder,     systemWords, wine,    wineLog,
                            logError, QStringLiteral("42"),   QStringLiteral("Killed")};

// The message of a visible window asked to be shown modally, as the error box gets it.
QString visibleWindowModal()
{
    QString message;
    forms::setErrorBox([&message](const QString &text) { message = text; });
    forms::Form window;
    window.show();
    window.exec();
    forms::setErrorBox({});
    return message;
}

// Every message the programs show in the error box, each variant once.
std::vector<std::pair<const char *, std::function<QString()>>> errorBoxMessages()
{
    using M = core::Messages;
    return {
        {"readFolderInPlace", [] { return M::readFolderInPlace(file, folder); }},
        {"readMissingInGameFolder", [] { return M::readMissingInGameFolder(file, folder); }},
        {"readMissing", [] { return M::readMissing(file, folder); }},
        {"readNoPermission", [] { return M::readNoPermission(file); }},
        {"readHeld", [] { return M::readHeld(file); }},
        {"readFailed", [] { return M::readFailed(file, systemWords); }},
        {"saveFolderInPlace", [] { return M::saveFolderInPlace(file, folder); }},
        {"saveDiskFull", [] { return M::saveDiskFull(file); }},
        {"saveFileAndFolderReadOnly", [] { return M::saveFileAndFolderReadOnly(file, folder); }},
        {"saveFileReadOnly", [] { return M::saveFileReadOnly(file); }},
        {"saveFolderReadOnly", [] { return M::saveFolderReadOnly(file, folder); }},
        {"saveRefused", [] { return M::saveRefused(file, folder); }},
        {"saveHeld", [] { return M::saveHeld(file, {}); }},
        {"saveHeld by", [] { return M::saveHeld(file, twoNames); }},
        {"saveFailed", [] { return M::saveFailed(file, systemWords); }},
        {"sameFileNames two", [] { return M::sameFileNames(file, folder, twoNames); }},
        {"sameFileNames three", [] { return M::sameFileNames(file, folder, threeNames); }},
        {"batchFolderInPlace", [] { return M::batchFolderInPlace(file, folder); }},
        {"batchMissing", [] { return M::batchMissing(file, folder); }},
        {"shellRefused", [] { return M::shellRefused(file, 2); }},
        {"noWine", [] { return M::noWine(file); }},
        {"wineVariableNamesNothing", [] { return M::wineVariableNamesNothing(file, wine); }},
        {"wineVariableNamesNoProgram", [] { return M::wineVariableNamesNoProgram(file, wine); }},
        {"wineNotStarted", [] { return M::wineNotStarted(file, wine, systemWords); }},
        {"wineNotWatched", [] { return M::wineNotWatched(file, systemWords); }},
        {"wineEnded exit, lines", [] { return M::wineEnded(file, exited, lastLines, wineLog); }},
        {"wineEnded exit, silent", [] { return M::wineEnded(file, exited, {}, wineLog); }},
        {"wineEnded signal, lines", [] { return M::wineEnded(file, killed, lastLines, wineLog); }},
        {"wineEnded signal, silent", [] { return M::wineEnded(file, killed, {}, wineLog); }},
        {"wineEndedLogLost exit",
         [] { return M::wineEndedLogLost(file, exited, wineLog, logError); }},
        {"wineEndedLogLost signal",
         [] { return M::wineEndedLogLost(file, killed, wineLog, logError); }},
        {"visible window modal", visibleWindowModal},
    };
}

QStringList allMessages()
{
    QStringList texts;
    for (const auto &[name, message] : errorBoxMessages())
        texts << message();
    return texts;
}

QString cancelButtonText()
{
    QMessageBox box(QMessageBox::Critical, QString(), QString(),
                    QMessageBox::Ok | QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_untranslated = allMessages();
        const forms::Translations english({QStringLiteral("en-US")});
        m_english = allMessages();
    }

    void choice_data();
    void choice();
    void messages_data();
    void messages();
    void qtWords_data();
    void qtWords();

private:
    // Without translations, and in English.
    QStringList m_untranslated;
    QStringList m_english;
};

void TestTranslations::choice_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");

    QTest::newRow("French") << QStringList{"fr-FR", "fr"} << "fr";
    QTest::newRow("German of Austria") << QStringList{"de-AT"} << "de";
    QTest::newRow("Russian, as LANGUAGE writes it") << QStringList{"ru_RU"} << "ru";
    QTest::newRow("the first one spoken") << QStringList{"pt-BR", "ja", "de", "fr"} << "de";
    QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << "";
    QTest::newRow("Japanese") << QStringList{"ja-JP"} << "";
    QTest::newRow("Portuguese") << QStringList{"pt"} << "";
    QTest::newRow("the C locale") << QStringList{"C"} << "";
    QTest::newRow("none") << QStringList{} << "";
}

void TestTranslations::choice()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    const forms::Translations translations(uiLanguages);
    QCOMPARE(translations.language(), language);
}

void TestTranslations::messages_data()
{
    QTest::addColumn<QStringList>("uiLanguages");

    QTest::newRow("French") << QStringList{"fr-FR"};
    QTest::newRow("German") << QStringList{"de-DE"};
    QTest::newRow("Russian") << QStringList{"ru-RU"};
    QTest::newRow("Japanese: English") << QStringList{"ja-JP"};
    QTest::newRow("Portuguese: English") << QStringList{"pt"};
}

void TestTranslations::messages()
{
    QFETCH(QStringList, uiLanguages);
    {
        const forms::Translations translations(uiLanguages);
        const QStringList texts = allMessages();
        const auto list = errorBoxMessages();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const QString &text = texts[i];
            const QString &english = m_english[i];
            const QByteArray name = list[size_t(i)].first;
            if (translations.language().isEmpty()) {
                QVERIFY2(text == english, name);
                continue;
            }
            QVERIFY2(text != english, name + " is not translated");
            // The same lines, every argument in its place and no placeholder left over.
            QVERIFY2(text.count(QLatin1Char('\n')) == english.count(QLatin1Char('\n')), name);
            QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("%\\d"))), name);
            for (const QString &argument : arguments)
                QVERIFY2(text.contains(argument) == english.contains(argument),
                         name + " and " + argument.toUtf8());
        }
        // A list of names reads as the sentence around it does.
        const QLocale language = translations.language().isEmpty() ? QLocale(QLocale::English)
                                                                   : QLocale(uiLanguages.first());
        const QString list3 = language.createSeparatedList(threeNames);
        QVERIFY2(core::Messages::sameFileNames(file, folder, threeNames).contains(list3),
                 qPrintable(list3));
    }
    // Gone with the object, the default locale back as it was.
    QCOMPARE(allMessages(), m_untranslated);
}

void TestTranslations::qtWords_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("cancel");

    // Qt's own translations (qtbase_<lang>.qm): "OK" is the same word in all three.
    QTest::newRow("French") << QStringList{"fr-FR"} << QStringLiteral("Annuler");
    QTest::newRow("German") << QStringList{"de-DE"} << QStringLiteral("Abbrechen");
    QTest::newRow("Russian") << QStringList{"ru-RU"} << QStringLiteral("Отмена");
    QTest::newRow("Japanese: English") << QStringList{"ja-JP"} << QStringLiteral("Cancel");
}

void TestTranslations::qtWords()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, cancel);
    const forms::Translations translations(uiLanguages);
    QCOMPARE(cancelButtonText(), cancel);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
