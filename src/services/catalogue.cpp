/*
 * Reads a game catalogue from plain text in which three lines in a row give a game's title,
 * package id and description. Groups are found by position alone, so one stray line shifts every
 * game after it.
 */
#include "services/catalogue.h"

#include "platform/core/log.h"
#include "services/store_links.h"

namespace {

constexpr size_t kLinesPerGame = 3;

// The views point into text, which must outlive them. A final newline yields one more, empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (true) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

std::string_view LineAt(const std::vector<std::string_view>& lines, size_t index) {
  return index < lines.size() ? lines[index] : std::string_view();
}

void LogDropped(size_t first_line, const char* why) {
  platform::Log::Warning("Catalogue: the game at line " + std::to_string(first_line + 1) + " is dropped: " + why);
}

}  // namespace

std::vector<CatalogueGame> ParseCatalogue(std::string_view text) {
  const std::vector<std::string_view> lines = SplitLines(text);
  std::vector<CatalogueGame> games;
  // Too short for even one game: each non-empty line logs an error and the result is empty.
  if (lines.size() < kLinesPerGame) {
    for (std::string_view line : lines) {
      if (!line.empty()) platform::Log::Error("contents has error.");
    }
    return games;
  }
  for (size_t first = 0; first < lines.size(); first += kLinesPerGame) {
    const CatalogueGame game{std::string(LineAt(lines, first)), std::string(LineAt(lines, first + 1)),
                             std::string(LineAt(lines, first + 2))};
    // Blank groups are skipped silently. Six lines with a final newline split into seven, and the
    // seventh starts such a group.
    if (game.title.empty() && game.package_id.empty() && game.description.empty()) continue;
    if (game.title.empty()) {
      LogDropped(first, "it has no title");
    } else if (!store_links::IsPackageId(game.package_id)) {
      LogDropped(first, "its package id is not valid");
    } else {
      games.push_back(game);
    }
  }
  return games;
}
