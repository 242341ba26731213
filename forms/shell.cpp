/*
 * Opens a file through the desktop's default action, or through a replacement function kept in one
 * process-wide slot. That slot is read at each open, so a change takes effect from the next call.
 */
#include "forms/shell.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <shellapi.h>
#include <windows.h>
#else
#include <QDesktopServices>
#include <QUrl>
#endif

namespace forms::Shell {

namespace {

Opener &opener()
{
    static Opener instance;
    return instance;
}

bool shellOpen(const QFileInfo &file, const QString &fileName)
{
#ifdef Q_OS_WIN
    // No owner, the file type's default verb, no parameters, no working directory.
    const QByteArray name = QDir::toNativeSeparators(fileName).toLocal8Bit();
    const auto result = reinterpret_cast<INT_PTR>(
            ShellExecuteA(nullptr, nullptr, name.constData(), nullptr, nullptr, SW_SHOWNORMAL));
    // ShellExecuteA reports success as a value above 32; 2, for a file not found, gives false.
    return result > 32;
#else
    Q_UNUSED(fileName);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
#endif
}

} // namespace

Result open(const QString &fileName)
{
    const QFileInfo file(QDir::current(), fileName);
    // The file test comes first, so neither opener is called for a missing file or a directory.
    const bool opened = file.isFile() && (opener() ? opener()(fileName) : shellOpen(file, fileName));
    if (!opened)
        return Result::failure(QStringLiteral("Cannot open file %1").arg(fileName));
    return {};
}

void setOpener(Opener replacement)
{
    opener() = std::move(replacement);
}

} // namespace forms::Shell
