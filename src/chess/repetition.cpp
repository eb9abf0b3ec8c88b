/*
 * Compares position keys field by field to count repetitions, once with the side to move and once,
 * for older games, without it.
 */
#include "chess/repetition.h"

namespace chess {

namespace {

bool SameIgnoringSide(const RepetitionKey& a, const RepetitionKey& b) {
  return a.placement == b.placement && a.castling == b.castling && a.enpassant_square == b.enpassant_square;
}

}  // namespace

int CountEarlierOccurrences(const std::vector<RepetitionKey>& earlier, const RepetitionKey& current) {
  int count = 0;
  for (const RepetitionKey& key : earlier) {
    if (SameIgnoringSide(key, current) && key.active_side == current.active_side) ++count;
  }
  return count;
}

// Two equal earlier positions make 2 ordered pairs, not enough alone; a current position equal to
// both adds 2 more, and 4 exceeds the limit.
bool OldRuleRepetition(const std::vector<RepetitionKey>& earlier, const RepetitionKey& current) {
  int total = 0;
  for (size_t j = 0; j < earlier.size(); ++j) {
    for (size_t k = 0; k < earlier.size(); ++k) {
      if (j != k && SameIgnoringSide(earlier[j], earlier[k])) ++total;
    }
    if (SameIgnoringSide(earlier[j], current)) ++total;
  }
  return total > 2;
}

}  // namespace chess
