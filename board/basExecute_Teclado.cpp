// The on-screen keyboard in step with the characters tried: the key of every
// tried character is hidden.
#include "board/Game.h"
#include "board/basExecute.h"
#include "board/frmTvkZf.h"

namespace trelvok::basExecute {

void TecladoLoad(Game& game) {
  frmTvkZf& board = game.form<frmTvkZf>();
  for (int i = 1; i <= 37; ++i)
    board.cmd(i).setVisible(true);

  const forms::Text& tried = board.txtAlfa.caption();
  for (std::size_t pos = 0; pos < tried.length(); ++pos) {
    int index = frmTvkZf::IndiceTecla(tried.at(pos));
    if (index != 0) board.cmd(index).setVisible(false);
  }
}

}  // namespace trelvok::basExecute
