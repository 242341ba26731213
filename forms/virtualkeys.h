// SPDX-License-Identifier: MIT
#pragma once

#include <QtCore/qnamespace.h>
#include <QtGlobal>

class QKeyEvent;
class QString;

namespace forms {

// Windows virtual-key codes the windows and the key decision name.
namespace vk {
enum : int {
    Back = 8,
    Tab = 9,
    Return = 13,
    Shift = 16,
    Control = 17,
    Menu = 18,
    Pause = 19,
    Capital = 20,
    Escape = 27,
    Space = 32,
    Prior = 33,
    Next = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Snapshot = 44,
    Insert = 45,
    Delete = 46,
    Key0 = 48,
    Key9 = 57,
    KeyA = 65,
    KeyZ = 90,
    LWin = 91,
    RWin = 92,
    Apps = 93,
    Numpad0 = 96,
    Numpad9 = 105,
    Multiply = 106,
    Add = 107,
    Subtract = 109,
    Decimal = 110,
    Divide = 111,
    F1 = 112,
    F24 = 135,
    NumLock = 144,
    Scroll = 145,
    // The punctuation keys of the US layout, named by what they type there.
    Oem1 = 186, // ;
    OemPlus = 187, // =
    OemComma = 188,
    OemMinus = 189,
    OemPeriod = 190,
    Oem2 = 191, // /
    Oem3 = 192, // `
    Oem4 = 219, // [
    Oem5 = 220, // backslash
    Oem6 = 221, // ]
    Oem7 = 222, // '
    Oem102 = 226 // the extra key beside the left Shift on ISO keyboards
};
}

// The virtual-key code Windows gives for the same physical key under the same layout: on
// Windows the native code; elsewhere built from the key's native scan code (an X keycode,
// the evdev code + 8, on X11 and Wayland) and the layout's keysym for it:
// - the digit row gives "0"-"9" by position, whatever the layout, Shift or Caps Lock;
// - a key whose keysym is a Latin letter gives that letter in upper case;
// - a key of the main block whose keysym is a letter of another script (or an accented
//   letter, a dead key, a symbol outside ASCII) gives the code the US layout has at that
//   position; an ASCII punctuation keysym on a key where the US layout has a letter gives
//   no letter;
// - keypad digits give the keypad codes, never the digit keys.
// Where the event carries no scan code (synthesized events, the offscreen platform), and on
// platforms whose scan codes are not X keycodes, the code comes from Qt's key, the only
// source there is. Keys with no code give 0.
int virtualKey(const QKeyEvent &event);
int virtualKey(quint32 scanCode, quint32 keysym, int qtKey, Qt::KeyboardModifiers modifiers);

// The 8-bit character a key types, or 0 when it types none, as on Windows: no character
// with Alt held, for Delete, or for keys with no text (Shift, arrows, function keys);
// Ctrl with a letter key types the letter's control character (1-26); Ctrl+Alt (AltGr on
// Windows) types only a printable character. A character outside Latin-1 comes as '?'.
char typedCharacter(const QKeyEvent &event);
char typedCharacter(int virtualKey, int qtKey, const QString &text,
                    Qt::KeyboardModifiers modifiers);

} // namespace forms
