// The pop-up menu shows the same check marks as the menu bar.
#include "board/Game.h"
#include "board/basExecute.h"
#include "board/frmTvkZf.h"

namespace trelvok::basExecute {

void PopCheck(Game& game) {
  frmTvkZf& board = game.form<frmTvkZf>();
  board.Pop5.setChecked(board.mnuSounds.checked());
  board.Pop6.setChecked(board.mnuMenuAuto.checked());
  board.Pop7.setChecked(board.mnuMenuTime.checked());
}

}  // namespace trelvok::basExecute
