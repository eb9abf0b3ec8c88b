/*
 * Turns book bytes into a map from position key to moves, and records back into bytes. Loading
 * reads the file into memory and passes it to the parser, which files each valid move under its
 * key. The encoder writes the same byte layout that the parser reads.
 */
#include "engine/file_book.h"

#include <fstream>
#include <sstream>

#include "engine/book_move.h"

namespace Orlek::Chess::Engine {
namespace {

// Starts at the highest byte, so bytes E8 03 give 0x03E8, or 1000; the caller must keep at + width
// within the view.
uint32_t ReadLittleEndian(std::string_view bytes, size_t at, int width) {
  uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
  }
  return value;
}

void AppendLittleEndian(std::string& out, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

FileBook ParseFileBook(std::string_view bytes) {
  FileBook book;
  book.reserve(kBookFileRecords);
  // Integer division leaves a part record out: 20 bytes hold 3 whole records, and the last 2 bytes
  // stay unread.
  const size_t whole = bytes.size() / kBookRecordBytes;
  const size_t records = whole < static_cast<size_t>(kBookFileRecords) ? whole : kBookFileRecords;
  for (size_t r = 0; r < records; ++r) {
    const size_t at = r * kBookRecordBytes;
    const auto key = static_cast<int32_t>(ReadLittleEndian(bytes, at, 4));
    const auto move = static_cast<int16_t>(ReadLittleEndian(bytes, at + 4, 2));
    if (IsValidBookMove(move)) book[key].push_back(move);
  }
  return book;
}

std::optional<FileBook> LoadFileBook(const std::string& path, const EngineLog& log) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    WriteEngineLog(log, EngineLogLevel::Warning, "Opening book file not found, playing without it: " + path);
    return std::nullopt;
  }
  std::ostringstream contents;
  contents << in.rdbuf();
  return ParseFileBook(contents.str());
}

std::string EncodeBookRecords(const std::vector<BookRecord>& records) {
  std::string bytes;
  bytes.reserve(records.size() * kBookRecordBytes);
  for (const BookRecord& record : records) {
    AppendLittleEndian(bytes, static_cast<uint32_t>(record.key), 4);
    AppendLittleEndian(bytes, static_cast<uint16_t>(record.move), 2);
  }
  return bytes;
}

}  // namespace Orlek::Chess::Engine
