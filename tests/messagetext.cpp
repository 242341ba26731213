// SPDX-License-Identifier: MIT
// Prints one of the error box's messages as the programs show it, for the real-window tests
// that read boxes on the screen: they compare what they read with the text the same message
// function gives for the same arguments, in the same language, instead of typing its words
// again.
//
//   messagetext [--language CODE] FUNCTION ARGUMENT...
//
// CODE: a translation the programs carry ("de", "zh_TW"); English when left out. FUNCTION:
// a function of core::Messages, with its arguments as strings, lists as the rest of the line
// (wineEnded: file, exit status, signal, signal name, log, then Wine's last lines). The text
// goes to standard output in UTF-8, the headline on the first line.

#include "core/messages.h"
#include "forms/translations.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <map>

namespace {

using core::Messages;
using Args = QStringList;

struct Function
{
    int arguments; // how many it takes at least; a list takes the rest
    std::function<QString(const Args &)> text;
};

Messages::WineEnd wineEnd(const Args &a)
{
    return {a.at(1).toInt(), a.at(2).toInt(), a.at(3)};
}

const std::map<QString, Function> &functions()
{
    static const std::map<QString, Function> table {
            {QStringLiteral("readMissingInGameFolder"),
             {2, [](const Args &a) { return Messages::readMissingInGameFolder(a[0], a[1]); }}},
            {QStringLiteral("readMissing"),
             {2, [](const Args &a) { return Messages::readMissing(a[0], a[1]); }}},
            {QStringLiteral("sameFileNames"),
             {2, [](const Args &a) { return Messages::sameFileNames(a[0], a[1], a.mid(2)); }}},
            {QStringLiteral("saveDiskFull"), {1, [](const Args &a) {
                                                  return Messages::saveDiskFull(a[0]);
                                              }}},
            {QStringLiteral("saveHeld"),
             {1, [](const Args &a) { return Messages::saveHeld(a[0], a.mid(1)); }}},
            {QStringLiteral("saveRefused"),
             {2, [](const Args &a) { return Messages::saveRefused(a[0], a[1]); }}},
            {QStringLiteral("noWine"), {1, [](const Args &a) { return Messages::noWine(a[0]); }}},
            {QStringLiteral("wineEnded"), {5, [](const Args &a) {
                                               return Messages::wineEnded(a[0], wineEnd(a),
                                                                          a.mid(5), a[4]);
                                           }}},
    };
    return table;
}

int usage()
{
    QStringList names;
    for (const auto &[name, function] : functions())
        names << name;
    std::fprintf(stderr, "usage: messagetext [--language CODE] FUNCTION ARGUMENT...\n"
                         "FUNCTION: %s\n",
                 qPrintable(names.join(QStringLiteral(", "))));
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString language;
    if (args.size() >= 2 && args.at(0) == QLatin1String("--language")) {
        language = args.at(1);
        args = args.mid(2);
    }
    if (args.isEmpty())
        return usage();
    const auto found = functions().find(args.takeFirst());
    if (found == functions().end() || args.size() < found->second.arguments)
        return usage();
    const forms::Translations translations(
            {language.isEmpty() ? QStringLiteral("en") : language});
    if (translations.language() != language) {
        std::fprintf(stderr, "messagetext: the programs carry no translation \"%s\"\n",
                     qPrintable(language));
        return 2;
    }
    const QByteArray text = found->second.text(args).toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fputc('\n', stdout);
    return 0;
}
