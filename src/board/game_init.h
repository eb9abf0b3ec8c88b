#pragma once
// The asset table of the game scene: the board sets, piece templates and
// materials the board view builds from. It only holds references; the arrays
// indexed by colour set have one element per colour set, the piece template
// arrays one per pieces id.
#include <array>
#include <memory>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/render.h"
#include "platform/runtime/template.h"

class GameInit : public platform::Component {
 public:
  static constexpr int kColourSets = 3;
  using Materials = std::array<std::shared_ptr<platform::Material>, kColourSets>;

  // First material of a white or black piece, and the gold trim of each.
  Materials mat_piece_white, mat_piece_black;
  Materials mat_piece_gold_white, mat_piece_gold_black;
  // Board sets of board style 0 and of every other board style.
  std::array<platform::Template, kColourSets> boardSet, boardSet_classic;
  // Piece templates by pieces id.
  std::vector<platform::Template> piece_Rook, piece_Knight, piece_Bishop, piece_King, piece_Queen, piece_Pawn;
  // The gradient backdrop of the 2D view.
  Materials env_grad;
};
