#pragma once

#include <QKeyEvent>
#include <optional>

namespace trelvok::qt {

// The Windows key code of a key, or 0 for a key the game cannot tell apart.
int windowsKeyCode(const QKeyEvent& event);
// Shift 1, Ctrl 2, Alt 4, added.
int shiftState(Qt::KeyboardModifiers modifiers);
// The Windows-1252 character code a key types, if it types one: Enter 13,
// Backspace 8, Escape 27, Ctrl+letter 1..26; a character outside the code
// page gives "?" (63).
std::optional<int> typedCode(const QKeyEvent& event);

}  // namespace trelvok::qt
