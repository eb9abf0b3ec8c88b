#pragma once
// Counting the leaf nodes of the legal move tree: the standard check of a move
// generator against published counts.
#include <cstdint>
#include <string>
#include <vector>

#include "chess/position.h"

namespace chess {

uint64_t Perft(const Position& pos, int depth);

struct PerftDivideEntry {
  std::string move;  // coordinate text
  uint64_t nodes = 0;
};
// The count below each legal move of the position, in generation order.
std::vector<PerftDivideEntry> PerftDivide(const Position& pos, int depth);

}  // namespace chess
