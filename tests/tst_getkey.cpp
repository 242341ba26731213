// SPDX-License-Identifier: MIT
#include "launcher/GetKey.h"
#include "forms/form.h"
#include "tests/launcherfixture.h"
#include "tests/modaldriver.h"

#include <QTest>
#include <QTimer>

// The key capture dialog, driven by key presses as the player makes them.
class TestGetKey : public QObject
{
    Q_OBJECT

private slots:
    // One launcher serves all the tests here, so NewKey carries over from one row to the next;
    // each test sets it before opening the dialog.
    void initTestCase()
    {
        m_launcher = testsupport::createLauncher(&m_errors);
        QVERIFY(m_launcher.keyCapture);
    }
    void cleanupTestCase() { m_launcher = {}; }
    void init() { m_errors.clear(); }
    // Runs after each row, so an error box that came up during a key press fails the row that
    // caused it.
    void cleanup() { QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n'))); }

    void keyPress_data();
    void keyPress();
    void mouseClickDoesNotEndIt();

private:
    testsupport::Launcher m_launcher;
    QStringList m_errors;
};

// Plain digits and letters end the dialog with 1 and become the new key; the other keys listed end
// it with 2 and leave NewKey alone.
void TestGetKey::keyPress_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("result");
    QTest::addColumn<char>("newKey"); // the NewKey after the press; '-' stands for unchanged

    const int none = int(Qt::NoModifier);
    const int shift = int(Qt::ShiftModifier);
    const int keypad = int(Qt::KeypadModifier);
    QTest::newRow("digit 0") << int(Qt::Key_0) << none << 1 << '0';
    QTest::newRow("digit 7") << int(Qt::Key_7) << none << 1 << '7';
    QTest::newRow("digit 9") << int(Qt::Key_9) << none << 1 << '9';
    // Letters are kept as capitals with or without Shift.
    QTest::newRow("letter a") << int(Qt::Key_A) << none << 1 << 'A';
    QTest::newRow("letter q") << int(Qt::Key_Q) << none << 1 << 'Q';
    QTest::newRow("Shift+z") << int(Qt::Key_Z) << shift << 1 << 'Z';
    QTest::newRow("Shift+m") << int(Qt::Key_M) << shift << 1 << 'M';
    QTest::newRow("F1") << int(Qt::Key_F1) << none << 2 << '-';
    QTest::newRow("F12") << int(Qt::Key_F12) << none << 2 << '-';
    // Qt gives a keypad digit the same key code as the one on the main row; only the keypad
    // modifier tells them apart, and with it the digit is refused.
    QTest::newRow("keypad 1") << int(Qt::Key_1) << keypad << 2 << '-';
    QTest::newRow("keypad 0") << int(Qt::Key_0) << keypad << 2 << '-';
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << 2 << '-';
    QTest::newRow("Shift") << int(Qt::Key_Shift) << shift << 2 << '-';
    QTest::newRow("Ctrl") << int(Qt::Key_Control) << int(Qt::ControlModifier) << 2 << '-';
    QTest::newRow("Space") << int(Qt::Key_Space) << none << 2 << '-';
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << 2 << '-';
    QTest::newRow("Left arrow") << int(Qt::Key_Left) << none << 2 << '-';
}

void TestGetKey::keyPress()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, result);
    QFETCH(char, newKey);

    // A key left over from an earlier capture, to see that a cancel keeps it.
    m_launcher.keyCapture->NewKey = 'K';
    // The lambda runs while the dialog is open; the value returned is the result the key press
    // ended it with.
    const int got = testsupport::runModal(m_launcher.keyCapture, [&] {
        QVERIFY(m_launcher.keyCapture->isVisible());
        QTest::keyClick(m_launcher.keyCapture, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    });
    QCOMPARE(got, result);
    // No row expects 'K' as its new key, so finding 'K' can only mean that the old one was kept.
    QCOMPARE(m_launcher.keyCapture->NewKey, newKey == '-' ? 'K' : newKey);
    QVERIFY(!m_launcher.keyCapture->isVisible());
}

void TestGetKey::mouseClickDoesNotEndIt()
{
    m_launcher.keyCapture->NewKey = 'K';
    // Noted inside the lambda but checked after it: a failing QVERIFY in there would return before
    // the key press that ends the dialog.
    bool stillOpen = false;
    const int got = testsupport::runModal(m_launcher.keyCapture, [&] {
        QTest::mouseClick(m_launcher.keyCapture, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseClick(m_launcher.keyCapture, Qt::RightButton, {}, QPoint(100, 60));
        // Lets the event loop run, so that a close the clicks might have queued takes effect
        // before the state is read.
        QTest::qWait(20);
        stillOpen = m_launcher.keyCapture->isVisible() && m_launcher.keyCapture->result() == forms::mrNone;
        QTest::keyClick(m_launcher.keyCapture, Qt::Key_B);
    });
    QVERIFY(stillOpen);
    QCOMPARE(got, int(forms::mrOk));
    QCOMPARE(m_launcher.keyCapture->NewKey, 'B');
}

QTEST_MAIN(TestGetKey)
#include "tst_getkey.moc"
