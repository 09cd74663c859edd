#pragma once

namespace trelvok {

class Game;

// The shared game procedures. Each acts on the shared state of the game
// (and, where it says so, on the board window); none returns a value.
namespace basExecute {
void FraseLoad(Game& game);     // lays the phrase out and starts the round
void EstiloLoad(Game& game);    // applies the letter style to the 42 cells
void PopCheck(Game& game);      // the pop-up menu's check marks
void ConfSave(Game& game);      // rewrites the configuration file
void TecladoLoad(Game& game);   // hides the keys of the tried characters
void JugadorLoad(Game& game);   // shows the player whose turn it is
void AutorAlFinal(Game& game);  // moves the phrase-giver behind the others
}  // namespace basExecute

}  // namespace trelvok
