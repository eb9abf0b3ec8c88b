#pragma once
// The sizes an engine is built with, and those of the three engines the difficulty
// levels play with.
namespace Orlek::Chess::Engine {

// The plies a search may reach below the root and the room of its move list
// (never below ChessEngine::kMinMovesPerPly a ply).
struct EngineSizes {
  int MAX_PLY = 32;
  int MAX_MOV = 32 * 40;
};

inline constexpr EngineSizes kSmallEngine{2, 80};    // every root move evaluated statically
inline constexpr EngineSizes kMediumEngine{3, 120};  // plus one ply of captures
inline constexpr EngineSizes kFullEngine{32, 1280};  // the full search

}  // namespace Orlek::Chess::Engine
