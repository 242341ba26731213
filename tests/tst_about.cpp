// SPDX-License-Identifier: MIT
#include "controls/cbox.h"
#include "forms/clicklabel.h"
#include "launcher/About.h"
#include "launcher/pointer.h"
#include "tests/designsize.h"
#include "tests/launcherfixture.h"
#include "tests/modaldriver.h"
#include "ui_About.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// True when the cursor is the launcher's "Pointer" cursor.
bool isPointer(const QCursor &cursor)
{
    // A bitmap shape alone would match any custom cursor, so the hot spot and the pixels are
    // compared too. The pixmaps are turned into images because QImage compares by content.
    const QCursor &pointer = launcher::pointerCursor();
    return cursor.shape() == Qt::BitmapCursor && cursor.hotSpot() == pointer.hotSpot()
            && cursor.pixmap().toImage() == pointer.pixmap().toImage();
}

// The credits file line by line. A line ending in " - " is a role: the file has a
// person's name after it.
const QStringList creditsOutline = {
        QStringLiteral("-= Vantorix : The Sel'Var Threat =-"),
        QString(),
        QStringLiteral("Project Director - "),
        QStringLiteral("Assistant Director - "),
        QStringLiteral("Assistant Director - "),
        QString(),
        QString(),
        QStringLiteral("Programming :"),
        QStringLiteral("Lead Programmer - "),
        QStringLiteral("Programmer - "),
        QString(),
        QStringLiteral("Level Design :"),
        QStringLiteral("Lead Mapper - "),
        QStringLiteral("Mapper - "),
        QStringLiteral("Mapper - "),
        QString(),
        QStringLiteral("Model Design :"),
        QStringLiteral("Modeler, Animator - "),
        QStringLiteral("Modeler - "),
        QString(),
        QStringLiteral("Artists :"),
        QStringLiteral("Skins - "),
        QStringLiteral("Skins - "),
        QStringLiteral("Skins, Tiles - "),
        QStringLiteral("Skins, Tiles - "),
        QString(),
        QStringLiteral("Audio :"),
        QStringLiteral("Sound Track - "),
        QStringLiteral("Sound Engineer - "),
        QString(),
        QString(),
        QStringLiteral("-= Launcher =-"),
        QString(),
        QStringLiteral("Programming - "),
        QStringLiteral("Concept - "),
        QStringLiteral("Artwork - "),
        QString(),
        QString(),
        QStringLiteral("-= Installer =-"),
        QString(),
        QStringLiteral("Programming - "),
        QStringLiteral("Artwork - "),
};

} // namespace

// Checks the launcher's about window: its text, its look, the scrolling credits and the ways it
// ends. One launcher serves the whole suite, so the window and its state carry over from test to
// test; init() and cleanup() keep the tests apart. Tests that need the modal loop go through
// showModal(), while those that only look at the window call show() themselves.
class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    // QTest finds these slots by name: initTestCase() runs once, init() and cleanup() around each
    // test function and each of its data rows, and a slot ending in _data supplies the rows of the
    // test it is named after.
    void initTestCase();
    void init();
    void cleanup();

    void creditsFileFollowsOutline();
    void memoHoldsCreditsLineByLine();
    void textFitsItsControls_data();
    void textFitsItsControls();
    void windowDesign();
    void creditsRestartOnEachShow();
    void ticksRepaintOnlyTheUncoveredStrip();
    void endings_data();
    void endings();
    void otherInputDoesNothing_data();
    void otherInputDoesNothing();

private:
    // Looks a control up by object name and type, so a control of another class under the same
    // name counts as missing. QVERIFY cannot be used here, as it leaves by a plain return and this
    // function returns a value; qFatal ends the program instead, and callers need no null check.
    template<typename T> T *control(const char *name) const
    {
        auto *found = m_launcher.about->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("the about window has no control %s", name);
        return found;
    }
    // Runs the drive inside the window's modal loop and returns the modal result, or -1 when the
    // drive left the window open. A QVERIFY that fails in a drive returns from the lambda alone,
    // so tests store what they see in locals and compare it after the loop has ended.
    int showModal(std::function<void()> drive)
    {
        return testsupport::runModal(m_launcher.about, std::move(drive));
    }

    testsupport::Launcher m_launcher;
    // Filled by the error box recorder, which keeps this list's address from createLauncher() on.
    QStringList m_errors;
    // The current folder of the running test, replaced by a new one in init().
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Moving the fixture into the member leaves its plain pointers valid: the main window stays at the
// same address, only its owner changes.
void TestAbout::initTestCase()
{
    // The about window is never the main window: the launcher's main window opens it.
    m_launcher = testsupport::createLauncher(&m_errors);
}

// Gives the test an empty folder of its own as current folder, so relative paths do not meet files
// of an earlier test. The messages are cleared last, so cleanup() judges only what came after this
// point.
void TestAbout::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
    m_errors.clear();
}

// Also runs after a failed test, when the window may still be up. The modal state is ended before
// hiding, and the messages are compared last, because a failing QCOMPARE returns at once and would
// leave the window showing for the next test.
void TestAbout::cleanup()
{
    if (m_launcher.about->isModal())
        m_launcher.about->done(forms::mrCancel);
    m_launcher.about->hide();
    QCOMPARE(m_errors, QStringList());
}

void TestAbout::creditsFileFollowsOutline()
{
    QFile file(QStringLiteral(":/credits.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // A carriage return would stay at the end of its line after the split below and upset the
    // comparisons.
    QVERIFY(!text.contains(QLatin1Char('\r')));
    QVERIFY(text.endsWith(QLatin1Char('\n')));
    // Without the final newline removed, split() would return an empty 43rd entry: "a\nb\n" gives
    // three parts, "a\nb" two.
    const QStringList lines = text.chopped(1).split(QLatin1Char('\n'));
    // Also guards the loop: the outline has 42 entries, and at(i) must not run past them.
    QCOMPARE(lines.size(), 42);

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &expected = creditsOutline.at(i);
        const QString &line = lines.at(i);
        // A role needs a name after it. "Project Director - " has 19 characters, so the line must
        // be longer than that and have something other than a space at index 19. The size is
        // tested before at() reads that index. Headings and empty lines have to match exactly.
        if (expected.endsWith(QLatin1String(" - "))) {
            QVERIFY2(line.startsWith(expected) && line.size() > expected.size()
                             && !line.at(expected.size()).isSpace(),
                     qPrintable(QStringLiteral("line %1: \"%2\"").arg(i + 1).arg(line)));
        } else {
            QCOMPARE(line, expected);
        }
    }
}

// The memo keeps one text block per line. The file's last newline is taken off before comparing,
// since in the memo it would show up as an empty 43rd block.
void TestAbout::memoHoldsCreditsLineByLine()
{
    QFile file(QStringLiteral(":/credits.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll()).chopped(1);

    auto *memo = control<QPlainTextEdit>("CreditMemo");
    QCOMPARE(memo->document()->blockCount(), 42);
    QCOMPARE(memo->toPlainText(), text);
}

// One row per control, so a failure names its control and the others are still checked.
void TestAbout::textFitsItsControls_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("WeaponLabel") << QByteArray("WeaponLabel");
    QTest::newRow("Label1") << QByteArray("Label1");
    QTest::newRow("Label2") << QByteArray("Label2");
    QTest::newRow("OKLabel") << QByteArray("OKLabel");
    QTest::newRow("CreditMemo") << QByteArray("CreditMemo");
}

void TestAbout::textFitsItsControls()
{
    QFETCH(QByteArray, name);

    m_launcher.about->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_launcher.about));

    if (name != "CreditMemo") {
        auto *label = control<QLabel>(name.constData());
        // Polishing applies a font that comes from a style sheet, so the metrics below belong to
        // the font the label draws with.
        label->ensurePolished();
        // family() returns the family asked for, not the one the system matched to it.
        QCOMPARE(label->font().family(), QStringLiteral("Arial"));
        const QFontMetrics metrics(label->font());
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->text()));
        QVERIFY(metrics.height() <= label->height());
        return;
    }

    // Each line of the credits takes one line of the box: none is wrapped.
    auto *memo = control<QPlainTextEdit>("CreditMemo");
    QCOMPARE(memo->font().family(), QStringLiteral("Arial"));
    QCOMPARE(memo->font().pixelSize(), 11);
    QAbstractTextDocumentLayout *layout = memo->document()->documentLayout();
    // The heights are added up block by block because the layout of a plain text edit reports its
    // document's height in lines, not in pixels.
    qreal bottom = 0;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        // Has to come before lineCount(): asking for the bounds lays the block out if that has not
        // happened yet, and a block not laid out has zero lines.
        const QRectF bounds = layout->blockBoundingRect(block);
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
        bottom += bounds.height();
    }
    // ... and all of them fit the memo's height, so it never scrolls inside itself.
    QVERIFY(bottom + 2 * memo->document()->documentMargin() <= memo->height());
    // A maximum of 0 means the scroll bar has no range to move through.
    QCOMPARE(memo->verticalScrollBar()->maximum(), 0);
}

void TestAbout::windowDesign()
{
    QCOMPARE(m_launcher.about->windowTitle(), QStringLiteral("About..."));
    QCOMPARE(m_launcher.about->size(), testsupport::designedSize<Ui::TAboutForm>());
    // Equal minimum and maximum sizes keep the player from resizing the window.
    QCOMPARE(m_launcher.about->minimumSize(), m_launcher.about->maximumSize());
    QVERIFY(m_launcher.about->alwaysOnTop());
    QCOMPARE(control<QLabel>("WeaponLabel")->text(), QStringLiteral("Kestrel Forge"));
    QCOMPARE(control<QLabel>("Label1")->text(), QStringLiteral("Vantorix : The Sel'Var Threat"));

    // What the window shows once the credits have come into view.
    auto *box = control<TScrollingCreditsBox>("ScrollingCreditsBox");
    auto *memo = control<QPlainTextEdit>("CreditMemo");
    m_launcher.about->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_launcher.about));
    // The memo starts below the box's visible part; with the box 65 high, this waits until its top
    // is above 25, so that some 40 rows of text can be seen in the picture.
    QTRY_VERIFY(memo->y() < box->height() - 40);
    // The same format as the expected icon picture below, since images of different formats do not
    // compare equal.
    const QImage shot = m_launcher.about->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The program's 32 x 32 icon as it is, at the icon's place: not stretched, not cut.
    auto *icon = control<QLabel>("Image1");
    QImage expected(32, 32, QImage::Format_RGB32);
    // Where the icon is transparent the window's black has to show through, so it is drawn over
    // black here as well.
    expected.fill(Qt::black);
    QPainter(&expected).drawImage(0, 0, QImage(QStringLiteral(":/icon32.png")));
    QCOMPARE(shot.copy(QRect(icon->pos(), QSize(32, 32))), expected);

    // The credits: white on black, grey at the letters' edges, within the box; no scroll
    // bar at the box's right edge.
    const QRect inBox(box->pos(), box->size());
    // Counts bright pixels, so that a box left entirely black, which would pass the grey test,
    // still fails at the end.
    int white = 0;
    for (int y = inBox.top(); y <= inBox.bottom(); ++y) {
        for (int x = inBox.left(); x <= inBox.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            // Equal red, green and blue means no tint, which also rules out coloured subpixel
            // smoothing at the letters' edges.
            QVERIFY2(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p),
                     qPrintable(QStringLiteral("colour at %1,%2").arg(x).arg(y)));
            white += qGray(p) > 200;
            if (x > memo->geometry().right())
                QVERIFY2(qGray(p) == 0, qPrintable(QStringLiteral("drawn at %1,%2").arg(x).arg(y)));
        }
    }
    QVERIFY2(white > 50, qPrintable(QString::number(white)));
}

void TestAbout::creditsRestartOnEachShow()
{
    auto *box = control<TScrollingCreditsBox>("ScrollingCreditsBox");
    auto *memo = control<QPlainTextEdit>("CreditMemo");
    auto *ok = control<forms::ClickLabel>("OKLabel");

    // First show: the credits start at the bottom edge and the timer moves them up.
    int firstTop = -1;
    QCursor firstCursor;
    // The position and cursor are read first, before the wait lets the timer move anything.
    int result = showModal([&] {
        firstTop = memo->y();
        firstCursor = ok->cursor();
        QTRY_VERIFY(memo->y() < box->height() - 5);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QCOMPARE(result, int(forms::mrOk));
    // 65 is the box's height as well, so the memo's top lies just below the last visible row.
    QCOMPARE(firstTop, 65);
    QCOMPARE(box->height(), 65);
    QVERIFY(isPointer(firstCursor));

    // Hidden, the credits stand still and their timer wakes nobody; the next show starts
    // them from the edge again, and the label has the pointer cursor again even when
    // something changed it meanwhile.
    auto *timer = box->findChild<QTimer *>(QStringLiteral("Timer"));
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
    const int hiddenTop = memo->y();
    QTest::qWait(100);
    QCOMPARE(memo->y(), hiddenTop);
    // Puts a wrong cursor on the label, so finding the pointer again proves that showing the
    // window sets it, and not that it was left over.
    ok->setCursor(Qt::WhatsThisCursor);
    int secondTop = -1;
    QCursor secondCursor;
    result = showModal([&] {
        secondTop = memo->y();
        secondCursor = ok->cursor();
        QVERIFY(timer->isActive());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QCOMPARE(result, int(forms::mrOk));
    QCOMPARE(secondTop, 65);
    QVERIFY(isPointer(secondCursor));
}

void TestAbout::ticksRepaintOnlyTheUncoveredStrip()
{
    // Each tick moves the pixels already drawn and paints only the strip uncovered at the
    // bottom: a box that had to be repainted whole (a control stacked above it, a style
    // sheet taking its background away) would cost many times the CPU while it scrolls.
    struct PaintRecorder : QObject
    {
        // The bounding rectangle of each paint event the box received while the filter was
        // installed.
        QList<QRect> painted;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                painted.append(static_cast<QPaintEvent *>(event)->rect());
            // Returning false lets the event go on to the box, which paints as usual.
            return false;
        }
    } recorder;

    auto *box = control<TScrollingCreditsBox>("ScrollingCreditsBox");
    auto *memo = control<QPlainTextEdit>("CreditMemo");
    m_launcher.about->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_launcher.about));
    // Lets the window's first, full paint pass before recording starts; that one would break the
    // limit below.
    QTRY_VERIFY(memo->y() < 55);
    box->installEventFilter(&recorder);
    const int top = memo->y();
    // Records over more than 10 pixels of scrolling, so several ticks are covered.
    QTRY_VERIFY(memo->y() < top - 10);
    box->removeEventFilter(&recorder);

    // Ticks that come before the window gets round to painting make a taller strip.
    QVERIFY(!recorder.painted.isEmpty());
    for (const QRect &rect : std::as_const(recorder.painted)) {
        // With the box 65 high, a strip may be at most 65 / 4 = 16 rows tall and has to end at row
        // 64, the last one. A full repaint is 65 rows tall and fails.
        QVERIFY2(rect.height() <= box->height() / 4 && rect.bottom() == box->height() - 1,
                 qPrintable(QStringLiteral("painted %1,%2 %3x%4")
                                    .arg(rect.x())
                                    .arg(rect.y())
                                    .arg(rect.width())
                                    .arg(rect.height())));
    }
}

void TestAbout::endings_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << QStringLiteral("ok") << int(forms::mrOk);
    QTest::newRow("Escape") << QStringLiteral("escape") << int(forms::mrCancel);
    QTest::newRow("closed (Alt+F4)") << QStringLiteral("close") << int(forms::mrCancel);
}

// A window that ignores the input is ended by the driver with -1, which matches neither expected
// result, so the row fails instead of hanging.
void TestAbout::endings()
{
    QFETCH(QString, how);
    QFETCH(int, result);

    const int got = showModal([&] {
        QTRY_VERIFY(m_launcher.about->isVisible());
        if (how == QLatin1String("ok"))
            QTest::mouseClick(control<forms::ClickLabel>("OKLabel"), Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(m_launcher.about, Qt::Key_Escape);
        else
            m_launcher.about->close();
    });
    QCOMPARE(got, result);
    QVERIFY(!m_launcher.about->isVisible());
}

void TestAbout::otherInputDoesNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<QString>("target");

    // Marks a row that presses a key. Click rows have key 0 instead and name the control expected
    // under the point, which is in window coordinates.
    const QPoint noClick(-1, -1);
    QTest::newRow("Enter") << int(Qt::Key_Return) << noClick << QString();
    QTest::newRow("Space") << int(Qt::Key_Space) << noClick << QString();
    QTest::newRow("letter O") << int(Qt::Key_O) << noClick << QString();
    QTest::newRow("F1") << int(Qt::Key_F1) << noClick << QString();
    QTest::newRow("Up") << int(Qt::Key_Up) << noClick << QString();
    QTest::newRow("click on Label2") << 0 << QPoint(20, 50) << QStringLiteral("Label2");
    QTest::newRow("click on the icon") << 0 << QPoint(20, 20) << QStringLiteral("Image1");
    QTest::newRow("click on the maker's name")
            << 0 << QPoint(60, 15) << QStringLiteral("WeaponLabel");
    QTest::newRow("click on the box's margin")
            << 0 << QPoint(3, 100) << QStringLiteral("ScrollingCreditsBox");
    QTest::newRow("click on the credits") << 0 << QPoint(120, 100) << QStringLiteral("CreditMemo");
    // No control lies at this point, so the name expected is that of the form itself.
    QTest::newRow("click on the background") << 0 << QPoint(235, 20) << QStringLiteral("AboutForm");
}

// Sends one input that should be ignored, notes the window's state, then ends the window with
// Escape. The state has to be taken before that key, since a window that closed too early with
// mrCancel would give the same result.
void TestAbout::otherInputDoesNothing()
{
    QFETCH(int, key);
    QFETCH(QPoint, click);
    QFETCH(QString, target);

    // Stays empty on key rows, where the target is empty too, so the comparison at the end holds
    // for both kinds of row.
    QString clicked;
    // These start out as failures, so a drive that returns early cannot pass the checks after the
    // loop.
    bool stillOpen = false;
    bool creditsKept = false;
    const QString credits = control<QPlainTextEdit>("CreditMemo")->toPlainText();
    QPoint moved(-1, -1);
    const int result = showModal([&] {
        QTRY_VERIFY(m_launcher.about->isVisible());
        const QPoint placed = m_launcher.about->pos();
        if (key != 0) {
            QTest::keyClick(m_launcher.about, Qt::Key(key));
        } else {
            // The credits reach the point a moment after the window opens.
            const auto controlAt = [this, click] {
                // childAt() gives the innermost control at the point, or null over the bare form.
                QWidget *widget = m_launcher.about->childAt(click);
                if (!widget)
                    return m_launcher.about->objectName();
                // The text area of the memo is its viewport.
                if (widget->objectName() == QLatin1String("qt_scrollarea_viewport"))
                    widget = widget->parentWidget();
                return widget->objectName();
            };
            QTRY_COMPARE(controlAt(), target);
            // Read again because the credits go on moving after the wait has succeeded.
            clicked = controlAt();
            QWidget *receiver = m_launcher.about->childAt(click);
            if (!receiver)
                receiver = m_launcher.about;
            // QTest expects the point relative to the widget it clicks. For the background the
            // receiver is the form, and the point stays as it is.
            const QPoint at = receiver->mapFrom(m_launcher.about, click);
            QTest::mouseClick(receiver, Qt::LeftButton, {}, at);
            // A double click arrives as an event type of its own, which a control could handle
            // apart from a single click.
            QTest::mouseDClick(receiver, Qt::LeftButton, {}, at);
        }
        // Gives a reaction that is queued or slightly delayed the time to show.
        QTest::qWait(50);
        creditsKept = control<QPlainTextEdit>("CreditMemo")->toPlainText() == credits;
        stillOpen = m_launcher.about->isVisible() && m_launcher.about->isModal()
                && m_launcher.about->result() == forms::mrNone;
        // The distance the window travelled, which catches a click being taken for the start of a
        // drag.
        moved = m_launcher.about->pos() - placed;
        QTest::keyClick(m_launcher.about, Qt::Key_Escape);
    });
    QCOMPARE(clicked, target);
    QVERIFY(stillOpen);
    QVERIFY(creditsKept);
    QCOMPARE(result, int(forms::mrCancel));
    QCOMPARE(moved, QPoint(0, 0));
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
