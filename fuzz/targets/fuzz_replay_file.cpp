// The replay file's reader, on any text. The games it reads, written and read
// again, are the same games and pass their checks, and so are the games it
// salvages from a text that does not read as a list.
#include "fuzz_check.h"
#include "game_screen/replay_file.h"

namespace {

void ReadsBackTheSame(const std::vector<PgnReplay>& games, const char* what) {
  const std::string written = replay_file::Write(games);
  const replay_file::ReadResult again = replay_file::Read(written);
  FUZZ_CHECK(again.status == replay_file::ReadResult::Status::kRead, std::string(what) + ": " + again.error);
  FUZZ_CHECK(again.skipped.empty(), std::string(what) + ": " + again.error);
  FUZZ_CHECK(again.doubtful.empty(), std::string(what) + ": a written game fails its check: " + written);
  FUZZ_CHECK(again.replays == games, std::string(what) + ": " + written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  const replay_file::ReadResult read = replay_file::Read(text);
  if (read.status == replay_file::ReadResult::Status::kRead) {
    FUZZ_CHECK(read.skipped.empty() == read.error.empty(), read.error);
    ReadsBackTheSame(read.replays, "read");
  } else {
    FUZZ_CHECK(!read.error.empty(), "refused without a reason");
  }
  ReadsBackTheSame(replay_file::Salvage(text), "salvaged");
  return 0;
}
