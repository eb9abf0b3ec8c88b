#pragma once
// The cross-promotion catalogue: a text of groups of three lines (a game's title,
// its store package id and its description), lines separated by line feeds. A
// carriage return before a line feed is dropped. A group with an empty title or a
// package id that is not a dotted identifier is dropped whole, with a log line, so
// titles, ids and descriptions always belong to the same game. Lines are
// grouped by their number, empty lines included; an all-empty group (such as the
// empty line after a final line feed) is skipped silently, and a missing
// description reads as empty.
//
// A text of fewer than three lines is not a catalogue: every non-empty line of it
// writes "contents has error." to the error log and nothing is taken.
#include <string>
#include <string_view>
#include <vector>

struct CatalogueGame {
  std::string title;
  std::string package_id;
  std::string description;
};

std::vector<CatalogueGame> ParseCatalogue(std::string_view text);
