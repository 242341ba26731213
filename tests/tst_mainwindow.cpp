// SPDX-License-Identifier: MIT
#include "core/batchfile.h"
#include "core/messages.h"
#include "forms/clicklabel.h"
#include "forms/translations.h"
#include "launcher/pointer.h"
#include "tests/designsize.h"
#include "tests/launcherfixture.h"
#include "tests/modaldriver.h"
#include "ui_SetupMain.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <optional>

// Drives the main window by mouse and key as a player would. Each test gets its own launcher, a
// temporary folder as current directory and a shell script in place of Wine; what was started is
// read back from the file that script writes, and what was reported from m_errors. The environment
// and current directory belong to the whole process, so init() saves them and cleanup() puts them
// back.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void entryMakesTheMainWindowOwningTheOthers();
    void freshStartHas3DfxChecked();
#ifndef Q_OS_WIN
    // On Windows the shell opens the batch file; the Windows build's real-window tests start
    // one.
    void startOpensTheChosenBatchFileAndCloses_data();
    void startOpensTheChosenBatchFileAndCloses();
    void startWithoutTheBatchFileReportsAndStaysOpen_data();
    void startWithoutTheBatchFileReportsAndStaysOpen();
    void startWatchesWineForTheGraceTime();
#endif
    void exitEndsTheEventLoop();
    void showSetsVersionAndPointerCursor();
    void versionFitsInEveryLanguage_data();
    void versionFitsInEveryLanguage();
    void aboutAndVersionTextsOpenTheAboutWindow_data();
    void aboutAndVersionTextsOpenTheAboutWindow();
    void setupOpensTheSetupWindow();
    void escapeOnTheMainWindowDoesNothing();

private:
    // Finds a control by its object name and class; a control of another class counts as absent.
    // It stops the program instead of using QVERIFY, which can't be used in a function that
    // returns a value.
    template<typename T> T *control(const char *name) const
    {
        auto *w = m_launcher.main->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    void touch(const QString &name) const;
    // The Wine the launcher finds (WINE): a stand-in that notes the batch file it was asked to
    // run in "opened", then ends well; or, given `failsAfter`, prints a line and fails after so
    // many seconds; or one the system cannot start at all.
    enum class Wine { Works, Fails, CannotStart };
    void setWine(Wine wine, const QByteArray &failsAfter = "0") const;
    QString winePath(Wine wine) const;
    // The batch files the stand-in was asked to run, in order.
    QStringList opened() const;

    testsupport::Launcher m_launcher;
    // A pointer, so that init() can make a new folder for each test and cleanup() can choose the
    // moment it is removed.
    QTemporaryDir *m_dir = nullptr;
    QString m_oldDir;
    QStringList m_errors;
    // qgetenv gives an empty value both for an unset and for an empty variable; this flag keeps
    // the two apart. For XDG_STATE_HOME the optional below does the same job.
    bool m_hadWine = false;
    QByteArray m_oldWine;
    std::optional<QByteArray> m_oldState;
};

// The folder, WINE and XDG_STATE_HOME are set before the launcher is made, so it sees the test's
// values from its first moment.
void TestMainWindow::init()
{
    m_dir = new QTemporaryDir;
    m_oldDir = QDir::currentPath();
    QDir::setCurrent(m_dir->path());
    m_errors.clear();
    // What the launcher starts is a stand-in for Wine, a real child of the launcher's. Wine's
    // log goes to the test's folder.
    m_hadWine = qEnvironmentVariableIsSet("WINE");
    m_oldWine = qgetenv("WINE");
    setWine(Wine::Works);
    m_oldState = qEnvironmentVariableIsSet("XDG_STATE_HOME")
            ? std::optional(qgetenv("XDG_STATE_HOME"))
            : std::nullopt;
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("state"))));
    m_launcher = testsupport::createLauncher(&m_errors);
}

// The launcher goes first, while its folder and environment are still in place. The current
// directory is set back before the folder is deleted, since the process would otherwise stand in a
// folder that is gone, and some systems refuse to remove it.
void TestMainWindow::cleanup()
{
    m_launcher = {};
    if (m_hadWine)
        qputenv("WINE", m_oldWine);
    else
        qunsetenv("WINE");
    if (m_oldState)
        qputenv("XDG_STATE_HOME", *m_oldState);
    else
        qunsetenv("XDG_STATE_HOME");
    QDir::setCurrent(m_oldDir);
    delete m_dir;
}

// Takes a bare file name, which lands in the test's folder because init() made that the current
// directory.
void TestMainWindow::touch(const QString &name) const
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("@echo off\r\n");
}

// The script that can't start has a file of its own, so a test can foretell the path in the error
// message. Works and Fails share one file: switching between them overwrites the script, so wait
// until a running one has ended, as the shell may still be reading it.
QString TestMainWindow::winePath(Wine wine) const
{
    return m_dir->filePath(wine == Wine::CannotStart ? QStringLiteral("broken-wine")
                                                     : QStringLiteral("wine"));
}

// Writes the script anew and points WINE at it; the next start uses it. `failsAfter` goes into the
// script as the argument of sleep and matters for Fails alone.
void TestMainWindow::setWine(Wine wine, const QByteArray &failsAfter) const
{
    QFile script(winePath(wine));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // A full path, so the note lands in the test's folder wherever the script is run. The script
    // takes the batch file from its third argument and appends it as one line, so two starts leave
    // two lines.
    const QByteArray opened = QFile::encodeName(m_dir->filePath(QStringLiteral("opened")));
    // The file exists and may be executed, but the interpreter its first line names doesn't exist,
    // so the system refuses to start it with ENOENT, "no such file".
    if (wine == Wine::CannotStart)
        script.write("#!/nowhere/interpreter\n");
    else
        script.write("#!/bin/sh\nprintf '%s\\n' \"$3\" >> '" + opened + "'\n"
                     + (wine == Wine::Fails ? "sleep " + failsAfter
                                     + "\necho 'wine: broken prefix' >&2\nexit 1\n"
                                            : QByteArray("exit 0\n")));
    // Closing writes the text out and lets go of the file; Linux won't run a program that is still
    // open for writing.
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
    qputenv("WINE", QFile::encodeName(script.fileName()));
}

QStringList TestMainWindow::opened() const
{
    QFile file(m_dir->filePath(QStringLiteral("opened")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Each line ends in a newline, so splitting "3dfxrun.bat\n" gives the name and an empty rest;
    // the rest is dropped.
    return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestMainWindow::entryMakesTheMainWindowOwningTheOthers()
{
    QCOMPARE(QGuiApplication::applicationDisplayName(), QString::fromUtf8(vantorix::launcherTitle));
    // The main window owns the windows it opens; the setup window owns the key dialog.
    QVERIFY(m_launcher.main->isWindow() && !m_launcher.main->parent());
    QCOMPARE(m_launcher.setup->parent(), m_launcher.main);
    QCOMPARE(m_launcher.about->parent(), m_launcher.main);
    QCOMPARE(m_launcher.keyCapture->parent(), m_launcher.setup);
    // A widget with a parent is drawn inside it unless it has the window flag, so having the right
    // owner isn't enough: each must still be a window, and hidden at the start.
    for (forms::Form *window : std::initializer_list<forms::Form *> {m_launcher.setup, m_launcher.about, m_launcher.keyCapture})
        QVERIFY(window->isWindow() && !window->isVisible());
    QCOMPARE(m_launcher.main->size(), testsupport::designedSize<Ui::TVantorixSetupMain>());
    QCOMPARE(m_launcher.main->windowTitle(), QStringLiteral("Vantorix Launcher"));
}

void TestMainWindow::freshStartHas3DfxChecked()
{
    m_launcher.main->show();
    QVERIFY(control<QRadioButton>("Choice3dfx")->isChecked());
    QVERIFY(!control<QRadioButton>("ChoiceRegular")->isChecked());
    // The keyboard focus starts on the checked choice, so the arrow keys work from there.
    QCOMPARE(m_launcher.main->focusWidget(), control<QRadioButton>("Choice3dfx"));
    QCOMPARE(m_launcher.main->gameBatchFile(), QStringLiteral("3dfxrun.bat"));
}

#ifndef Q_OS_WIN
void TestMainWindow::startOpensTheChosenBatchFileAndCloses_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("file");
    QTest::newRow("3Dfx") << "Choice3dfx"
                          << "3dfxrun.bat";
    QTest::newRow("Others") << "ChoiceRegular"
                            << "decafrun.bat";
}

// Both batch files are there, so only the chosen button decides which one is opened.
void TestMainWindow::startOpensTheChosenBatchFileAndCloses()
{
    QFETCH(QString, choice);
    QFETCH(QString, file);
    touch(QStringLiteral("3dfxrun.bat"));
    touch(QStringLiteral("decafrun.bat"));
    // Queued before the loop starts and run once forms::exec is turning, because the click on Go
    // has to end that very loop.
    QTimer::singleShot(0, this, [&] {
        QTest::mouseClick(control<QRadioButton>(qPrintable(choice)), Qt::LeftButton);
        QTest::mouseClick(control<forms::ClickLabel>("Go"), Qt::LeftButton);
    });
    // If the window stays open, the loop ends after five seconds with 99 and the comparison with 0
    // fails, instead of the test hanging.
    QTimer watchdog;
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    QCOMPARE(forms::exec(*m_launcher.main), 0);
    QCOMPARE(opened(), QStringList {file});
    QVERIFY(!m_launcher.main->isVisible());
    QVERIFY(m_errors.isEmpty());
}

// Each row has a single cause: in the first the batch file is missing and Wine would work, in the
// second the file is there and Wine can't be started.
void TestMainWindow::startWithoutTheBatchFileReportsAndStaysOpen_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("wineStarts");
    QTest::newRow("missing") << false << true;
    QTest::newRow("Wine does not start") << true << false;
}

void TestMainWindow::startWithoutTheBatchFileReportsAndStaysOpen()
{
    QFETCH(bool, present);
    QFETCH(bool, wineStarts);
    if (present)
        touch(QStringLiteral("3dfxrun.bat"));
    // Present in both rows, for the second attempt at the end of the test.
    touch(QStringLiteral("decafrun.bat"));
    if (!wineStarts)
        setWine(Wine::CannotStart);
    m_launcher.main->show();
    QTest::mouseClick(control<forms::ClickLabel>("Go"), Qt::LeftButton);
    const QString batch = QStringLiteral("3dfxrun.bat");
    // Compared right after the click without waiting: both errors are reported while the click is
    // being handled. The ENOENT text comes from the interpreter the broken script names.
    QCOMPARE(m_errors,
             QStringList {present ? core::Messages::wineNotStarted(
                                            batch, winePath(Wine::CannotStart),
                                            qt_error_string(ENOENT))
                                  : core::Messages::batchMissing(
                                            batch, QDir::toNativeSeparators(QDir::currentPath()))});
    QVERIFY(m_launcher.main->isVisible());
    // The player can still pick the other mode and start.
    setWine(Wine::Works);
    QTest::mouseClick(control<QRadioButton>("ChoiceRegular"), Qt::LeftButton);
    QTest::mouseClick(control<forms::ClickLabel>("Go"), Qt::LeftButton);
    // The window doesn't have to close within the click, so the loop is run until it has.
    QTRY_VERIFY(!m_launcher.main->isVisible());
    QCOMPARE(opened().last(), QStringLiteral("decafrun.bat"));
}

void TestMainWindow::startWatchesWineForTheGraceTime()
{
    // A Wine that runs for a second, then fails: meanwhile a busy cursor, and Start, Setup and
    // About do nothing; then the error box, and the launcher is as before.
    touch(QStringLiteral("3dfxrun.bat"));
    // The script notes the batch file, sleeps one second, prints its line to the error output and
    // exits with 1.
    setWine(Wine::Fails, "1");
    m_launcher.main->show();
    QVERIFY(!QGuiApplication::overrideCursor());
    QTest::mouseClick(control<forms::ClickLabel>("Go"), Qt::LeftButton);
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Long enough for the script to have started and well short of its second. The steps from the
    // first click to the check that no error has come must together fit in that second, or the
    // failure arrives too early.
    QTest::qWait(300);
    QTest::mouseClick(control<forms::ClickLabel>("Go"), Qt::LeftButton);
    // A window that opens all the same is closed, so nothing hangs.
    const auto opens = [](QWidget *control, forms::Form *window) {
        return testsupport::openModal(
                window, [control] { QTest::mouseClick(control, Qt::LeftButton); },
                [window] { window->done(forms::mrCancel); });
    };
    // False from openModal means that the window didn't open on the click.
    QVERIFY(!opens(control<forms::ClickLabel>("Setup"), m_launcher.setup));
    QVERIFY(!opens(control<forms::ClickLabel>("AboutLabel"), m_launcher.about));
    // One entry after two clicks on Go: the second started nothing.
    QCOMPARE(opened(), QStringList {"3dfxrun.bat"});
    QVERIFY(m_errors.isEmpty());

    // The failure comes about a second after the start; the wait for it is bounded by the grace
    // time itself.
    QTRY_COMPARE_WITH_TIMEOUT(m_errors.size(), 1, core::BatchFile::graceTimeMs);
    // The message carries the script's exit code 1 and the line it printed, and names the log.
    QCOMPARE(m_errors.first(),
             core::Messages::wineEnded(QStringLiteral("3dfxrun.bat"), {1, 0, {}},
                                       {"wine: broken prefix"},
                                       QDir::toNativeSeparators(core::BatchFile::wineLogPath())));
    // Qt keeps override cursors on a stack, so none left means that each one set was also taken
    // back.
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(m_launcher.main->isVisible());

    // Start is there again.
    setWine(Wine::Works);
    QTest::mouseClick(control<forms::ClickLabel>("Go"), Qt::LeftButton);
    QTRY_VERIFY(!m_launcher.main->isVisible());
    // The failed run and this one; the file is appended to, so the first entry is still there.
    QCOMPARE(opened().size(), 2);
    QVERIFY(!QGuiApplication::overrideCursor());
}
#endif

// The button ends the loop with 0, and the empty list shows that leaving starts no batch file.
void TestMainWindow::exitEndsTheEventLoop()
{
    QTimer::singleShot(0, this, [&] {
        QTest::mouseClick(control<forms::ClickLabel>("CloseSetup"), Qt::LeftButton);
    });
    QTimer watchdog;
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    QCOMPARE(forms::exec(*m_launcher.main), 0);
    QVERIFY(!m_launcher.main->isVisible());
    QVERIFY(opened().isEmpty());
}

void TestMainWindow::showSetsVersionAndPointerCursor()
{
    m_launcher.main->show();
    QCOMPARE(control<forms::ClickLabel>("VerLabel")->text(),
             QStringLiteral("Ver ") + QLatin1String(vantorix::version));
    const QCursor pointer = launcher::pointerCursor();
    QCOMPARE(pointer.shape(), Qt::BitmapCursor);
    const QImage pointerImage = pointer.pixmap().toImage();
    // Without this check a picture that failed to load would pass: two null images compare equal.
    QVERIFY(!pointerImage.isNull());
    // Compared by picture, since the shape alone says only that some bitmap is used.
    for (const char *name : {"Setup", "Go", "CloseSetup", "AboutLabel"}) {
        const QCursor c = control<QWidget>(name)->cursor();
        QVERIFY2(c.shape() == Qt::BitmapCursor && c.pixmap().toImage() == pointerImage, name);
    }
    // The version text opens the About window when clicked, yet keeps the plain arrow, as do the
    // choices.
    QCOMPARE(control<QWidget>("VerLabel")->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(control<QWidget>("Choice3dfx")->cursor().shape(), Qt::ArrowCursor);
}

void TestMainWindow::versionFitsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    // Written out by hand, so the test has a row even when no translation is found.
    QTest::newRow("English") << QStringLiteral("en");
    // Every language the program carries, by the code of its translation.
    for (const QString &file : QDir(QStringLiteral(":/i18n/")).entryList({"vantorix_*.qm"})) {
        // "vantorix_de.qm" loses its first nine characters, "vantorix_", and then the last three,
        // ".qm", which leaves "de".
        const QString code = file.sliced(9).chopped(3);
        QTest::newRow(qPrintable(code)) << code;
    }
}

void TestMainWindow::versionFitsInEveryLanguage()
{
    // The label's box in the art is small, and a word cut short at its left edge would show.
    QFETCH(QString, language);
    // Made before the window is shown, because showing it sets the label's text, and kept in a
    // variable so that it lasts until the width has been measured.
    const forms::Translations translations({language});
    m_launcher.main->show();
    const auto *label = control<forms::ClickLabel>("VerLabel");
    // Makes sure that the text measured is the version and not an empty label, which would fit in
    // any box. The number is written out here, so it has to change together with
    // vantorix::version.
    QVERIFY(label->text().contains(QLatin1String("1.0.1")));
    // Measured in the label's own font, and compared with the room inside its margins rather than
    // its full width.
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    QVERIFY2(width <= label->contentsRect().width(),
             qPrintable(QStringLiteral("\"%1\" is %2 pixels wide, its label %3")
                            .arg(label->text()).arg(width).arg(label->contentsRect().width())));
}

void TestMainWindow::aboutAndVersionTextsOpenTheAboutWindow_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("About...") << "AboutLabel";
    QTest::newRow("version") << "VerLabel";
}

void TestMainWindow::aboutAndVersionTextsOpenTheAboutWindow()
{
    QFETCH(QString, label);
    m_launcher.main->show();
    // The first lambda has to bring the window up, the second closes it again from inside its
    // modal loop; the result shows that it did open.
    QVERIFY(testsupport::openModal(
            m_launcher.about,
            [&] { QTest::mouseClick(control<forms::ClickLabel>(qPrintable(label)), Qt::LeftButton); },
            [this] { m_launcher.about->done(1); }));
    QVERIFY(!m_launcher.about->isVisible());
    QVERIFY(m_launcher.main->isVisible());
    QVERIFY(m_errors.isEmpty());
}

// The setup window is closed with done() as soon as it is up, so this covers the way in and the
// return to the main window, not what the window does.
void TestMainWindow::setupOpensTheSetupWindow()
{
    m_launcher.main->show();
    QVERIFY(testsupport::openModal(
            m_launcher.setup,
            [this] { QTest::mouseClick(control<forms::ClickLabel>("Setup"), Qt::LeftButton); },
            [this] { m_launcher.setup->done(2); }));
    QVERIFY(!m_launcher.setup->isVisible());
    QVERIFY(m_launcher.main->isVisible());
}

// Escape goes to the window itself and to the button that has the focus, because a key the button
// doesn't take is passed on to its parent.
void TestMainWindow::escapeOnTheMainWindowDoesNothing()
{
    m_launcher.main->show();
    QTest::keyClick(m_launcher.main, Qt::Key_Escape);
    QTest::keyClick(control<QRadioButton>("Choice3dfx"), Qt::Key_Escape);
    QVERIFY(m_launcher.main->isVisible());
    QVERIFY(m_errors.isEmpty());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
