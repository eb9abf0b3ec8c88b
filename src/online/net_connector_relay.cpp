// The move relay of a running game: the one pending move re-sent until it is
// confirmed or answered, the clocks sent once a second, and the time-outs that
// end a game or fall back to the local engine. Every stamp is in whole seconds
// of the monotonic clock.
#include <algorithm>

#include "game_screen/player_time_manager.h"
#include "online/net_connector.h"
#include "online/network_manager.h"
#include "online/photon_network_manager.h"
#include "online/rfc_manager.h"
#include "platform/core/log.h"
#include "rules/chess_manager.h"
#include "session/session_manager.h"

namespace {

// The values before registration; an answer of 0 or less keeps them.
constexpr double kDefaultTimeoutSelf = 90.0;
constexpr double kDefaultTimeoutOpponent = 180.0;
constexpr double kDefaultBackupTimeout = 60.0;
// Seconds of silence after which the indicators come on.
constexpr double kIndicatorOpponent = 15.0;
// OnlineGameUpd also uses this as a gate: the opponent is held to be gone only while the device's
// own silence has not passed it.
constexpr double kIndicatorSelf = 5.0;
// A server request older than this (beyond the grace) releases both transports.
constexpr double kReleaseBeforeFail = 5.0;

double Positive(float value, double otherwise) { return value > 0.0f ? static_cast<double>(value) : otherwise; }
// The session values are read again at each check, so a registration that changes them takes
// effect during a running game.
double TimeoutSelf() { return Positive(SessionManager::GetDisconnectionTimeoutSelf(), kDefaultTimeoutSelf); }
double TimeoutOpponent() { return Positive(SessionManager::GetDisconnectionTimeoutOpp(), kDefaultTimeoutOpponent); }
double BackupTimeout() { return Positive(SessionManager::GetBackupTimeout(), kDefaultBackupTimeout); }

}  // namespace

// Starts the silences at zero and opens the start-up grace. The word counts must go too, or words
// from the last game would count as already seen. t_network_reconn_last is kept, so the spacing
// between reconnects holds across games.
void NetConnector::PrepareTimers() {
  State& s = S();
  const int64_t now = Now();
  s.t_respond_recieved_tnet = s.t_respond_recieved_photon = now;
  s.t_respond_send_tnet = s.t_respond_send_photon = now;
  has_network_reconn = false;
  delay_startup = true;
  words_received_.clear();
  words_acted_.clear();
}

void NetConnector::InitGameStart(ChessManager& chess) {
  chessManager = platform::WeakRef<ChessManager>(chess);
  // Makes the first OnlineGameUpd pass send the clock at once.
  t_send_time_respond_last = kNever;
  // A move or request left over from the game before is nobody's business in
  // this one: re-sent, it would reach the new opponent or the server engines.
  mTransmitt.reset();
}

// There is a single slot, so a new move replaces one still pending. Nothing is sent here: kNever
// makes the next upkeep pass send it, while the init stamp starts the total wait that
// GetSendMoveAvaitFail measures.
void NetConnector::QueSendMove(const MoveTransmitt& move) {
  mTransmitt = move;
  t_send_move_respond_last = kNever;
  t_send_move_respond_init = Now();
  engine_fail_reported = false;
  platform::Log::Info("QueSendMove " + std::to_string(move.move_num));
  if (on_move_queued) on_move_queued(*mTransmitt);
}

void NetConnector::SendMoveRespond(bool onlineGame_mode) {
  if (!mTransmitt) return;
  t_send_move_respond_last = Now();
  // Works on a copy, since an answer handled during the first transport's call would reset
  // mTransmitt before the second is served.
  const MoveTransmitt pending = *mTransmitt;
  if (RFC_Manager* kit = RFC_Manager::instance()) kit->DoRxMove(onlineGame_mode, pending);
  if (PhotonNetworkManager* cloud = PhotonNetworkManager::instance()) cloud->DoRxMove(onlineGame_mode, pending);
}

// A chess manager that no longer exists counts as a finished game, so callers may use chessManager
// after a false result.
bool NetConnector::GameOver() const {
  const ChessManager* chess = chessManager.get();
  return chess == nullptr || chess->GetGameOver();
}

// --- Measures ---

int64_t NetConnector::GetDelayDelta() const {
  return delay_startup ? std::max(0, SessionManager::GetTimeStartupDelay()) : 0;
}

int64_t NetConnector::SendSilence() const {
  const State& s = S();
  // The smaller silence counts, so one working transport is enough: 40 seconds on the cloud and 3
  // on the kit give 3.
  return std::min(Now() - s.t_respond_send_photon, Now() - s.t_respond_send_tnet);
}

int64_t NetConnector::ReceiveSilence() const {
  const State& s = S();
  return std::min(Now() - s.t_respond_recieved_photon, Now() - s.t_respond_recieved_tnet);
}

bool NetConnector::GetTimeRespondSendFail(double max) const {
  // The comparison is strict and in whole seconds. With a limit of 5, a silence of 5 passes and 6
  // fails; a grace of 20 moves that to 26.
  return static_cast<double>(SendSilence()) > static_cast<double>(GetDelayDelta()) + max;
}

bool NetConnector::GetTimeRespondRecievedFail(double max) const {
  return static_cast<double>(ReceiveSilence()) > static_cast<double>(GetDelayDelta()) + max;
}

bool NetConnector::GetSendMoveAvaitFail(double max) const {
  // Measured from queueing, not from the last send, so re-sending does not prolong the wait.
  return static_cast<double>(Now() - t_send_move_respond_init) > static_cast<double>(GetDelayDelta()) + max;
}

bool NetConnector::IsNetworkAlive(NetType n) {
  if (n == NetType::Tnet) {
    const NetworkManager* kit = NetworkManager::instance();
    return kit != nullptr && kit->status_online;
  }
  const PhotonNetworkManager* cloud = PhotonNetworkManager::instance();
  return cloud != nullptr && cloud->IsConnected();
}

// --- Upkeep ---

void NetConnector::ModeAIUpd() {
  if (GameOver()) return;
  const bool due = mTransmitt && static_cast<double>(Now() - t_send_move_respond_last) >= ivl_send_move_respond;
  if (due) SendMoveRespond(false);
  // With nothing pending, t_send_move_respond_init is left from an earlier request and the
  // time-outs below would fire on it. The check comes after the send, which may have brought the
  // answer.
  if (!mTransmitt) return;
  // With a maximum of 10 and no grace, both transports are released from second 6, the local
  // engine is asked from second 11, and the default backup limit is passed from second 61. The
  // request is not dropped here, so re-sending goes on meanwhile.
  if (GetSendMoveAvaitFail(send_move_respond_max - kReleaseBeforeFail)) SuspendNetType(false, NetType::All);
  if (GetSendMoveAvaitFail(send_move_respond_max) && !engine_fail_reported) {
    engine_fail_reported = true;
    chessManager->OnEngineRequestFail();
  }
  if (GetSendMoveAvaitFail(BackupTimeout())) SwichToBackup();
}

void NetConnector::OnlineGameUpd() {
  const State& s = S();
  timers_debug = static_cast<float>(ReceiveSilence());
  // Takes the larger silence, unlike SendSilence, so this figure shows a single dead transport
  // that the time-outs overlook.
  timers_debug_out =
      static_cast<float>(std::max(Now() - s.t_respond_send_photon, Now() - s.t_respond_send_tnet));
  // Checked first because a device that cannot send cannot blame the opponent for the silence. The
  // return skips the rest of the pass, re-sends included.
  if (GetTimeRespondSendFail(TimeoutSelf())) {
    if (!GameOver()) chessManager->OnOnlineError(true);
    return;
  }
  // With the defaults and no grace, an opponent silent for 181 seconds is reported if the own
  // silence is 3, but not if it is 6, when the fault may lie on this side.
  if (!GetTimeRespondSendFail(kIndicatorSelf) && GetTimeRespondRecievedFail(TimeoutOpponent()) && !GameOver()) {
    chessManager->OnOnlineError(false);
  }
  if (GetTimeRespondRecievedFail(BackupTimeout()) && !GameOver()) SwichToBackup();
  // The kit time-out: after this much silence (one second with the default 0)
  // both transports are released and the cloud is asked to connect afresh, at
  // most once per backup time-out and once per silence.
  if (GetTimeRespondRecievedFail(std::max(0.0f, SessionManager::GetDisconnectionTimeoutTn()))) {
    SuspendNetType(false, NetType::All);
    if (!GameOver() && CanReconnNetwork()) ReconnNetwork();
  }
  // The clock has whole seconds, so a difference of 0 is below the half-second interval and 1 is
  // above it: the effective rate is one send a second.
  if (static_cast<double>(Now() - t_send_time_respond_last) >= ivl_send_time_respond) TimeRespondSend();
  if (mTransmitt && static_cast<double>(Now() - t_send_move_respond_last) >= ivl_send_move_respond) {
    SendMoveRespond(true);
  }
}

bool NetConnector::CanReconnNetwork() const {
  // TimeRespondRecieve and PrepareTimers clear the flag, which allows one reconnect per silence;
  // the stamp spaces reconnects even when silences are short.
  return !has_network_reconn && static_cast<double>(Now() - t_network_reconn_last) > BackupTimeout();
}

void NetConnector::ReconnNetwork() {
  platform::Log::Info("ReconnNetwork");
  has_network_reconn = true;
  t_network_reconn_last = Now();
  if (PhotonNetworkManager* cloud = PhotonNetworkManager::instance()) cloud->Disconnect();
}

void NetConnector::SwichToBackup() {
  if (NetworkManager* kit = NetworkManager::instance()) kit->SwichToBackup();
}

void NetConnector::OnNetworkRespondTnet() {
  t_respond_tnet = Now();
  platform::Log::Info("OnNetworkRespondTnet");
}

void NetConnector::ResetConnection() {
  if (NetworkManager* kit = NetworkManager::instance()) kit->Disconnect();
}

// --- Clocks ---

void NetConnector::TimeRespondSend() {
  // Tested before the stamp is set, so a call in another mode changes nothing.
  if (SessionManager::GetGameMode() != GameMode::Online) return;
  t_send_time_respond_last = Now();
  const PlayerTimeManager* clocks = PlayerTimeManager::instance();
  const float own_clock = clocks ? clocks->GetPlayerTime(0) : 0.0f;
  if (RFC_Manager* kit = RFC_Manager::instance()) kit->DoRxPlayerTime(own_clock);
  if (PhotonNetworkManager* cloud = PhotonNetworkManager::instance()) cloud->DoRxPlayerTime(own_clock);
  State& s = S();
  // Only a live transport gets a new stamp. A dead one ages, and SendSilence grows once both are
  // dead, which is what leads to the own time-out.
  if (IsNetworkAlive(NetType::Tnet)) s.t_respond_send_tnet = Now();
  if (IsNetworkAlive(NetType::Photon)) s.t_respond_send_photon = Now();
}

void NetConnector::TimeRespondRecieve(NetType n, float time_value, float movemax_value) {
  State& s = S();
  (n == NetType::Photon ? s.t_respond_recieved_photon : s.t_respond_recieved_tnet) = Now();
  // The opponent's clock doubles as a sign of life: it ends the grace and permits a later
  // reconnect. Only the arriving transport is stamped, which is enough because ReceiveSilence
  // takes the younger stamp.
  delay_startup = false;
  has_network_reconn = false;
  // Comes after the stamps, so a clock that arrives without a chess manager still counts as
  // contact.
  if (!chessManager) return;
  if (PlayerTimeManager* clocks = PlayerTimeManager::instance()) {
    clocks->OverridePlayersTime(-1.0f, time_value, true, false);
    clocks->OverrideOpponentMovemax(movemax_value);
  }
}

// --- Moves, answers and confirmations ---

void NetConnector::EndGrace() {
  if (!delay_startup) return;
  delay_startup = false;
  State& s = S();
  const int64_t now = Now();
  // The silence built up under the grace must be wiped as the grace ends. With a grace of 30 and a
  // limit of 90, a silence of 100 is tolerated, but would fail at once if only the flag were
  // cleared.
  s.t_respond_recieved_tnet = s.t_respond_recieved_photon = now;
  s.t_respond_send_tnet = s.t_respond_send_photon = now;
  platform::Log::Info(std::string("delay_startup ") + (GetTimeRespondSendFail(TimeoutSelf()) ? "True" : "False"));
}

void NetConnector::MoveRespondRecieved(int move_num, const std::string& move, const std::string&,
                                       const std::string&, NetType) {
  // Does something only for the first message of a game. Later moves renew no stamp here, so they
  // do not shorten the measured silence.
  EndGrace();
  if (ChessManager* chess = chessManager.get()) chess->OnOnlineAnswer(move, move_num);
  // Every received move is confirmed, repeats and refused ones included, so
  // the sender stops re-sending.
  if (PhotonNetworkManager* cloud = PhotonNetworkManager::instance()) cloud->DoRxMoveConfirmation(move_num);
  if (RFC_Manager* kit = RFC_Manager::instance()) kit->DoRxMoveConfirmation(move_num);
}

void NetConnector::MoveRespondAIRecieved(int move_num, const std::string& answer, NetType n) {
  EndGrace();
  if (ChessManager* chess = chessManager.get()) chess->OnEngineOnlineAnswer(move_num, answer);
  // The number must match, so a late answer to move 12 leaves a pending move 14 alone. This also
  // protects a move with another number queued while the answer was being handled.
  if (mTransmitt && mTransmitt->move_num == move_num) mTransmitt.reset();
  SuspendOtherTransport(n);
}

// The confirmation may come on both transports. The first clears the pending move; the second
// finds nothing, or a newer number, and changes no move.
void NetConnector::SendMoveRespondConfirmed(int move_num, NetType n) {
  if (mTransmitt && mTransmitt->move_num == move_num) mTransmitt.reset();
  SuspendOtherTransport(n);
}

// A message that got through shows that its transport works, so the other may rest if
// IsNetCanBeSuspended allows it. ModeAIUpd and OnlineGameUpd release both again when answers stay
// out.
void NetConnector::SuspendOtherTransport(NetType arrived_on) {
  const NetType other = arrived_on == NetType::Tnet ? NetType::Photon : NetType::Tnet;
  if (IsNetCanBeSuspended(other)) SuspendNetType(true, other);
}

// --- Indicators ---

bool NetConnector::GetDisconnectionIndicatorState(bool opponent) const {
  return opponent ? GetTimeRespondRecievedFail(kIndicatorOpponent) : GetTimeRespondSendFail(kIndicatorSelf);
}

// Gives the used share of the time-out, from 0 to 1: 45 seconds of own silence against 90 is 0.5,
// or 0.45 with a grace of 10. The lower bound of 1 on the limit keeps a tiny setting from filling
// the indicator at once.
float NetConnector::GetDisconnectionIndicatorValue(bool opponent) const {
  const double limit = (opponent ? TimeoutOpponent() : TimeoutSelf()) + static_cast<double>(GetDelayDelta());
  const double silence = static_cast<double>(opponent ? ReceiveSilence() : SendSilence());
  return static_cast<float>(std::clamp(silence / std::max(limit, 1.0), 0.0, 1.0));
}
