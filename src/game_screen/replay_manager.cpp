#include "game_screen/replay_manager.h"

#include "platform/core/log.h"
#include "platform/runtime/application.h"
#include "platform/runtime/single_instance.h"
#include "rules/rules_hooks.h"

using platform::Log;

ReplayManager::ReplayManager() {
  if (!platform::DeviceContext::TryCurrent()) return;
  RulesHooks::S().LoadedReplay = [] { return S().pgnReplay_loaded; };
}

ReplayManager::~ReplayManager() {
  if (platform::EndsLastInstance(*this)) RulesHooks::S().LoadedReplay = nullptr;
}

void ReplayManager::Awake() {
  // The path is set and logged for every instance; a duplicate then removes
  // itself at once.
  path = platform::Application::persistentDataPath() + "/" + kFileName;
  Log::Info("ReplayManager path " + path);
  // The kept instance opens the file at once, which clears what killed saves left.
  if (platform::ClaimSingleInstance(S().instance, *this)) File();
}

ReplayManager::SaveResult ReplayManager::SavePgnReplay(const PgnReplay& game) {
  if (game.pgn_moves.empty()) return SaveResult::kNothingToSave;
  Log::Info("SavePgnReplay: " + std::to_string(game.pgn_moves.size()));

  using replay_file::CleanText;
  const bool online = game.game_mode == GameMode::Online;
  // Names, places and records come from players and peers: they are cleaned so
  // the file stays readable.
  PgnReplay r;
  r.p1_raw = CleanText(game.p1_raw);
  r.p2_raw = online ? CleanText(game.p2_raw) : "";
  r.fen_final = CleanText(game.fen_final);
  r.timestamp = game.timestamp;
  for (const std::string& ply : game.pgn_moves) r.pgn_moves.push_back(CleanText(ply));
  r.gamecond = CleanText(game.gamecond);
  r.player_side = game.player_side;
  r.p2_name = CleanText(game.p2_name);
  r.p2_flag = online ? CleanText(game.p2_flag) : "_u";
  r.p2_loc = online ? CleanText(game.p2_loc) : "";
  r.p1_time = CleanText(game.p1_time);
  r.p2_time = CleanText(game.p2_time);
  r.game_mode = game.game_mode;
  r.elo_delta = game.elo_delta;
  r.game_outcome = game.game_outcome;

  replay_file::ReadResult file = DeserializeFromXML();
  file.replays.insert(file.replays.begin(), std::move(r));
  return SerializeToXML(file.replays) ? SaveResult::kSaved : SaveResult::kFailed;
}

replay_file::KeptReplays& ReplayManager::File() {
  if (!file_ || file_->path() != path) file_ = std::make_unique<replay_file::KeptReplays>(path);
  return *file_;
}

replay_file::ReadResult ReplayManager::DeserializeFromXML() { return File().Load(); }

bool ReplayManager::SerializeToXML(const std::vector<PgnReplay>& list) {
  std::string error;
  if (File().Save(list, &error)) return true;
  Log::Error("SavePgnReplay: cannot write " + path + ": " + error);
  return false;
}
