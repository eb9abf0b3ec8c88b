#pragma once
// The process-wide keeper of saved replays: the file "SavedReplays.xml" in the
// persistent data folder, newest game first, rewritten whole on every save, and
// the replay chosen on the list screen for playback.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "types/pgn_replay.h"
#include "game_screen/replay_file.h"
#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/weak_ref.h"
#include "types/game_mode.h"

class ReplayManager : public platform::Component {
 public:
  using PgnReplay = ::PgnReplay;
  static constexpr const char* kFileName = "SavedReplays.xml";

  enum class SaveResult { kSaved, kNothingToSave, kFailed };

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

  // Lends the rules core the chosen replay; the last one to end takes it back.
  ReplayManager();
  ~ReplayManager() override;
  void Awake() override;

  // Puts a finished game first in the file, its texts cleaned; the opponent's
  // record, flag and place are kept for an online game only. A game without
  // moves is not saved; a file that does not read is set aside and the game
  // saved with what could be read of it and of the backup. The save fails only
  // when writing does.
  SaveResult SavePgnReplay(const PgnReplay& game);

  // The whole list; missing when there is no file. A damaged file gives what
  // could be read of it and of its backup (marked damaged, from_backup).
  replay_file::ReadResult DeserializeFromXML();
  // Writes the whole list, creating or replacing the file and keeping the previous
  // one as the backup; false (logged) on failure.
  bool SerializeToXML(const std::vector<PgnReplay>& list);

 private:
  replay_file::KeptReplays& File();
  std::unique_ptr<replay_file::KeptReplays> file_;
};
