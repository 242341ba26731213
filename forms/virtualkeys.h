#pragma once

class QKeyEvent;

namespace forms {

// Windows virtual-key codes for the keys the windows look at.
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
    Apps = 93,
    Numpad0 = 96,
    Numpad9 = 105,
    Multiply = 106,
    Add = 107,
    Separator = 108,
    Subtract = 109,
    Decimal = 110,
    Divide = 111,
    F1 = 112,
    F12 = 123,
    F24 = 135,
    NumLock = 144,
    Scroll = 145
};
}

// The virtual-key code of a key event: the native code on Windows, elsewhere a table from
// Qt's key plus the keypad modifier. Letters give their upper-case code whatever Shift or
// Caps Lock; keys with no code give 0.
int virtualKey(const QKeyEvent &event);
int virtualKey(int qtKey, bool keypad);

// The 8-bit character a key types, or 0 when it types none (Shift, arrows, function keys).
char typedCharacter(const QKeyEvent &event);

} // namespace forms
