/*
 * Translates a Qt key event into the numbers of the Windows keyboard: the key, the shift keys held
 * with it, and the character typed. The functions keep no state and do not build on one another,
 * so a key can have a code and still type nothing: Delete is 46 as a key but has no character.
 */
#include "platform/qt/Keys.h"

#include "forms/Text.h"

namespace trelvok::qt {

int windowsKeyCode(const QKeyEvent& event) {
  int k = event.key();
  // Qt numbers digits and letters by their ASCII codes, as Windows does, so these pass unchanged.
  // Keypad digits differ: keypad 5 gives 96 + 5 = 101, the main row's 5 gives 53.
  if (k >= Qt::Key_0 && k <= Qt::Key_9) {
    return (event.modifiers() & Qt::KeypadModifier) ? 96 + (k - Qt::Key_0) : k;
  }
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; both are one key here, and only shiftState() tells them
    // apart.
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_Ntilde:
      return 192;  // the "ñ" key of a Spanish keyboard
    case Qt::Key_Exclam:
      return '1';  // Shift+1 on Spanish and US keyboards
    case Qt::Key_Plus:
      return 187;
    case Qt::Key_Comma:
      return 188;
    case Qt::Key_Minus:
      return 189;
    case Qt::Key_Period:
      return 190;
    default:
      return 0;
  }
}

int shiftState(Qt::KeyboardModifiers modifiers) {
  return ((modifiers & Qt::ShiftModifier) ? 1 : 0) | ((modifiers & Qt::ControlModifier) ? 2 : 0) |
         ((modifiers & Qt::AltModifier) ? 4 : 0);
}

std::optional<int> typedCode(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
      return std::nullopt;  // keys that type nothing on Windows
    default:
      break;
  }
  Qt::KeyboardModifiers mods = event.modifiers();
  // Alt combinations are system keys, not characters.
  if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier)) return std::nullopt;
  // Worked out from the key, not from the event's text: Ctrl+C gives 3.
  if ((mods & Qt::ControlModifier) && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
    return event.key() - Qt::Key_A + 1;
  }
  QString text = event.text();
  if (text.isEmpty()) return std::nullopt;
  // Only the first character counts; UCS-4 keeps a surrogate pair together as one.
  char32_t ch = text.toUcs4().value(0);
  if (ch == 0 || ch == 127) return std::nullopt;
  return forms::unicodeToCode(ch);
}

}  // namespace trelvok::qt
