// SPDX-License-Identifier: MIT
#include "forms/virtualkeys.h"

#include <QKeyEvent>
#include <QTest>

namespace {

// Modifier sets, as the rows below use them.
const int none = 0;
const int shift = int(Qt::ShiftModifier);
const int ctrl = int(Qt::ControlModifier);
const int alt = int(Qt::AltModifier);
const int keypad = int(Qt::KeypadModifier);
const int altGr = int(Qt::GroupSwitchModifier); // how Qt reports AltGr under xkb

// X keycodes (evdev code + 8) of the physical keys the rows press, named by their US labels.
namespace xkey {
constexpr int Digit1 = 10;
constexpr int Digit3 = 12;
constexpr int Digit5 = 14;
constexpr int Digit0 = 19;
constexpr int Q = 24;
constexpr int W = 25;
constexpr int Y = 29;
constexpr int A = 38;
constexpr int Semicolon = 47;
constexpr int Z = 52;
constexpr int M = 58;
constexpr int Comma = 59;
constexpr int Keypad1 = 87;
constexpr int F1 = 67;
constexpr int Escape = 9;
constexpr int Space = 65;
constexpr int Return = 36;
constexpr int Delete = 119;
} // namespace xkey

// The code of a letter or digit key is its upper-case character.
constexpr int code(char c)
{
    return c;
}

} // namespace

class TestVirtualKeys : public QObject
{
    Q_OBJECT

private slots:
    void codeOfAKey_data();
    void codeOfAKey();
    void typedCharacter_data();
    void typedCharacter();
    void eventsTakeTheSameDecision_data();
    void eventsTakeTheSameDecision();
};

// Each row is a key event as Qt reports it under that layout on X11: the X keycode, the
// keysym at the level pressed, Qt's key and the modifiers.
void TestVirtualKeys::codeOfAKey_data()
{
    QTest::addColumn<int>("scanCode");
    QTest::addColumn<int>("keysym");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");

    // The digit row by position, whatever the layout puts on it.
    QTest::newRow("us 1") << xkey::Digit1 << 0x31 << 0x31 << none << 49;
    QTest::newRow("us Shift+1 (!)") << xkey::Digit1 << 0x21 << 0x21 << shift << 49;
    QTest::newRow("fr 1 (&)") << xkey::Digit1 << 0x26 << 0x26 << none << 49;
    QTest::newRow("fr 5 (()") << xkey::Digit5 << 0x28 << 0x28 << none << 53;
    QTest::newRow("fr 0 (a grave)") << xkey::Digit0 << 0xe0 << 0xc0 << none << 48;
    QTest::newRow("fr Shift+1") << xkey::Digit1 << 0x31 << 0x31 << shift << 49;
    QTest::newRow("de Shift+3 (section)") << xkey::Digit3 << 0xa7 << 0xa7 << shift << 51;
    QTest::newRow("ru Shift+3 (numero)") << xkey::Digit3 << 0x6b0 << 0x2116 << shift << 51;

    // Letters as the layout labels the key; Shift and Caps Lock change nothing.
    QTest::newRow("us Q") << xkey::Q << 0x71 << 0x51 << none << code('Q');
    QTest::newRow("us Shift+Q") << xkey::Q << 0x51 << 0x51 << shift << code('Q');
    QTest::newRow("fr at US Q gives A") << xkey::Q << 0x61 << 0x41 << none << code('A');
    QTest::newRow("fr at US A gives Q") << xkey::A << 0x71 << 0x51 << none << code('Q');
    QTest::newRow("fr at US W gives Z") << xkey::W << 0x7a << 0x5a << none << code('Z');
    QTest::newRow("fr at US Z gives W") << xkey::Z << 0x77 << 0x57 << none << code('W');
    QTest::newRow("fr right of L gives M") << xkey::Semicolon << 0x6d << 0x4d << none << code('M');
    QTest::newRow("fr Shift right of L gives M")
            << xkey::Semicolon << 0x4d << 0x4d << shift << code('M');
    QTest::newRow("de at US Y gives Z") << xkey::Y << 0x7a << 0x5a << none << code('Z');
    QTest::newRow("de at US Z gives Y") << xkey::Z << 0x79 << 0x59 << none << code('Y');
    // Punctuation where the US layout has a letter is no letter: the AZERTY comma key.
    QTest::newRow("fr comma at US M") << xkey::M << 0x2c << 0x2c << none << 0;
    QTest::newRow("fr Shift comma (?) at US M") << xkey::M << 0x3f << 0x3f << shift << 0;

    // Letters of other scripts take the US code at their position.
    QTest::newRow("ru at US Q (short i)") << xkey::Q << 0x6ca << 0x419 << none << code('Q');
    QTest::newRow("ru Shift at US Q") << xkey::Q << 0x6ea << 0x419 << shift << code('Q');
    QTest::newRow("ru right of L (zhe)") << xkey::Semicolon << 0x6d6 << 0x416 << none << 186;
    QTest::newRow("ru at US comma (be)") << xkey::Comma << 0x6c2 << 0x411 << none << 188;
    QTest::newRow("gr at US A (alpha)") << xkey::A << 0x7e1 << 0x391 << none << code('A');

    // Keypad keys are never digit keys; other keys keep their own codes.
    QTest::newRow("keypad 1") << xkey::Keypad1 << 0xffb1 << 0x31 << keypad << 97;
    QTest::newRow("keypad 1, Num Lock off")
            << xkey::Keypad1 << 0xff9c << int(Qt::Key_End) << keypad << 35;
    QTest::newRow("F1") << xkey::F1 << 0xffbe << int(Qt::Key_F1) << none << 112;
    QTest::newRow("Escape") << xkey::Escape << 0xff1b << int(Qt::Key_Escape) << none << 27;
    QTest::newRow("Space") << xkey::Space << 0x20 << int(Qt::Key_Space) << none << 32;
    QTest::newRow("Return") << xkey::Return << 0xff0d << int(Qt::Key_Return) << none << 13;
    QTest::newRow("Delete") << xkey::Delete << 0xffff << int(Qt::Key_Delete) << none << 46;

    // No scan code (synthesized events): Qt's key is all there is.
    QTest::newRow("no scan code: A") << 0 << 0 << int(Qt::Key_A) << none << code('A');
    QTest::newRow("no scan code: 5") << 0 << 0 << int(Qt::Key_5) << none << 53;
    QTest::newRow("no scan code: keypad 1") << 0 << 0 << int(Qt::Key_1) << keypad << 97;
    QTest::newRow("no scan code: Escape") << 0 << 0 << int(Qt::Key_Escape) << none << 27;
    QTest::newRow("no scan code: F12") << 0 << 0 << int(Qt::Key_F12) << none << 123;
    QTest::newRow("no scan code: Shift") << 0 << 0 << int(Qt::Key_Shift) << none << 16;
    // No US table guesses a digit from a character.
    QTest::newRow("no scan code: &") << 0 << 0 << int(Qt::Key_Ampersand) << none << 0;
}

void TestVirtualKeys::codeOfAKey()
{
    QFETCH(int, scanCode);
    QFETCH(int, keysym);
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    QCOMPARE(forms::virtualKey(quint32(scanCode), quint32(keysym), qtKey,
                               Qt::KeyboardModifiers(modifiers)),
             code);
}

void TestVirtualKeys::typedCharacter_data()
{
    QTest::addColumn<int>("virtualKey");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("typed");

    // Keys that type nothing, as on Windows.
    QTest::newRow("Delete") << 46 << int(Qt::Key_Delete) << QStringLiteral("\x7f") << none << 0;
    QTest::newRow("Alt+a") << 65 << int(Qt::Key_A) << QStringLiteral("a") << alt << 0;
    QTest::newRow("Alt+1") << 49 << int(Qt::Key_1) << QStringLiteral("1") << alt << 0;
    QTest::newRow("Alt+Space") << 32 << int(Qt::Key_Space) << QStringLiteral(" ") << alt << 0;
    QTest::newRow("Alt") << 18 << int(Qt::Key_Alt) << QString() << alt << 0;
    QTest::newRow("Shift") << 16 << int(Qt::Key_Shift) << QString() << shift << 0;
    QTest::newRow("F1") << 112 << int(Qt::Key_F1) << QString() << none << 0;
    QTest::newRow("Left") << 37 << int(Qt::Key_Left) << QString() << none << 0;

    // Keys that type a character.
    QTest::newRow("Escape") << 27 << int(Qt::Key_Escape) << QStringLiteral("\x1b") << none << 27;
    QTest::newRow("Escape, no text") << 27 << int(Qt::Key_Escape) << QString() << none << 27;
    QTest::newRow("Return") << 13 << int(Qt::Key_Return) << QStringLiteral("\r") << none << 13;
    QTest::newRow("keypad Enter") << 13 << int(Qt::Key_Enter) << QString() << keypad << 13;
    QTest::newRow("Space") << 32 << int(Qt::Key_Space) << QStringLiteral(" ") << none << 32;
    QTest::newRow("Backspace") << 8 << int(Qt::Key_Backspace) << QStringLiteral("\b") << none << 8;
    QTest::newRow("Tab") << 9 << int(Qt::Key_Tab) << QStringLiteral("\t") << none << 9;
    QTest::newRow("Shift+Tab") << 9 << int(Qt::Key_Backtab) << QString() << shift << 9;
    QTest::newRow("a") << 65 << int(Qt::Key_A) << QStringLiteral("a") << none << int('a');
    QTest::newRow("Shift+a") << 65 << int(Qt::Key_A) << QStringLiteral("A") << shift << int('A');
    QTest::newRow("fr 1 (&)") << 49 << 0x26 << QStringLiteral("&") << none << int('&');
    QTest::newRow("e acute") << 50 << 0xc9 << QStringLiteral("\u00e9") << none << 0xe9;
    QTest::newRow("Cyrillic ef") << 65 << 0x424 << QStringLiteral("\u0444") << none << int('?');
    QTest::newRow("AltGr+q on de (@)") << 81 << 0x40 << QStringLiteral("@") << altGr << int('@');

    // Ctrl with a letter key types its control character, on any layout.
    QTest::newRow("Ctrl+a") << 65 << int(Qt::Key_A) << QStringLiteral("\x01") << ctrl << 1;
    QTest::newRow("Ctrl+a, letter text")
            << 65 << int(Qt::Key_A) << QStringLiteral("a") << ctrl << 1;
    QTest::newRow("Ctrl+z") << 90 << int(Qt::Key_Z) << QStringLiteral("\x1a") << ctrl << 26;
    QTest::newRow("ru Ctrl+ef") << 65 << 0x424 << QStringLiteral("\u0444") << ctrl << 1;
    // Ctrl+Alt is AltGr on Windows: it types what AltGr puts there, else nothing.
    QTest::newRow("Ctrl+Alt+q (@)") << 81 << 0x40 << QStringLiteral("@") << ctrl + alt << int('@');
    QTest::newRow("Ctrl+Alt+a") << 65 << int(Qt::Key_A) << QStringLiteral("\x01") << ctrl + alt
                                << 0;
}

void TestVirtualKeys::typedCharacter()
{
    QFETCH(int, virtualKey);
    QFETCH(int, qtKey);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(int, typed);
    QCOMPARE(int(uchar(forms::typedCharacter(virtualKey, qtKey, text,
                                             Qt::KeyboardModifiers(modifiers)))),
             typed);
}

// A key event goes through the same decisions: its modifiers, text and code reach them.
void TestVirtualKeys::eventsTakeTheSameDecision_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("typed");
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << QStringLiteral("\x7f") << 46 << 0;
    QTest::newRow("Alt+a") << int(Qt::Key_A) << alt << QStringLiteral("a") << 65 << 0;
    QTest::newRow("Ctrl+a") << int(Qt::Key_A) << ctrl << QStringLiteral("a") << 65 << 1;
    QTest::newRow("keypad 1") << int(Qt::Key_1) << keypad << QStringLiteral("1") << 97 << code('1');
}

void TestVirtualKeys::eventsTakeTheSameDecision()
{
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(int, typed);
    const QKeyEvent event(QEvent::KeyPress, qtKey, Qt::KeyboardModifiers(modifiers), text);
    QCOMPARE(forms::virtualKey(event), code);
    QCOMPARE(int(forms::typedCharacter(event)), typed);
}

QTEST_MAIN(TestVirtualKeys)
#include "tst_virtualkeys.moc"
