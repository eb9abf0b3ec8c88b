#pragma once
// Finding repeated positions in the move record.
#include <string>
#include <vector>

#include "chess/position.h"

namespace chess {

// What makes two positions of the record the same for repetition.
struct RepetitionKey {
  std::string placement;
  CastlingRights castling;
  int active_side = +1;
  int enpassant_square = -1;
};

// How many of the earlier positions equal the current one, side to move included.
int CountEarlierOccurrences(const std::vector<RepetitionKey>& earlier, const RepetitionKey& current);

// The rule older online versions of the game apply, kept so that both players of
// such a game agree on when it ends: every ordered pair of equal earlier
// positions counts, plus every earlier position equal to the current one; the
// side to move is not compared. Repetition when the total exceeds 2.
bool OldRuleRepetition(const std::vector<RepetitionKey>& earlier, const RepetitionKey& current);

}  // namespace chess
