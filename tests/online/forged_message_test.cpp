// Calls that must not count: from the wrong sender, for another player, with a
// stale or future ply, with the wrong argument types or count. One device plays
// black in an online game against a peer that is no device of the test; every
// forged call goes through the receiving side of the adapters, as a transport
// would hand it over.
#include <functional>
#include <string>

#include "online_fixture.h"
#include "platform/core/log.h"

namespace {

using online::MakeCall;
using online::RemoteCall;

constexpr const char* kOpponent = "OPPAx810";
constexpr const char* kStranger = "STRAx810";

// What a forged call might change.
struct Snapshot {
  // Take fills the fields by position, so their order here and there must match.
  std::string fen;
  bool game_over;
  std::string chat;
  int draw_offers;
  bool registered;
  bool chat_banned;
  // The receive stamp of the kit alone. The forged clocks below go through the kit as well, so one
  // that counted would show here.
  int64_t clock_received;
  bool pending_move;
  // The default comparison covers every field, so a new one is compared as soon as it is added;
  // Take and PrintTo still have to be extended by hand.
  bool operator==(const Snapshot&) const = default;
};
void PrintTo(const Snapshot& s, std::ostream* os) {
  *os << s.fen << " over=" << s.game_over << " chat=" << s.chat << " offers=" << s.draw_offers
      << " registered=" << s.registered << " banned=" << s.chat_banned << " clock=" << s.clock_received
      << " pending=" << s.pending_move;
}

class ForgedMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = std::make_unique<OnlineWorld>();
    device = std::make_unique<Device>(*world, "black", 303);
    device->StartOnlineGame(FakeRecord(kOpponent, "Opponent"), -1, kOpponent);
    // Chess() can still be null while the game scene comes up, so it is tested before use. The
    // pending turn must be over too, or the game itself could change the first snapshot.
    ASSERT_TRUE(StepUntil({device.get()}, [&] {
      ChessManager* chess = device->Chess();
      return chess && device->Run([&] { return chess->GetVisualsState() && !chess->turn_pending; });
    }, 600));
    // The opponent's first clock ends the start-up grace; then time passes, so a
    // clock that counted would move the receive stamp.
    Deliver(NetType::Tnet, FakeRecord(kOpponent, "Opponent"),
            MakeCall("RxPlayerTime3", 600.0f, 0.0f, std::string(kOpponent), Own()));
    // 60 frames of 1/30 s make two seconds, enough for a stamp in whole seconds to differ from the
    // one just set.
    device->host().Step(60, 1.0f / 30.0f);
  }
  // The device was built on the world, so it goes first.
  void TearDown() override {
    device.reset();
    world.reset();
  }

  // Everything is read inside one Run, so the values belong to this device and to the same moment.
  // The snapshot holds copies and can be compared after later frames.
  Snapshot Take() {
    return device->Run([&] {
      NetConnector* net = NetConnector::instance();
      return Snapshot{ChessManager::S().fen,
                      device->Chess()->GetGameOver(),
                      net->chat_last_message,
                      SessionManager::GetDrawOfferCount(true),
                      SessionManager::S().registered,
                      SessionManager::GetChatBanState(),
                      NetConnector::S().t_respond_recieved_tnet,
                      net->mTransmitt.has_value()};
    });
  }

  void Deliver(NetType via, const std::string& sender_record, const RemoteCall& call) {
    device->Run([&] {
      // The two managers are different classes, so both branches are cast to the shared base to
      // give the conditional one type.
      TransportAdapter* adapter = via == NetType::Tnet ? static_cast<TransportAdapter*>(RFC_Manager::instance())
                                                       : static_cast<TransportAdapter*>(PhotonNetworkManager::instance());
      adapter->Receive(online::MakeSender(sender_record, false), call);
    });
    // Another 30 frames, one second, let a delayed effect of the call appear before the next
    // snapshot.
    device->host().Step(30, 1.0f / 30.0f);
  }

  std::string Own() { return device->Uniq(); }

  std::unique_ptr<OnlineWorld> world;
  std::unique_ptr<Device> device;
};

// `from` is the sender the transport reports, while the ids in the arguments are what the call
// claims. Several cases set the two at odds.
struct Forged {
  const char* name;
  NetType via;
  enum From { Opponent, Stranger, Server } from;
  // A function and not a finished call, because the device's own id exists once SetUp has run,
  // long after the table of cases was built.
  std::function<RemoteCall(const std::string& own)> call;
  bool logged;  // a mismatch is logged; a call for someone else is ignored quietly
};
void PrintTo(const Forged& f, std::ostream* os) { *os << f.name; }

std::string RecordOf(Forged::From from) {
  if (from == Forged::Server) return online::ServerRecord();
  return FakeRecord(from == Forged::Opponent ? kOpponent : kStranger, "Someone");
}

// The fixture stays free of parameters, so the plain TEST_F cases at the end can share it.
class ForgedMessage : public ForgedMessageTest, public ::testing::WithParamInterface<Forged> {};

TEST_P(ForgedMessage, ChangesNothing) {
  const Forged& f = GetParam();
  // The order matters: the snapshot comes after SetUp and before the call, and the log capture
  // opens last, so messages from starting the game are not mistaken for a reaction to the call.
  const Snapshot before = Take();
  platform::LogCapture log;
  Deliver(f.via, RecordOf(f.from), f.call(Own()));
  EXPECT_EQ(Take(), before);
  // Checked in both directions: a case with logged = false fails if "dropped" does appear.
  EXPECT_EQ(log.Contains("dropped"), f.logged);
}

// The position after e2e4 with "-" for the en passant square. The device's own text for it has
// "e3", which the test of the real move uses to tell the two apart.
const std::string kFen = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1";

// The device waits for ply 1, so 0 is stale and 3 lies ahead. The good call is RxMove2 with 1,
// "e2e4", kFen, the opponent's id and the own id; the move cases depart from it in sender,
// addressee, ply, move, or argument types and count. A wrong sender or malformed call is logged;
// another addressee, a wrong ply or an illegal move is not. The unknown call bears the server's
// record, so that a player as sender cannot be the ground for refusing it.
INSTANTIATE_TEST_SUITE_P(
    Calls, ForgedMessage,
    ::testing::Values(
        Forged{"move_from_a_stranger", NetType::Tnet, Forged::Stranger,
               [](auto& own) { return MakeCall("RxMove2", 1, "e2e4", kFen, std::string(kStranger), own); }, true},
        Forged{"move_naming_the_opponent_from_a_stranger", NetType::Photon, Forged::Stranger,
               [](auto& own) { return MakeCall("RxMove2", 1, "e2e4", kFen, std::string(kOpponent), own); }, true},
        Forged{"move_for_another_player", NetType::Tnet, Forged::Opponent,
               [](auto&) { return MakeCall("RxMove2", 1, "e2e4", kFen, std::string(kOpponent), "SOMEONE1"); }, false},
        Forged{"stale_ply", NetType::Tnet, Forged::Opponent,
               [](auto& own) { return MakeCall("RxMove2", 0, "e2e4", kFen, std::string(kOpponent), own); }, false},
        Forged{"future_ply", NetType::Photon, Forged::Opponent,
               [](auto& own) { return MakeCall("RxMove2", 3, "e2e4", kFen, std::string(kOpponent), own); }, false},
        Forged{"illegal_move", NetType::Tnet, Forged::Opponent,
               [](auto& own) { return MakeCall("RxMove2", 1, "e2e5", kFen, std::string(kOpponent), own); }, false},
        Forged{"ply_as_text", NetType::Tnet, Forged::Opponent,
               [](auto& own) { return MakeCall("RxMove2", "1", "e2e4", kFen, std::string(kOpponent), own); }, true},
        Forged{"missing_argument", NetType::Photon, Forged::Opponent,
               [](auto& own) { return MakeCall("RxMove2", 1, "e2e4", kFen, own); }, true},
        Forged{"extra_argument", NetType::Tnet, Forged::Opponent,
               [](auto& own) { return MakeCall("RxMove2", 1, "e2e4", kFen, std::string(kOpponent), own, 7); }, true},
        Forged{"engine_answer_from_the_opponent", NetType::Tnet, Forged::Opponent,
               [](auto& own) { return MakeCall("MoveAnswer", 1, own, "e7e5"); }, true},
        Forged{"registration_answer_from_a_player", NetType::Photon, Forged::Stranger,
               [](auto& own) { return MakeCall("RegisterAnswerUniveral", own, "nettype_priority=0;"); }, true},
        Forged{"chat_ban_from_a_player", NetType::Tnet, Forged::Opponent,
               [](auto& own) { return MakeCall("ChatBan", 31536000.0f, own); }, true},
        Forged{"resignation_word_from_a_stranger", NetType::Tnet, Forged::Stranger,
               [](auto& own) { return MakeCall("RxMessage", "draw_forced", own); }, true},
        Forged{"draw_offer_for_another_player", NetType::Photon, Forged::Opponent,
               [](auto&) { return MakeCall("RxMessage", "draw_request", "SOMEONE1"); }, false},
        Forged{"game_chat_claiming_the_opponent", NetType::Tnet, Forged::Stranger,
               [](auto& own) { return MakeCall("ChatMessageGame", std::string(kOpponent), own, "hi"); }, true},
        Forged{"clock_from_a_stranger", NetType::Tnet, Forged::Stranger,
               [](auto& own) { return MakeCall("RxPlayerTime3", 10.0f, 1.0f, std::string(kStranger), own); }, true},
        Forged{"clock_with_wrong_types", NetType::Tnet, Forged::Opponent,
               [](auto& own) { return MakeCall("RxPlayerTime3", 10, 1, std::string(kOpponent), own); }, true},
        Forged{"lobby_chat_from_the_server_forged", NetType::Tnet, Forged::Stranger,
               [](auto&) { return MakeCall("ChatMessageFromServer", "free coins"); }, true},
        Forged{"position_request_from_a_player", NetType::Tnet, Forged::Stranger,
               [](auto& own) { return MakeCall("RequestFenCurrent", own, true); }, true},
        Forged{"unknown_call", NetType::Photon, Forged::Server,
               [](auto&) { return MakeCall("FormatDisk", true); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The first copy makes ply 1; the second then names a ply already played and changes nothing, so
// move_num stays 1. The expected position has "e3" where kFen has "-", so the device worked it out
// from the move and did not copy the text it was sent.
TEST_F(ForgedMessageTest, TheRealMoveOnBothTransportsIsMadeOnce) {
  const std::string opp = FakeRecord(kOpponent, "Opponent");
  const auto move = [&](const std::string& own) {
    return MakeCall("RxMove2", 1, "e2e4", kFen, std::string(kOpponent), own);
  };
  Deliver(NetType::Tnet, opp, move(Own()));
  Deliver(NetType::Photon, opp, move(Own()));
  EXPECT_EQ(device->Fen(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
  EXPECT_EQ(device->Run([&] { return device->Chess()->move_num; }), 1);
}

// Four words arrive, two on each transport, and must count as two offers. The first on the kit
// pairs with the first on the cloud, the second with the second. The second pair comes in the
// opposite order, cloud first, so neither transport can be the one that decides.
TEST_F(ForgedMessageTest, AControlWordOnBothTransportsActsOnceAndARepeatActsAgain) {
  const std::string opp = FakeRecord(kOpponent, "Opponent");
  platform::LogCapture log;
  const auto word = [&] { return MakeCall("RxMessage", "draw_request", Own()); };
  Deliver(NetType::Tnet, opp, word());
  Deliver(NetType::Photon, opp, word());
  EXPECT_EQ(device->Run([] { return SessionManager::GetDrawOfferCount(true); }), 1);
  // The opponent offers again: the second copy on the kit is a new occurrence.
  device->Run([] { PlayMenuManager::instance()->OnButtonDrawReject(); });
  Deliver(NetType::Photon, opp, word());
  Deliver(NetType::Tnet, opp, word());
  EXPECT_EQ(device->Run([] { return SessionManager::GetDrawOfferCount(true); }), 2);
}

}  // namespace
