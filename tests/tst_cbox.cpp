// SPDX-License-Identifier: MIT
#include "controls/cbox.h"

#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <memory>
#include <utility>

using Tops = QList<int>;

namespace {

// A credits box of a given height holding a column of plain children of the given
// heights. Shown on demand, as a window of its own, so that ticks take the on-screen
// path (QWidget::scroll) rather than the hidden one.
struct Column
{
    Column(const QList<int> &heights, int boxHeight, int compSpace, int scrollStep = 1)
        : box(std::make_unique<TScrollingCreditsBox>())
    {
        box->resize(241, boxHeight);
        box->setCompSpace(compSpace);
        box->setScrollStep(scrollStep);
        for (int h : heights) {
            auto *child = new QWidget(box.get());
            child->setGeometry(8, 0, 200, h);
            child->hide();
            children.append(child);
        }
    }

    bool show()
    {
        box->show();
        return QTest::qWaitForWindowExposed(box.get());
    }

    void ticks(int count)
    {
        for (int n = 0; n < count; ++n)
            box->ScrollTick();
    }

    Tops tops() const
    {
        Tops result;
        for (QWidget *child : children)
            result.append(child->y());
        return result;
    }

    // 1 for the child the box holds as the last in line, 0 for the others.
    QList<int> tags() const
    {
        QList<int> result;
        for (QWidget *child : children)
            result.append(child == box->tail() ? 1 : 0);
        return result;
    }

    QTimer *timer() const { return box->findChild<QTimer *>(QStringLiteral("Timer")); }

    std::unique_ptr<TScrollingCreditsBox> box;
    QList<QWidget *> children;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

void addShownColumn()
{
    QTest::addColumn<bool>("shown");
}

} // namespace

class TestCreditsBox : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void defaults();
    void startLaysOutColumn_data();
    void startLaysOutColumn();
    void singleChildWraps_data();
    void singleChildWraps();
    void wrapGapDependsOnChild_data();
    void wrapGapDependsOnChild();
    void severalWrapsInOneTick();
    void pausedFreezes_data();
    void pausedFreezes();
    void noChildren();
    void removedTailFallsBackToLastChild_data();
    void removedTailFallsBackToLastChild();
    void settersRepaintOnlyOnChange_data();
    void settersRepaintOnlyOnChange();
    void timerDrivesTicks();
    void timerRunsOnlyWhileSomethingMoves();
    void ticksAtMost64TimesASecond();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCreditsBox::init()
{
    // Nothing here touches files; each test still runs in a directory of its own.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestCreditsBox::defaults()
{
    // A box as built, nothing set: no frame, the credits stand still until started, then
    // start just below the bottom edge, keep ten pixels apart and move up a pixel a tick.
    TScrollingCreditsBox box;
    QCOMPARE(box.frameShape(), QFrame::NoFrame);
    auto *first = new QWidget(&box);
    first->setGeometry(8, 0, 200, 20);
    auto *second = new QWidget(&box);
    second->setGeometry(8, 0, 200, 30);
    QTimer *timer = box.findChild<QTimer *>(QStringLiteral("Timer"));
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
    box.StartCredits();
    QCOMPARE(first->y(), box.height());
    QCOMPARE(second->y(), box.height() + 20 + 10);
    box.ScrollTick();
    QCOMPARE(first->y(), box.height() - 1);
    QCOMPARE(second->y(), box.height() + 20 + 10 - 1);
}

void TestCreditsBox::startLaysOutColumn_data()
{
    QTest::addColumn<QList<int>>("heights");
    QTest::addColumn<int>("boxHeight");
    QTest::addColumn<int>("compSpace");
    QTest::addColumn<Tops>("tops");

    QTest::newRow("three children") << QList<int> {20, 30, 40} << 65 << 10 << Tops {65, 95, 135};
    QTest::newRow("one child") << QList<int> {600} << 65 << 10 << Tops {65};
    QTest::newRow("no gap") << QList<int> {5, 7, 9} << 30 << 0 << Tops {30, 35, 42};
}

void TestCreditsBox::startLaysOutColumn()
{
    QFETCH(QList<int>, heights);
    QFETCH(int, boxHeight);
    QFETCH(int, compSpace);
    QFETCH(Tops, tops);

    Column column(heights, boxHeight, compSpace);
    // Positions left by an earlier run are replaced.
    column.children.first()->move(8, -300);
    column.box->StartCredits();

    QCOMPARE(column.tops(), tops);
    QList<int> tags(heights.size(), 0);
    tags.last() = 1;
    QCOMPARE(column.tags(), tags);
    for (QWidget *child : column.children) {
        QVERIFY(!child->isHidden());
        QCOMPARE(child->x(), 8);
    }
}

void TestCreditsBox::singleChildWraps_data()
{
    addShownColumn();
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("top");

    for (bool shown : {false, true}) {
        const char *where = shown ? "shown" : "hidden";
        QTest::addRow("%s, 1 tick", where) << shown << 1 << 1 << 64;
        // Bottom edge exactly on the top edge: still in view.
        QTest::addRow("%s, bottom at 0", where) << shown << 1 << 665 << -600;
        // Bottom at -1: it is its own tail, so it goes to -601 + 600 + 65.
        QTest::addRow("%s, wraps", where) << shown << 1 << 666 << 64;
        QTest::addRow("%s, after the wrap", where) << shown << 1 << 700 << 30;
        QTest::addRow("%s, step 7 before the wrap", where) << shown << 7 << 95 << -600;
        QTest::addRow("%s, step 7 wraps past the edge", where) << shown << 7 << 96 << 58;
    }
}

void TestCreditsBox::singleChildWraps()
{
    QFETCH(bool, shown);
    QFETCH(int, step);
    QFETCH(int, ticks);
    QFETCH(int, top);

    Column column({600}, 65, 10, step);
    if (shown)
        QVERIFY(column.show());
    column.box->StartCredits();
    QCOMPARE(column.tops(), Tops {65});
    column.ticks(ticks);
    QCOMPARE(column.tops(), Tops {top});
    QCOMPARE(column.tags(), QList<int> {1});
}

void TestCreditsBox::wrapGapDependsOnChild_data()
{
    addShownColumn();
    QTest::addColumn<int>("ticks");
    QTest::addColumn<Tops>("tops");
    QTest::addColumn<int>("tail");

    // Children 20, 30, 40 high, 10 apart, in a box 65 high: 175 ticks make one round.
    for (bool shown : {false, true}) {
        const char *where = shown ? "shown" : "hidden";
        QTest::addRow("%s, just before the first wrap", where)
                << shown << 85 << Tops {-20, 10, 50} << 2;
        // The first child goes a whole box height below the tail: 49 + 40 + 65.
        QTest::addRow("%s, first child wraps", where) << shown << 86 << Tops {154, 9, 49} << 0;
        // Any other child goes CompSpace below the tail: 114 + 20 + 10.
        QTest::addRow("%s, second child wraps", where) << shown << 126 << Tops {114, 144, 9} << 1;
        QTest::addRow("%s, third child wraps", where) << shown << 176 << Tops {64, 94, 134} << 2;
        QTest::addRow("%s, second round", where) << shown << 300 << Tops {115, -30, 10} << 0;
    }
}

void TestCreditsBox::wrapGapDependsOnChild()
{
    QFETCH(bool, shown);
    QFETCH(int, ticks);
    QFETCH(Tops, tops);
    QFETCH(int, tail);

    Column column({20, 30, 40}, 65, 10);
    if (shown)
        QVERIFY(column.show());
    column.box->StartCredits();
    column.ticks(ticks);
    QCOMPARE(column.tops(), tops);
    QList<int> tags(3, 0);
    tags[tail] = 1;
    QCOMPARE(column.tags(), tags);
}

void TestCreditsBox::severalWrapsInOneTick()
{
    // A big step takes two children out of view at once: the second one lines up behind
    // the first, which became the tail a moment before.
    Column column({10, 10, 10}, 20, 5, 30);
    column.box->StartCredits();
    column.ticks(1);
    QCOMPARE(column.tops(), (Tops {-10, 5, 20}));
    column.ticks(1);
    QCOMPARE(column.tops(), (Tops {20, 35, -10}));
    QCOMPARE(column.tags(), (QList<int> {0, 1, 0}));
    column.ticks(1);
    QCOMPARE(column.tops(), (Tops {-10, 5, 20}));
    QCOMPARE(column.tags(), (QList<int> {0, 0, 1}));
}

void TestCreditsBox::pausedFreezes_data()
{
    addShownColumn();
    QTest::newRow("hidden") << false;
    QTest::newRow("shown") << true;
}

void TestCreditsBox::pausedFreezes()
{
    QFETCH(bool, shown);

    Column column({20, 30, 40}, 65, 10);
    if (shown)
        QVERIFY(column.show());
    column.box->StartCredits();
    column.ticks(85);
    column.box->setProperty("Paused", true);
    // Paused just before the first child's wrap: nothing moves, nothing wraps.
    column.ticks(50);
    QCOMPARE(column.tops(), (Tops {-20, 10, 50}));
    QCOMPARE(column.tags(), (QList<int> {0, 0, 1}));
    column.box->setProperty("Paused", false);
    column.ticks(1);
    QCOMPARE(column.tops(), (Tops {154, 9, 49}));
}

void TestCreditsBox::noChildren()
{
    TScrollingCreditsBox box;
    box.resize(241, 65);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.StartCredits();
    QTimer *timer = box.findChild<QTimer *>(QStringLiteral("Timer"));
    QVERIFY(timer->isActive());
    for (int n = 0; n < 100; ++n)
        box.ScrollTick();
    QCOMPARE(box.size(), QSize(241, 65));
    QVERIFY(box.findChildren<QWidget *>().isEmpty());
}

void TestCreditsBox::removedTailFallsBackToLastChild_data()
{
    QTest::addColumn<bool>("destroy");
    QTest::newRow("moved to another parent") << false;
    QTest::newRow("destroyed") << true;
}

void TestCreditsBox::removedTailFallsBackToLastChild()
{
    QFETCH(bool, destroy);

    Column column({20, 30, 40}, 65, 10);
    column.box->StartCredits();
    QWidget elsewhere;
    QPointer<QWidget> tail = column.children.takeLast();
    if (destroy)
        delete tail;
    else
        tail->setParent(&elsewhere);

    // No child is marked: the last one left (30 high, at 9 by then) is taken as the tail,
    // so the first child goes to 9 + 30 + 65.
    column.ticks(86);
    QCOMPARE(column.tops(), (Tops {104, 9}));
    QCOMPARE(column.tags(), (QList<int> {1, 0}));
    // From then on the mark is back in the box: 64 + 20 + 10.
    column.ticks(40);
    QCOMPARE(column.tops(), (Tops {64, 94}));
    QCOMPARE(column.tags(), (QList<int> {0, 1}));
    if (!destroy)
        QCOMPARE(tail->y(), 135);
}

void TestCreditsBox::settersRepaintOnlyOnChange_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("other");

    QTest::newRow("CompSpace") << QByteArray("CompSpace") << QVariant(4);
    QTest::newRow("ScrollStep") << QByteArray("ScrollStep") << QVariant(2);
    QTest::newRow("Paused") << QByteArray("Paused") << QVariant(true);
}

void TestCreditsBox::settersRepaintOnlyOnChange()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, other);

    Column column({20}, 65, 10);
    QVERIFY(column.show());
    QTest::qWait(50);
    PaintCounter paints(column.box.get());
    const QVariant current = column.box->property(property);

    QVERIFY(column.box->setProperty(property, current));
    QTest::qWait(50);
    QCOMPARE(paints.count, 0);

    QVERIFY(column.box->setProperty(property, other));
    QCOMPARE(column.box->property(property), other);
    QTRY_VERIFY(paints.count > 0);
}

void TestCreditsBox::timerDrivesTicks()
{
    Column column({20}, 65, 10);
    QVERIFY(column.show());
    QVERIFY(!column.timer()->isActive());
    QTest::qWait(50);
    QCOMPARE(column.children.first()->y(), 0);
    column.box->StartCredits();
    QTRY_VERIFY(column.children.first()->y() <= 60);
}

void TestCreditsBox::timerRunsOnlyWhileSomethingMoves()
{
    // The credits box inside a window, as the about window has it: shown with the window,
    // hidden with it, and hidden or paused on its own.
    QWidget window;
    window.resize(241, 153);
    auto *box = new TScrollingCreditsBox(&window);
    box->setGeometry(0, 64, 241, 65);
    auto *child = new QWidget(box);
    child->setGeometry(8, 0, 225, 600);
    QTimer *timer = box->findChild<QTimer *>(QStringLiteral("Timer"));
    int ticks = 0;
    connect(timer, &QTimer::timeout, this, [&] { ++ticks; });

    // Runs the event loop for a while; the number of ticks that came meanwhile, and whether
    // the child moved.
    auto idle = [&] {
        ticks = 0;
        const int top = child->y();
        QTest::qWait(150);
        return std::pair {ticks, child->y() != top};
    };
    using Seen = std::pair<int, bool>;
    const Seen still {0, false};

    // Started before the window is shown: nothing moves until it is.
    box->StartCredits();
    QCOMPARE(idle(), still);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(timer->isActive());
    QTRY_VERIFY(child->y() < 60);

    window.hide();
    QVERIFY(!timer->isActive());
    QCOMPARE(idle(), still);
    // Shown again, the credits go on from where they stood.
    const int top = child->y();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(timer->isActive());
    QTRY_VERIFY(child->y() < top);

    box->setPaused(true);
    QVERIFY(!timer->isActive());
    QCOMPARE(idle(), still);
    box->setPaused(false);
    QVERIFY(timer->isActive());
    QTRY_VERIFY(idle().second);

    // The box hidden on its own in a window on screen.
    box->hide();
    QVERIFY(!timer->isActive());
    QCOMPARE(idle(), still);
    box->show();
    QVERIFY(timer->isActive());

    // Never started: shown or not, no timer.
    QWidget other;
    auto *idleBox = new TScrollingCreditsBox(&other);
    new QWidget(idleBox);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QVERIFY(!idleBox->findChild<QTimer *>(QStringLiteral("Timer"))->isActive());
}

void TestCreditsBox::ticksAtMost64TimesASecond()
{
    Column column({600}, 65, 10);
    QVERIFY(column.show());
    int ticks = 0;
    connect(column.timer(), &QTimer::timeout, this, [&] { ++ticks; });
    column.box->StartCredits();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 500)
        QTest::qWait(10);
    const double perSecond = ticks * 1000.0 / clock.elapsed();
    QVERIFY2(perSecond <= 66, qPrintable(QString::number(perSecond)));
    QVERIFY2(perSecond >= 20, qPrintable(QString::number(perSecond)));
}

QTEST_MAIN(TestCreditsBox)
#include "tst_cbox.moc"
