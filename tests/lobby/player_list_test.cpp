// The lobby list of one player who is in the lobby, fed with players joining and
// leaving: the own row first, more than eight players reachable by scrolling,
// rows closing up, busy marks, and the texts of one row.
#include <string>

#include "lobby_fixture.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_scroll_bar.h"
#include "platform/ui/ui_sprite.h"

namespace {

// A peer of version 8 on kit slot 1 and cloud port 0, named "p<number>".
std::string Peer(int number, const std::string& name_prefix = "p") {
  // Two digits keep the id at eight characters, as in "Q01XY810", so numbers have to stay between
  // 0 and 99.
  const std::string digits = (number < 10 ? "0" : "") + std::to_string(number);
  return FakeRecord("Q" + digits + "XY810", name_prefix + std::to_string(number));
}

class PlayerList : public ::testing::Test {
 protected:
  // Waits up to 900 steps for two things: the own row being filled and the kit reporting itself
  // online. Joining players earlier would let the lobby drop them again.
  void SetUp() override {
    WalkToLobby(alice, {&alice});
    // Players reached through the kit stay listed only while the kit is in the lobby.
    ASSERT_TRUE(StepPlayers({&alice}, [&] {
      return alice.Rows()[0] == "alice" && alice.device.Run([] { return NetworkManager::instance()->status_online; });
    }, 900));
  }
  // Looks the lobby up on alice's device. Join and Leave call it from inside their own Run, so Run
  // has to allow nesting.
  MenuOnline& Lobby() { return *alice.device.Run([] { return platform::FindObjectOfType<MenuOnline>(); }); }
  void Join(int number) { alice.device.Run([&] { Lobby().LobbyEntryAddSource(Peer(number), NetType::Tnet); }); }
  void Leave(int number) { alice.device.Run([&] { Lobby().LobbyEntryRemoveSource(Peer(number), NetType::Tnet); }); }
  // The condition is never true, so this always runs the full 45 steps; its result is ignored for
  // that reason.
  void Settle() { StepPlayers({&alice}, [] { return false; }, 45); }
  void ScrollTo(float value) {
    alice.device.Run([&] { alice.List().slider_pEntrysList->SetValue(value); });
  }
  // Settles first, because the rows are to be read after the list has caught up with joins, leaves
  // and scrolling.
  std::vector<std::string> Shown() {
    Settle();
    return alice.Rows();
  }

  // Must stay declared before alice, who is built from it and destroyed before it.
  OnlineWorld world;
  LobbyPlayer alice{world, "alice", 31};
};

using Rows = std::vector<std::string>;

TEST_F(PlayerList, MoreThanEightPlayersAreAllReachableByScrolling) {
  for (int i = 1; i <= 11; ++i) Join(i);
  EXPECT_EQ(Shown(), (Rows{"alice", "p1", "p2", "p3", "p4", "p5", "p6", "p7"}));
  const platform::UIScrollBar& bar = *alice.List().slider_pEntrysList;
  // Alice and eleven peers make 12 positions, so 12 - 8 = 4 scroll steps. At the end of the bar
  // the first visible position is 4, which is p4, as alice holds position 0.
  EXPECT_EQ(alice.List().ScrollRange(), 4) << "12 positions in 8 rows";
  EXPECT_FLOAT_EQ(bar.barSize(), 8.0f / 12.0f);
  ScrollTo(1.0f);
  EXPECT_EQ(Shown(), (Rows{"p4", "p5", "p6", "p7", "p8", "p9", "p10", "p11"}));
  ScrollTo(0.0f);
  EXPECT_EQ(Shown()[0], "alice");
}

TEST_F(PlayerList, ALeavingPlayerClosesTheGapAndTheScrollRangeShrinks) {
  // Ten positions give a range of 2, so the end of the list starts at p2.
  for (int i = 1; i <= 9; ++i) Join(i);
  ScrollTo(1.0f);
  EXPECT_EQ(Shown(), (Rows{"p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9"}));
  // Nine positions remain and the range falls to 1. With the bar still at its end the view starts
  // at p1, and p5 moves up into the gap. Once p9 leaves too, everything fits and alice is visible
  // again.
  Leave(4);
  Leave(99);  // never here: nothing changes
  EXPECT_EQ(alice.List().ScrollRange(), 1);
  EXPECT_EQ(Shown(), (Rows{"p1", "p2", "p3", "p5", "p6", "p7", "p8", "p9"})) << "the view stays at the end";
  Leave(9);
  EXPECT_EQ(alice.List().ScrollRange(), 0);
  EXPECT_EQ(Shown(), (Rows{"alice", "p1", "p2", "p3", "p5", "p6", "p7", "p8"}));
}

TEST_F(PlayerList, ReopeningTheLobbyShowsEveryoneAgain) {
  for (int i = 1; i <= 3; ++i) Join(i);
  ASSERT_EQ(Shown(), (Rows{"alice", "p1", "p2", "p3", "", "", "", ""}));
  alice.device.Run([&] { Lobby().ReadyToGame(); });
  // Reads the rows directly rather than through Shown, so the emptying must happen within
  // ReadyToGame itself, without further steps.
  EXPECT_EQ(alice.Rows(), Rows(8, "")) << "agreeing a game empties the rows";
  // Nobody joins again here: the entries survive while the rows are empty, and opening the menu
  // puts them back.
  alice.device.Run([&] { Lobby().OnMenuOpened(); });
  EXPECT_EQ(Shown(), (Rows{"alice", "p1", "p2", "p3", "", "", "", ""}));
}

TEST_F(PlayerList, TheServerTheOwnRecordAndTheReservedNameAreNeverListedAndARejoinReplacesTheRecord) {
  // Five candidates, one of which gets a row. The reserved name is matched with its exact case, so
  // the lower-case spelling is an ordinary player, and a text too short to be a record is ignored.
  alice.device.Run([&] {
    Lobby().LobbyEntryAddSource(online::ServerRecord(), NetType::Tnet);
    Lobby().LobbyEntryAddSource(NetConnector::RawPlayerName(), NetType::Tnet);
    Lobby().LobbyEntryAddSource(FakeRecord("R01XY810", "ZEPHYRLOOM"), NetType::Tnet);
    Lobby().LobbyEntryAddSource(FakeRecord("R02XY810", "zephyrloom"), NetType::Tnet);
    Lobby().LobbyEntryAddSource("short", NetType::Tnet);
  });
  EXPECT_EQ(Shown(), (Rows{"alice", "zephyrloom", "", "", "", "", "", ""}));
  // The same id with a new name over the other transport: the row takes the new text, and the
  // entry notes both transports instead of appearing twice.
  alice.device.Run([&] { Lobby().LobbyEntryAddSource(FakeRecord("R02XY810", "renamed"), NetType::Photon); });
  EXPECT_EQ(Shown()[1], "renamed");
  const auto* entry = alice.device.Run([&] { return alice.List().FindEntry("R02XY810"); });
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->player_data.source_tnet && entry->player_data.source_photon);
  // Leaving through one transport keeps a player reached through the other.
  alice.device.Run([&] { Lobby().LobbyEntryRemoveSourceList(NetType::Tnet); });
  EXPECT_EQ(Shown()[1], "renamed");
  // With the last transport gone the player has no source left, and the row empties.
  alice.device.Run([&] { Lobby().LobbyEntryRemoveSourceList(NetType::Photon); });
  EXPECT_EQ(Shown()[1], "");
}

TEST_F(PlayerList, RequestsBetweenOthersMarkTheirRowsBusyButNeverTheOwnRow) {
  for (int i = 1; i <= 3; ++i) Join(i);
  Settle();
  const std::string own = alice.device.Uniq();
  // A busy row is recognised by its button no longer taking presses. Row 0 is alice, so row n is
  // peer n in this test.
  auto busy = [&](int row) {
    return alice.device.Run([&] { return !alice.List().entry_slots[static_cast<size_t>(row)]->btn->pressAreaEnabled(); });
  };
  alice.device.Run([&] {
    Lobby().SetEntryBusy("Q01XY810", "Q03XY810", true);
    Lobby().SetEntryBusy(own, "Q02XY810", true);
  });
  EXPECT_TRUE(busy(1));
  EXPECT_FALSE(busy(2)) << "a request involving this player is no other players' business";
  EXPECT_TRUE(busy(3));
  // Clearing names the same pair and frees both rows.
  alice.device.Run([&] { Lobby().SetEntryBusy("Q01XY810", "Q03XY810", false); });
  EXPECT_FALSE(busy(1));
  EXPECT_FALSE(busy(3));
}

TEST_F(PlayerList, AChallengeToAPlayerWithoutASideIsRefused) {
  Join(1);  // advertises side 0
  Settle();
  // Asserts that the click itself went through, so the missing popup below comes from the refusal
  // and not from a button that could not be pressed.
  ASSERT_TRUE(alice.Click("OnlineMenu/list/rows/row1/main/button"));
  Settle();
  EXPECT_EQ(alice.Popup(), PopUpMenu::NONE);
  EXPECT_TRUE(alice.device.Run([] { return SessionManager::GetOnlineGameInfo().player_opponent.id_uniq.empty(); }));
}

// A record with version v, stability s, increment i, limit l, move maximum m
// and city c, as a peer would publish it.
std::string Record(char version, int stability, int increment, int limit, int movemax, const std::string& city,
                   bool extended = true) {
  // The version is the sixth character of the id. The base part has 8 + 4 + 12 + 1 + 4 + 3 + 3 +
  // 20 = 55 characters. Starting with a std::string matters, because adding a char to a bare
  // literal would move the pointer instead of appending.
  std::string r = std::string("T01XY") + version + "10" + "1500" + "0003" + "0002" + "0001" + "1" +
                  player_record::Digit_to_FixedString(limit, 2) + player_record::Digit_to_FixedString(increment, 2) +
                  "ENG" + player_record::Digit_to_FixedString(stability, 3) + player_record::StringFixedLen("tom", 20);
  // A short record ends after the name, so it carries neither city nor move maximum. The extension
  // adds 15 + 3 + 6 + 6 + 1 + 2 = 33 characters, for 88 in total.
  if (!extended) return r;
  r += player_record::StringFixedLen(city, 15) + "de " + " 0.00 " + " 0.00 " + "2" +
       player_record::Digit_to_FixedString(movemax, 2);
  return r;
}

// Text is drawn at its own pixel size whatever the list's scale, so the font must
// be chosen for the row as it appears on the canvas.
TEST_F(PlayerList, RowTextFitsTwoLinesToTheRowAndTheLinesDoNotOverlap) {
  alice.device.Run([&] {
    const mItem_PlayerEntry& row = *alice.List().entry_slots[0];
    // The lossy scale includes the scales of the parents, which turns the row's own units into
    // canvas size. The distance between name and city needs the same factor, as local positions
    // are unscaled.
    const float scale = row.BG->transform().lossyScale().y;
    const float row_height = static_cast<float>(row.BG->height()) * scale;
    const float line_gap =
        (row.player_name->transform().localPosition().y - row.city->transform().localPosition().y) * scale;
    for (const auto* label : {&row.elo, &row.player_name, &row.city, &row.stats, &row.forcequits, &row.time_limit,
                              &row.time_movemax, &row.time_incr}) {
      const auto font = static_cast<float>((*label)->fontSize());
      // Two lines of text must fit the height of the row, and one line must not be taller than the
      // distance between the two baselines' labels.
      EXPECT_LE(2.0f * font, row_height) << (*label)->gameObject().name();
      EXPECT_LE(font, line_gap) << (*label)->gameObject().name();
    }
  });
}

struct RowCase {
  const char* name;
  std::string record;
  std::string forcequits, city, time_movemax, time_incr, time_limit;
  bool elo_shown;
  float name_alpha;
  int marker;  // index of the stability colour
};

// Lets a failing case be reported by its name instead of as raw bytes.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class RowTexts : public PlayerList, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowTexts, ShowWhatThePeersVersionCarries) {
  const RowCase& c = GetParam();
  alice.device.Run([&] { Lobby().LobbyEntryAddSource(c.record, NetType::Tnet); });
  Settle();
  alice.device.Run([&] {
    // Slot 0 holds the own row, so the peer appears in slot 1.
    const mItem_PlayerEntry& row = *alice.List().entry_slots[1];
    // The same in every case, since Record fixes the three counts at 0003, 0002 and 0001; they
    // lose their leading zeros.
    EXPECT_EQ(row.stats->text(), "[5FB404]3[-][585858]/[-][FE9A2E]2[-][585858]/[-][DF3A01]1[-]");
    EXPECT_EQ(row.forcequits->text(), c.forcequits);
    EXPECT_EQ(row.city->text(), c.city);
    EXPECT_EQ(row.time_movemax->text(), c.time_movemax);
    EXPECT_EQ(row.time_incr->text(), c.time_incr);
    EXPECT_EQ(row.time_limit->text(), c.time_limit);
    EXPECT_EQ(row.elo->gameObject().activeSelf(), c.elo_shown);
    EXPECT_FLOAT_EQ(row.player_name->alpha(), c.name_alpha);
    EXPECT_EQ(row.lan->color(), row.lan_color[static_cast<size_t>(c.marker)]);
  });
}

// The stability values sit on both sides of the limits: 91 and 100 get marker 0, 90 and 71 get
// marker 1, and 70 gets marker 2. By version, 0 shows "?" and hides the rating, 2 still has dashes
// for the move maximum where 3 shows "5m", and the city appears in the version 8 case. A blank
// city and an absent one both end as dashes.
INSTANTIATE_TEST_SUITE_P(
    Versions, RowTexts,
    ::testing::Values(RowCase{"version0", Record('0', 91, 15, 10, 5, "Berlin"), "?", "---", "--", "15s", "10m", false,
                              0.6f, 0},
                      RowCase{"version2", Record('2', 90, 0, 0, 5, "Berlin"), "90%", "---", "--", "--", "--", true, 0.6f,
                              1},
                      RowCase{"version3", Record('3', 71, 3, 5, 5, "Berlin"), "71%", "---", "5m", "3s", "5m", true,
                              0.6f, 1},
                      RowCase{"version8", Record('8', 70, 3, 5, 0, "Berlin"), "70%", "Berlin", "--", "3s", "5m", true,
                              1.0f, 2},
                      RowCase{"version8_blank_city", Record('8', 100, 3, 5, 2, "   "), "100%", "---", "2m", "3s", "5m",
                              true, 1.0f, 0},
                      RowCase{"version8_short_record", Record('8', 100, 3, 5, 2, "", false), "100%", "---", "--", "3s",
                              "5m", true, 1.0f, 0}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

}  // namespace
