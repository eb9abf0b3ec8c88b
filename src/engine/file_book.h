#pragma once
// The file opening book: a stream of 6-byte little-endian records (32-bit position
// key, 16-bit book move), loaded into a map from key to its moves in file order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/engine_log.h"

namespace Orlek::Chess::Engine {

using FileBook = std::unordered_map<int32_t, std::vector<int16_t>>;

struct BookRecord {
  int32_t key;
  int16_t move;
};

inline constexpr int kBookFileRecords = 2755;
inline constexpr int kBookRecordBytes = 6;

// Reads at most kBookFileRecords whole records; a trailing part record and
// anything after the last record read are ignored, and records whose move is not
// two different squares of the board are dropped.
FileBook ParseFileBook(std::string_view bytes);
// Nothing, with one line to the log, when the file cannot be read.
std::optional<FileBook> LoadFileBook(const std::string& path, const EngineLog& log = {});

std::string EncodeBookRecords(const std::vector<BookRecord>& records);

}  // namespace Orlek::Chess::Engine
