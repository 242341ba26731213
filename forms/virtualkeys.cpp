#include "forms/virtualkeys.h"

#include <QHash>
#include <QKeyEvent>

namespace forms {

namespace {

// Keys whose code does not depend on the keypad modifier. A shifted digit or punctuation
// key reports the character it types in Qt; it maps back to its key (US layout).
const QHash<int, int> &keyTable()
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
            {Qt::Key_Super_R, vk::LWin + 1},
            {Qt::Key_Menu, vk::Apps},
            {Qt::Key_NumLock, vk::NumLock},
            {Qt::Key_ScrollLock, vk::Scroll},
            // Shifted digits (US layout).
            {Qt::Key_ParenRight, 48},
            {Qt::Key_Exclam, 49},
            {Qt::Key_At, 50},
            {Qt::Key_NumberSign, 51},
            {Qt::Key_Dollar, 52},
            {Qt::Key_Percent, 53},
            {Qt::Key_AsciiCircum, 54},
            {Qt::Key_Ampersand, 55},
            {Qt::Key_ParenLeft, 57},
            // Punctuation keys, plain and shifted.
            {Qt::Key_Semicolon, 186},
            {Qt::Key_Colon, 186},
            {Qt::Key_Equal, 187},
            {Qt::Key_Comma, 188},
            {Qt::Key_Less, 188},
            {Qt::Key_Underscore, 189},
            {Qt::Key_Greater, 190},
            {Qt::Key_Question, 191},
            {Qt::Key_QuoteLeft, 192},
            {Qt::Key_AsciiTilde, 192},
            {Qt::Key_BracketLeft, 219},
            {Qt::Key_BraceLeft, 219},
            {Qt::Key_Backslash, 220},
            {Qt::Key_Bar, 220},
            {Qt::Key_BracketRight, 221},
            {Qt::Key_BraceRight, 221},
            {Qt::Key_Apostrophe, 222},
            {Qt::Key_QuoteDbl, 222},
    };
    return table;
}

} // namespace

int virtualKey(int qtKey, bool keypad)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return (keypad ? vk::Numpad0 : vk::Key0) + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return vk::KeyA + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return vk::F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Asterisk: return keypad ? vk::Multiply : 56;
    case Qt::Key_Plus: return keypad ? vk::Add : 187;
    case Qt::Key_Minus: return keypad ? vk::Subtract : 189;
    case Qt::Key_Period: return keypad ? vk::Decimal : 190;
    case Qt::Key_Slash: return keypad ? vk::Divide : 191;
    default: break;
    }
    return keyTable().value(qtKey, 0);
}

int virtualKey(const QKeyEvent &event)
{
#ifdef Q_OS_WIN
    if (event.nativeVirtualKey() != 0)
        return int(event.nativeVirtualKey());
#endif
    return virtualKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}

char typedCharacter(const QKeyEvent &event)
{
    const QString text = event.text();
    if (!text.isEmpty()) {
        const QByteArray bytes = text.left(1).toLocal8Bit();
        if (!bytes.isEmpty())
            return bytes.at(0);
    }
    // Keys that type a control character even where the platform reports no text.
    switch (event.key()) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Space: return ' ';
    default: return 0;
    }
}

} // namespace forms
