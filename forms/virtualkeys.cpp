// SPDX-License-Identifier: MIT
#include "forms/virtualkeys.h"

#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QString>

#include <array>

namespace forms {

namespace {

// X keycodes are the kernel's evdev key codes plus 8, on X11 and on Wayland alike.
constexpr quint32 xKeycodeOffset = 8;

// evdev codes of the digit row: KEY_1 (2) to KEY_9 (10), then KEY_0 (11).
constexpr quint32 evdevKey1 = 2;
constexpr quint32 evdevKey0 = 11;

// The code the US layout has on each key of the main block, by evdev code from KEY_MINUS
// (12) to KEY_SLASH (53); 0 on the keys there that type no character of their own
// (Backspace, Tab, Enter, left Ctrl, left Shift).
constexpr quint32 evdevMainFirst = 12;
// clang-format off
constexpr std::array<int, 42> usMainBlock = {
    vk::OemMinus, vk::OemPlus, 0, 0,
    'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', vk::Oem4, vk::Oem6, 0, 0,
    'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', vk::Oem1, vk::Oem7, vk::Oem3, 0, vk::Oem5,
    'Z', 'X', 'C', 'V', 'B', 'N', 'M', vk::OemComma, vk::OemPeriod, vk::Oem2,
};
// clang-format on
// The extra key beside the left Shift on ISO keyboards.
constexpr quint32 evdevKey102nd = 86;

// Keysyms the decision looks at.
constexpr quint32 keysymKp0 = 0xffb0;
constexpr quint32 keysymKp9 = 0xffb9;

int usCodeAt(quint32 evdev)
{
    if (evdev == evdevKey102nd)
        return vk::Oem102;
    if (evdev < evdevMainFirst || evdev >= evdevMainFirst + usMainBlock.size())
        return 0;
    return usMainBlock[evdev - evdevMainFirst];
}

bool isLetterCode(int code)
{
    return code >= vk::KeyA && code <= vk::KeyZ;
}

// The Latin letter a keysym stands for, upper case, or 0.
int latinLetter(quint32 keysym)
{
    if (keysym >= 'A' && keysym <= 'Z')
        return int(keysym);
    if (keysym >= 'a' && keysym <= 'z')
        return int(keysym - 'a' + 'A');
    return 0;
}

// Printable ASCII other than letters: the punctuation and symbols of a key.
bool isAsciiSymbol(quint32 keysym)
{
    return keysym >= 0x20 && keysym <= 0x7e && latinLetter(keysym) == 0;
}

// Keysyms of keys that act rather than stand for a character: the ISO 9995 keys (level
// shifts, ISO_Left_Tab) and the function block (Return, Escape, cursor keys, keypad,
// modifiers). Dead keys (0xfe50-0xfe93) stand for a character.
bool isFunctionKeysym(quint32 keysym)
{
    return (keysym >= 0xfe00 && keysym < 0xfe50) || (keysym >= 0xff00 && keysym <= 0xffff);
}

// Keys whose code Qt's key gives whatever the layout: they carry no character.
const QHash<int, int> &namedKeys()
{
    static const QHash<int, int> table = {
            {Qt::Key_Backspace, vk::Back},
            {Qt::Key_Tab, vk::Tab},
            {Qt::Key_Backtab, vk::Tab},
            {Qt::Key_Return, vk::Return},
            {Qt::Key_Enter, vk::Return},
            {Qt::Key_Shift, vk::Shift},
            {Qt::Key_Control, vk::Control},
            {Qt::Key_Alt, vk::Menu},
            {Qt::Key_AltGr, vk::Menu},
            {Qt::Key_Pause, vk::Pause},
            {Qt::Key_CapsLock, vk::Capital},
            {Qt::Key_Escape, vk::Escape},
            {Qt::Key_Space, vk::Space},
            {Qt::Key_PageUp, vk::Prior},
            {Qt::Key_PageDown, vk::Next},
            {Qt::Key_End, vk::End},
            {Qt::Key_Home, vk::Home},
            {Qt::Key_Left, vk::Left},
            {Qt::Key_Up, vk::Up},
            {Qt::Key_Right, vk::Right},
            {Qt::Key_Down, vk::Down},
            {Qt::Key_Print, vk::Snapshot},
            {Qt::Key_Insert, vk::Insert},
            {Qt::Key_Delete, vk::Delete},
            {Qt::Key_Meta, vk::LWin},
            {Qt::Key_Super_L, vk::LWin},
            {Qt::Key_Super_R, vk::RWin},
            {Qt::Key_Menu, vk::Apps},
            {Qt::Key_NumLock, vk::NumLock},
            {Qt::Key_ScrollLock, vk::Scroll},
    };
    return table;
}

// The code from Qt's key alone: digits and letters as named, keypad keys apart.
int codeFromQtKey(int qtKey, bool keypad)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return (keypad ? vk::Numpad0 : vk::Key0) + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return vk::KeyA + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return vk::F1 + (qtKey - Qt::Key_F1);
    if (keypad) {
        switch (qtKey) {
        case Qt::Key_Asterisk: return vk::Multiply;
        case Qt::Key_Plus: return vk::Add;
        case Qt::Key_Minus: return vk::Subtract;
        case Qt::Key_Period:
        case Qt::Key_Comma: return vk::Decimal;
        case Qt::Key_Slash: return vk::Divide;
        default: break;
        }
    }
    return namedKeys().value(qtKey, 0);
}

// The 8-bit form of a typed character: Latin-1 as it is, anything else as '?'.
char eightBit(QChar ch)
{
    return ch.unicode() < 256 ? char(ch.unicode()) : '?';
}

// Whether the platform's scan codes are X keycodes and its native keys keysyms: X11 and
// Wayland, where Qt reads the keyboard through xkbcommon.
bool hasXkbKeys()
{
    static const bool xkb = [] {
        const QString platform = QGuiApplication::platformName();
        return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
    }();
    return xkb;
}

} // namespace

int virtualKey(quint32 scanCode, quint32 keysym, int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (scanCode >= xKeycodeOffset) {
        const quint32 evdev = scanCode - xKeycodeOffset;
        // The digit row, by position: "1" whether the layout puts 1, & or ! on the key.
        if (evdev >= evdevKey1 && evdev <= evdevKey0)
            return evdev == evdevKey0 ? vk::Key0 : vk::Key0 + int(evdev - evdevKey1 + 1);
        if (keysym >= keysymKp0 && keysym <= keysymKp9)
            return vk::Numpad0 + int(keysym - keysymKp0);
        if (const int letter = latinLetter(keysym))
            return letter;
        // Any other character of a key of the main block: a letter of another script takes
        // the US code at that position, as on Windows. Punctuation the layout puts where the
        // US layout has a letter (the comma beside N on AZERTY) never stands for that letter.
        if (!isFunctionKeysym(keysym)) {
            const int us = usCodeAt(evdev);
            if (us != 0 && !(isLetterCode(us) && isAsciiSymbol(keysym)))
                return us;
        }
    }
    return codeFromQtKey(qtKey, modifiers.testFlag(Qt::KeypadModifier));
}

int virtualKey(const QKeyEvent &event)
{
#ifdef Q_OS_WIN
    if (event.nativeVirtualKey() != 0)
        return int(event.nativeVirtualKey());
#endif
    if (!hasXkbKeys())
        return virtualKey(0, 0, event.key(), event.modifiers());
    return virtualKey(event.nativeScanCode(), event.nativeVirtualKey(), event.key(),
                      event.modifiers());
}

char typedCharacter(int virtualKey, int qtKey, const QString &text, Qt::KeyboardModifiers modifiers)
{
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    // Alt with a key is a menu key, never typing; nor is Delete.
    if ((alt && !ctrl) || qtKey == Qt::Key_Delete)
        return 0;
    const QChar first = text.isEmpty() ? QChar() : text.at(0);
    if (alt) {
        // Ctrl+Alt is how Windows reports AltGr: it types what AltGr puts on the key, and
        // nothing where there is nothing.
        return first.isPrint() ? eightBit(first) : 0;
    }
    if (ctrl && isLetterCode(virtualKey))
        return char(virtualKey - vk::KeyA + 1);
    if (!first.isNull())
        return eightBit(first);
    // Keys that type a control character even where the platform reports no text.
    switch (qtKey) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Space: return ' ';
    default: return 0;
    }
}

char typedCharacter(const QKeyEvent &event)
{
    return typedCharacter(virtualKey(event), event.key(), event.text(), event.modifiers());
}

} // namespace forms
