// Playing moves on the board: slide speed, captures into the rows and back,
// en passant, castling, the move arrow, the sliding sound, the frame-rate
// sampler and the captured-rows text.
#include "board/audio_fade_in.h"
#include "board/smoke_puff.h"
#include "board_scene_fixture.h"
#include "platform/core/log.h"
#include "platform/runtime/render.h"

using platform::Vector3;

namespace {

// One empty captured row as text: 16 slots of two characters each. The full text joins two such
// halves, the W row first, so it is 64 characters long.
const std::string kEmptyRow(32, 'X');

class MoveAnimationTest : public BoardSceneTest {
 protected:
  // Waits each move out before the next, because the next move belongs to the other side and needs
  // its turn. Tests that look at a slide in progress call MakeMove alone.
  void Play(std::initializer_list<const char*> moves) {
    for (const char* move : moves) {
      MakeMove(move);
      WaitForLocalTurn();
    }
  }
  platform::MeshRenderer* Arrow() { return board_->moveMarker[0]->GetComponent<platform::MeshRenderer>(); }
};

// Option 0 must still move pieces. The default step is 1/60 s, so the 30 frames after the set-up
// frame make half a second, and 0.5 units in that time is about 1 unit per second.
TEST_F(MoveAnimationTest, SlowestSpeedOptionSlidesAtTheFloorSpeed) {
  StartTwoPlayers([](SessionManager::State& s) { s.pref_pieces_speed = 0.0f; });
  PieceObject* pawn = PieceOn("e2");
  MakeMove("e2e4");
  host_->Step(31);  // the first frame only sets the slide up
  // Squares count from a1 = 0 along each rank, so e2 is 1 * 8 + 4 = 12, the start of the slide.
  const float travelled = Run([&] { return Vector3::Distance(pawn->transform().position(), board_->square_positions[12]); });
  EXPECT_NEAR(travelled, 0.5f, 0.02f);
  WaitForLocalTurn();
}

TEST_F(MoveAnimationTest, EnPassantTakesThePawnOnTheHostSquare) {
  StartTwoPlayers();
  // a7a6 only passes the turn, so that the white pawn already stands on e5 when d7d5 steps past
  // it.
  Play({"e2e4", "a7a6", "e4e5", "d7d5"});
  PieceObject* host = PieceOn("d5");
  Play({"e5d6"});
  EXPECT_EQ(PieceOn("d5"), nullptr);
  // Compared by pointer: the pawn itself has to move into the row and, after the undo, back to d5,
  // not a copy of it. In the rows text the digit 0 marks a piece of side -1.
  EXPECT_EQ(board_->board_pieces_cap_W[0].get(), host);
  EXPECT_EQ(board_->GetCapturedPieces().substr(0, 4), "P0XX");
  Run([&] { chess_->MoveUndo(); });
  WaitForLocalTurn();
  EXPECT_EQ(PieceOn("d5"), host);
  EXPECT_EQ(PieceOn("d6"), nullptr);
  EXPECT_NE(PieceOn("e5"), nullptr);
  EXPECT_EQ(board_->pieces_captured_lastId_W, 0);
}

TEST_F(MoveAnimationTest, CastlingSlidesTheKingThenTheRookAndReportsOnce) {
  StartTwoPlayers();
  SetUpPosition("4k3/8/8/8/8/8/8/4K2R w K - 0 1");
  PieceObject* king = PieceOn("e1");
  PieceObject* rook = PieceOn("h1");
  MakeMove("e1g1");
  // The counter is back at 0 when the king has arrived on g1 (6) and the rook is still on h1 (7).
  // The rook's own slide to f1 (5) comes after that, and the turn passes only at its end.
  ASSERT_TRUE(host_->RunUntil([&] { return board_->move_castling == 0; }, 300));
  EXPECT_EQ(Run([&] { return king->transform().position(); }), board_->square_positions[6]);
  EXPECT_EQ(Run([&] { return rook->transform().position(); }), board_->square_positions[7]) << "the rook waits";
  WaitForLocalTurn();
  EXPECT_EQ(Run([&] { return rook->transform().position(); }), board_->square_positions[5]);
  EXPECT_EQ(PieceOn("f1"), rook);
  // Shows that the turn passed once: a second report, for the rook's slide, would have brought it
  // back to 1.
  EXPECT_EQ(chess_->active_side, -1);
}

TEST_F(MoveAnimationTest, ArrowFollowsTheOpponentsPieceOnlyWithOneMeshPerHolder) {
  StartGame(GameMode::OneP, [](SessionManager::State& s) { s.defauilt_ai_level = 0; });
  WaitForLocalTurn();
  MakeMove("e2e4");
  host_->Step(3);
  EXPECT_FALSE(Run([&] { return Arrow()->enabled(); })) << "no arrow for the local player's move";
  // The computer's answer draws the arrow back to its origin square.
  ASSERT_TRUE(host_->RunUntil([&] { return chess_->moverec_index == 2 && board_->piece_movement; }, 1200));
  host_->Step(2);
  ASSERT_TRUE(Run([&] { return Arrow()->enabled(); }));
  // The mesh is kept and compared two frames later, while the arrow is being redrawn. The same
  // pointer means that its vertices are updated in place instead of a new mesh being made each
  // frame.
  const auto mesh = Run([&] { return board_->moveMarker[0]->GetComponent<platform::MeshFilter>()->mesh; });
  host_->Step(2);
  EXPECT_EQ(Run([&] { return board_->moveMarker[0]->GetComponent<platform::MeshFilter>()->mesh; }), mesh);
  WaitForLocalTurn();
  ASSERT_EQ(mesh->vertices.size(), 4u);
  const Vector3 origin = board_->square_positions[static_cast<size_t>(board_->square_from)];
  // Vertices 2 and 3 are the two corners at the origin end, so their midpoint lies on the square
  // the piece left. Height is not compared. Their distance is the full width, twice
  // moveMarker_wight.
  const Vector3 end = (mesh->vertices[2] + mesh->vertices[3]) * 0.5f;
  EXPECT_NEAR(end.x, origin.x, 1e-3f);
  EXPECT_NEAR(end.z, origin.z, 1e-3f);
  EXPECT_NEAR(Vector3::Distance(mesh->vertices[2], mesh->vertices[3]), 2.0f * board_->moveMarker_wight, 1e-3f);
  EXPECT_TRUE(Run([&] { return Arrow()->enabled(); })) << "stays after the slide";
  // An accepted press hides it.
  TapSquare("d2");
  EXPECT_FALSE(Run([&] { return Arrow()->enabled(); }));
}

TEST_F(MoveAnimationTest, SlidingSoundRunsWithTheSlideAndFallsSilentWhenPaused) {
  StartTwoPlayers();
  // The explicit return type keeps this a reference; without it the lambda would return the object
  // by value.
  platform::GameObject& sound = Run([&]() -> platform::GameObject& { return board_->source_pieceMovement->gameObject(); });
  EXPECT_FALSE(Run([&] { return sound.activeSelf(); }));
  MakeMove("b1c3");
  host_->Step(3);
  EXPECT_TRUE(Run([&] { return sound.activeSelf(); }));
  const float rising = Run([&] { return sound.GetComponent<platform::AudioSource>()->volume(); });
  EXPECT_GT(rising, 0.0f);
  Run([&] { chess_->PauseGame(); });
  host_->Step();
  EXPECT_FALSE(Run([&] { return sound.activeSelf(); }));
  // The board already lists the knight on c3 although it is still sliding there, so its position
  // can be held against later frames.
  const Vector3 held = Run([&] { return PieceOn("c3")->transform().position(); });
  host_->Step(10);
  EXPECT_EQ(Run([&] { return PieceOn("c3")->transform().position(); }), held) << "nothing slides while paused";
  Run([&] { chess_->ResumeGame(); });
  WaitForLocalTurn();
  EXPECT_FALSE(Run([&] { return sound.activeSelf(); }));
}

// The average is 0 before the first slide and then has to stay near 60, the rate of the default
// step. Counting the 3.5 s frame would pull it far below that, and a frame of zero length has no
// rate at all.
TEST_F(MoveAnimationTest, FrameRateIsSampledDuringSlidesOnly) {
  StartTwoPlayers();
  EXPECT_EQ(Run([] { return BoardVisual::GetAverageFps(); }), 0.0f);
  MakeMove("e2e4");
  host_->Step(1);
  host_->Step(2, 0.0f);  // frames that took no time do not count
  EXPECT_NEAR(Run([] { return BoardVisual::GetAverageFps(); }), 60.0f, 0.5f);
  host_->Step(1, 3.5f);  // a stall is left out
  WaitForLocalTurn();
  const float fps = Run([] { return BoardVisual::GetAverageFps(); });
  EXPECT_NEAR(fps, 60.0f, 1.0f);
}

TEST_F(MoveAnimationTest, CaptureLeavesASmokePuffThatClearsItself) {
  StartTwoPlayers();
  Play({"e2e4", "d7d5"});
  MakeMove("e4d5");
  ASSERT_TRUE(host_->RunUntil([&] { return Run([] { return platform::FindObjectOfType<SmokePuff>() != nullptr; }); }, 300));
  WaitForLocalTurn();
  // 60 frames are one second, by which time the puff must have removed itself.
  host_->Step(60);
  EXPECT_EQ(Run([] { return platform::FindObjectOfType<SmokePuff>(); }), nullptr);
}

TEST_F(MoveAnimationTest, TakingBackACaptureWhosePieceLeftItsRowBringsANewOne) {
  StartTwoPlayers();
  Play({"e2e4", "d7d5", "e4d5"});
  // Clearing the rows takes away the pawn that the undo would otherwise send back. With no piece
  // to wait for, the slide must not be held, and a new black pawn has to appear on d5.
  Run([&] { board_->SetCapruredPieces(""); });
  ASSERT_EQ(board_->pieces_captured_lastId_W, 0);
  Run([&] { chess_->MoveUndo(); });
  EXPECT_FALSE(board_->hold_movement);
  WaitForLocalTurn();
  ASSERT_NE(PieceOn("d5"), nullptr);
  EXPECT_EQ(PieceOn("d5")->type, "P");
  EXPECT_EQ(PieceOn("d5")->side, -1);
  EXPECT_EQ(board_->pieces_captured_lastId_W, 0);
}

// Taking back a capture holds the capturing piece's slide until the captured one reports that it
// is done. A report from an unrelated piece, here the king on e1, must leave both flags set, or
// the slide would start too early.
TEST_F(MoveAnimationTest, OnlyTheAwaitedPieceReleasesTheHeldSlide) {
  StartTwoPlayers();
  Play({"e2e4", "d7d5", "e4d5"});
  Run([&] { chess_->MoveUndo(); });
  ASSERT_TRUE(board_->hold_movement);
  Run([&] { board_->OnPieceObjectDone(*PieceOn("e1"), 0.0f); });
  EXPECT_TRUE(board_->hold_movement);
  EXPECT_TRUE(board_->piece_animation_pending);
  WaitForLocalTurn();
}

TEST_F(MoveAnimationTest, RebuildingThePiecesEndsEveryAnimation) {
  StartTwoPlayers();
  Play({"e2e4", "d7d5"});
  MakeMove("e4d5");
  // Stops in the middle of the capture, so that the new game has pending work to cancel. The 30
  // frames afterwards give a late callback time to show up and disturb the new board.
  ASSERT_TRUE(host_->RunUntil([&] { return board_->piece_animation_pending; }, 300));
  Run([&] { chess_->NewGame(ChessManager::fen_initial); });
  EXPECT_FALSE(board_->piece_movement);
  EXPECT_FALSE(board_->piece_animation_pending);
  EXPECT_FALSE(board_->visual_complete_pending);
  EXPECT_FALSE(board_->hold_movement);
  host_->Step(30);
  EXPECT_TRUE(Run([&] { return chess_->GetVisualsState(); }));
  EXPECT_EQ(board_->GetCapturedPieces(), std::string(64, 'X'));
}

TEST_F(MoveAnimationTest, CaptureIntoAFullRowRemovesThePiece) {
  StartTwoPlayers();
  Play({"e2e4", "d7d5"});
  std::string full;
  // 16 times "P0" fills the 32 characters of the W row, leaving no slot for the next capture.
  for (int i = 0; i < 16; ++i) full += "P0";
  Run([&] { board_->SetCapruredPieces(full + kEmptyRow); });
  ASSERT_EQ(board_->pieces_captured_lastId_W, 16);
  // A weak reference, because the piece is destroyed: a plain pointer would dangle, while this one
  // reads as null.
  const platform::WeakRef<PieceObject> taken = PieceOn("d5");
  platform::LogCapture log;
  MakeMove("e4d5");
  WaitForLocalTurn();
  EXPECT_TRUE(log.Contains("PieceCapture: the captured row is full"));
  EXPECT_EQ(board_->pieces_captured_lastId_W, 16);
  EXPECT_EQ(taken.get(), nullptr);
}

// A slot point at the row parent's origin is a real place, not "no place".
TEST_F(MoveAnimationTest, CaptureIntoASlotAtTheRowOriginStillJumpsThereAndGrows) {
  StartTwoPlayers();
  Play({"e2e4", "d7d5"});
  Run([&] { board_->square_positions_Cap_W[0] = Vector3::Zero(); });
  const platform::WeakRef<PieceObject> taken = PieceOn("d5");
  MakeMove("e4d5");
  WaitForLocalTurn();
  // The turn passing does not prove that the piece has finished growing, so the scene has to
  // settle before position and scale are compared.
  WaitSettled();
  ASSERT_EQ(board_->board_pieces_cap_W[0].get(), taken.get());
  EXPECT_EQ(Run([&] { return taken->transform().localPosition(); }), Vector3::Zero());
  EXPECT_EQ(Run([&] { return taken->mesh->transform().localScale(); }), Vector3::One());
  EXPECT_EQ(board_->piece_pending.get(), nullptr);
  EXPECT_FALSE(board_->piece_animation_pending);
}

TEST_F(MoveAnimationTest, CapturedRowsTextRoundTrips) {
  StartTwoPlayers();
  // 4 + 28 characters make the W row and 2 + 30 the B row. The W row therefore holds two pieces
  // and the B row one, and each piece is parented to the root of its own row.
  const std::string text = "P0N0" + std::string(28, 'X') + "B1" + std::string(30, 'X');
  Run([&] { board_->SetCapruredPieces(text); });
  EXPECT_EQ(board_->GetCapturedPieces(), text);
  EXPECT_EQ(board_->pieces_captured_lastId_W, 2);
  EXPECT_EQ(board_->pieces_captured_lastId_B, 1);
  PieceObject* knight = board_->board_pieces_cap_W[1].get();
  ASSERT_NE(knight, nullptr);
  EXPECT_EQ(knight->type, "N");
  EXPECT_EQ(knight->side, -1);
  EXPECT_EQ(Run([&] { return knight->transform().position(); }), board_->square_positions_Cap_W[1]);
  EXPECT_EQ(Run([&] { return board_->board_pieces_cap_B[0]->transform().parent(); }),
            &board_->board_Capture_root[1]->transform());
  // Filled pairs after an empty one close up.
  Run([&] { board_->SetCapruredPieces("XXQ0" + std::string(28, 'X') + kEmptyRow); });
  EXPECT_EQ(board_->GetCapturedPieces(), "Q0" + std::string(30, 'X') + kEmptyRow);
  Run([&] { board_->SetCapruredPieces(""); });
  EXPECT_EQ(board_->GetCapturedPieces(), std::string(64, 'X'));
}

TEST_F(MoveAnimationTest, MalformedCapturedRowsTextIsRefusedWhole) {
  StartTwoPlayers();
  // In order: far too short, 63 characters instead of 64, an unknown piece letter, a side digit
  // other than 0 or 1, and a letter in the digit's place.
  for (const std::string& bad : {std::string("P0N0"), "P0" + std::string(61, 'X'), "Z0" + std::string(62, 'X'),
                                 "P7" + std::string(62, 'X'), "PP" + std::string(62, 'X')}) {
    // The row is filled again before each case, so the empty result shows that a refused text also
    // clears what was there before.
    Run([&] { board_->SetCapruredPieces("P0" + std::string(30, 'X') + kEmptyRow); });
    platform::LogCapture log;
    Run([&] { board_->SetCapruredPieces(bad); });
    EXPECT_TRUE(log.Contains("SetCapruredPieces: refused")) << bad;
    EXPECT_EQ(board_->GetCapturedPieces(), std::string(64, 'X')) << bad;
  }
}

}  // namespace
