// perft FEN DEPTH [--divide]
// Counts the leaf nodes of the legal move tree of a position to a depth; with
// --divide, also the count below each legal move, in coordinate text.
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "chess/fen.h"
#include "chess/perft.h"

using namespace chess;

namespace {

constexpr int kMaxDepth = 12;

int Usage() {
  std::fprintf(stderr, "usage: perft FEN DEPTH [--divide]   (DEPTH 0..%d)\n", kMaxDepth);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool divide = false;
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--divide") divide = true;
    else args.push_back(arg);
  }
  if (args.size() != 2) return Usage();

  int depth = -1;
  const auto [end, error] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), depth);
  if (error != std::errc() || end != args[1].data() + args[1].size() || depth < 0 || depth > kMaxDepth) {
    return Usage();
  }
  const FenReadResult read = ReadFen(args[0]);
  if (!read.position) {
    std::fprintf(stderr, "perft: bad FEN: %s\n", read.error.c_str());
    return 2;
  }
  if (!divide) {
    std::printf("%llu\n", static_cast<unsigned long long>(Perft(*read.position, depth)));
    return 0;
  }
  unsigned long long total = 0;
  for (const PerftDivideEntry& entry : PerftDivide(*read.position, depth)) {
    std::printf("%s: %llu\n", entry.move.c_str(), static_cast<unsigned long long>(entry.nodes));
    total += entry.nodes;
  }
  std::printf("\nNodes searched: %llu\n", total);
  return 0;
}
