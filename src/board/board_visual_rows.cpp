// The two captured rows beside the board and the 64-character text they are
// saved as: 32 pairs of piece letter and side digit ("1" white, "0" black), "XX"
// for an empty slot, the white row's 16 slots first.
#include <string_view>

#include "board/board_visual.h"
#include "board/piece_object.h"
#include "platform/core/log.h"

namespace {

constexpr std::string_view kEmptySlot = "XX";
constexpr std::string_view kPieceLetters = "KQRBNP";

bool IsValidPair(std::string_view pair) {
  if (pair == kEmptySlot) return true;
  return kPieceLetters.find(pair[0]) != std::string_view::npos && (pair[1] == '0' || pair[1] == '1');
}

// Empty, or 32 pairs each empty or a piece letter with its side digit.
bool IsValidCapturedText(std::string_view text) {
  if (text.size() != BoardVisual::kCapturedTextLength) return false;
  for (size_t i = 0; i < text.size(); i += 2) {
    if (!IsValidPair(text.substr(i, 2))) return false;
  }
  return true;
}

}  // namespace

std::array<platform::WeakRef<PieceObject>, BoardVisual::kRowSlots>& BoardVisual::Row(bool white_row) {
  return white_row ? board_pieces_cap_W : board_pieces_cap_B;
}

int& BoardVisual::RowCount(bool white_row) { return white_row ? pieces_captured_lastId_W : pieces_captured_lastId_B; }

platform::GameObject* BoardVisual::RowParent(bool white_row) const { return board_Capture_root[white_row ? 0 : 1].get(); }

const std::vector<platform::Vector3>& BoardVisual::RowSlots(bool white_row) const {
  return white_row ? square_positions_Cap_W : square_positions_Cap_B;
}

std::string BoardVisual::GetCapturedPieces() const {
  std::string text;
  text.reserve(kCapturedTextLength);
  for (const auto* row : {&board_pieces_cap_W, &board_pieces_cap_B}) {
    for (const auto& slot : *row) {
      const PieceObject* piece = slot.get();
      if (piece == nullptr) {
        text += kEmptySlot;
        continue;
      }
      text += piece->type;
      text += piece->side == -1 ? std::string("0") : std::to_string(piece->side);
    }
  }
  return text;
}

void BoardVisual::SetCapruredPieces(const std::string& pieces) {
  DestroyRows();
  if (pieces.empty()) return;
  if (!IsValidCapturedText(pieces)) {
    platform::Log::Warning("SetCapruredPieces: refused a captured-rows text of " + std::to_string(pieces.size()) +
                           " characters that is not 32 valid pairs; the rows stay empty");
    return;
  }
  const std::string_view text(pieces);
  ReadRow(text.substr(0, kCapturedTextLength / 2), true);
  ReadRow(text.substr(kCapturedTextLength / 2), false);
}

// Fills a row from its 16 pairs; filled pairs after an empty one close up.
void BoardVisual::ReadRow(std::string_view pairs, bool white_row) {
  int& count = RowCount(white_row);
  platform::GameObject* parent = RowParent(white_row);
  for (size_t i = 0; i + 1 < pairs.size() && count < kRowSlots; i += 2) {
    if (pairs.substr(i, 2) == kEmptySlot) continue;
    const int side = pairs[i + 1] == '1' ? 1 : -1;
    PieceObject* piece = InstancePiece(std::string(1, pairs[i]), 0, side);
    if (piece == nullptr) continue;
    if (parent != nullptr) piece->transform().SetParent(&parent->transform(), false);
    piece->transform().SetLocalPosition(RowSlots(white_row)[static_cast<size_t>(count)]);
    Row(white_row)[count] = piece;
    ++count;
  }
}
