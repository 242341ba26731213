// SPDX-License-Identifier: MIT
#include "core/messages.h"

#include <QLocale>

namespace core {

// One arg call with both values fills the placeholders in a single pass, so a name that itself
// contains %1 is shown as it is. Chained calls would take that %1 for a placeholder. The other
// messages with several values follow the same rule.
QString Messages::readFolderInPlace(const QString &file, const QString &folder)
{
    // The text has to stay a literal inside tr, because lupdate collects it from the source. It is
    // also the key to its translations: after a change of wording the player sees the source text
    // until the translation is updated.
    return tr("Cannot open file %1\n"
              "There is a folder of that name in the game folder %2, where the file should be. "
              "Move the folder away and put the game's file back, then click Setup in the "
              "launcher again.")
            .arg(file, folder);
}

// Differs from readMissing in the advice: here the folder is right and the file has to be
// restored. isGameFolder draws that line, being true as soon as one of the two batch files is
// found.
QString Messages::readMissingInGameFolder(const QString &file, const QString &folder)
{
    // %1 stands twice in the text, and the single value fills both places.
    return tr("Cannot open file %1\n"
              "It is missing from the game folder %2. The game writes it when it runs: start "
              "the game once, or copy %1 from the game's CD into that folder. Then click Setup "
              "in the launcher again.")
            .arg(file, folder);
}

// The folder is named because it is the likely mistake: the player is sent to another folder, not
// asked to restore a file.
QString Messages::readMissing(const QString &file, const QString &folder)
{
    return tr("Cannot open file %1\n"
              "The launcher was started in %2, which is not the game's folder: none of the "
              "game's files are there. Start the launcher in the game's own folder, where the "
              "game keeps %1.")
            .arg(file, folder);
}

QString Messages::readNoPermission(const QString &file)
{
    return tr("Cannot open file %1\n"
              "You have no permission to read it. Allow your user to read the file (in its "
              "properties), then click Setup in the launcher again.")
            .arg(file);
}

// For a sharing conflict, which passes when the other program closes the file, unlike the missing
// permission of readNoPermission. heldByAnotherProgram tells the two apart on Windows.
QString Messages::readHeld(const QString &file)
{
    return tr("Cannot open file %1\n"
              "Another program has the file open and lets no other program read it. Close "
              "that program, then try again.")
            .arg(file);
}

QString Messages::readFailed(const QString &file, const QString &systemWords)
{
    // The full stop after %2 belongs to the text, so system words that end in one would show two.
    return tr("Cannot open file %1\n"
              "The system reports: %2. Click Setup in the launcher again to try once more.")
            .arg(file, systemWords);
}

QString Messages::saveFolderInPlace(const QString &file, const QString &folder)
{
    return tr("Cannot save file %1\n"
              "There is a folder of that name in the game folder %2, where the file should be. "
              "Move the folder away, then click OK in the Setup window again.")
            .arg(file, folder);
}

QString Messages::saveDiskFull(const QString &file)
{
    return tr("Cannot save file %1\n"
              "The disk is full; the file has not been changed. Free some space on the disk, "
              "then click OK in the Setup window again.")
            .arg(file);
}

// One of three texts for missing write permission: this one when both the file and the folder
// refuse, saveFileReadOnly for the file alone, saveFolderReadOnly for the folder alone. Each names
// just what the player has to change.
QString Messages::saveFileAndFolderReadOnly(const QString &file, const QString &folder)
{
    return tr("Cannot save file %1\n"
              "The file is read-only, and the game folder %2 does not allow new files, which a "
              "safe save needs beside the old file; the file has not been changed. Allow "
              "writing to both (in their properties), then click OK in the Setup window again.")
            .arg(file, folder);
}

QString Messages::saveFileReadOnly(const QString &file)
{
    return tr("Cannot save file %1\n"
              "The file is read-only; it has not been changed. Allow writing to it (in its "
              "properties), then click OK in the Setup window again.")
            .arg(file);
}

// The case that surprises players: the file can be written, yet the save fails, because a new file
// has to be created beside it first. The text therefore gives the reason as well as the cure.
QString Messages::saveFolderReadOnly(const QString &file, const QString &folder)
{
    return tr("Cannot save file %1\n"
              "The game folder %2 does not allow new files. A safe save needs a new file beside "
              "the old one, so the file cannot be saved although it is writable itself; it has "
              "not been changed. Allow new files in the game folder (in its properties), then "
              "click OK in the Setup window again.")
            .arg(file, folder);
}

// Offers moving the game as well as changing the rights, since a standard user often cannot change
// the rights of a folder such as one below Program Files.
QString Messages::saveRefused(const QString &file, const QString &folder)
{
    return tr("Cannot save file %1\n"
              "Windows does not let you change files in the game folder %2; the file has not "
              "been changed. Copy the game to a folder of your own and start the launcher "
              "there, or allow your user to write to the folder (in its properties).")
            .arg(file, folder);
}

QString Messages::saveHeld(const QString &file, const QStringList &programs)
{
    // programsHolding returns an empty list when the Restart Manager cannot tell. The list text
    // would then end in a colon with nothing after it, so this case has a sentence of its own with
    // the usual suspects.
    if (programs.isEmpty())
        return tr("Cannot save file %1\n"
                  "Another program has the file open and does not let it be replaced; the file "
                  "has not been changed. Close that program (a backup tool, a virus scanner or "
                  "a sync client may hold files for a while), then click OK in the Setup "
                  "window again.")
                .arg(file);
    // %2: the programs' names as a list in the player's language ("A, B and C" in English).
    return tr("Cannot save file %1\n"
              "Another program has the file open and does not let it be replaced: %2. The "
              "file has not been changed. Close that program, then click OK in the Setup "
              "window again.")
            .arg(file, QLocale().createSeparatedList(programs));
}

// The general case, for errors that no other save message describes; the system's words are put in
// as they come, in whatever language the system uses.
QString Messages::saveFailed(const QString &file, const QString &systemWords)
{
    return tr("Cannot save file %1\n"
              "The system reports: %2. The file has not been changed. Click OK in the Setup "
              "window to try once more.")
            .arg(file, systemWords);
}

// Needs two names or more, which GameFile::ambiguity ensures by returning early for fewer. The
// order is kept as given; findGameFile has sorted the names.
QString Messages::sameFileNames(const QString &file, const QString &folder,
                                const QStringList &names)
{
    // Two names have their own text because the wording changes with the number: "both" and "the
    // other" here, "the others" below. A translator gets two whole sentences instead of pieces to
    // fit together.
    if (names.size() == 2)
        return tr("Cannot open file %1\n"
                  "The game folder %2 holds both %3 and %4, which Windows takes for the same "
                  "file. Keep one of them and remove or rename the other.")
                .arg(file, folder, names[0], names[1]);
    // %3: the names as a list in the player's language ("A, B and C" in English).
    return tr("Cannot open file %1\n"
              "The game folder %2 holds %3, which Windows takes for the same file. Keep one of "
              "them and remove or rename the others.")
            .arg(file, folder, QLocale().createSeparatedList(names));
}

// The first line of the start messages does not name the file, so %1 appears only in the
// explanation. The other graphics mode is a way out because it uses the other of the two batch
// files.
QString Messages::batchFolderInPlace(const QString &file, const QString &folder)
{
    return tr("The game did not start\n"
              "There is a folder named %1 in the game folder %2, where the game's batch file "
              "should be. Move the folder away and put the batch file back, or choose the "
              "other graphics mode.")
            .arg(file, folder);
}

QString Messages::batchMissing(const QString &file, const QString &folder)
{
    return tr("The game did not start\n"
              "Its batch file %1 is missing from the game folder %2. Copy it back from the "
              "game's CD, or choose the other graphics mode.")
            .arg(file, folder);
}

// The code is 64 bits wide because ShellExecute returns a value of pointer size. A result of 2 is
// shown as "(error 2)".
QString Messages::shellRefused(const QString &file, qint64 code)
{
    // The number is turned into a string first, since the arg overload that fills several
    // placeholders at once takes strings only.
    return tr("The game did not start\n"
              "Windows could not open its batch file %1 (error %2).")
            .arg(file, QString::number(code));
}

QString Messages::noWine(const QString &file)
{
    return tr("The game did not start\n"
              "Windows batch files such as %1 need Wine to run, and Wine is not installed. "
              "Install Wine, or set the WINE environment variable to the Wine program to use.")
            .arg(file);
}

// The first of three steps at which a chosen Wine can fail: nothing is at the path, what is there
// is not executable (wineVariableNamesNoProgram), or starting it fails (wineNotStarted).
QString Messages::wineVariableNamesNothing(const QString &file, const QString &wine)
{
    return tr("The game did not start\n"
              "Wine is needed to run %1, and the WINE environment variable names %2, which is "
              "not there. Set WINE to the Wine program, or unset it to use wine from PATH.")
            .arg(file, wine);
}

QString Messages::wineVariableNamesNoProgram(const QString &file, const QString &wine)
{
    return tr("The game did not start\n"
              "Wine is needed to run %1, and the WINE environment variable names %2, which is "
              "not an executable program. Set WINE to the Wine program, or unset it to use "
              "wine from PATH.")
            .arg(file, wine);
}

// Also fits a Wine that was found without the WINE variable, so the text shows the program's path
// and mentions the variable only as a way to choose another.
QString Messages::wineNotStarted(const QString &file, const QString &program,
                                 const QString &systemWords)
{
    return tr("The game did not start\n"
              "Wine (%2) could not be started to run %1: %3. Check that it is a working Wine "
              "program; the WINE environment variable chooses another one.")
            .arg(file, program, systemWords);
}

// The first line says "may not have started" because the outcome is unknown: the game could still
// appear, and the player is told to click Start again only if it does not.
QString Messages::wineNotWatched(const QString &file, const QString &systemWords)
{
    return tr("The game may not have started\n"
              "Wine was started to run %1, but the system would not tell the launcher how it "
              "went: %2. If the game does not appear, click Start again.")
            .arg(file, systemWords);
}

// Picks one of four whole texts by two questions: did a signal end Wine, and did it print
// anything. Exit status 1 with output takes the first; signal 9 without output takes the last and
// shows "signal 9" with the signal's name in brackets.
QString Messages::wineEnded(const QString &file, const WineEnd &end, const QStringList &lastLines,
                            const QString &log)
{
    const QString status = QString::number(end.exitStatus);
    const QString signal = QString::number(end.signal);
    const QString lines = lastLines.join(QLatin1Char('\n'));
    // A signal of 0 means that Wine exited by itself, and only then is the exit status shown. The
    // placeholder numbers differ between the four texts: the log is %4, %3, %5 and %4 in turn, so
    // each arg list has to match its own text.
    if (end.signal == 0 && !lastLines.isEmpty())
        return tr("The game did not start\n"
                  "Wine ended at once while running %1, with exit status %2. The last lines it "
                  "printed:\n"
                  "%3\n"
                  "All of Wine's output is in %4. Check Wine and its prefix (WINEPREFIX), then "
                  "click Start again.")
                .arg(file, status, lines, log);
    if (end.signal == 0)
        return tr("The game did not start\n"
                  "Wine ended at once while running %1, with exit status %2. It printed "
                  "nothing.\n"
                  "All of Wine's output is in %3. Check Wine and its prefix (WINEPREFIX), then "
                  "click Start again.")
                .arg(file, status, log);
    if (!lastLines.isEmpty())
        return tr("The game did not start\n"
                  "Wine was ended at once by signal %2 (%3) while running %1. The last lines it "
                  "printed:\n"
                  "%4\n"
                  "All of Wine's output is in %5. Check Wine and its prefix (WINEPREFIX), then "
                  "click Start again.")
                .arg(file, signal, end.signalName, lines, log);
    // In the signal texts %2 and %3 come before %1. The number, not the position, picks the value,
    // so translators may reorder them freely.
    return tr("The game did not start\n"
              "Wine was ended at once by signal %2 (%3) while running %1. It printed nothing.\n"
              "All of Wine's output is in %4. Check Wine and its prefix (WINEPREFIX), then "
              "click Start again.")
            .arg(file, signal, end.signalName, log);
}

// Takes no last lines, unlike wineEnded; the reason why the log failed stands in their place. That
// leaves two texts, chosen by the signal alone.
QString Messages::wineEndedLogLost(const QString &file, const WineEnd &end, const QString &log,
                                   const QString &logError)
{
    if (end.signal == 0)
        return tr("The game did not start\n"
                  "Wine ended at once while running %1, with exit status %2.\n"
                  "Wine's output could not be kept in %3: %4. Check Wine and its prefix "
                  "(WINEPREFIX), then click Start again.")
                .arg(file, QString::number(end.exitStatus), log, logError);
    return tr("The game did not start\n"
              "Wine was ended at once by signal %2 (%3) while running %1.\n"
              "Wine's output could not be kept in %4: %5. Check Wine and its prefix "
              "(WINEPREFIX), then click Start again.")
            .arg(file, QString::number(end.signal), end.signalName, log, logError);
}

} // namespace core
