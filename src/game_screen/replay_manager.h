#pragma once
// The process-wide keeper of saved replays. This version holds the replay
// chosen for playback and the path of the replay file; it reads and writes no
// file yet.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/weak_ref.h"
#include "types/game_mode.h"

class ReplayManager : public platform::Component {
 public:
  static constexpr const char* kFileName = "SavedReplays.xml";

  // One saved finished game.
  struct PgnReplay {
    std::string p1_raw;
    std::string p2_raw;
    std::string fen_final;
    int64_t timestamp = 0;
    std::vector<std::string> pgn_moves;
    std::string gamecond;
    int player_side = 0;
    std::string p2_name;
    std::string p2_flag;
    std::string p2_loc;
    std::string p1_time;
    std::string p2_time;
    GameMode game_mode = GameMode::PGN_Viewer;
    int elo_delta = 0;
    float game_outcome = 0.0f;
  };

  struct State {
    platform::WeakRef<ReplayManager> instance;
    // The replay chosen on the list screen, played when the game scene starts
    // in replay-player mode.
    std::optional<PgnReplay> pgnReplay_loaded;
  };
  static State& S() { return platform::ClassState<State>(); }
  static ReplayManager* instance() { return S().instance.get(); }

  // The full path of the replay file.
  std::string path;

  void Awake() override;
};
