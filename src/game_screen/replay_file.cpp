/*
 * Converts saved games to XML records and back, and merges what two copies of the file hold. Write
 * turns games into records; Read reverses it, marking doubtful games and listing skipped ones. For
 * a stored file, KeptReplays::Load hands the kept file a ReplayContents: Take fills its result
 * from the file's text, and Fill completes that same result from the backup, first replacing
 * doubtful games, then adding missing ones. A text that fails as a list falls back to salvaging
 * single records. Load writes a mended list back through Save.
 */
#include "game_screen/replay_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/utf8.h"
#include "platform/xml/atomic_file.h"
#include "platform/xml/record_list.h"

namespace replay_file {
namespace {

// Serves both directions. A mode missing here would be written under GameModeName's fallback and
// so read back as a different mode.
constexpr std::array<std::pair<GameMode, const char*>, 9> kModeNames{{
    {GameMode::PGN_Viewer, "PGN_Viewer"},
    {GameMode::PGN_replay, "PGN_replay"},
    {GameMode::Online, "Online"},
    {GameMode::OneP, "OneP"},
    {GameMode::TwoP, "TwoP"},
    {GameMode::Loaded, "Loaded"},
    {GameMode::Settings, "Settings"},
    {GameMode::EXIT, "EXIT"},
    {GameMode::PGNPLAYER, "PGNPLAYER"},
}};

// The file has no size limit of its own; these bounds only keep a damaged or
// hostile file from exhausting memory.
platform::RecordListFormat Format() {
  // Writing, reading and salvaging share this one format, so element names, limits and checks
  // agree in all three.
  platform::RecordListFormat format;
  format.list_element = "ArrayOfPgnReplay";
  format.record_element = "PgnReplay";
  format.max_records = 200'000;
  format.max_bytes = size_t{256} << 20;
  format.record_checks = true;
  return format;
}

// The names must match those in FromRecord. A new field of PgnReplay needs a line here, one there
// and a term in FieldsApart.
platform::XmlRecord ToRecord(const PgnReplay& r) {
  platform::XmlRecord x;
  x.Set("p1_raw", r.p1_raw);
  x.Set("p2_raw", r.p2_raw);
  x.Set("fen_final", r.fen_final);
  x.SetInt("timestamp", r.timestamp);
  x.SetList("pgn_moves", r.pgn_moves);
  x.Set("gamecond", r.gamecond);
  x.SetInt("player_side", r.player_side);
  x.Set("p2_name", r.p2_name);
  x.Set("p2_flag", r.p2_flag);
  x.Set("p2_loc", r.p2_loc);
  x.Set("p1_time", r.p1_time);
  x.Set("p2_time", r.p2_time);
  x.Set("game_mode", GameModeName(r.game_mode));
  x.SetInt("elo_delta", r.elo_delta);
  x.SetFloat("game_outcome", r.game_outcome);
  return x;
}

// Reads the record's fields; a field that is present must hold a value of its
// kind, a missing one keeps the record's default.
class FieldReader {
 public:
  explicit FieldReader(const platform::XmlRecord& x) : x_(x) {}

  void Text(const char* name, std::string& out) {
    if (!x_.Has(name)) return;
    if (auto v = x_.Text(name)) out = *v; else Fail(name);
  }
  template <class Int>
  void Number(const char* name, Int& out) {
    if (!x_.Has(name)) return;
    auto v = x_.Int(name);
    // The range is tested before the cast, so a number too large for the field fails instead of
    // wrapping: 2147483648 does not fit a 32-bit field.
    if (v && *v >= std::numeric_limits<Int>::min() && *v <= std::numeric_limits<Int>::max()) {
      out = static_cast<Int>(*v);
    } else {
      Fail(name);
    }
  }
  void Float(const char* name, float& out) {
    if (!x_.Has(name)) return;
    // A number beyond a float's range would turn infinite, which no file holds.
    auto v = x_.Float(name);
    if (v && std::isfinite(static_cast<float>(*v))) out = static_cast<float>(*v); else Fail(name);
  }
  void List(const char* name, std::vector<std::string>& out) {
    if (!x_.Has(name)) return;
    if (auto v = x_.List(name)) out = std::move(*v); else Fail(name);
  }
  void Mode(const char* name, GameMode& out) {
    if (!x_.Has(name)) return;
    auto v = x_.Text(name);
    if (!v || !GameModeFromName(*v, out)) Fail(name);
  }

  const std::string& failed_field() const { return failed_; }

 private:
  // Keeps the first failing name. Reading goes on after a failure, and FromRecord asks once at the
  // end.
  void Fail(const char* name) {
    if (failed_.empty()) failed_ = name;
  }
  // A reference, not a copy: the record must outlive the reader.
  const platform::XmlRecord& x_;
  std::string failed_;
};

// One bad field rejects the whole game, so no half-read game gets into a list.
std::optional<PgnReplay> FromRecord(const platform::XmlRecord& x, std::string& error) {
  PgnReplay r;
  FieldReader f(x);
  f.Text("p1_raw", r.p1_raw);
  f.Text("p2_raw", r.p2_raw);
  f.Text("fen_final", r.fen_final);
  f.Number("timestamp", r.timestamp);
  f.List("pgn_moves", r.pgn_moves);
  f.Text("gamecond", r.gamecond);
  f.Number("player_side", r.player_side);
  f.Text("p2_name", r.p2_name);
  f.Text("p2_flag", r.p2_flag);
  f.Text("p2_loc", r.p2_loc);
  f.Text("p1_time", r.p1_time);
  f.Text("p2_time", r.p2_time);
  f.Mode("game_mode", r.game_mode);
  f.Number("elo_delta", r.elo_delta);
  f.Float("game_outcome", r.game_outcome);
  if (!f.failed_field().empty()) {
    error = "field '" + f.failed_field() + "' does not read";
    return std::nullopt;
  }
  return r;
}

// The games of the records that read as games; the indexes of the doubtful ones
// (their check failed) go to doubtful.
std::vector<PgnReplay> FromRecords(const platform::RecordListRead& list, std::vector<std::string>* skipped,
                                   std::vector<size_t>* doubtful) {
  std::vector<PgnReplay> replays;
  replays.reserve(list.records.size());
  for (size_t i = 0; i < list.records.size(); ++i) {
    std::string error;
    if (auto replay = FromRecord(list.records[i], error)) {
      // The index is the game's place in the returned list, not in the records: if record 0 does
      // not read and record 1 is doubtful, 0 is noted. It must be taken before the push.
      if (list.doubtful[i] && doubtful) doubtful->push_back(replays.size());
      replays.push_back(std::move(*replay));
    } else if (skipped) {
      skipped->push_back("game " + std::to_string(i) + ": " + error);
    }
  }
  return replays;
}

bool SameGame(const PgnReplay& a, const PgnReplay& b) { return a.timestamp == b.timestamp && a == b; }

// The fields in which two games differ.
int FieldsApart(const PgnReplay& a, const PgnReplay& b) {
  // Each comparison adds 0 or 1, so the sum runs from 0 to 15. The move list counts as one field
  // however many moves differ.
  return (a.p1_raw != b.p1_raw) + (a.p2_raw != b.p2_raw) + (a.fen_final != b.fen_final) +
         (a.timestamp != b.timestamp) + (a.pgn_moves != b.pgn_moves) + (a.gamecond != b.gamecond) +
         (a.player_side != b.player_side) + (a.p2_name != b.p2_name) + (a.p2_flag != b.p2_flag) +
         (a.p2_loc != b.p2_loc) + (a.p1_time != b.p1_time) + (a.p2_time != b.p2_time) +
         (a.game_mode != b.game_mode) + (a.elo_delta != b.elo_delta) + (a.game_outcome != b.game_outcome);
}

// A doubtful game (its check failed) is the backup's game that differs from it
// in one field and that the list does not hold already: one damaged byte changes
// one field. Without such a game it stays as it reads. Returns how many it took.
size_t ReplaceDoubtful(std::vector<PgnReplay>& games, const std::vector<size_t>& doubtful,
                       const std::vector<PgnReplay>& backup) {
  size_t replaced = 0;
  for (size_t index : doubtful) {
    for (const PgnReplay& candidate : backup) {
      // At 0 the backup holds the same values and there is nothing to repair; at 2 or more it is
      // taken for another game.
      if (FieldsApart(games[index], candidate) != 1) continue;
      // Taking a game the list already holds would duplicate it. As games changes in place, a
      // candidate used for one doubtful game is also refused for the next.
      if (std::any_of(games.begin(), games.end(), [&](const PgnReplay& g) { return g == candidate; })) continue;
      games[index] = candidate;
      ++replaced;
      break;
    }
  }
  return replaced;
}

// The file's texts into one list of games.
class ReplayContents : public platform::KeptFile::Contents {
 public:
  using TextRead = platform::KeptFile::TextRead;

  TextRead Take(std::string_view text) override {
    ReadResult read = Read(text);
    if (read.status != ReadResult::Status::kRead) {
      // Logged before the salvage overwrites read, which then carries no error text.
      platform::Log::Error("replay file: " + read.error);
      read = Salvaged(text);
      result.replays = std::move(read.replays);
      result.doubtful = std::move(read.doubtful);
      // The result keeps the salvaged games even though the text counts as not read, so that Fill
      // can add to them.
      return TextRead::kNot;
    }
    for (const std::string& line : read.skipped) platform::Log::Warning("replay file: skipped " + line);
    for (size_t index : read.doubtful) {
      platform::Log::Warning("replay file: game " + std::to_string(index) + " fails its check");
    }
    // Worked out first, because the moves below take the contents of read.doubtful.
    const bool whole = read.skipped.empty() && read.doubtful.empty();
    result.replays = std::move(read.replays);
    result.doubtful = std::move(read.doubtful);
    return whole ? TextRead::kWhole : TextRead::kPartly;
  }
  TextRead Fill(std::string_view text) override {
    ReadResult read = Read(text);
    // Remembered here, since the salvage replaces read together with its status.
    const bool listed = read.status == ReadResult::Status::kRead;
    if (!listed) read = Salvaged(text);
    // Replacing must come before adding. AddMissing shifts the games, after which the doubtful
    // indexes would point at the wrong ones, and a damaged game still in place would get the
    // backup's copy added beside it.
    const size_t replaced = ReplaceDoubtful(result.replays, result.doubtful, read.replays);
    const size_t added = AddMissing(result.replays, read.replays);
    platform::Log::Warning("replay file: " + std::to_string(replaced + added) + " games taken from the backup");
    // Set only when a game was really taken; a backup with nothing new leaves the flag as it was.
    result.from_backup = result.from_backup || replaced + added > 0;
    if (!listed) return TextRead::kNot;
    return read.skipped.empty() && read.doubtful.empty() ? TextRead::kWhole : TextRead::kPartly;
  }
  void Clear() override {
    result.replays.clear();
    result.doubtful.clear();
  }

  ReadResult result;

 private:
  // Leaves the status at its default, so callers must hold on to their own verdict. Games that do
  // not read are dropped without a line.
  static ReadResult Salvaged(std::string_view text) {
    ReadResult salvaged;
    salvaged.replays = FromRecords(platform::SalvageRecords(text, Format()), nullptr, &salvaged.doubtful);
    return salvaged;
  }
};

// Tabs and line breaks lie below 0x20 and go too. U+FFFE and U+FFFF are not allowed in XML 1.0.
bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0xFFFE || cp == 0xFFFF; }

}  // namespace

const char* GameModeName(GameMode mode) {
  for (const auto& [m, name] : kModeNames) {
    if (m == mode) return name;
  }
  // A mode outside the table still gets a name that GameModeFromName accepts, so the record stays
  // readable.
  return "PGN_Viewer";
}

// The match is exact, case included, and mode is left untouched when there is none.
bool GameModeFromName(std::string_view name, GameMode& mode) {
  for (const auto& [m, n] : kModeNames) {
    if (name == n) {
      mode = m;
      return true;
    }
  }
  return false;
}

std::string CleanText(std::string_view text) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto decoded = platform::Utf8DecodeAt(text, i);
    if (!decoded) {
      out += kReplacement;
      // Steps a single byte, so the next one gets its chance to start a character. Each bad byte
      // yields its own three-byte replacement: 'a', 0xFF, 'b' grows from 3 bytes to 5.
      ++i;
      continue;
    }
    if (!IsControl(decoded->code_point)) out.append(text.substr(i, decoded->length));
    i += decoded->length;
  }
  return out;
}

std::string Write(const std::vector<PgnReplay>& replays) {
  std::vector<platform::XmlRecord> records;
  records.reserve(replays.size());
  for (const PgnReplay& r : replays) records.push_back(ToRecord(r));
  return platform::WriteRecordList(records, Format());
}

ReadResult Read(std::string_view xml) {
  platform::RecordListRead list = platform::ReadRecords(xml, Format());
  ReadResult result;
  if (!list.read) {
    result.status = ReadResult::Status::kDamaged;
    result.error = list.error;
    return result;
  }
  // Stands even when games were skipped or doubtful; a caller that needs a whole list must look at
  // both.
  result.status = ReadResult::Status::kRead;
  result.skipped = std::move(list.skipped);
  result.replays = FromRecords(list, &result.skipped, &result.doubtful);
  // An error text can therefore accompany kRead: it then names the first skipped game.
  if (!result.skipped.empty()) result.error = result.skipped.front();
  return result;
}

std::vector<PgnReplay> Salvage(std::string_view xml) {
  return FromRecords(platform::SalvageRecords(xml, Format()), nullptr, nullptr);
}

// Matches equal games, finds a slot for each unmatched one, then builds the merged list. With
// games A, C and others A, B, C, D, the matches are 0, none, 1, none; B goes into slot 1 and D
// into slot 2, giving A, B, C, D and a return of 2.
size_t AddMissing(std::vector<PgnReplay>& games, const std::vector<PgnReplay>& others) {
  // Each game of others matches at most one game of games: two equal games (the
  // same moves saved in the same second) are two games.
  // The search starts after the last match: the two lists mostly run side by side.
  std::vector<bool> used(games.size(), false);
  // games.size() stands for no match, as valid indexes end below it.
  std::vector<size_t> match(others.size(), games.size());
  for (size_t i = 0, hint = 0; i < others.size(); ++i) {
    for (size_t step = 0; step < games.size(); ++step) {
      // hint may equal games.size(); the remainder wraps it to 0. With no games the loop does not
      // run, so nothing is divided by zero.
      const size_t k = (hint + step) % games.size();
      if (!used[k] && SameGame(games[k], others[i])) {
        used[k] = true;
        match[i] = k;
        hint = k + 1;
        break;
      }
    }
  }
  // A missing game goes just before the game of games that the next matched game
  // of others is, or last.
  std::vector<size_t> before(others.size(), games.size());
  // Runs from the back because each entry may copy its successor's, which gives a run of missing
  // games one common slot.
  for (size_t i = others.size(); i-- > 0;) {
    before[i] = i + 1 < others.size() ? (match[i + 1] < games.size() ? match[i + 1] : before[i + 1]) : games.size();
  }
  // The extra slot holds the games that go last. Indexes are pushed in rising order, so games
  // sharing a slot keep their order from others.
  std::vector<std::vector<size_t>> missing_before(games.size() + 1);
  for (size_t i = 0; i < others.size(); ++i) {
    if (match[i] == games.size()) missing_before[before[i]].push_back(i);
  }
  std::vector<PgnReplay> merged;
  merged.reserve(games.size() + others.size());
  size_t added = 0;
  for (size_t k = 0; k <= games.size(); ++k) {
    for (size_t i : missing_before[k]) merged.push_back(others[i]);
    added += missing_before[k].size();
    if (k < games.size()) merged.push_back(std::move(games[k]));
  }
  games = std::move(merged);
  return added;
}

KeptReplays::KeptReplays(std::string path) : file_(std::move(path), "replay file") {}

ReadResult KeptReplays::Load() {
  ReplayContents contents;
  const platform::KeptFile::Loaded loaded = file_.Load(contents);
  ReadResult result = std::move(contents.result);
  result.damaged = loaded.damaged;
  std::error_code ec;
  // A damaged file that was set aside is no longer at its path, so its existence alone would
  // report it as missing. The error code keeps a failing check from throwing; it then counts as
  // absent.
  const bool any = loaded.damaged || loaded.from_backup || std::filesystem::exists(file_.path(), ec);
  result.status = any ? ReadResult::Status::kRead : ReadResult::Status::kMissing;
  if ((loaded.damaged || loaded.from_backup) && file_.mayWrite()) {
    std::string error;
    // A failed write is only logged; the caller still gets the games that were read.
    if (!Save(result.replays, &error)) platform::Log::Error("replay file not mended: " + error);
  }
  return result;
}

bool KeptReplays::Save(const std::vector<PgnReplay>& replays, std::string* error) {
  return file_.Save(Write(replays), error);
}

}  // namespace replay_file
