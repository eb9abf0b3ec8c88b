#pragma once
// Deciding, after a move, whether the game has ended and why, and what an ended
// game means for a player.
#include <string_view>

#include "chess/game_condition.h"

namespace chess {

// The facts the end-of-move check looks at.
struct EndOfMoveFacts {
  int active_side = +1;
  bool white_has_moves = true;
  bool black_has_moves = true;
  bool white_in_check = false;
  bool black_in_check = false;
  int halfmove = 0;
  bool repetition = false;
  bool bare_kings = false;
};

// Half-moves without a capture or pawn move that end the game.
constexpr int kHalfmoveLimit = 50;

// OK while the game goes on. Otherwise the reasons are weighed in a fixed order,
// each later one overriding the earlier: no legal move for the side to move
// (mate or stalemate), the halfmove limit, repetition, bare kings.
GameCondition DecideEndOfMove(const EndOfMoveFacts& facts);

// +1 won, 0 draw, -1 lost for the player holding `side`. Resignations and
// disconnections are told from the local player's view whatever the side.
int OutcomeFor(GameCondition cond, int side);

// Only the two kings are left in the placement field.
bool IsBareKings(std::string_view placement);

const char* GameConditionName(GameCondition cond);

}  // namespace chess
