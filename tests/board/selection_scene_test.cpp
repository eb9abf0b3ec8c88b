// Presses on the board in a running game scene: selection, target markers, the
// move they make, the double-tap and confirm options, the promotion choice, the
// captured rows and a stale selection after a take-back.
#include "board_scene_fixture.h"
#include "platform/ui/ui_test_access.h"

namespace {

// From the start position the g1 knight reaches f3 and h3, since its own pawn blocks e2. The
// unchanged position at the end shows that the refused tap on e5 made no move, besides leaving the
// selection alone.
TEST_F(BoardSceneTest, SelectingAPieceShowsItsTargetsByCode) {
  StartTwoPlayers();
  TapSquare("g1");
  EXPECT_EQ(board_->piece_selected, ChessManager::Index_To_Num("g1"));
  EXPECT_TRUE(Shown(board_->fx_selection_blue[static_cast<size_t>(board_->fx_type)]));
  EXPECT_EQ(ShownTargets(false), "f3 h3");
  EXPECT_EQ(ShownTargets(true), "");
  // Another own piece moves the selection and its markers.
  TapSquare("e2");
  EXPECT_EQ(board_->piece_selected, ChessManager::Index_To_Num("e2"));
  EXPECT_EQ(ShownTargets(false), "e3 e4");
  // A square the piece cannot reach changes nothing.
  TapSquare("e5");
  EXPECT_EQ(board_->piece_selected, ChessManager::Index_To_Num("e2"));
  EXPECT_EQ(Fen(), ChessManager::fen_initial);
}

TEST_F(BoardSceneTest, TapOnATargetMakesTheMoveAnimatesItAndPassesTheTurn) {
  StartTwoPlayers();
  PieceObject* pawn = PieceOn("e2");
  ASSERT_NE(pawn, nullptr);
  TapSquare("e2");
  TapSquare("e4");
  EXPECT_TRUE(board_->piece_movement);
  EXPECT_EQ(board_->piece_selected, -1);
  EXPECT_EQ(ShownTargets(false), "");
  // The board's table changes as soon as the move is made, while the object itself still slides.
  // Code that needs the visible place has to read the transform.
  EXPECT_EQ(PieceOn("e4"), pawn);
  // The pawn slides, the board reports and the turn goes to black.
  host_->Step(3);
  // z grows from white's side towards black's. Square 12 is e2 and 28 is e4 (3 * 8 + 4), so a
  // position strictly between them shows a slide and not a jump.
  const float midway = Run([&] { return pawn->transform().position().z; });
  EXPECT_GT(midway, board_->square_positions[12].z);
  EXPECT_LT(midway, board_->square_positions[28].z);
  WaitForLocalTurn();
  EXPECT_EQ(Run([&] { return pawn->transform().position(); }), board_->square_positions[28]);
  EXPECT_EQ(chess_->active_side, -1);
  EXPECT_EQ(SessionManager::GetSide(), -1);
  EXPECT_EQ(chess_->moverec_index, 1);
}

// One combination of the two press options and what it should demand of the player.
struct OptionCase {
  const char* name;
  int double_tap;
  int confirm;
  int taps_per_step;      // presses on a square that one step needs
  bool needs_make_move;   // the move waits for the make-move button
};

// GoogleTest finds this overload by the argument's type and prints the name on a failure instead
// of the raw bytes.
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

class PressOptionsTest : public BoardSceneTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(PressOptionsTest, MoveNeedsThePressesTheOptionsAskFor) {
  const OptionCase& c = GetParam();
  StartTwoPlayers([&](SessionManager::State& s) {
    s.pref_doubleCklick = c.double_tap;
    s.pref_checkMoves = c.confirm;
  });
  // Stops one press short of a selection. With one press per step the loop does not run, and the
  // check then only confirms that nothing was selected beforehand.
  for (int i = 0; i < c.taps_per_step - 1; ++i) TapSquare("d2");
  EXPECT_EQ(board_->piece_selected, -1) << "one press short";
  TapSquare("d2");
  ASSERT_EQ(board_->piece_selected, ChessManager::Index_To_Num("d2"));
  // The target square needs as many presses as the piece did.
  for (int i = 0; i < c.taps_per_step; ++i) TapSquare("d4");
  if (c.needs_make_move) {
    EXPECT_EQ(board_->makeMove_pendingSquare, ChessManager::Index_To_Num("d4"));
    EXPECT_TRUE(Shown(board_->fx_selection_MakeMove));
    // With confirmation on, the target is only remembered: no move is recorded until OnMakeMove,
    // which then clears the pending square.
    EXPECT_EQ(chess_->moverec_index, 0);
    Run([&] { board_->OnMakeMove(); });
  }
  EXPECT_EQ(chess_->moverec_index, 1);
  EXPECT_EQ(board_->makeMove_pendingSquare, -1);
  WaitForLocalTurn();
}

// With both options on, confirmation wins and single presses are enough, so that case expects the
// same as Confirm alone.
INSTANTIATE_TEST_SUITE_P(Options, PressOptionsTest,
                         ::testing::Values(OptionCase{"Plain", 0, 0, 1, false},
                                           OptionCase{"DoubleTap", 1, 0, 2, false},
                                           OptionCase{"Confirm", 0, 1, 1, true},
                                           OptionCase{"ConfirmOverridesDoubleTap", 1, 1, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardSceneTest, DoubleTapNeedsTheSameSquareInTime) {
  StartTwoPlayers([](SessionManager::State& s) { s.pref_doubleCklick = 1; });
  // Too slow: 0.6 s or more between the presses.
  TapSquare("d2");
  // 40 frames of 1/60 s are about 0.67 s, just over the limit.
  host_->Step(40);
  TapSquare("d2");
  EXPECT_EQ(board_->piece_selected, -1);
  // Another square in between restarts the pair.
  TapSquare("e2");
  TapSquare("d2");
  EXPECT_EQ(board_->piece_selected, -1);
  TapSquare("d2");
  EXPECT_EQ(board_->piece_selected, ChessManager::Index_To_Num("d2"));
}

TEST_F(BoardSceneTest, PressOnTheMakeMoveButtonMakesTheMoveAndNeverReachesTheBoard) {
  StartTwoPlayers([](SessionManager::State& s) { s.pref_checkMoves = 1; });
  TapSquare("g1");
  TapSquare("f3");
  ASSERT_EQ(board_->makeMove_pendingSquare, ChessManager::Index_To_Num("f3"));
  const platform::Vector2 button =
      Run([] { return platform::ui::WidgetScreenCenter("UI Root/panel_game/makeMove_landscape/button_MakeMove"); });
  ASSERT_GE(button.x, 0.0f);
  // The button lies over the board; its press is the interface's alone.
  const int square_under = Run([&] { return TouchManager::SquareUnder(button); });
  ASSERT_GE(square_under, 0);
  ASSERT_FALSE(Run([&] { return chess_->board[square_under].has_value(); })) << "a press there would only deselect";
  host_->Tap(button);
  host_->Step(2);
  EXPECT_EQ(chess_->moverec_index, 1);
  WaitForLocalTurn();
  EXPECT_EQ(PieceOn("f3")->type, "N");
}

TEST_F(BoardSceneTest, MakeMoveButtonDoesNothingOnceTheTurnHasPassed) {
  StartTwoPlayers([](SessionManager::State& s) { s.pref_checkMoves = 1; });
  TapSquare("e2");
  TapSquare("e4");
  ASSERT_EQ(board_->makeMove_pendingSquare, 28);
  // Set by hand to stand for a turn that ended while the move was waiting for its confirmation.
  // The late button press must drop the pending square and record nothing.
  Run([&] { chess_->terminate_user_interaction = true; });
  Run([&] { board_->OnMakeMove(); });
  EXPECT_EQ(chess_->moverec_index, 0);
  EXPECT_EQ(board_->makeMove_pendingSquare, -1);
}

TEST_F(BoardSceneTest, PawnOnTheLastRankWaitsForThePromotionLetter) {
  StartTwoPlayers();
  // The pawn on b7 is one step from the last rank and b8 is free, so the move is a plain promotion
  // without a capture.
  SetUpPosition("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
  TapSquare("b7");
  TapSquare("b8");
  EXPECT_TRUE(board_->pending_promotion);
  EXPECT_EQ(chess_->moverec_index, 0);
  // While the choice is open the visuals count as unfinished, and the move is not yet recorded.
  EXPECT_FALSE(Run([&] { return chess_->GetVisualsState(); }));
  // Presses while the choice is open make no second move.
  TapSquare("e1");
  EXPECT_TRUE(board_->pending_promotion);
  EXPECT_EQ(board_->piece_selected, ChessManager::Index_To_Num("b7"));
  // The game screen's promotion choice hands the letter on.
  ASSERT_TRUE(Run([] { return platform::ui::ClickPath("UI Root/panel_Promotion/button_promN"); }));
  EXPECT_FALSE(board_->pending_promotion);
  WaitForLocalTurn();
  ASSERT_NE(PieceOn("b8"), nullptr);
  EXPECT_EQ(PieceOn("b8")->type, "N");
  EXPECT_EQ(PieceOn("b8")->side, 1);
  EXPECT_TRUE(Run([&] { return PieceOn("b8")->gameObject().activeSelf(); }));
  EXPECT_EQ(PieceOn("b7"), nullptr);
}

// The game is paused between the tap on the last rank and the letter. The letter then has to end
// the choice and drop the selection without recording a move, so that nothing stays pending for
// the time after the pause.
TEST_F(BoardSceneTest, PromotionLetterAfterTheGameStoppedMakesNoMove) {
  StartTwoPlayers();
  SetUpPosition("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
  TapSquare("b7");
  TapSquare("b8");
  ASSERT_TRUE(board_->pending_promotion);
  Run([&] { chess_->PauseGame(); });
  Run([&] { board_->OnPromotionSelected("Q"); });
  EXPECT_FALSE(board_->pending_promotion);
  EXPECT_EQ(board_->piece_selected, -1);
  EXPECT_EQ(chess_->moverec_index, 0);
}

TEST_F(BoardSceneTest, CapturedPiecesLineUpAndComeBackOnUndo) {
  StartTwoPlayers();
  for (const char* move : {"e2e4", "d7d5"}) {
    MakeMove(move);
    WaitForLocalTurn();
  }
  PieceObject* black_pawn = PieceOn("d5");
  TapSquare("e4");
  TapSquare("d5");
  WaitForLocalTurn();
  EXPECT_EQ(board_->pieces_captured_lastId_W, 1);
  // The same object is followed from the board into the row and back, so the undo must reuse it.
  EXPECT_EQ(board_->board_pieces_cap_W[0].get(), black_pawn);
  EXPECT_EQ(board_->GetCapturedPieces().substr(0, 4), "P0XX");
  EXPECT_EQ(Run([&] { return black_pawn->transform().position(); }), board_->square_positions_Cap_W[0]);
  EXPECT_EQ(Run([&] { return black_pawn->gameObject().GetComponent<PieceObject>()->animatin_target; }), 1.0f);

  Run([&] { chess_->MoveUndo(); });
  WaitForLocalTurn();
  EXPECT_EQ(board_->pieces_captured_lastId_W, 0);
  EXPECT_EQ(board_->GetCapturedPieces(), std::string(64, 'X'));
  EXPECT_EQ(PieceOn("d5"), black_pawn);
  // The turn can return before the pawn has finished its way back, so its own animation is awaited
  // before place and scale are compared. Square 35 is d5, 4 * 8 + 3.
  ASSERT_TRUE(host_->RunUntil([&] { return !black_pawn->animation_active; }, 120));
  EXPECT_EQ(Run([&] { return black_pawn->transform().position(); }), board_->square_positions[35]);
  EXPECT_EQ(Run([&] { return black_pawn->mesh->transform().localScale(); }), platform::Vector3::One());
  ASSERT_NE(PieceOn("e4"), nullptr);
  EXPECT_EQ(PieceOn("e4")->side, 1);
}

TEST_F(BoardSceneTest, StaleSelectionAfterATakeBackMakesNoMoveForTheWrongSide) {
  StartTwoPlayers();
  MakeMove("e2e4");
  WaitForLocalTurn();
  // Black selects a pawn, then white's move is taken back: white is to move.
  TapSquare("d7");
  ASSERT_EQ(board_->piece_selected, ChessManager::Index_To_Num("d7"));
  Run([&] { chess_->MoveUndo(); });
  EXPECT_EQ(board_->piece_selected, -1);
  WaitForLocalTurn();
  ASSERT_EQ(chess_->active_side, 1);
  // If the selection had survived the undo, this tap would complete d7d5 for black while white is
  // to move.
  TapSquare("d5");
  EXPECT_EQ(chess_->moverec_index, 0);
  EXPECT_EQ(Fen(), ChessManager::fen_initial);
  // And a selection made stale by hand is refused before the move is made.
  Run([&] {
    board_->piece_selected = ChessManager::Index_To_Num("d7");
    board_->MakeMove(ChessManager::Index_To_Num("d5"));
  });
  EXPECT_EQ(chess_->moverec_index, 0);
  EXPECT_EQ(board_->piece_selected, -1);
}

TEST_F(BoardSceneTest, ViewSwitchDropsTheSelectionAndItsMarkers) {
  StartTwoPlayers();
  TapSquare("e2");
  ASSERT_EQ(ShownTargets(false), "e3 e4");
  Run([&] {
    // The preference is written before the switch is applied. The test then waits for the 2D
    // camera and for the scene to settle, because the screen point of a later tap depends on the
    // camera in use.
    SessionManager::S().pref_cam_3dMode = 0;
    camera_->ApplyViewMode(false);
  });
  ASSERT_TRUE(host_->RunUntil([&] { return Shown(camera_->cam_2D); }, 120));
  WaitSettled();
  EXPECT_EQ(board_->piece_selected, -1);
  EXPECT_EQ(ShownTargets(false), "");
  EXPECT_FALSE(Shown(board_->fx_selection_blue[static_cast<size_t>(board_->fx_type)]));
  // A former target is no longer a move.
  TapSquare("e4");
  EXPECT_EQ(Fen(), ChessManager::fen_initial);
}

TEST_F(BoardSceneTest, PlaneWithAnotherNameIsNoSquare) {
  StartTwoPlayers();
  // A touch plane's name is its square number. The bad names are one past the last square 63, a
  // negative number, a number with a letter behind it and no number at all; each must give -1 and
  // never an index into the board.
  const platform::Vector2 point = ScreenPointOf(12);
  for (const char* name : {"64", "-1", "12a", ""}) {
    Run([&] { platform::GameObject::Find("12")->SetName(name); });
    EXPECT_EQ(Run([&] { return TouchManager::SquareUnder(point); }), -1) << name;
    // The plane can no longer be found as "12", so it is reached through the tag list, where entry
    // 12 is the same plane.
    Run([&] { platform::GameObject::FindGameObjectsWithTag("touch_plane")[12]->SetName("12"); });
  }
  EXPECT_EQ(Run([&] { return TouchManager::SquareUnder(point); }), 12);
}

// A press counts only while the game runs and only for the side to move. The last tap repeats the
// first one after the pause, showing that the gate itself was what stopped it.
TEST_F(BoardSceneTest, PressesOutsideTheGateAreIgnored) {
  StartTwoPlayers();
  Run([&] { chess_->PauseGame(); });
  TapSquare("e2");
  EXPECT_EQ(board_->piece_selected, -1);
  Run([&] { chess_->ResumeGame(); });
  TapSquare("e7");  // black's pawn while white is to move
  EXPECT_EQ(board_->piece_selected, -1);
  TapSquare("e2");
  EXPECT_EQ(board_->piece_selected, ChessManager::Index_To_Num("e2"));
}

TEST_F(BoardSceneTest, CheckMarkerSitsOnTheKingInCheck) {
  StartTwoPlayers();
  // f7f6 opens the diagonal from h5 to e8, and the queen gives check along it. With the g-pawn
  // gone to g5 nothing can block on g6, so this is mate as well, and the marker has to show
  // although the game ends. e8 is 7 * 8 + 4 = 60.
  for (const char* move : {"e2e4", "f7f6", "d2d4", "g7g5", "d1h5"}) {
    MakeMove(move);
    WaitForLocalTurn();
  }
  EXPECT_TRUE(Shown(board_->fx_selection_KingCheck));
  EXPECT_EQ(Run([&] { return board_->fx_selection_KingCheck->transform().position(); }),
            board_->square_positions[60]);
  // A king square the rules core does not know hides the marker.
  Run([&] {
    // -1 is not a valid index into the square positions, so the marker has to be hidden before any
    // lookup. KingCheckFx is called by hand because no move is made to trigger it.
    chess_->bKing_sq = -1;
    board_->KingCheckFx();
  });
  EXPECT_FALSE(Shown(board_->fx_selection_KingCheck));
}

}  // namespace
