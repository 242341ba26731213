#include "forms/virtualkeys.h"

#include <QTest>

class TestVirtualKeys : public QObject
{
    Q_OBJECT

private slots:
    void virtualKeyTable_data();
    void virtualKeyTable();
};

void TestVirtualKeys::virtualKeyTable_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<int>("code");
    QTest::newRow("0") << int(Qt::Key_0) << false << 48;
    QTest::newRow("9") << int(Qt::Key_9) << false << 57;
    QTest::newRow("A") << int(Qt::Key_A) << false << 65;
    QTest::newRow("Z") << int(Qt::Key_Z) << false << 90;
    QTest::newRow("shifted 1") << int(Qt::Key_Exclam) << false << 49;
    QTest::newRow("keypad 0") << int(Qt::Key_0) << true << 96;
    QTest::newRow("keypad 1") << int(Qt::Key_1) << true << 97;
    QTest::newRow("keypad 9") << int(Qt::Key_9) << true << 105;
    QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << true << 106;
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << true << 107;
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << true << 109;
    QTest::newRow("keypad .") << int(Qt::Key_Period) << true << 110;
    QTest::newRow("keypad /") << int(Qt::Key_Slash) << true << 111;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true << 13;
    QTest::newRow("F1") << int(Qt::Key_F1) << false << 112;
    QTest::newRow("F11") << int(Qt::Key_F11) << false << 122;
    QTest::newRow("F12") << int(Qt::Key_F12) << false << 123;
    QTest::newRow("F24") << int(Qt::Key_F24) << false << 135;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false << 27;
    QTest::newRow("Return") << int(Qt::Key_Return) << false << 13;
    QTest::newRow("Space") << int(Qt::Key_Space) << false << 32;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << false << 16;
    QTest::newRow("Ctrl") << int(Qt::Key_Control) << false << 17;
    QTest::newRow("Alt") << int(Qt::Key_Alt) << false << 18;
    QTest::newRow("Left") << int(Qt::Key_Left) << false << 37;
    QTest::newRow("Down") << int(Qt::Key_Down) << false << 40;
    QTest::newRow("minus") << int(Qt::Key_Minus) << false << 189;
    QTest::newRow("unknown") << int(Qt::Key_LaunchMail) << false << 0;
}

void TestVirtualKeys::virtualKeyTable()
{
    QFETCH(int, qtKey);
    QFETCH(bool, keypad);
    QFETCH(int, code);
    QCOMPARE(forms::virtualKey(qtKey, keypad), code);
}

QTEST_MAIN(TestVirtualKeys)
#include "tst_virtualkeys.moc"
