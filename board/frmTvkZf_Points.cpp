// The points of a solo round with the points system: the gain at a win and
// the loss at a death, each followed by the score count. The points rules
// are not part of the board yet, so a round ends without touching the score.
#include "board/frmTvkZf.h"

namespace trelvok {

void frmTvkZf::PuntosWin() {}

void frmTvkZf::PuntosMuerte() {}

}  // namespace trelvok
