#pragma once
// The replay file "SavedReplays.xml": a list of PgnReplay records, newest
// first, one element per field in the record's order. Reading is all or
// nothing; writing replaces the file atomically, so a crash during a save
// leaves the earlier file.
#include <string>
#include <string_view>
#include <vector>

#include "game_screen/pgn_replay.h"

namespace replay_file {

struct ReadResult {
  enum class Status { kMissing, kRead, kDamaged };
  Status status = Status::kMissing;
  std::vector<PgnReplay> replays;
  std::string error;
};

std::string Write(const std::vector<PgnReplay>& replays);
ReadResult Read(std::string_view xml);

ReadResult Load(const std::string& path);
bool Save(const std::string& path, const std::vector<PgnReplay>& replays, std::string* error = nullptr);

// The mode's name as the file writes it, and back; an unknown name reads as none.
const char* GameModeName(GameMode mode);
bool GameModeFromName(std::string_view name, GameMode& mode);

// Text fit for the file: invalid UTF-8 becomes U+FFFD and control characters
// are dropped, so that any XML reader takes the file back.
std::string CleanText(std::string_view text);

}  // namespace replay_file
