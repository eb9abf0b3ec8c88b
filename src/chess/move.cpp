/*
 * Joins the square names of a move, adding the promotion letter if set.
 */
#include "chess/move.h"

#include "chess/square.h"

namespace chess {

std::string CoordinateText(const Move& move) {
  std::string text = square::Name(move.from) + square::Name(move.to);
  if (move.promotion != '\0') text += move.promotion;
  return text;
}

}  // namespace chess
