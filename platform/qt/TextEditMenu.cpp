/*
 * Offers the edits that the box's state allows when the menu opens, waits in runMenu() for a
 * choice, and runs the matching edit through the app's dispatch().
 */
#include "platform/qt/TextEditMenu.h"

#include <QMenu>
#include <QPointer>
#include <functional>

#include "forms/App.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "platform/qt/Popups.h"

namespace trelvok::qt {

void runTextEditMenu(forms::TextBox& box, QWidget* owner, QPoint globalPos) {
  const forms::Clipboard* clipboard = box.form().app().services().clipboard;
  const bool selection = box.selLength() > 0;
  // A password character disables Cortar and Copiar, which would put the masked text on the
  // clipboard; Eliminar doesn't depend on it.
  const bool open = box.passwordChar().empty();
  const bool editable = !box.locked();
  const int length = static_cast<int>(box.text().length());

  QMenu menu(owner);
  std::vector<std::pair<QAction*, std::function<void()>>> edits;
  auto add = [&](const char* label, bool enabled, std::function<void()> edit) {
    QAction* action = menu.addAction(QString::fromUtf8(label));
    action->setEnabled(enabled);
    edits.emplace_back(action, std::move(edit));
  };
  add("Deshacer", box.canUndo(), [&box] { box.undo(); });
  menu.addSeparator();
  add("Cortar", selection && open && editable, [&box] { box.cut(); });
  add("Copiar", selection && open, [&box] { box.copy(); });
  add("Pegar", editable && clipboard && !clipboard->text().empty(), [&box] { box.paste(); });
  add("Eliminar", selection && editable, [&box] { box.deleteSelection(); });
  menu.addSeparator();
  // Off once everything is selected: of 5 characters, 3 selected leave it enabled and 5 don't; an
  // empty box compares 0 with 0 and disables it.
  add("Seleccionar todo", box.selLength() < length, [&box] { box.selectAll(); });

  // Turns null if the owner is deleted during the menu; the test below then returns before it
  // touches box.
  QPointer<QWidget> alive(owner);
  QAction* chosen = runMenu(menu, globalPos);
  // A timer may have disabled the box meanwhile (a window that hides or
  // unloads closes the menu first).
  if (!chosen || !alive || !box.form().isLoaded() || !box.isShownAndEnabled()) return;
  for (auto& [action, edit] : edits) {
    if (action == chosen) box.form().app().dispatch(edit);
  }
}

}  // namespace trelvok::qt
