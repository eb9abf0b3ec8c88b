// Offers between the two players of an online game, resignation and the chat
// box: the control words sent and received, the popups, the limits on draw
// offers and the rematch after the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_screen_fixture.h"
#include "online/net_connector.h"
#include "platform/runtime/scene_manager.h"
#include "platform/ui/ui_input.h"

namespace {

// Plays the local side of an online game through the real buttons and plays the opponent by
// handing control words to the connector. Each test begins with StartOnline, which leaves the
// outbox empty, so that Sent() holds only the words the test itself caused. Receive then feeds in
// the opponent's words, and the popups, the pause flag and the game condition are compared with
// what went out. Draw offers are counted over a whole game, so the order of offers and answers
// within a test decides what the next one does.
class OffersTest : public GameScreenTest {
 protected:
  // The peer's version goes both into the session and into the opponent's record, so the two
  // agree. The outbox is cleared only after the scene has settled; words sent while the game
  // starts would otherwise be counted by Sent().
  void StartOnline(int peer_version = 8) {
    StartGame(GameMode::Online, [&](SessionManager::State& s) {
      s.side = 1;
      s.opponent_gamever = peer_version;
      s.onlineGameInfo.player_opponent.gameversion = peer_version;
    });
    WaitSettled();
    Run([&] { net_->message_outbox.clear(); });
  }
  // Delivers one word as if it came from the opponent, then steps one frame so that the scene has
  // reacted before a test looks at the popups.
  void Receive(const std::string& word) {
    Run([&] { net_->RxMessage(word, NetType::Tnet); });
    host_->Step(1, kFrame);
  }
  std::vector<std::string> Sent() { return Run([&] { return net_->message_outbox; }); }
  bool Paused() { return Run([&] { return chess_->game_paused; }); }
  // The offer button lives in the pause menu, so the game is already paused when the offer goes
  // out.
  void OfferDraw() {
    Click("panel_game/button_pause");
    Click("gamePause/gamePause_set_online/button_offerDraw");
  }
};

TEST_F(OffersTest, TheOnlinePauseMenuOffersNoExitRestartOrSave) {
  StartOnline();
  Click("panel_game/button_pause");
  EXPECT_TRUE(Shown("gamePause/gamePause_set_online"));
  EXPECT_FALSE(Shown("gamePause/gamePause_set_offline"));
  // The lookup uses the full path below the online set, so a button of the same name in the
  // offline set does not count.
  for (const char* name : {"button_exit", "button_restart", "button_saveAndExit"}) {
    EXPECT_EQ(Run([&] { return platform::GameObject::Find(std::string("UI Root/gamePause/gamePause_set_online/") + name); }),
              nullptr)
        << name;
  }
  EXPECT_FALSE(Shown("panel_game/button_moveUndo"));
}

TEST_F(OffersTest, ThePlayerOffersTwoDrawsAGameAndARejectionWaitsForTheResume) {
  StartOnline();
  OfferDraw();
  EXPECT_TRUE(Shown("gamePause_DrawRequest_out"));
  EXPECT_TRUE(Paused());
  EXPECT_EQ(Sent(), (std::vector<std::string>{"draw_request"}));
  Receive("draw_rejected");
  EXPECT_FALSE(Shown("gamePause_DrawRequest_out"));
  EXPECT_TRUE(Shown("gamePause_DrawRequest_reject"));
  // The rejection only swaps one popup for another. The clock of the game stays stopped until the
  // player confirms with ok.
  EXPECT_TRUE(Paused());
  Click("gamePause_DrawRequest_reject/button_ok");
  EXPECT_FALSE(Paused());

  // The second offer is withdrawn; a third cannot be made.
  OfferDraw();
  Click("gamePause_DrawRequest_out/button_drawCancel");
  EXPECT_FALSE(Paused());
  EXPECT_EQ(Sent().back(), "draw_cancelled");
  Click("panel_game/button_pause");
  EXPECT_FALSE(Clickable("gamePause/gamePause_set_online/button_offerDraw"));
  // Calls the handler directly, past the button that can no longer be clicked: the limit has to
  // hold in the handler too.
  Run([&] { menu_->OnButtonOfferDraw(); });
  // Two requests and one withdrawal make three words; a third offer would have made four.
  EXPECT_EQ(Sent().size(), 3u);
}

TEST_F(OffersTest, AnAcceptedOfferEndsTheGameAsADraw) {
  StartOnline();
  OfferDraw();
  Receive("draw_accepted");
  EXPECT_FALSE(Shown("gamePause_DrawRequest_out"));
  EXPECT_EQ(Condition(), GameCondition::DRAW_AGREEMENT);
  // On line the result is applied at once.
  EXPECT_TRUE(Run([] { return SessionManager::S().gmaeOutcome_saved; }));
}

TEST_F(OffersTest, TheOpponentsFirstTwoOffersAreShownAndLaterOnesRefused) {
  StartOnline();
  Receive("draw_request");
  EXPECT_TRUE(Shown("gamePause_DrawRequest_in"));
  EXPECT_TRUE(Paused());
  Click("gamePause_DrawRequest_in/button_drawReject");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"draw_rejected"}));
  EXPECT_FALSE(Paused());

  Receive("draw_request");
  EXPECT_TRUE(Shown("gamePause_DrawRequest_in"));
  // The opponent withdraws it.
  Receive("draw_cancelled");
  EXPECT_FALSE(Shown("gamePause_DrawRequest_in"));
  EXPECT_FALSE(Paused());

  // The first offer was refused and the second withdrawn, and both count. The third opens no popup
  // and is answered without a click.
  Receive("draw_request");
  EXPECT_FALSE(Shown("gamePause_DrawRequest_in"));
  // One rejection comes from the player's click and one from the automatic answer; the withdrawal
  // in between was not answered.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"draw_rejected", "draw_rejected"}));
}

TEST_F(OffersTest, AcceptingTheOpponentsOfferEndsTheGame) {
  StartOnline();
  Receive("draw_request");
  Click("gamePause_DrawRequest_in/button_drawAccept");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"draw_accepted"}));
  EXPECT_EQ(Condition(), GameCondition::DRAW_AGREEMENT);
}

TEST_F(OffersTest, OffersDuringAMoveOrAfterTheEndAreDropped) {
  StartOnline();
  PlaySan("e4");
  // Makes sure the move is still being shown, otherwise the request below would not arrive in the
  // middle of it.
  ASSERT_FALSE(Run([&] { return chess_->GetVisualsState(); }));
  // Handed in without Receive, whose frame step would let the move go on before the popup is
  // checked.
  Run([&] { net_->RxMessage("draw_request", NetType::Tnet); });
  EXPECT_FALSE(Shown("gamePause_DrawRequest_in"));
  WaitSettled();
  // Drops whatever the move put in the outbox, so the last check covers only what follows the end
  // of the game.
  Run([&] { net_->message_outbox.clear(); });

  Receive("draw_forced");
  EXPECT_EQ(Condition(), GameCondition::OPPONENT_RESIGNED);
  Receive("draw_request");
  EXPECT_FALSE(Shown("gamePause_DrawRequest_in"));
  // A second resignation word must leave the result as the first one set it.
  Receive("draw_forced");
  EXPECT_EQ(Condition(), GameCondition::OPPONENT_RESIGNED);
  // After the end a request is not even answered with a rejection, unlike one over the limit
  // during the game.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(OffersTest, ResigningOnLineTellsTheOpponent) {
  StartOnline();
  Click("panel_game/button_pause");
  Click("gamePause/gamePause_set_online/button_resign");
  // Resigning sends the same word that, when received, ends the game as OPPONENT_RESIGNED.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"draw_forced"}));
  EXPECT_EQ(Condition(), GameCondition::PLAYER_RESIGNED);
}

TEST_F(OffersTest, AnAcceptedRematchRestartsWithTheColoursExchanged) {
  StartOnline();
  // The opponent's resignation is a short way to the game-over panel, where the rematch button is.
  Receive("draw_forced");
  WaitForGameOverPanel();
  Click("panel_gameOver/buttons_group/btn_offerRematch");
  EXPECT_TRUE(Shown("gamePause_RematchRequest_out"));
  EXPECT_FALSE(Shown("panel_gameOver"));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"rematch_request"}));
  // The opponent offered at the same moment: ignored while the own offer waits.
  Receive("rematch_request");
  EXPECT_FALSE(Shown("gamePause_RematchRequest_in"));
  Receive("rematch_accepted");
  // StartOnline gave the player side 1, so the exchange makes it -1.
  EXPECT_EQ(Run([] { return SessionManager::GetSide(); }), -1);
  EXPECT_TRUE(menu_->restart_pending);
  EXPECT_EQ(Run([] { return platform::SceneManager::activeSceneIndex(); }), kGameScene);
}

TEST_F(OffersTest, AWithdrawnRematchIgnoresALateAnswerAndARejectionDimsTheButton) {
  StartOnline();
  Receive("draw_forced");
  WaitForGameOverPanel();
  Click("panel_gameOver/buttons_group/btn_offerRematch");
  Click("gamePause_RematchRequest_out/button_rematchCancel");
  EXPECT_TRUE(Shown("panel_gameOver"));
  // The offer is no longer waiting, so this acceptance must neither exchange the sides nor start a
  // restart.
  Receive("rematch_accepted");
  EXPECT_FALSE(menu_->restart_pending);
  EXPECT_EQ(Run([] { return SessionManager::GetSide(); }), 1);

  // With no offer of the player's own waiting, the same word that was ignored in the test above
  // opens the popup.
  Receive("rematch_request");
  EXPECT_TRUE(Shown("gamePause_RematchRequest_in"));
  Click("gamePause_RematchRequest_in/button_rematchReject");
  // The player's own earlier request is still in the outbox, so only the last word is compared.
  EXPECT_EQ(Sent().back(), "rematch_rejected");
  EXPECT_TRUE(Shown("panel_gameOver"));
  EXPECT_FALSE(Clickable("panel_gameOver/buttons_group/btn_offerRematch"));
}

TEST_F(OffersTest, ChatLinesOfAnOldPeerArePaleYellowAndUnreadLinesAreMarked) {
  StartOnline(2);
  EXPECT_TRUE(Shown("panel_game/button_chat"));
  // The sender's colour tags are taken out before the line gets its own colour, so a message
  // cannot choose how it looks.
  Run([&] { menu_->ChatBoxMessage("[ff0000]hello[-] there"); });
  const std::vector<std::string> lines = Run([&] { return hud::ChatLines(menu_->chatbox_textList); });
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "[ffffcc]hello there[-]");
  EXPECT_TRUE(Shown("panel_game/button_chat/chatbox_newMessageIcon"));
  Click("panel_game/button_chat");
  EXPECT_TRUE(Shown("panel_game/chatBox"));
  EXPECT_FALSE(Shown("panel_game/button_chat/chatbox_newMessageIcon"));
  // The list keeps the last hundred lines.
  Run([&] {
    for (int i = 0; i < 150; ++i) menu_->ChatBoxMessage("line " + std::to_string(i));
  });
  const std::vector<std::string> kept = Run([&] { return hud::ChatLines(menu_->chatbox_textList); });
  ASSERT_EQ(kept.size(), 100u);
  EXPECT_EQ(kept.front(), "[ffffcc]line 50[-]");
}

TEST_F(OffersTest, ATypedChatLineGoesToTheOpponentAndEmptiesTheField) {
  StartOnline();
  Click("panel_game/button_chat");
  // Returns what the field holds after submitting. For an empty line that is empty either way, so
  // the outbox check below is the one that counts.
  const auto submit = [&](const std::string& typed) {
    return Run([&] {
      auto* input = platform::GameObject::Find("UI Root/panel_game/chatBox/chat_input")->GetComponent<platform::UIInput>();
      input->SetValue(typed);
      input->Submit();
      return input->value();
    });
  };
  EXPECT_EQ(submit(""), "");
  EXPECT_TRUE(Run([&] { return net_->chat_outbox.empty(); })) << "an empty field sends nothing";
  EXPECT_EQ(submit("good luck"), "");
  const std::vector<std::string> sent = Run([&] { return net_->chat_outbox; });
  ASSERT_EQ(sent.size(), 1u);
  // Only the end of the line is matched; what stands before the colon is left open.
  EXPECT_NE(sent[0].find(": [-][ffffcc]good luck[-]"), std::string::npos) << sent[0];
}

TEST_F(OffersTest, APeerOfVersionOneHasNoChat) {
  // Version 1 is just below the version 2 that has the chat button in the test above.
  StartOnline(1);
  EXPECT_FALSE(Shown("panel_game/button_chat"));
}

}  // namespace
