// SPDX-License-Identifier: MIT
#include "forms/clicklabel.h"
#include "splash/entry.h"
#include "splash/splashscreen.h"
#include "tests/designsize.h"
#include "ui_splashscreen.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The three screens of the program under test.
TSplashScreen *Splash1 = nullptr;
TSplashScreen *Splash2 = nullptr;
TSplashScreen *Splash3 = nullptr;

// How long a whole run of the program may take before the test gives up on it.
constexpr int watchdogMs = 10000;

QList<forms::Form *> screens()
{
    return {Splash1, Splash2, Splash3};
}

forms::Form *screen(int number)
{
    return screens().at(number - 1);
}

// The names of the screens on view, in screen order.
QStringList visibleScreens()
{
    QStringList names;
    for (forms::Form *form : screens()) {
        if (form->isVisible())
            names << form->objectName();
    }
    return names;
}

forms::ClickLabel *picture(forms::Form *form)
{
    return form->findChild<forms::ClickLabel *>(QStringLiteral("Image1"));
}

void clickPicture(forms::Form *form)
{
    QTest::mouseClick(picture(form), Qt::LeftButton, {}, QPoint(320, 240));
}

// Plays a person's actions against the running program. Each action runs from the event
// loop that is current once the previous one has taken effect: inside the nested loop of
// the screen it opened, or in the same loop when it opened none. The screens on view just
// before each action are recorded. A watchdog ends every loop and marks the run as hung
// when the program has not ended in time, so a fault fails the test instead of hanging it.
class Player : public QObject
{
public:
    using Action = std::function<void()>;

    void add(Action action) { m_actions.append(std::move(action)); }

    // Runs the program's loop while the actions play; returns what the loop returned.
    int play(forms::Form &mainWindow)
    {
        QTimer::singleShot(0, this, [this] { next(); });
        QTimer::singleShot(watchdogMs, this, [this] {
            m_hung = true;
            QCoreApplication::exit(-1);
        });
        return forms::exec(mainWindow);
    }

    bool hung() const { return m_hung; }
    int played() const { return m_played; }
    // The screens on view before each action, as "Splash1,Splash2" (empty: none).
    QStringList seen() const { return m_seen; }

private:
    void next()
    {
        if (m_played == m_actions.size())
            return;
        m_seen << visibleScreens().join(QLatin1Char(','));
        const Action action = m_actions.at(m_played++);
        // Posted first: an action that opens a screen only returns once that screen is done.
        QTimer::singleShot(0, this, [this] { next(); });
        action();
    }

    QList<Action> m_actions;
    QStringList m_seen;
    int m_played = 0;
    bool m_hung = false;
};

} // namespace

class TestSplash : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void screensAsDesigned_data();
    void screensAsDesigned();
    void missingPictureIsReported();
    void clicksWalkThroughTheScreensAndEndTheProgram();
    void keys_data();
    void keys();
    void closingAnyScreenEndsTheProgram_data();
    void closingAnyScreenEndsTheProgram();

private:
    // Checks that the program has ended cleanly after a run.
    void verifyEnded(const Player &player, int code);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_oldDir;
    std::unique_ptr<TSplashScreen> m_app;
    QStringList m_errors;
};

void TestSplash::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_oldDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));

    m_errors.clear();
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8(splash::applicationTitle));
    forms::setErrorBox([this](const QString &message) { m_errors << message; });
    m_app = splash::createScreens();
    Splash1 = m_app.get();
    Splash2 = Splash1->next();
    Splash3 = Splash2->next();
}

void TestSplash::cleanup()
{
    // The first screen owns the others.
    m_app.reset();
    forms::setErrorBox({});
    Splash1 = nullptr;
    Splash2 = nullptr;
    Splash3 = nullptr;
    QDir::setCurrent(m_oldDir);
    m_dir.reset();
}

void TestSplash::verifyEnded(const Player &player, int code)
{
    QVERIFY2(!player.hung(), "the program did not end");
    QCOMPARE(code, 0);
    QCOMPARE(visibleScreens(), QStringList());
    for (forms::Form *form : screens())
        QVERIFY(!form->isModal());
    QCOMPARE(m_errors, QStringList());
}

void TestSplash::screensAsDesigned_data()
{
    QTest::addColumn<int>("number");

    QTest::newRow("first") << 1;
    QTest::newRow("second") << 2;
    QTest::newRow("third") << 3;
}

void TestSplash::screensAsDesigned()
{
    QFETCH(int, number);
    const QString name = QStringLiteral("Splash%1").arg(number);
    const QString art = QStringLiteral(":/splash/splash%1.bmp").arg(number);

    // Made in screen order, each owning the next; the first is the main window.
    QVERIFY(!Splash1->parent());
    QCOMPARE(Splash2->parent(), Splash1);
    QCOMPARE(Splash3->parent(), Splash2);
    QVERIFY(!Splash3->next());

    forms::Form *form = screen(number);
    QCOMPARE(form->objectName(), name);
    QCOMPARE(form->windowTitle(), name);
    QVERIFY(!form->isVisible());
    QVERIFY(form->alwaysOnTop());
    QVERIFY(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(form->windowFlags().testFlag(Qt::FramelessWindowHint));
    const QSize designed = testsupport::designedSize<Ui::TSplashScreen>();
    QCOMPARE(form->minimumSize(), designed);
    QCOMPARE(form->maximumSize(), designed);

    // Shown, it is centred whatever its designed position, and its picture fills it: this
    // screen's own art.
    form->show();
    const QRect area = form->screen()->geometry();
    QCOMPARE(form->geometry().center(), area.center());
    QVERIFY(picture(form));
    const QImage expected(art);
    QCOMPARE(expected.size(), designed);
    QCOMPARE(form->grab().toImage().convertToFormat(QImage::Format_RGB32),
             expected.convertToFormat(QImage::Format_RGB32));
    form->hide();
    QCOMPARE(m_errors, QStringList());
}

void TestSplash::missingPictureIsReported()
{
    TSplashScreen screen(QStringLiteral("Splash4"), QStringLiteral(":/splash/missing.png"));
    screen.show();
    QCOMPARE(m_errors, QStringList {QStringLiteral("Cannot load picture :/splash/missing.png")});
    m_errors.clear();
}

void TestSplash::clicksWalkThroughTheScreensAndEndTheProgram()
{
    Player player;
    for (int number = 1; number <= 3; ++number)
        player.add([number] { clickPicture(screen(number)); });
    const int code = player.play(*m_app);

    // The first screen's last step closes it while hidden: that alone ends the loop, or
    // the watchdog would have had to.
    verifyEnded(player, code);
    QCOMPARE(player.seen(), QStringList({"Splash1", "Splash2", "Splash3"}));
    QCOMPARE(screen(2)->result(), int(forms::mrOk));
    QCOMPARE(screen(3)->result(), int(forms::mrOk));
}

void TestSplash::keys_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("advances");

    const struct
    {
        const char *name;
        Qt::Key key;
        bool advances;
    } keys[] = {
            {"Escape", Qt::Key_Escape, true},
            {"Enter", Qt::Key_Return, true},
            {"keypad Enter", Qt::Key_Enter, true},
            {"Space", Qt::Key_Space, true},
            {"letter", Qt::Key_Q, true},
            {"digit", Qt::Key_7, true},
            {"Shift", Qt::Key_Shift, false},
            {"Left", Qt::Key_Left, false},
            {"F1", Qt::Key_F1, false},
    };
    for (int number = 1; number <= 3; ++number) {
        for (const auto &k : keys)
            QTest::addRow("%s on screen %d", k.name, number) << number << int(k.key) << k.advances;
    }
}

void TestSplash::keys()
{
    QFETCH(int, number);
    QFETCH(int, key);
    QFETCH(bool, advances);

    Player player;
    for (int earlier = 1; earlier < number; ++earlier)
        player.add([earlier] { clickPicture(screen(earlier)); });
    player.add([number, key] { QTest::keyClick(screen(number), Qt::Key(key)); });
    // Unless the key ended the program, close whichever screen is on view to end it.
    const bool endsProgram = advances && number == 3;
    if (!endsProgram) {
        player.add([] {
            for (forms::Form *form : screens()) {
                if (form->isVisible()) {
                    form->close();
                    return;
                }
            }
        });
    }
    const int code = player.play(*m_app);

    verifyEnded(player, code);
    QStringList expected;
    for (int shown = 1; shown <= number; ++shown)
        expected << QStringLiteral("Splash%1").arg(shown);
    if (!endsProgram)
        expected << QStringLiteral("Splash%1").arg(advances ? number + 1 : number);
    QCOMPARE(player.seen(), expected);
}

void TestSplash::closingAnyScreenEndsTheProgram_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("result2");
    QTest::addColumn<int>("result3");

    // A closed modal screen ends as a cancel; the screen below it carries on as after a
    // click. A screen never shown keeps no result.
    QTest::newRow("first") << 1 << int(forms::mrNone) << int(forms::mrNone);
    QTest::newRow("second") << 2 << int(forms::mrCancel) << int(forms::mrNone);
    QTest::newRow("third") << 3 << int(forms::mrOk) << int(forms::mrCancel);
}

void TestSplash::closingAnyScreenEndsTheProgram()
{
    QFETCH(int, number);
    QFETCH(int, result2);
    QFETCH(int, result3);

    Player player;
    for (int earlier = 1; earlier < number; ++earlier)
        player.add([earlier] { clickPicture(screen(earlier)); });
    player.add([number] { screen(number)->close(); });
    const int code = player.play(*m_app);

    verifyEnded(player, code);
    QCOMPARE(player.played(), number);
    QCOMPARE(player.seen().last(), QStringLiteral("Splash%1").arg(number));
    QCOMPARE(screen(2)->result(), result2);
    QCOMPARE(screen(3)->result(), result3);
}

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
