/*
 * Checks that opening a name reaches the installed opener once the file exists in the working
 * directory, and that the opener's answer comes back as the result.
 */
#include "forms/shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void shellOpensOnlyFilesThatAreThere();
};

void TestShell::shellOpensOnlyFilesThatAreThere()
{
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    // The bare names below resolve against the working directory, so it must be the empty
    // temporary one.
    QDir::setCurrent(dir.path());
    QStringList asked;
    bool accept = true;
    forms::Shell::setOpener([&](const QString &name) {
        asked.append(name);
        return accept;
    });
    QVERIFY(!forms::Shell::open(QStringLiteral("run.bat")));
    QVERIFY(asked.isEmpty());
    QFile f(QStringLiteral("run.bat"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QVERIFY(forms::Shell::open(QStringLiteral("run.bat")));
    accept = false;
    QVERIFY(!forms::Shell::open(QStringLiteral("run.bat")));
    // Two entries: the accepted and the refused call, not the one before the file existed.
    QCOMPARE(asked, (QStringList {QStringLiteral("run.bat"), QStringLiteral("run.bat")}));
    QDir().mkdir(QStringLiteral("dir.bat"));
    QVERIFY(!forms::Shell::open(QStringLiteral("dir.bat")));
    // The opener holds references to this function's locals, so it must not outlive them.
    forms::Shell::setOpener({});
    QDir::setCurrent(old);
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
