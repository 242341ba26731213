// SPDX-License-Identifier: MIT
// Long runs of the launcher in one process: its windows opened and closed a thousand times
// each without the process growing, and the credits box left scrolling for ten minutes'
// worth of ticks without any credit drifting away.

// Clicks reach the windows through the platform, as a player's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "controls/cbox.h"
#include "core/bindingfile.h"
#include "forms/clickcontrols.h"
#include "launcher/About.h"
#include "launcher/SetupMain.h"
#include "launcher/SetupSub.h"
#include "tests/launcherfixture.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>

#include <malloc.h>

using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

// The resident size of this process in kB, after handing freed heap back to the system.
qint64 residentKb()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

template<typename T> T *control(QWidget *window, const char *name)
{
    auto *w = window->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// Once `window` is modal, runs `close` on it; until then looks again at the next turn of
// the event loop, a bounded number of times. Nothing waits on the clock.
void closeWhenModal(forms::Form *window, std::function<void()> close, int turns = 1000)
{
    QTimer::singleShot(0, window, [window, close, turns] {
        if (window->isModal())
            close();
        else if (turns > 0)
            closeWhenModal(window, close, turns - 1);
    });
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void openAndCloseWindowsThousandsOfTimes();
    void creditsKeepCycling_data();
    void creditsKeepCycling();

private:
    std::unique_ptr<TVantorixSetupMain> m_app;
    QStringList m_errors;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_startDir;
};

void TestSoak::initTestCase()
{
    testsupport::dropPlatformNoise();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_startDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    QFile cfg(QString::fromLatin1(binding::fileName));
    QVERIFY(cfg.open(QIODevice::WriteOnly));
    cfg.write("// key bindings\r\n");
    for (const binding::Slot &slot : binding::slotTable)
        cfg.write(binding::ConfigStr(char('A' + slot.number), slot.command) + "\r\n");
    cfg.write("bind W \"+forward\"\r\n");
    cfg.close();

    m_app = testsupport::createLauncher(&m_errors);
    QVERIFY(VantorixSetupMain && SetupSubForm && AboutForm);
}

void TestSoak::cleanupTestCase()
{
    m_app.reset();
    QDir::setCurrent(m_startDir);
    m_dir.reset();
}

void TestSoak::openAndCloseWindowsThousandsOfTimes()
{
    // From the main window, as a player would: Setup, then Cancel or Escape; About..., then
    // Escape. Ten rounds of a hundred openings of each.
    constexpr int rounds = 10;
    constexpr int perRound = 100;
    VantorixSetupMain->show();
    QVERIFY(VantorixSetupMain->isVisible());
    auto *setupRegion = control<forms::ClickRegion>(VantorixSetupMain, "Setup");
    auto *aboutLabel = control<forms::ClickLabel>(VantorixSetupMain, "AboutLabel");
    auto *cancel = control<forms::ClickRegion>(SetupSubForm, "Cancel");

    QList<qint64> memory;
    int setupOpenings = 0;
    int aboutOpenings = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < perRound; ++i) {
            if (i % 2 == 0)
                closeWhenModal(SetupSubForm,
                               [cancel] { QTest::mouseClick(cancel, Qt::LeftButton); });
            else
                closeWhenModal(SetupSubForm, [] { QTest::keyClick(SetupSubForm, Qt::Key_Escape); });
            QTest::mouseClick(setupRegion, Qt::LeftButton);
            QVERIFY(!SetupSubForm->isVisible());
            QCOMPARE(SetupSubForm->result(), int(forms::mrCancel));
            ++setupOpenings;

            closeWhenModal(AboutForm, [] { QTest::keyClick(AboutForm, Qt::Key_Escape); });
            QTest::mouseClick(aboutLabel, Qt::LeftButton);
            QVERIFY(!AboutForm->isVisible());
            QCOMPARE(AboutForm->result(), int(forms::mrCancel));
            ++aboutOpenings;
        }
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QVERIFY(VantorixSetupMain->isVisible());
        memory.append(residentKb());
    }
    QCOMPARE(setupOpenings, rounds * perRound);
    QCOMPARE(aboutOpenings, rounds * perRound);

    const qint64 first = memory.first();
    const qint64 last = memory.last();
    QStringList rest;
    for (qint64 kb : memory)
        rest.append(QString::number(kb));
    qInfo("Resident memory after %d openings of the setup and the about window: %lld kB; "
          "after %d: %lld kB (%+lld kB, %+.2f %%). Each round: %s kB",
          perRound, first, rounds * perRound, last, last - first,
          100.0 * double(last - first) / double(first), qPrintable(rest.join(' ')));
    QVERIFY(first > 0 && last > 0);
    if (VANTORIX_SANITIZED) {
        // The sanitizer's allocator holds freed blocks back on purpose: the process grows
        // there whatever the program does.
        qInfo("Sanitizer build: the memory figures are not checked");
        return;
    }
    const qint64 allowed = std::max<qint64>(first / 20, 2048);
    QVERIFY2(last - first <= allowed,
             qPrintable(QStringLiteral("grew by %1 kB, more than %2 kB")
                                .arg(last - first)
                                .arg(allowed)));
}

void TestSoak::creditsKeepCycling_data()
{
    QTest::addColumn<QList<int>>("heights");
    QTest::addColumn<bool>("shown");
    // The about window's box holds one memo of 225 x 600.
    QTest::newRow("about window's layout, shown") << QList<int> {600} << true;
    QTest::newRow("about window's layout, hidden") << QList<int> {600} << false;
    QTest::newRow("three credits, shown") << QList<int> {20, 30, 40} << true;
    QTest::newRow("three credits, hidden") << QList<int> {20, 30, 40} << false;
}

void TestSoak::creditsKeepCycling()
{
    QFETCH(QList<int>, heights);
    QFETCH(bool, shown);

    // Ten minutes at the timer's 64 ticks a second, called directly.
    constexpr int ticks = 64 * 600;
    TScrollingCreditsBox box;
    box.resize(241, 65);
    QList<QWidget *> credits;
    for (int h : heights) {
        auto *credit = new QWidget(&box);
        credit->setGeometry(8, 0, 225, h);
        credits.append(credit);
    }
    if (shown) {
        box.show();
        QVERIFY(box.isVisible());
    }
    box.StartCredits();
    QVERIFY(box.scrollStep() > 0);

    // A full cycle of the column: the box's height of room, then every credit and its gap.
    const int boxHeight = box.height();
    const int column = std::accumulate(heights.begin(), heights.end(), 0)
            + box.compSpace() * int(heights.size());
    const int highest = boxHeight + column + boxHeight;
    const int cycleTicks = (boxHeight + column) / box.scrollStep() + 2;

    QList<int> lastSeen(credits.size(), 0);
    QList<int> entries(credits.size(), 0);
    QList<bool> inView(credits.size(), false);
    for (int tick = 1; tick <= ticks; ++tick) {
        box.ScrollTick();
        for (qsizetype i = 0; i < credits.size(); ++i) {
            const QWidget *credit = credits[i];
            const int top = credit->y();
            if (top < -credit->height() - 1 || top > highest)
                QFAIL(qPrintable(QStringLiteral("tick %1: credit %2 at %3, outside %4..%5")
                                         .arg(tick)
                                         .arg(i)
                                         .arg(top)
                                         .arg(-credit->height() - 1)
                                         .arg(highest)));
            const bool visible = top < boxHeight && top + credit->height() > 0;
            if (visible) {
                if (!inView[i])
                    ++entries[i];
                lastSeen[i] = tick;
            } else if (tick - lastSeen[i] > cycleTicks) {
                QFAIL(qPrintable(QStringLiteral("tick %1: credit %2 (at %3) out of view for "
                                                "more than a cycle of %4 ticks")
                                         .arg(tick)
                                         .arg(i)
                                         .arg(top)
                                         .arg(cycleTicks)));
            }
            inView[i] = visible;
        }
    }
    // Every credit came round once a cycle, to the end.
    const int cycles = ticks / cycleTicks;
    QStringList seen;
    for (qsizetype i = 0; i < credits.size(); ++i) {
        QVERIFY2(entries[i] >= cycles, qPrintable(QString::number(i)));
        seen.append(QString::number(entries[i]));
    }
    qInfo("%d ticks: each credit came into view %s times (a cycle is at most %d ticks)", ticks,
          qPrintable(seen.join('/')), cycleTicks);
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
