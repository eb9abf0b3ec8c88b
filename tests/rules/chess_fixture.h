#pragma once
// A ChessManager on a headless device, wired to the board view, game screen and
// clocks as the game scene wires them. Moves are made as the board view makes
// them, and each is followed by the end-of-move check, as the report of the
// finished animation would.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "board/board_visual.h"
#include "game_screen/play_menu_manager.h"
#include "game_screen/player_time_manager.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"
#include "rules/chess_manager.h"
#include "chess/move_text.h"
#include "session/session_manager.h"

class ChessFixture : public ::testing::Test {
 protected:
  ChessFixture() : scope_(host_.context()) {
    platform::GameObject& go = platform::GameObject::Create("ChessManager");
    chess_ = &go.AddComponent<ChessManager>();
    board_ = &go.AddComponent<BoardVisual>();
    menu_ = &go.AddComponent<PlayMenuManager>();
    clocks_ = &go.AddComponent<PlayerTimeManager>();
    chess_->boardVisual = *board_;
    chess_->playMenuManager = *menu_;
    chess_->playerTimeManager = *clocks_;
    board_->chessManager = *chess_;
    menu_->chessManager = *chess_;
    SessionManager::SetGameMode(GameMode::OneP);
    SessionManager::SetSide(1);
  }

  // Sets up a position as a new game does.
  void Setup(std::string_view fen = ChessManager::fen_initial) {
    ASSERT_TRUE(chess_->Fen_to_Board(fen)) << fen;
    chess_->GetPieceMoves(false);
    chess_->GetPieceMoves(true);
  }

  // Makes one SAN move of the side to move and runs the end-of-move check.
  void Play(std::string_view san) {
    MakeOnly(san);
    chess_->GameConditionsUpdate();
  }
  void Play(std::initializer_list<std::string_view> sans) {
    for (std::string_view san : sans) {
      ASSERT_FALSE(chess_->GetGameOver()) << "game over before " << san;
      Play(san);
    }
  }
  // Makes one SAN move without the end-of-move check.
  void MakeOnly(std::string_view san) {
    const std::string text = chess_->PgnMoveToAnswer(san);
    const auto move = chess::ParseCoordinateMove(text);
    ASSERT_TRUE(move) << "cannot play " << san << " in " << chess_->Board_to_Fen();
    chess_->MakeBoardMove(move->from, move->to, move->promotion ? std::string(1, move->promotion) : "");
  }

  std::string PieceAt(std::string_view name) const {
    const auto& piece = chess_->board[ChessManager::Index_To_Num(name)];
    if (!piece) return "";
    return (piece->side > 0 ? "w" : "b") + piece->type;
  }

  platform::HeadlessHost host_;
  platform::CurrentContextScope scope_;
  ChessManager* chess_ = nullptr;
  BoardVisual* board_ = nullptr;
  PlayMenuManager* menu_ = nullptr;
  PlayerTimeManager* clocks_ = nullptr;
};
