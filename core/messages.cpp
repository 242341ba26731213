// SPDX-License-Identifier: MIT
#include "core/messages.h"

#include <QLocale>

namespace core {

QString Messages::readFolderInPlace(const QString &file, const QString &folder)
{
    return tr("Cannot open file %1\n"
              "There is a folder of that name in the game folder %2, where the file should be. "
              "Move the folder away and put the game's file back, then open Setup again.")
            .arg(file, folder);
}

QString Messages::readMissing(const QString &file, const QString &folder)
{
    return tr("Cannot open file %1\n"
              "It is not in the game folder %2. Start the launcher in the game's own folder, "
              "where the game keeps it.")
            .arg(file, folder);
}

QString Messages::readNoPermission(const QString &file)
{
    return tr("Cannot open file %1\n"
              "You have no permission to read it. Allow your user to read the file (in its "
              "properties), then open Setup again.")
            .arg(file);
}

QString Messages::readFailed(const QString &file, const QString &systemWords)
{
    return tr("Cannot open file %1\n"
              "The system reports: %2. Open Setup again to try once more.")
            .arg(file, systemWords);
}

QString Messages::saveFolderInPlace(const QString &file, const QString &folder)
{
    return tr("Cannot create file %1\n"
              "There is a folder of that name in the game folder %2, where the file should be. "
              "Move the folder away, then click OK again.")
            .arg(file, folder);
}

QString Messages::saveDiskFull(const QString &file)
{
    return tr("Cannot create file %1\n"
              "The disk is full. Free some space on it. Then click OK again; the file has not "
              "been changed.")
            .arg(file);
}

QString Messages::saveFileAndFolderReadOnly(const QString &file, const QString &folder)
{
    return tr("Cannot create file %1\n"
              "The file is read-only, and the game folder %2 does not allow new files, which a "
              "safe save needs beside the old file. Allow writing to both (in their "
              "properties). Then click OK again; the file has not been changed.")
            .arg(file, folder);
}

QString Messages::saveFileReadOnly(const QString &file)
{
    return tr("Cannot create file %1\n"
              "The file is read-only. Allow writing to it (in its properties). Then click OK "
              "again; the file has not been changed.")
            .arg(file);
}

QString Messages::saveFolderReadOnly(const QString &file, const QString &folder)
{
    return tr("Cannot create file %1\n"
              "The game folder %2 does not allow new files. A safe save needs a new file beside "
              "the old one, so the file cannot be saved although it is writable itself. Allow "
              "new files in the game folder (in its properties). Then click OK again; the file "
              "has not been changed.")
            .arg(file, folder);
}

QString Messages::saveFailed(const QString &file, const QString &systemWords)
{
    return tr("Cannot create file %1\n"
              "The system reports: %2. Then click OK again; the file has not been changed.")
            .arg(file, systemWords);
}

QString Messages::sameFileNames(const QString &file, const QString &folder,
                                const QStringList &names)
{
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

QString Messages::batchFolderInPlace(const QString &file, const QString &folder)
{
    return tr("Cannot open file %1\n"
              "There is a folder of that name in the game folder %2, where the game's batch "
              "file should be. Move the folder away and put the batch file back, or choose the "
              "other graphics mode.")
            .arg(file, folder);
}

QString Messages::batchMissing(const QString &file, const QString &folder)
{
    return tr("Cannot open file %1\n"
              "It is not in the game folder %2.")
            .arg(file, folder);
}

QString Messages::shellRefused(const QString &file, qint64 code)
{
    return tr("Cannot open file %1\n"
              "Windows could not open it (error %2).")
            .arg(file, QString::number(code));
}

QString Messages::noWine(const QString &file)
{
    return tr("Cannot open file %1\n"
              "Windows batch files need Wine to run. Install Wine, or set the WINE environment "
              "variable to the Wine program to use.")
            .arg(file);
}

QString Messages::wineVariableNamesNothing(const QString &file, const QString &wine)
{
    return tr("Cannot open file %1\n"
              "The WINE environment variable names %2, which is not there. Set WINE to the Wine "
              "program, or unset it to use wine from PATH.")
            .arg(file, wine);
}

QString Messages::wineVariableNamesNoProgram(const QString &file, const QString &wine)
{
    return tr("Cannot open file %1\n"
              "The WINE environment variable names %2, which is not an executable program. Set "
              "WINE to the Wine program, or unset it to use wine from PATH.")
            .arg(file, wine);
}

QString Messages::wineNotStarted(const QString &file, const QString &program,
                                 const QString &systemWords)
{
    return tr("Cannot open file %1\n"
              "Wine (%2) could not be started: %3. Check that it is a working Wine program; the "
              "WINE environment variable chooses another one.")
            .arg(file, program, systemWords);
}

QString Messages::wineEnded(const QString &file, const WineEnd &end, const QStringList &lastLines,
                            const QString &log)
{
    const QString status = QString::number(end.exitStatus);
    const QString signal = QString::number(end.signal);
    const QString lines = lastLines.join(QLatin1Char('\n'));
    if (end.signal == 0 && !lastLines.isEmpty())
        return tr("Cannot open file %1\n"
                  "The game did not start: Wine ended at once, with exit status %2. The last "
                  "lines it printed:\n"
                  "%3\n"
                  "All of Wine's output is in %4. Check Wine and its prefix (WINEPREFIX), then "
                  "click Start again.")
                .arg(file, status, lines, log);
    if (end.signal == 0)
        return tr("Cannot open file %1\n"
                  "The game did not start: Wine ended at once, with exit status %2. It printed "
                  "nothing.\n"
                  "All of Wine's output is in %3. Check Wine and its prefix (WINEPREFIX), then "
                  "click Start again.")
                .arg(file, status, log);
    if (!lastLines.isEmpty())
        return tr("Cannot open file %1\n"
                  "The game did not start: Wine was ended at once by signal %2 (%3). The last "
                  "lines it printed:\n"
                  "%4\n"
                  "All of Wine's output is in %5. Check Wine and its prefix (WINEPREFIX), then "
                  "click Start again.")
                .arg(file, signal, end.signalName, lines, log);
    return tr("Cannot open file %1\n"
              "The game did not start: Wine was ended at once by signal %2 (%3). It printed "
              "nothing.\n"
              "All of Wine's output is in %4. Check Wine and its prefix (WINEPREFIX), then "
              "click Start again.")
            .arg(file, signal, end.signalName, log);
}

QString Messages::wineEndedLogLost(const QString &file, const WineEnd &end, const QString &log,
                                   const QString &logError)
{
    if (end.signal == 0)
        return tr("Cannot open file %1\n"
                  "The game did not start: Wine ended at once, with exit status %2.\n"
                  "Wine's output could not be kept in %3: %4. Check Wine and its prefix "
                  "(WINEPREFIX), then click Start again.")
                .arg(file, QString::number(end.exitStatus), log, logError);
    return tr("Cannot open file %1\n"
              "The game did not start: Wine was ended at once by signal %2 (%3).\n"
              "Wine's output could not be kept in %4: %5. Check Wine and its prefix "
              "(WINEPREFIX), then click Start again.")
            .arg(file, QString::number(end.signal), end.signalName, log, logError);
}

} // namespace core
