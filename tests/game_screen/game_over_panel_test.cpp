// The game-over panel for a table of endings: result and reason labels by
// slot and colour, the take-back buttons, the rating text and the penalty and
// rematch buttons of online games; and saving the game as a replay.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game_screen/replay_manager.h"
#include "platform/core/color_contrast.h"
#include "platform/ui/ui_sprite.h"
#include "game_screen_fixture.h"
#include "platform/xml/atomic_file.h"
#include "../platform/file_damage.h"

namespace {

// Brings a game to a chosen ending, waits out the end fade and reads the panel back by widget
// path. StartAndEnd forces the condition onto a fresh game, so a table row can name an ending that
// would take many moves to reach; the saving tests play real moves first and then read the stored
// replay back from its file. Expected results are seen from the local player, who holds slot 0
// whatever colour he plays. The contrast test reuses StartAndEnd and measures the colours of the
// rating text.
struct EndingCase {
  const char* name;
  GameMode mode;
  int local_side;
  GameCondition cond;
  const char* reason;  // the reason label shown
  int losing_slot;     // -1: a draw
  bool take_back;
};
// Found by gtest through the argument's namespace; a failing row is then printed by its name and
// not as raw bytes.
void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

// A game started and ended at once with a condition.
class GameOverFixture : public GameScreenTest {
 protected:
  // The condition and the game-over flag are both set before OnGameOver is called, so whatever it
  // reads already describes this ending. Returns once the panel is shown.
  void StartAndEnd(GameMode mode, int side, GameCondition cond) {
    StartGame(mode, [&](SessionManager::State& s) {
      s.opt_side = side;
      s.side = side;
      // The peer's version is set in both places the session holds it; the rematch test relies on
      // this 5.
      s.opponent_gamever = 5;
      s.onlineGameInfo.player_opponent.gameversion = 5;
      // Comes back as the "-5" at the head of the resignation penalty label.
      s.penalty_points = 5;
    });
    WaitSettled();
    Run([&] {
      // Equal ratings set after the start give the rating checks a known base of 1500.
      SessionManager::S().elo = 1500;
      SessionManager::S().elo_opponent = 1500;
      chess_->SetGameConditions(cond);
      chess_->SetGameOver(true);
      menu_->OnGameOver(false);
    });
    WaitForGameOverPanel();
  }
};

class GameOverPanelTest : public GameOverFixture, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(GameOverPanelTest, ResultReasonTakeBackAndRating) {
  const EndingCase& c = GetParam();
  StartAndEnd(c.mode, c.local_side, c.cond);
  EXPECT_TRUE(Shown(std::string("panel_gameOver/buttons_group/reasons/") + c.reason));
  // Exactly one of the three labels may show for a slot. With losing_slot 1, slot 0 shows
  // info_Wins and slot 1 info_Looses; with -1 no slot equals it, so both show info_Draw.
  for (int slot = 0; slot < 2; ++slot) {
    const std::string side = "panel_gameOver/buttons_group/player_" + std::to_string(slot) + "/";
    EXPECT_EQ(Shown(side + "info_Draw"), c.losing_slot < 0) << slot;
    EXPECT_EQ(Shown(side + "info_Looses"), c.losing_slot == slot) << slot;
    EXPECT_EQ(Shown(side + "info_Wins"), c.losing_slot >= 0 && c.losing_slot != slot) << slot;
  }
  // Clickable is also false for a hidden or missing button, so a false here does not tell which of
  // these applies.
  EXPECT_EQ(Clickable("panel_gameOver/buttons_group/btn_undo"), c.take_back);

  // The outcome is the local player's: slot 0 losing gives -1. White mated while the player has
  // black means losing_slot 1, hence +1.
  const int outcome = c.losing_slot < 0 ? 0 : (c.losing_slot == 0 ? -1 : +1);
  EXPECT_EQ(Run([&] { return chess_->game_outcome; }), outcome);
  const std::string rating = Text("panel_gameOver/buttons_group/set_elo_rating/elo_value");
  EXPECT_TRUE(Shown("panel_gameOver/buttons_group/set_elo_rating/elo_fx_green") == (outcome > 0));
  EXPECT_TRUE(Shown("panel_gameOver/buttons_group/set_elo_rating/elo_fx_red") == (outcome < 0));
  const bool online = c.mode == GameMode::Online;
  // On line the change is applied at once and included; else it is a preview.
  const int delta = Run([&] {
    // The preview is computed with the session's own RatingStats, so this checks what the label
    // shows, not the rating formula.
    return online ? SessionManager::S().elo_delta
                  : SessionManager::RatingStats(static_cast<float>(outcome), SessionManager::PaneltyCondition());
  });
  const int elo = Run([] { return SessionManager::S().elo; });
  // A change of 8 on a shown rating of 1508 reads "1508 ([99CC00] +8[-])"; -8 on 1492 reads "1492
  // ([A32900]-8[-])", the minus coming from to_string. Zero gets no colour but keeps the closing
  // tag: "1500 (0[-])".
  const std::string prefix = delta >= 1 ? "[99CC00] +" : (delta < 0 ? "[A32900]" : "");
  EXPECT_EQ(rating, std::to_string(elo) + " (" + prefix + std::to_string(delta) + "[-])");
  EXPECT_EQ(elo, online ? 1500 + delta : 1500);
}

// Checkmate conditions name a colour, so W_CHECKMATE moves from slot 0 to slot 1 when the local
// side turns from 1 to -1. PLAYER_RESIGNED names the local player instead: with side -1 the reason
// label is the black one and slot 0 still loses.
INSTANTIATE_TEST_SUITE_P(
    Endings, GameOverPanelTest,
    ::testing::Values(
        EndingCase{"WhiteMatedWhilePlayingWhite", GameMode::OneP, 1, GameCondition::W_CHECKMATE, "info2_Checkmated_white", 0, true},
        EndingCase{"WhiteMatedWhilePlayingBlack", GameMode::OneP, -1, GameCondition::W_CHECKMATE, "info2_Checkmated_white", 1, true},
        EndingCase{"BlackOutOfTime", GameMode::OneP, 1, GameCondition::B_TIMEOVER, "info2_TimeOver_black", 1, false},
        EndingCase{"BlackStalemated", GameMode::OneP, 1, GameCondition::STALEMATE_B, "info2_DrawByStalemate_black", -1, true},
        EndingCase{"HalfmoveLimit", GameMode::OneP, 1, GameCondition::FIFTYMOVES, "info2_DrawBy50", -1, true},
        EndingCase{"Repetition", GameMode::OneP, -1, GameCondition::THREEFOLD, "info2_DrawByThreeFold", -1, true},
        EndingCase{"BareKings", GameMode::OneP, 1, GameCondition::INSUFFICIENT, "info2_DrawByInsufficient", -1, true},
        EndingCase{"BlackPlayerResigned", GameMode::OneP, -1, GameCondition::PLAYER_RESIGNED, "info2_RESIGNED_black", 0, false},
        EndingCase{"OpponentDisconnected", GameMode::Online, 1, GameCondition::OPPONENT_DISCONNECTED, "info2_DISCONNECTED_black", 1, false},
        EndingCase{"OnlineAgreedDraw", GameMode::Online, -1, GameCondition::DRAW_AGREEMENT, "info2_DrawByAgreement", -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Takes StartAndEnd from the parameterised class but runs under TEST_F, where no parameter is set,
// so its tests must not call GetParam.
class GameOverOnlineTest : public GameOverPanelTest {};

TEST_F(GameOverOnlineTest, ResigningOnLineShowsThePenaltyAndAnOldPeerNoRematch) {
  StartAndEnd(GameMode::Online, 1, GameCondition::PLAYER_RESIGNED);
  EXPECT_TRUE(Shown("panel_gameOver/buttons_group/infResigPanlty"));
  // rfind with position 0 is a starts-with test; the words after the number are left open.
  EXPECT_EQ(Text("panel_gameOver/buttons_group/infResigPanlty").rfind("[-][A32900]-5[-] ", 0), 0u)
      << Text("panel_gameOver/buttons_group/infResigPanlty");
  EXPECT_FALSE(Shown("panel_gameOver/buttons_group/btn_retake"));
  EXPECT_TRUE(Shown("panel_gameOver/buttons_group/btn_offerRematch"));
  // A peer of version 5 takes no rematch offers.
  EXPECT_FALSE(Clickable("panel_gameOver/buttons_group/btn_offerRematch"));
}

TEST_F(GameOverOnlineTest, AGameIsSavedOnceAndThenCannotBeTakenBack) {
  StartGame(GameMode::OneP, [](SessionManager::State& s) { s.opt_side = 1; });
  WaitForLocalTurn();
  // One move by the player and the computer's reply, awaited on the next line, make the two plies
  // expected in the replay.
  Play("f3");
  WaitForLocalTurn();
  Run([&] { chess_->GameResign(false); });
  WaitForGameOverPanel();
  ASSERT_TRUE(Clickable("panel_gameOver/buttons_group/btn_saveReplay"));
  Click("panel_gameOver/buttons_group/btn_saveReplay");
  EXPECT_FALSE(Clickable("panel_gameOver/buttons_group/btn_saveReplay"));
  EXPECT_FALSE(Clickable("panel_gameOver/buttons_group/btn_undo"));
  const replay_file::ReadResult file = Run([] { return ReplayManager::instance()->DeserializeFromXML(); });
  ASSERT_EQ(file.replays.size(), 1u);
  const PgnReplay& r = file.replays[0];
  EXPECT_EQ(r.pgn_moves.size(), 2u);
  EXPECT_EQ(r.gamecond, "PLAYER_RESIGNED");
  EXPECT_EQ(r.game_mode, GameMode::OneP);
  // The local player resigned, so the stored outcome is a loss from his side.
  EXPECT_EQ(r.game_outcome, -1.0f);
  EXPECT_EQ(r.p2_flag, "_u");
  EXPECT_GT(r.elo_delta, 0) << "the size of the change, without its sign";
}

TEST_F(GameOverOnlineTest, ASaveThatCannotBeWrittenKeepsTheSaveButtonForAnotherTry) {
  StartGame(GameMode::OneP, [](SessionManager::State& s) { s.opt_side = 1; });
  WaitForLocalTurn();
  Play("e4");
  WaitForLocalTurn();
  const std::string path = Run([] { return ReplayManager::instance()->path; });
  // An unclosed document stands in the replay file before the save is tried. The guard below must
  // stay in scope until the click is done.
  ASSERT_TRUE(platform::WriteFileAtomically(path, "<ArrayOfPgnReplay><PgnReplay>"));
  // A damaged file that cannot be set aside, as in a read-only folder: nothing is written.
  file_damage::NoSettingAside read_only(path);
  Run([&] { chess_->GameDrawAgreement(); });
  WaitForGameOverPanel();
  Click("panel_gameOver/buttons_group/btn_saveReplay");
  EXPECT_TRUE(Clickable("panel_gameOver/buttons_group/btn_saveReplay"));
  EXPECT_TRUE(Clickable("panel_gameOver/buttons_group/btn_undo"));
  // An unreadable file becomes an empty string here and fails the comparison, so this proves the
  // old bytes are still there unchanged.
  EXPECT_EQ(platform::ReadWholeFile(path).value_or(""), "<ArrayOfPgnReplay><PgnReplay>");
}

TEST_F(GameOverOnlineTest, TwoPlayerReplayStoresNoRatingChange) {
  StartTwoPlayers();
  Play("e4");
  Run([&] { chess_->GameDrawAgreement(); });
  WaitForGameOverPanel();
  Click("panel_gameOver/buttons_group/btn_saveReplay");
  const replay_file::ReadResult file = Run([] { return ReplayManager::instance()->DeserializeFromXML(); });
  ASSERT_EQ(file.replays.size(), 1u);
  // The one-player replay above stores a size greater than zero; between two players there is no
  // rating to change.
  EXPECT_EQ(file.replays[0].elo_delta, 0);
  EXPECT_EQ(file.replays[0].game_mode, GameMode::TwoP);
}

}  // namespace

namespace {

// The rating reads on its chip: every part of its text, the coloured change
// included, has a contrast of at least 4.5:1 against the chip it stands on
// (itself laid over the panel's frame).
struct RatingCase {
  const char* name;
  int side;
  GameCondition cond;
  int sign;  // of the change shown
};
void PrintTo(const RatingCase& c, std::ostream* os) { *os << c.name; }

class RatingContrastTest : public GameOverFixture, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RatingContrastTest, EveryPartOfTheRatingReadsOnItsChip) {
  const RatingCase& c = GetParam();
  StartAndEnd(GameMode::OneP, c.side, c.cond);
  Run([&] {
    const std::string column = "UI Root/panel_gameOver/buttons_group/";
    const auto* label = platform::GameObject::Find(column + "set_elo_rating/elo_value")->GetComponent<platform::UILabel>();
    // The coloured chips lie inside set_elo_rating and show by the sign of the outcome; without a
    // change the text would stand on set_elo_rating itself.
    const char* chip_path = c.sign > 0 ? "set_elo_rating/elo_fx_green" : c.sign < 0 ? "set_elo_rating/elo_fx_red"
                                                                                     : "set_elo_rating";
    const auto* chip = platform::GameObject::Find(column + chip_path)->GetComponent<platform::UISprite>();
    const auto* frame = platform::GameObject::Find(column + "frame")->GetComponent<platform::UISprite>();
    // A failed ASSERT returns from this lambda, which is enough to keep the lines below from using
    // a null component.
    ASSERT_TRUE(label && chip && frame);
    ASSERT_TRUE(chip->gameObject().activeInHierarchy());
    // Colours are laid from the bottom up: the frame over black, then the chip over that result,
    // so a translucent chip is measured as it appears.
    const platform::Color behind = platform::Over(chip->color(), platform::Over(frame->color(), platform::Color::Black()));
    bool coloured = false;
    // Markup splits the label into runs; a run without a colour of its own is drawn in the label's
    // colour, and both kinds must meet the ratio.
    for (const platform::MarkupRun& run : label->ProcessedRuns()) {
      const platform::Color text = run.color.value_or(label->color());
      coloured = coloured || run.color.has_value();
      EXPECT_GE(platform::ContrastRatio(text, behind), 4.5f) << "\"" << run.text << "\" in " << label->text();
    }
    // Without this check a rating whose change lost its colour could pass on plain text alone.
    EXPECT_EQ(coloured, c.sign != 0) << label->text();
  });
}

// Both signs are reached from both sides, so a chip chosen by colour of the pieces and not by
// result would fail.
INSTANTIATE_TEST_SUITE_P(Changes, RatingContrastTest,
                         ::testing::Values(RatingCase{"loss", 1, GameCondition::W_CHECKMATE, -1},
                                           RatingCase{"gain", 1, GameCondition::B_CHECKMATE, 1},
                                           RatingCase{"loss_as_black", -1, GameCondition::B_CHECKMATE, -1},
                                           RatingCase{"gain_as_black", -1, GameCondition::W_CHECKMATE, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
