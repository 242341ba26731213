// SPDX-License-Identifier: MIT
#include "forms/batchfile.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Each test runs in a game folder of its own, with WINE and PATH set per case; what the
// launcher asks to start is recorded through the process starter, or started for real.
class TestBatchFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startRunsTheBatchFileThroughWine_data();
    void startRunsTheBatchFileThroughWine();
    void realStartIsDetachedInTheGameFolderWithTheEnvironment();
    void realStartThatFailsIsReported();

private:
    struct Start
    {
        QString program;
        QStringList arguments;
        QString workingDirectory;
    };

    QString path(const QString &relative) const { return m_root + QLatin1Char('/') + relative; }
    void write(const QString &relative, const QByteArray &bytes, bool executable) const;
    void setWine(const QString &value) const;

    QTemporaryDir *m_dir = nullptr;
    QString m_root;
    QString m_oldDir;
    QHash<QByteArray, std::optional<QByteArray>> m_oldEnv;
};

void TestBatchFile::init()
{
#ifdef Q_OS_WIN
    QSKIP("On Windows the shell opens batch files");
#endif
    for (const char *name : {"WINE", "PATH", "VANTORIX_PROBE"})
        m_oldEnv.insert(name,
                        qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                        : std::nullopt);
    m_dir = new QTemporaryDir;
    m_root = QDir(m_dir->path()).canonicalPath();
    m_oldDir = QDir::currentPath();
    QDir::setCurrent(m_root);
    // No Wine of the machine's is ever in reach, even if WINE were not heeded.
    qputenv("PATH", path(QStringLiteral("no-such-bin")).toLocal8Bit());
}

void TestBatchFile::cleanup()
{
    forms::BatchFile::setProcessStarter({});
    for (auto it = m_oldEnv.cbegin(); it != m_oldEnv.cend(); ++it) {
        if (it.value())
            qputenv(it.key().constData(), *it.value());
        else
            qunsetenv(it.key().constData());
    }
    m_oldEnv.clear();
    QDir::setCurrent(m_oldDir);
    delete m_dir;
}

void TestBatchFile::write(const QString &relative, const QByteArray &bytes, bool executable) const
{
    QDir().mkpath(QFileInfo(path(relative)).path());
    QFile f(path(relative));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    if (executable)
        QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeGroup
                                 | QFile::ExeOther));
}

// "<unset>" unsets WINE; "$DIR" stands for the game folder.
void TestBatchFile::setWine(const QString &value) const
{
    if (value == QLatin1String("<unset>"))
        qunsetenv("WINE");
    else
        qputenv("WINE", QString(value).replace(QLatin1String("$DIR"), m_root).toLocal8Bit());
}

void TestBatchFile::startRunsTheBatchFileThroughWine_data()
{
    QTest::addColumn<QString>("batch");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("wineOnPath");
    QTest::addColumn<QString>("wine");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QString>("program"); // empty: nothing may be started
    QTest::addColumn<QStringList>("reason"); // texts of the error's second line; empty: success

    const QString bat = QStringLiteral("3dfxrun.bat");
    const QString unset = QStringLiteral("<unset>");
    const QString pathWine = QStringLiteral("$DIR/bin/wine");
    const QStringList ok;
    QTest::newRow("wine on PATH") << bat << true << true << unset << true << pathWine << ok;
    QTest::newRow("the other batch file")
            << "decafrun.bat" << true << true << unset << true << pathWine << ok;
    QTest::newRow("WINE empty: wine on PATH")
            << bat << true << true << "" << true << pathWine << ok;
    QTest::newRow("WINE names a script")
            << bat << true << true << "$DIR/other/my-wine" << true << "$DIR/other/my-wine" << ok;
    QTest::newRow("WINE relative to the game folder")
            << bat << true << false << "other/my-wine" << true << "$DIR/other/my-wine" << ok;
    QTest::newRow("WINE a name on PATH")
            << bat << true << false << "wine-custom" << true << "$DIR/bin/wine-custom" << ok;

    QTest::newRow("batch file missing")
            << bat << false << true << unset << true << "" << QStringList {"$DIR"};
    QTest::newRow("batch file is a folder")
            << "folder.bat" << true << true << unset << true << "" << QStringList {"$DIR"};
    QTest::newRow("batch file missing and no Wine")
            << bat << false << false << unset << true << "" << QStringList {"$DIR"};
    QTest::newRow("no Wine") << bat << true << false << unset << true << ""
                             << QStringList {"need Wine", "WINE environment variable"};
    QTest::newRow("WINE empty, no wine on PATH")
            << bat << true << false << "" << true << ""
            << QStringList {"need Wine", "WINE environment variable"};
    QTest::newRow("WINE not there") << bat << true << true << "$DIR/nowhere/wine" << true << ""
                                    << QStringList {"WINE", "$DIR/nowhere/wine", "not there"};
    QTest::newRow("WINE a name not on PATH") << bat << true << true << "wine-nowhere" << true << ""
                                             << QStringList {"WINE", "wine-nowhere", "not there"};
    QTest::newRow("WINE not executable")
            << bat << true << true << "$DIR/plain-wine" << true << ""
            << QStringList {"WINE", "$DIR/plain-wine", "not an executable"};
    QTest::newRow("WINE a folder") << bat << true << true << "$DIR/bin" << true << ""
                                   << QStringList {"WINE", "$DIR/bin", "not an executable"};
    QTest::newRow("Wine does not start") << bat << true << true << unset << false << pathWine
                                         << QStringList {"$DIR/bin/wine", "could not be started"};
}

void TestBatchFile::startRunsTheBatchFileThroughWine()
{
    QFETCH(QString, batch);
    QFETCH(bool, present);
    QFETCH(bool, wineOnPath);
    QFETCH(QString, wine);
    QFETCH(bool, starts);
    QFETCH(QString, program);
    QFETCH(QStringList, reason);

    const QByteArray script = "#!/bin/sh\nexit 0\n";
    if (wineOnPath)
        write(QStringLiteral("bin/wine"), script, true);
    write(QStringLiteral("bin/wine-custom"), script, true);
    write(QStringLiteral("other/my-wine"), script, true);
    write(QStringLiteral("plain-wine"), script, false);
    if (batch == QLatin1String("folder.bat"))
        QVERIFY(QDir().mkdir(batch));
    else if (present)
        write(batch, "@echo off\r\n", false);
    qputenv("PATH", path(QStringLiteral("bin")).toLocal8Bit());
    setWine(wine);

    QList<Start> asked;
    forms::BatchFile::setProcessStarter([&](const QString &program, const QStringList &arguments,
                                            const QString &workingDirectory) {
        asked.append({program, arguments, workingDirectory});
        return starts;
    });
    const forms::Result result = forms::BatchFile::start(batch);

    if (program.isEmpty()) {
        QCOMPARE(asked.size(), 0);
    } else {
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].program, QString(program).replace(QLatin1String("$DIR"), m_root));
        QCOMPARE(asked[0].arguments, (QStringList {"cmd", "/c", batch}));
        QCOMPARE(asked[0].workingDirectory, m_root);
    }
    QCOMPARE(result.ok(), reason.isEmpty());
    if (!reason.isEmpty()) {
        const QStringList lines = result.error.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("Cannot open file ") + batch);
        for (const QString &text : reason) {
            const QString expected = QString(text).replace(QLatin1String("$DIR"), m_root);
            QVERIFY2(lines[1].contains(expected),
                     qPrintable(QStringLiteral("'%1' not in '%2'").arg(expected, lines[1])));
        }
    }
}

void TestBatchFile::realStartIsDetachedInTheGameFolderWithTheEnvironment()
{
    // A stand-in for Wine that writes down its arguments, its folder and a variable of the
    // caller's environment, then replaces its record in one step.
    write(QStringLiteral("fake/wine"),
          "#!/bin/sh\n"
          "{ printf '%s\\n' \"$@\"; pwd -P; printf '%s\\n' \"$VANTORIX_PROBE\"; } > \"$0.part\"\n"
          "/bin/mv \"$0.part\" \"$0.record\"\n",
          true);
    write(QStringLiteral("run me.bat"), "@echo off\r\n", false);
    qputenv("WINE", path(QStringLiteral("fake/wine")).toLocal8Bit());
    qputenv("VANTORIX_PROBE", "prefix and all");
    const forms::Result result = forms::BatchFile::start(QStringLiteral("run me.bat"));
    QVERIFY2(result.ok(), qPrintable(result.error));
    const QString record = path(QStringLiteral("fake/wine.record"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    QFile f(record);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n')),
             (QStringList {"cmd", "/c", "run me.bat", m_root, "prefix and all", ""}));
}

void TestBatchFile::realStartThatFailsIsReported()
{
    // Executable, but its interpreter is not there: the system refuses to run it.
    write(QStringLiteral("broken-wine"), "#!/nowhere/interpreter\n", true);
    write(QStringLiteral("3dfxrun.bat"), "@echo off\r\n", false);
    qputenv("WINE", path(QStringLiteral("broken-wine")).toLocal8Bit());
    const forms::Result result = forms::BatchFile::start(QStringLiteral("3dfxrun.bat"));
    QVERIFY(!result.ok());
    QVERIFY2(result.error.startsWith(QLatin1String("Cannot open file 3dfxrun.bat\n")),
             qPrintable(result.error));
    QVERIFY2(result.error.contains(path(QStringLiteral("broken-wine"))), qPrintable(result.error));
}

QTEST_GUILESS_MAIN(TestBatchFile)
#include "tst_batchfile.moc"
