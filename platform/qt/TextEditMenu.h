#pragma once

#include <QPoint>

class QWidget;

namespace forms {
class TextBox;
}

namespace trelvok::qt {

// The desktop's edit menu of a text box (Deshacer, Cortar, Copiar, Pegar,
// Eliminar, Seleccionar todo) at a screen point. The chosen edit is done by
// the run time's text box, so that a paste changes its text without a
// KeyPress and raises Change. Runs outside any handler: timers tick while
// the menu is open. `owner` is the box's widget; the box may be gone when
// the menu closes, and then nothing is done.
void runTextEditMenu(forms::TextBox& box, QWidget* owner, QPoint globalPos);

}  // namespace trelvok::qt
