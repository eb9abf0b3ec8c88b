// The time-control, matching-filter and profile screens in the menu scene of
// one device: what they show from the stored keys, and what they leave in the
// session and the store when the player goes on.
#include <string>

#include "../menus/menu_scene_fixture.h"
#include "online/menu_automatch.h"
#include "online/menu_automatch2.h"
#include "protocol/player_record.h"
#include "online/menu_online.h"
#include "platform/ui/ui_text_list.h"
#include "online/menu_time_control.h"
#include "online/menu_user_info.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_toggle.h"

namespace {

// A peer of version 8 as the server's match names it.
std::string FakeRecordFor(const std::string& uniq) {
  // The adjacent literals are joined by the compiler before the plus applies, so one digit string
  // follows uniq. StringFixedLen then brings the text to 88 characters, the same length as the
  // full record that Record builds for the list tests.
  return player_record::StringFixedLen(uniq + "1500" "000000000000" "1" "0000" "ENG" "100" "mira", 88);
}

// Goes through both directions: a slider position in 0..1 to an option, and a stored value back to
// a position. The screens rely on the pair agreeing, since they open from the stored value and
// store what the position yields.
TEST(SliderMappings, OptionsAndStoredValuesMapBothWays) {
  struct Case {
    const char* what;
    int got;
    int expected;
  };
  // Seven move-max options sit 1/6 apart, so 4/6 is index 4 and gives 5 minutes. The rating runs
  // linearly from 850 to 2800: 0.25 gives 850 + 487.5 = 1337.5, floored to 1337 and cut to the ten
  // below, 1330. Stability 0.2 already gives 1 although the stored 1 sits at 0.5, so positions
  // there are neither floored nor rounded to the nearest.
  const Case cases[] = {
      {"move max at 0", MenuTimeControl::GetTimeMovemaxOption(0.0f), 0},
      {"move max at 4/6", MenuTimeControl::GetTimeMovemaxOption(4.0f / 6.0f), 5},
      {"move max at 1", MenuTimeControl::GetTimeMovemaxOption(1.0f), 15},
      {"limit at 0", MenuTimeControl::GetTimeLimitOption(0.0f), 5},
      {"limit at 1", MenuTimeControl::GetTimeLimitOption(1.0f), 45},
      {"increment at 11/12", MenuTimeControl::GetTimeIncrementOption(11.0f / 12.0f), 60},
      {"increment at 1", MenuTimeControl::GetTimeIncrementOption(1.0f), 90},
      {"rating at 0", MenuAutomatch::GetEloOption(0.0f), 850},
      {"rating at 0.25 floors then cuts", MenuAutomatch::GetEloOption(0.25f), 1330},
      {"rating at 0.5", MenuAutomatch::GetEloOption(0.5f), 1820},
      {"rating at 1", MenuAutomatch::GetEloOption(1.0f), 2800},
      {"stability at 0.2", MenuAutomatch::GetLanStabilityOption(0.2f), 1},
      {"stability at 1", MenuAutomatch::GetLanStabilityOption(1.0f), 2},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;

  struct Back {
    const char* what;
    float got;
    float expected;
  };
  // Values beyond the ends are clamped: move max 20 opens at 1.0 like 15, and limit 95 like 45. A
  // move max of 4 or an increment of 7 lies inside the range but matches no option, and falls back
  // to position 0 instead of a neighbour.
  const Back backs[] = {
      {"stored move max 4 is no option", MenuTimeControl::SetTimeMovemaxOption(4), 0.0f},
      {"stored move max 20", MenuTimeControl::SetTimeMovemaxOption(20), 1.0f},
      {"stored move max 10", MenuTimeControl::SetTimeMovemaxOption(10), 5.0f / 6.0f},
      {"stored limit 0", MenuTimeControl::SetTimeLimitOption(0), 0.0f},
      {"stored limit 95", MenuTimeControl::SetTimeLimitOption(95), 1.0f},
      {"stored increment 7 is no option", MenuTimeControl::SetTimeIncrementOption(7), 0.0f},
      {"stored increment 90", MenuTimeControl::SetTimeIncrementOption(90), 1.0f},
      {"stored stability 1", MenuAutomatch::SetLanStabilityOption(1), 0.5f},
  };
  // Fractions such as 5/6 have no exact binary form, hence the comparison with float tolerance.
  for (const Back& b : backs) EXPECT_FLOAT_EQ(b.got, b.expected) << b.what;
}

class OnlineScreens : public MenuSceneTest {
 protected:
  // Must return void because ASSERT_EQ returns from the function it stands in. The caller's stored
  // function fills the preferences before the scene runs, which is the moment for values the
  // screens read on opening.
  void ToTimeControl(const std::function<void(platform::PrefStore&)>& stored = {}) {
    LaunchReturning([&](platform::PrefStore& prefs) {
      // With 1 here the forward button of the time control leads straight to the lobby; with 0 it
      // leads to the profile first. It is set before the caller's function runs, so a test can
      // override it.
      prefs.SetInt("userInfo_done", 1);
      // The default argument is an empty std::function, and calling that would throw.
      if (stored) stored(prefs);
    });
    Click("MainMenu/button_online");
    Click("GameMenu/button_forward");
    ASSERT_EQ(Current(), MenuName::TimeControlMenue);
  }
  platform::UISlider* Slider(const std::string& path) { return On<platform::UISlider>(path); }
};

TEST_F(OnlineScreens, TimeControlOpensAtTheNearestOptionsShowsUnitsAndLeavesTheChoice) {
  // Limit 0 lies below the smallest option of 5 and move max 20 above the largest of 15, so both
  // have to be pulled to an end of their slider.
  ToTimeControl([](platform::PrefStore& prefs) {
    prefs.SetInt("opt_time_limit", 0);
    prefs.SetInt("opt_time_movemax", 20);
    prefs.SetInt("opt_time_incr", 0);
  });
  EXPECT_FLOAT_EQ(Slider("TimeControlMenu/slider_limit")->value(), 0.0f);
  EXPECT_FLOAT_EQ(Slider("TimeControlMenu/slider_movemax")->value(), 1.0f);
  host_->Step();
  EXPECT_EQ(LabelText("TimeControlMenu/lbl_slider_limit"), "5 min");
  EXPECT_EQ(LabelText("TimeControlMenu/lbl_slider_movemax"), "15 min/move");
  // Zero is a valid increment, shown as dashes rather than as a number.
  EXPECT_EQ(LabelText("TimeControlMenu/increment/lbl_slider_incr"), "--- sec/move");
  // The increment slider has steps of 1/12: one step up from zero is 3 seconds, and 11/12 is 60.
  Slider("TimeControlMenu/increment/slider_incr")->SetValue(1.0f / 12.0f);
  host_->Step();
  EXPECT_EQ(LabelText("TimeControlMenu/increment/lbl_slider_incr"), "3 sec/move");
  Slider("TimeControlMenu/increment/slider_incr")->SetValue(11.0f / 12.0f);
  Slider("TimeControlMenu/slider_limit")->SetValue(0.25f);
  host_->Step();
  // An increment of 60 seconds is written in minutes.
  EXPECT_EQ(LabelText("TimeControlMenu/increment/lbl_slider_incr"), "1 min/move");

  Click("TimeControlMenu/button_forward");
  EXPECT_EQ(Current(), MenuName::OnlineMenu);
  // The move-max slider was not touched, yet the session gets 15 and not the stored 20: the choice
  // is taken from the slider position, not from the old preference.
  EXPECT_EQ(session().timeControl_menu, TimeControl(15, 15, 60));
  EXPECT_EQ(prefs().GetInt("opt_time_limit"), 15) << "going on to the lobby stores the choice";
  EXPECT_EQ(prefs().GetInt("opt_time_incr"), 60);
}

TEST_F(OnlineScreens, MatchingFilterKeepsItsRangesInOrderAndStoresThem) {
  // Both ranges start at their full extent, 0 to 15 minutes and 850 to 2800, which is what makes
  // the labels say "Any".
  ToTimeControl([](platform::PrefStore& prefs) {
    prefs.SetInt("opt_automatch_tMovemax_min", 0);
    prefs.SetInt("opt_automatch_tMovemax_max", 15);
    prefs.SetInt("opt_automatch_tElo_min", 850);
    prefs.SetInt("opt_automatch_tElo_max", 2800);
    prefs.SetInt("opt_automatch_tLanStability", 1);
  });
  Click("TimeControlMenu/button_forward");
  // The automatch button stays disabled while the session is not registered, so the flag is set by
  // hand and one step lets the lobby react before the click.
  session().registered = true;
  host_->Step();
  Click("OnlineMenu/button_automatch");
  ASSERT_EQ(Current(), MenuName::Automatch1);
  EXPECT_EQ(LabelText("Automatch1/lbl_movemax"), "Any");
  EXPECT_EQ(LabelText("Automatch1/lbl_elo"), "Any rating");
  EXPECT_EQ(LabelText("Automatch1/lbl_lan"), "Connection above medium");

  // Raising the lower end past the upper one carries the upper end along, and back.
  Slider("Automatch1/elo_max")->SetValue(0.5f);
  // The upper end stood at 0.5. Moving the lower one to 0.75 pushes it up to 0.75 as well, so the
  // range shrinks to a point and does not turn inside out.
  Slider("Automatch1/elo_min")->SetValue(0.75f);
  EXPECT_FLOAT_EQ(Slider("Automatch1/elo_max")->value(), Slider("Automatch1/elo_min")->value());
  // The lower end is still 0, so the label names just the upper bound; once the lower end reaches
  // 1 it becomes a range.
  Slider("Automatch1/movemax_max")->SetValue(2.0f / 6.0f);
  EXPECT_EQ(LabelText("Automatch1/lbl_movemax"), "<2 min/move");
  Slider("Automatch1/movemax_min")->SetValue(1.0f / 6.0f);
  EXPECT_EQ(LabelText("Automatch1/lbl_movemax"), "1-2 min/move");
  // The opposite direction: an upper end of 0 pulls the lower one down from 1/6.
  Slider("Automatch1/movemax_max")->SetValue(0.0f);
  EXPECT_FLOAT_EQ(Slider("Automatch1/movemax_min")->value(), 0.0f);

  // Fetched while the screen is open but read after going back, so this relies on the object
  // outliving the change of screen.
  const MenuAutomatch* filter = platform::FindObjectOfType<MenuAutomatch>();
  Click("Automatch1/button_back");
  EXPECT_EQ(prefs().GetInt("opt_automatch_tElo_min"), filter->tEloMin);
  // Compared with tEloMin on purpose: both sliders ended at 0.75, so the two stored ratings must
  // be equal.
  EXPECT_EQ(prefs().GetInt("opt_automatch_tElo_max"), filter->tEloMin);
  EXPECT_EQ(prefs().GetInt("opt_automatch_tMovemax_max"), 0);
  EXPECT_EQ(prefs().GetInt("opt_automatch_tLanStability"), 1);
}

TEST_F(OnlineScreens, TheWaitingCounterRollsUpToTheHighestCountAndNeverDown) {
  ToTimeControl();
  Click("TimeControlMenu/button_forward");
  session().registered = true;
  host_->Step();
  Click("OnlineMenu/button_automatch");
  Click("Automatch1/button_forward");
  ASSERT_EQ(Current(), MenuName::Automatch2);
  MenuAutomatch2* waiting = platform::FindObjectOfType<MenuAutomatch2>();
  // The shown number trails the target: it reads 2 after a tenth of a second and reaches 5 within
  // the next half second.
  waiting->SetPcount(5);
  host_->Step(1, 0.1f);
  EXPECT_EQ(LabelText("Automatch2/box_searching/count"), "2");
  host_->Step(5, 0.1f);
  EXPECT_EQ(LabelText("Automatch2/box_searching/count"), "5");
  // A lower count is dropped at the target itself, so there is nothing for the label to roll down
  // to.
  waiting->SetPcount(3);
  EXPECT_EQ(waiting->pCount_target, 5);
  waiting->SetPcount(8);
  host_->Step(10, 0.1f);
  EXPECT_EQ(LabelText("Automatch2/box_searching/count"), "8");
  // A match with an impossible side is refused: the searching box stays.
  waiting->OnMach(FakeRecordFor("M01XY810"), 0, 5, 0, 1, 0, 0, false);
  EXPECT_TRUE(Shown("Automatch2/box_searching"));
  // The same opponent, now with side 2, which is black. The 5 after the side is what arrives in
  // the session as opt_time_limit.
  waiting->OnMach(FakeRecordFor("M01XY810"), 2, 5, -3, 2, 4, -1, false);
  EXPECT_TRUE(Shown("Automatch2/box_found"));
  const auto& info = SessionManager::GetOnlineGameInfo();
  // The room is named by the opponent's id, the first eight characters of the record.
  EXPECT_EQ(info.ph_room_id, "M01XY810") << "black joins the opponent's room";
  EXPECT_EQ(info.tnet_channel_id, 24);
  EXPECT_EQ(info.time_limit, 0);
  EXPECT_EQ(session().opt_time_move_incr, 0) << "a negative increment counts as none";
  EXPECT_EQ(session().opt_time_limit, 5);
}

TEST_F(OnlineScreens, ProfileEditsNameGenderFlagAndCityAndAppliesThemOnLeaving) {
  // Overrides the 1 set by ToTimeControl, so the forward button opens the profile before the
  // lobby. Gender 1 preselects the M toggle; choosing F later yields -1.
  ToTimeControl([](platform::PrefStore& prefs) {
    prefs.SetInt("userInfo_done", 0);
    prefs.SetInt("player_gender", 1);
  });
  Click("TimeControlMenu/button_forward");
  ASSERT_EQ(Current(), MenuName::ProfileMenue);
  EXPECT_TRUE(On<platform::UIToggle>("ProfileMenu/main_root/check_gender_M")->value());
  EXPECT_FALSE(Shown("ProfileMenu/flagSelect_root"));

  // The semicolon and the equals sign each become a space, which leaves two in a row: "Anna" plus
  // two spaces is 6, "Karenina" makes 14, " of " makes 18, and "Mo" fills the 20.
  On<platform::UIInput>("ProfileMenu/main_root/name_input")->SetValue("Anna;=Karenina of Moscow");
  Click("ProfileMenu/main_root/check_gender_F");
  Click("ProfileMenu/main_root/button_flag");
  EXPECT_FALSE(Shown("ProfileMenu/main_root"));
  // Every country and the no-flag sprite, 30 a page, in alphabetical order.
  EXPECT_EQ(LabelText("ProfileMenu/flagSelect_root/lbl_slots_num"), "1/9");
  // The heading lists the initial letters found on the page. The no-flag entry, coded "---", comes
  // first but adds no letter.
  EXPECT_EQ(LabelText("ProfileMenu/flagSelect_root/lbl_slots_alphabet"), "AB");
  EXPECT_EQ(LabelText("ProfileMenu/flagSelect_root/flags_pivot/slot0/_U/_code"), "---");
  // Paging wraps around: back from page 1 is page 9, so the two steps forward below pass page 1
  // and end on page 2.
  Click("ProfileMenu/flagSelect_root/button_prev");
  EXPECT_EQ(LabelText("ProfileMenu/flagSelect_root/lbl_slots_num"), "9/9");
  EXPECT_EQ(LabelText("ProfileMenu/flagSelect_root/lbl_slots_alphabet"), "VWYZ");
  Click("ProfileMenu/flagSelect_root/button_next");
  Click("ProfileMenu/flagSelect_root/button_next");
  EXPECT_EQ(LabelText("ProfileMenu/flagSelect_root/lbl_slots_num"), "2/9");
  EXPECT_EQ(LabelText("ProfileMenu/flagSelect_root/lbl_slots_alphabet"), "BCD");
  EXPECT_EQ(LabelText("ProfileMenu/flagSelect_root/flags_pivot/slot1/DE/_code"), "DE");
  Click("ProfileMenu/flagSelect_root/flags_pivot/slot1/DE");
  EXPECT_TRUE(Shown("ProfileMenu/main_root"));
  // The sprite name is lower case while the code kept in the session is upper case.
  EXPECT_EQ(On<platform::UISprite>("ProfileMenu/main_root/flag_icon")->spriteName(), "de");

  Click("ProfileMenu/button_forward");
  EXPECT_EQ(Current(), MenuName::OnlineMenu);
  EXPECT_EQ(session().player_name, "Anna  Karenina of Mo") << "20 code points, no separators";
  EXPECT_EQ(session().player_gender, -1);
  EXPECT_EQ(session().flag_code, "DE");
  // The profile now counts as done, so it no longer stands between the time control and the lobby.
  EXPECT_EQ(session().userInfo_done, 1);
}

TEST_F(OnlineScreens, WithoutALobbyConnectionTheLobbySearchesAndAsksAgainEveryTenSeconds) {
  ToTimeControl();
  Click("TimeControlMenu/button_forward");
  MenuOnline* lobby = platform::FindObjectOfType<MenuOnline>();
  ASSERT_NE(lobby, nullptr);
  host_->Step();
  EXPECT_TRUE(lobby->search_active);
  EXPECT_TRUE(Shown("OnlineMenu/lobby_searching"));
  EXPECT_FALSE(On<platform::UIButton>("OnlineMenu/button_automatch")->isEnabled()) << "not registered";
  // Puts the timer just short of the limit instead of stepping through ten seconds. The first step
  // reaches 10.0, which does not trigger yet; the second goes past it and sets both timers back to
  // 0.
  lobby->t_offline = 9.95f;
  host_->Step(1, 0.05f);
  EXPECT_FLOAT_EQ(lobby->t_offline, 10.0f) << "exactly 10 s is not yet beyond";
  host_->Step(1, 0.05f);
  EXPECT_FLOAT_EQ(lobby->t_offline, 0.0f);
  EXPECT_FLOAT_EQ(lobby->lobby_list_uptime, 0.0f);
}

TEST_F(OnlineScreens, WithoutALobbyConnectionTheLobbySaysSoAfterThreeSeconds) {
  ToTimeControl();
  Click("TimeControlMenu/button_forward");
  MenuOnline* lobby = platform::FindObjectOfType<MenuOnline>();
  ASSERT_NE(lobby, nullptr);
  host_->Step(1, 0.05f);
  EXPECT_FALSE(Shown("OnlineMenu/lobby_no_connection")) << "a connection normally takes less";
  // Same approach as with the ten-second timer: one step lands on the limit and leaves the notice
  // hidden, the next one exceeds it.
  lobby->t_unconnected = MenuOnline::kNoConnectionSeconds - 0.05f;
  host_->Step(1, 0.05f);
  EXPECT_FALSE(Shown("OnlineMenu/lobby_no_connection")) << "exactly the wait is not yet beyond";
  host_->Step(1, 0.05f);
  EXPECT_TRUE(Shown("OnlineMenu/lobby_no_connection"));
  EXPECT_EQ(LabelText("OnlineMenu/lobby_no_connection"), "No connection to the server. Trying again...");
  EXPECT_TRUE(Shown("OnlineMenu/lobby_searching")) << "the lobby still searches";
  // 12 rounds of 20 steps at 0.05 s make 12 seconds, enough to pass the ten-second mark at which
  // the lobby asks again.
  for (int second = 0; second < 12; ++second) host_->Step(20, 0.05f);
  EXPECT_TRUE(Shown("OnlineMenu/lobby_no_connection")) << "asking again does not hide it";
}

TEST_F(OnlineScreens, ChatLinesAreCleanedAndCappedAndABanNamesItsTarget) {
  ToTimeControl();
  Click("TimeControlMenu/button_forward");
  MenuOnline* lobby = platform::FindObjectOfType<MenuOnline>();
  // Control characters are removed here, not replaced by spaces as in a profile name. The hex
  // escape ends at the space after it, so the text is "hi", one control character, then " there".
  lobby->RecieveChatMessage("hi\x01 there\n" + std::string(400, 'x'));
  const platform::UITextList* chat = lobby->chatList.get();
  ASSERT_EQ(chat->paragraphs().size(), 1u);
  // "hi there" takes 8 characters of the line, and the run of x fills the rest up to the cap.
  EXPECT_EQ(chat->paragraphs()[0], "hi there" + std::string(MenuOnline::kChatLineLength - 8, 'x'));
  // Sends twice as many lines as the list holds, so old ones must drop out.
  for (int i = 0; i < 2 * MenuOnline::kChatLines; ++i) lobby->RecieveChatMessage("line " + std::to_string(i));
  EXPECT_EQ(chat->paragraphs().size(), static_cast<size_t>(MenuOnline::kChatLines));
  lobby->BanTragetPlayerByName("nobody");
  // The answer goes into the full list as its newest paragraph, with the unknown name in a colour
  // of its own.
  EXPECT_EQ(chat->paragraphs().back(), "[FF0000]NOT FOUND:[-][739E0E] nobody[-]");
  Click("OnlineMenu/button_back");
  Click("TimeControlMenu/button_forward");
  EXPECT_TRUE(lobby->chatList->paragraphs().empty()) << "reopening the lobby clears the chat";
}

TEST(ProfileName, ControlCharactersAndSeparatorsBecomeSpacesAndTheCutCountsCodePoints) {
  EXPECT_EQ(MenuUserInfo::CleanName("a\tb\nc;d=e"), "a b c d e");
  // The Cyrillic letters take two bytes each in UTF-8: the 20 characters kept are 16 letters and 4
  // spaces, or 36 bytes. A cut by bytes would end much earlier and could split a letter.
  EXPECT_EQ(MenuUserInfo::CleanName("Ёжик в тумане и лошадка"), "Ёжик в тумане и лоша");
}

}  // namespace
