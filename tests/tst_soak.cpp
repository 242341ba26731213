// SPDX-License-Identifier: MIT
// Long runs of the launcher in one process: its windows opened and closed a thousand times
// each without the process growing, and the credits box left scrolling for ten minutes'
// worth of ticks without any credit drifting away.

// Clicks reach the windows through the platform, as a player's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "controls/cbox.h"
#include "core/bindingfile.h"
#include "forms/clicklabel.h"
#include "launcher/About.h"
#include "launcher/SetupMain.h"
#include "launcher/SetupSub.h"
#include "tests/launcherfixture.h"
#include "tests/modaldriver.h"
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
    testsupport::Launcher m_launcher;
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

    m_launcher = testsupport::createLauncher(&m_errors);
    QVERIFY(m_launcher.main && m_launcher.setup && m_launcher.about);
}

void TestSoak::cleanupTestCase()
{
    m_launcher = {};
    QDir::setCurrent(m_startDir);
    m_dir.reset();
}

void TestSoak::openAndCloseWindowsThousandsOfTimes()
{
    // From the main window, as a player would: Setup, then Cancel or Escape; About..., then
    // Escape. Ten rounds of a hundred openings of each.
    constexpr int rounds = 10;
    constexpr int perRound = 100;
    m_launcher.main->show();
    QVERIFY(m_launcher.main->isVisible());
    auto *setupRegion = control<forms::ClickLabel>(m_launcher.main, "Setup");
    auto *aboutLabel = control<forms::ClickLabel>(m_launcher.main, "AboutLabel");
    auto *cancel = control<forms::ClickLabel>(m_launcher.setup, "Cancel");

    QList<qint64> memory;
    int setupOpenings = 0;
    int aboutOpenings = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < perRound; ++i) {
            QVERIFY(testsupport::openModal(
                    m_launcher.setup, [setupRegion] { QTest::mouseClick(setupRegion, Qt::LeftButton); },
                    [this, cancel, i] {
                        if (i % 2 == 0)
                            QTest::mouseClick(cancel, Qt::LeftButton);
                        else
                            QTest::keyClick(m_launcher.setup, Qt::Key_Escape);
                    }));
            QVERIFY(!m_launcher.setup->isVisible());
            QCOMPARE(m_launcher.setup->result(), int(forms::mrCancel));
            ++setupOpenings;

            QVERIFY(testsupport::openModal(
                    m_launcher.about, [aboutLabel] { QTest::mouseClick(aboutLabel, Qt::LeftButton); },
                    [this] { QTest::keyClick(m_launcher.about, Qt::Key_Escape); }));
            QVERIFY(!m_launcher.about->isVisible());
            QCOMPARE(m_launcher.about->result(), int(forms::mrCancel));
            ++aboutOpenings;
        }
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QVERIFY(m_launcher.main->isVisible());
        memory.append(residentKb());
    }
    QCOMPARE(setupOpenings, rounds * perRound);
    QCOMPARE(aboutOpenings, rounds * perRound);

    const qint64 first = memory.first();
    const qint64 last = memory.last();
    QVERIFY(first > 0 && last > 0);
    // The sanitizer's allocator holds freed blocks back on purpose: the process grows there
    // whatever the program does. The plain build checks the memory; this one the openings.
    if (VANTORIX_SANITIZED) {
        qInfo("Memory is not checked under the sanitizer: the plain build checks it");
        return;
    }
    QStringList perRoundKb;
    for (qint64 kb : memory)
        perRoundKb.append(QString::number(kb));
    const qint64 allowed = std::max<qint64>(first / 20, 2048);
    QVERIFY2(last - first <= allowed,
             qPrintable(QStringLiteral("grew by %1 kB, more than %2 kB; resident kB after each "
                                       "round: %3")
                                .arg(last - first)
                                .arg(allowed)
                                .arg(perRoundKb.join(' '))));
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
    for (qsizetype i = 0; i < credits.size(); ++i)
        QVERIFY2(entries[i] >= cycles, qPrintable(QStringLiteral("credit %1 came into view %2 "
                                                                "times, not %3")
                                                         .arg(i)
                                                         .arg(entries[i])
                                                         .arg(cycles)));
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
