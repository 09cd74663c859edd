#pragma once

namespace trelvok {

class Game;

// The word bank: 23 themes of 20 phrases and the two draw ranges.
namespace basWords {
void RangosLoad(Game& game);
void TemasLoad(Game& game);
void PalabrasLoad(Game& game);
}  // namespace basWords

}  // namespace trelvok
