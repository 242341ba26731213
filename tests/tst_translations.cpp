// SPDX-License-Identifier: MIT
// The player's language: every message of the error box, and Qt's own words in its boxes, in
// each language the build lists, from the translations built into the program; the choice
// from the system's list of languages; English, the sources' own text, for the languages the
// programs do not speak or where English comes first.

#include "core/messages.h"
#include "forms/form.h"
#include "forms/translations.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <vector>

namespace {

// Arguments no translation would hold of itself, so that each one shows where it went.
const QString file = QStringLiteral("vantorix.cfg");
// Every argument differs from the rest and none is part of another, so finding one in a text shows
// that this argument, and no other, was put there.
const QString folder = QStringLiteral("/games/Vantorix Gold");
const QString systemWords = QStringLiteral("Input/output error");
// These differ from file, and from each other, only in letter case. The searches in messages() are
// case-sensitive, so none of these names can pass for file.
const QStringList twoNames{QStringLiteral("Vantorix.cfg"), QStringLiteral("VANTORIX.CFG")};
// Three names, because only a list of three or more shows both the separator between names and the
// one before the last.
const QStringList threeNames{QStringLiteral("Vantorix.cfg"), QStringLiteral("VANTORIX.CFG"),
                             QStringLiteral("vantorix.CFG")};
const QString wine = QStringLiteral("/opt/wine-staging/bin/wine");
const QStringList lastLines{QStringLiteral("err:module:import_dll Library d3d8.dll not found"),
                            QStringLiteral("err:module:LdrInitializeThunk Importing dlls failed")};
const QString wineLog = QStringLiteral("/home/player/.local/state/vantorix-frontend/wine.log");
const QString logError = QStringLiteral("No space left on device");
// The 42 is looked for in the messages through arguments, as the text "42".
const core::Messages::WineEnd exited{42, 0, {}};
// Only the name "Killed" is looked for through arguments, not the number 9.
const core::Messages::WineEnd killed{0, 9, QStringLiteral("Killed")};
// What messages() searches for in every text. The lists of names and lastLines are left out; the
// three names are checked there on their own, joined as a list.
const QStringList arguments{file,     folder,     systemWords, wine,    wineLog,
                            logError, QStringLiteral("42"),   QStringLiteral("Killed")};

// The message of a visible window asked to be shown modally, as the error box gets it.
QString visibleWindowModal()
{
    // Stays empty if the window reports nothing, and messages() would then fail in any translated
    // language, as the text would equal the English one.
    QString message;
    // The handler writes to a local through a reference, so it has to be taken out again before
    // this function returns.
    forms::setErrorBox([&message](const QString &text) { message = text; });
    forms::Form window;
    // The window has to be visible before exec(), since that is what brings up the message.
    window.show();
    window.exec();
    forms::setErrorBox({});
    return message;
}

// Every message the programs show in the error box, each variant once.
std::vector<std::pair<const char *, std::function<QString()>>> errorBoxMessages()
{
    using M = core::Messages;
    // Functions rather than finished texts: each call builds the message in the language in force
    // at that moment. The order is fixed, so an index into one list of texts means the same
    // message in another, and the names are literals that outlive the vector.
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

// The texts belong to the language in force during the call; a list kept from earlier does not
// change when a translation comes or goes.
QStringList allMessages()
{
    QStringList texts;
    for (const auto &[name, message] : errorBoxMessages())
        texts << message();
    return texts;
}

// The languages the program carries, by the codes of their translations in its resources.
QStringList spokenLanguages()
{
    // The prefix "vantorix_" has 9 characters and ".qm" has 3, so "vantorix_zh_CN.qm" gives
    // "zh_CN". QDir lists the names sorted, which carried() relies on.
    QStringList codes;
    for (const QString &file : QDir(QStringLiteral(":/i18n/")).entryList({"vantorix_*.qm"}))
        codes << file.sliced(9).chopped(3);
    return codes;
}

QString cancelButtonText()
{
    // The box is never shown. Its standard buttons get their text as they are created, so the box
    // has to be built while the translation under test is in force.
    QMessageBox box(QMessageBox::Critical, QString(), QString(),
                    QMessageBox::Ok | QMessageBox::Cancel);
    // button() returns null for a button the box was not given, so Cancel has to stay in the
    // constructor's set above.
    return box.button(QMessageBox::Cancel)->text();
}

} // namespace

// Qt Test runs initTestCase() once before the tests and feeds each test the rows of the _data slot
// named after it. A forms::Translations object works from its construction until it is destroyed,
// so each test holds one in a local variable for as long as it needs the language.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Taken before any Translations object exists; messages() compares with it at its end to
        // see that nothing stays behind.
        m_untranslated = allMessages();
        // Named, so that it lives until the end of the function. A temporary would be gone before
        // the next line collects its texts.
        const forms::Translations english({QStringLiteral("en-US")});
        m_english = allMessages();
    }

    void carried();
    void choice_data();
    void choice();
    void messages_data();
    void messages();
    void qtWords_data();
    void qtWords();

private:
    // Without translations, and in English.
    QStringList m_untranslated;
    // Same order as errorBoxMessages(), so messages() can compare by index. Kept apart from
    // m_untranslated because a Translations object also sets the default locale, even for English.
    QStringList m_english;
};

void TestTranslations::carried()
{
    // What the build lists is what the program finds among its resources.
    QStringList listed = QStringLiteral(VANTORIX_LANGUAGES).split(QLatin1Char(' '));
    // QCOMPARE on lists minds the order, and the resources come back sorted by name; sorting here
    // lets the build name its languages in any order.
    listed.sort();
    QCOMPARE(spokenLanguages(), listed);
}

void TestTranslations::choice_data()
{
    // An empty language stands for English, where no translation is loaded.
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");

    QTest::newRow("French") << QStringList{"fr-FR", "fr"} << "fr";
    QTest::newRow("German of Austria") << QStringList{"de-AT"} << "de";
    QTest::newRow("Russian, as LANGUAGE writes it") << QStringList{"ru_RU"} << "ru";
    QTest::newRow("the first one spoken") << QStringList{"nl", "pl", "en"} << "pl";
    // English counts as spoken although it has no translation: the search stops at "en-US" and
    // never reaches "de".
    QTest::newRow("one we lack, then English") << QStringList{"nl-NL", "en-US", "de"} << "";
    QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << "";
    QTest::newRow("an unknown name, then Italian") << QStringList{"xx", "it"} << "it";
    QTest::newRow("the C locale") << QStringList{"C"} << "";
    QTest::newRow("none") << QStringList{} << "";
    // Chinese by its script: Traditional where the script or the territory says so.
    QTest::newRow("Chinese") << QStringList{"zh"} << "zh_CN";
    QTest::newRow("Chinese of China") << QStringList{"zh-CN"} << "zh_CN";
    QTest::newRow("Chinese of Singapore") << QStringList{"zh-SG"} << "zh_CN";
    // The script outweighs the territory: Hong Kong alone gives zh_TW in a row below, but with
    // Hans named it gives zh_CN.
    QTest::newRow("Simplified Chinese named") << QStringList{"zh-Hans-HK"} << "zh_CN";
    QTest::newRow("Chinese of Taiwan") << QStringList{"zh-TW"} << "zh_TW";
    QTest::newRow("Chinese of Hong Kong") << QStringList{"zh-HK"} << "zh_TW";
    QTest::newRow("Chinese of Macao, as LANGUAGE writes it") << QStringList{"zh_MO"} << "zh_TW";
    QTest::newRow("Traditional Chinese named") << QStringList{"zh-Hant-TW", "zh-TW"} << "zh_TW";
    QTest::newRow("Traditional Chinese alone") << QStringList{"zh-Hant"} << "zh_TW";
    // Portuguese: Brazil's, for Portugal too; Spanish of every country.
    QTest::newRow("Portuguese of Brazil") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("Portuguese of Portugal") << QStringList{"pt-PT"} << "pt_BR";
    QTest::newRow("Portuguese") << QStringList{"pt"} << "pt_BR";
    QTest::newRow("Spanish of Mexico") << QStringList{"es-MX"} << "es";
    QTest::newRow("Spanish of Latin America") << QStringList{"es-419"} << "es";
    QTest::newRow("Japanese") << QStringList{"ja-JP"} << "ja";
    QTest::newRow("Korean") << QStringList{"ko-KR"} << "ko";
    QTest::newRow("Turkish") << QStringList{"tr_TR"} << "tr";
    QTest::newRow("Italian of Switzerland") << QStringList{"it-CH"} << "it";
    QTest::newRow("Ukrainian") << QStringList{"uk-UA"} << "uk";
    QTest::newRow("Serbian in Cyrillic: none") << QStringList{"sr-Cyrl-RS"} << "";
}

void TestTranslations::choice()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    // The constructor makes the choice; language() reports the code of the translation taken, or
    // an empty string for English.
    const forms::Translations translations(uiLanguages);
    QCOMPARE(translations.language(), language);
}

void TestTranslations::messages_data()
{
    // A carried code serves as both the request and the expected answer, so "pt_BR" has to lead to
    // "pt_BR" and no translation can be shadowed by another.
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");

    // Every language the programs carry, and two they do not.
    for (const QString &code : spokenLanguages())
        QTest::newRow(qPrintable(code)) << QStringList{code} << code;
    // An empty expected language sends messages() down its English branch, where the texts must
    // equal m_english exactly.
    QTest::newRow("Dutch: English") << QStringList{"nl-NL"} << QString();
    QTest::newRow("Hindi: English") << QStringList{"hi-IN"} << QString();
}

void TestTranslations::messages()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    {
        // Lives only in this inner block, so that the comparison after it runs with the
        // translation already removed.
        const forms::Translations translations(uiLanguages);
        QCOMPARE(translations.language(), language);
        const QStringList texts = allMessages();
        // Needed only for the names in failure reports; the texts come from the call above, in the
        // same order.
        const auto list = errorBoxMessages();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const QString &text = texts[i];
            const QString &english = m_english[i];
            const QByteArray name = list[size_t(i)].first;
            // For English, equality is the whole check; the ones below would fail on it, since
            // they begin by requiring a difference.
            if (translations.language().isEmpty()) {
                QVERIFY2(text == english, name);
                continue;
            }
            // A message missing from a translation falls back to its source text, which is
            // English, so equality here gives the gap away.
            QVERIFY2(text != english, name + " is not translated");
            // The same lines, every argument in its place and no placeholder left over.
            QVERIFY2(text.count(QLatin1Char('\n')) == english.count(QLatin1Char('\n')), name);
            // Catches a placeholder that was never filled, such as a "%3" where only two arguments
            // are given.
            QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("%\\d"))), name);
            // Presence is compared, not required: readHeld gets only file, so folder is absent in
            // English and has to be absent in the translation too.
            for (const QString &argument : arguments)
                QVERIFY2(text.contains(argument) == english.contains(argument),
                         name + " and " + argument.toUtf8());
        }
        // A list of names reads as the sentence around it does.
        const QLocale language = translations.language().isEmpty() ? QLocale(QLocale::English)
                                                                   : QLocale(uiLanguages.first());
        // The expected list is joined by the rules of the row's language. For "nl-NL" the sentence
        // is English, so the names must be joined as in English, not as in Dutch.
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

    // Qt's own translations (qtbase_<lang>.qm): "OK" is the same word in most.
    QTest::newRow("French") << QStringList{"fr-FR"} << QStringLiteral("Annuler");
    QTest::newRow("German") << QStringList{"de-DE"} << QStringLiteral("Abbrechen");
    QTest::newRow("Russian") << QStringList{"ru-RU"} << QStringLiteral("Отмена");
    QTest::newRow("Simplified Chinese") << QStringList{"zh-CN"} << QStringLiteral("取消");
    // Both Chinese translations use the same word here, so this row shows that Chinese was loaded
    // but not which of the two; choice() covers that.
    QTest::newRow("Traditional Chinese") << QStringList{"zh-HK"} << QStringLiteral("取消");
    QTest::newRow("Japanese") << QStringList{"ja-JP"} << QStringLiteral("キャンセル");
    QTest::newRow("Portuguese of Portugal") << QStringList{"pt-PT"} << QStringLiteral("Cancelar");
    // Qt's words must stay English where the program's own messages do, so that a box does not mix
    // two languages.
    QTest::newRow("Dutch: English") << QStringList{"nl-NL"} << QStringLiteral("Cancel");
}

void TestTranslations::qtWords()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, cancel);
    // Has to exist before cancelButtonText() builds its box.
    const forms::Translations translations(uiLanguages);
    QCOMPARE(cancelButtonText(), cancel);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
