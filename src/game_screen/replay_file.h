#pragma once
// The replay file "SavedReplays.xml": a list of PgnReplay records, newest
// first, one element per field in the record's order. Reading goes record by
// record: a game that does not read is skipped and the others load; each game
// carries a check, so that one whose value a flipped bit changed reads as
// doubtful (the backup's copy takes its place when it has one). The file is
// a platform::KeptFile: each save keeps the previous good file as a backup, and
// a file that does not read is set aside while what can be read of it and of the
// backup loads.
#include <string>
#include <string_view>
#include <vector>

#include "types/pgn_replay.h"
#include "platform/xml/kept_file.h"

namespace replay_file {

struct ReadResult {
  // kDamaged only for a text read on its own: a file's damage is mended from
  // what can be read (damaged, from_backup).
  enum class Status { kMissing, kRead, kDamaged };
  Status status = Status::kMissing;
  std::vector<PgnReplay> replays;
  std::string error;                // why the text or its first bad game did not read
  std::vector<std::string> skipped; // one line per game that did not read
  std::vector<size_t> doubtful;     // the games (indexes) whose check failed
  bool damaged = false;             // the file did not read whole
  bool from_backup = false;         // games were taken from the backup
};

std::string Write(const std::vector<PgnReplay>& replays);
ReadResult Read(std::string_view xml);
// The games of a text that does not read as a list, each read on its own.
std::vector<PgnReplay> Salvage(std::string_view xml);
// Adds the games of others that games lacks, each just before the next game of
// others that games holds (both lists are newest first); returns how many.
size_t AddMissing(std::vector<PgnReplay>& games, const std::vector<PgnReplay>& others);

// The file at a path, kept with its backup.
class KeptReplays {
 public:
  explicit KeptReplays(std::string path);
  // The games of the file, mended from the backup where the file is damaged; the
  // mended list is written back at once (unless the file could not be set aside),
  // so that the games read from a damaged file are not lost to a later start.
  ReadResult Load();
  bool Save(const std::vector<PgnReplay>& replays, std::string* error = nullptr);
  const std::string& path() const { return file_.path(); }

 private:
  platform::KeptFile file_;
};

// The mode's name as the file writes it, and back; an unknown name reads as none.
const char* GameModeName(GameMode mode);
bool GameModeFromName(std::string_view name, GameMode& mode);

// Text fit for the file: invalid UTF-8 becomes U+FFFD and control characters
// are dropped, so that any XML reader takes the file back.
std::string CleanText(std::string_view text);

}  // namespace replay_file
