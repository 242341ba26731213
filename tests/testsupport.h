// SPDX-License-Identifier: MIT
#pragma once

// Small helpers the in-process suites share.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define VANTORIX_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTORIX_SANITIZED 1
#endif
#endif
#ifndef VANTORIX_SANITIZED
#define VANTORIX_SANITIZED 0
#endif

namespace testsupport {

// A file's bytes, or a marker that no file compares equal to.
inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<cannot read " + path.toUtf8() + ">";
    return file.readAll();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(bytes) == bytes.size() && file.flush();
}

// The offscreen platform warns on every raise() and window mask; thousands of showings
// would push a test's own figures past QTest's cap on messages. Drops those warnings.
inline void dropPlatformNoise()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                if (type == QtWarningMsg
                    && message.startsWith(QLatin1String("This plugin does not support")))
                    return;
                previous(type, context, message);
            });
}

// Why a test of file permission bits cannot run here, or null when it can: root reads and
// writes whatever the bits say, and Windows has no such bits (Qt maps them onto the
// read-only attribute alone, which a folder does not heed).
inline const char *permissionBitsUntestable()
{
#ifdef Q_OS_UNIX
    return geteuid() == 0 ? "root reads and writes whatever the permission bits say" : nullptr;
#else
    return "Windows has no permission bits to deny reading or writing";
#endif
}

} // namespace testsupport
