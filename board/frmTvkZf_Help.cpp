// The menu "Ayuda": the help page on the web, opened in the desktop's
// browser when a network connection exists, and the About box.
#include <string>

#include "board/Game.h"
#include "board/frmTvkZf.h"
#include "forms/Failure.h"
#include "trelvok/BuildInfo.h"

namespace trelvok {

namespace {

constexpr const char* kAutor = "ONDRIX";

}  // namespace

// The help site's address is fixed when the program is built (the
// TRELVOK_HELP_SITE cache variable); nothing from outside the program goes
// into it while it runs. The default host is the reserved example domain.
const char* const frmTvkZf::kPaginaAyuda = build::kHelpPageAddress;

// The browser is handed the page and the command ends when it has taken
// it, so a page that never finishes loading cannot hold up the board. A
// browser that cannot be opened ends the command silently.
void frmTvkZf::mnuHelpAyuda_Click() {
  forms::Desktop* desktop = app().services().desktop;
  if (!desktop) return;
  try {
    if (!desktop->isNetworkAlive()) {
      app().msgBox("Se requiere una conexión a Internet, intente más tarde.",
                   forms::MsgIcon::Information, forms::MsgButtons::Ok);
      return;
    }
    desktop->openUrl(kPaginaAyuda);
  } catch (const forms::Failure&) {
    // No network check or no browser on this desktop: nothing to show.
  }
}

// The About box: the program's title, then the maker and the version on
// two lines, with the board's icon. It is modal: the board waits for it.
void frmTvkZf::mnuHelpAbout_Click() {
  forms::Desktop* desktop = app().services().desktop;
  if (!desktop) return;
  forms::Text text = forms::Text(kAutor) + "\r\n" + "Trelvok Zafrine: Versión " +
                     forms::Text::fromUtf8(std::to_string(build::kVersionMajor)) + "." +
                     forms::Text::fromUtf8(std::to_string(build::kVersionMinor));
  desktop->showAbout({app().title(), text, icon()});
}

}  // namespace trelvok
