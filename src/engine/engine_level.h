#pragma once
// How a difficulty level turns into engine settings. Levels 0 to 2 play in a weak
// mode that mixes two very shallow engines at random; levels 3 and up search with
// one full engine per game at a fixed depth; levels above 6 play as 6.
namespace Orlek::Chess::Engine {

struct EngineLevel {
  int level;         // the level played: 0..6
  bool weak;         // the weak mode of levels 0 to 2
  int diced_chance;  // weak mode: chance in 100 of the medium engine; unchanged otherwise
  int depth;         // full engine: search depth; unchanged in weak mode
};

inline constexpr int kHighestLevel = 9;
inline constexpr int kStrongestPlayedLevel = 6;

constexpr EngineLevel EngineLevelFor(int ai_level) {
  constexpr EngineLevel kLevels[] = {
      {0, true, 50, 0}, {1, true, 70, 0}, {2, true, 100, 0}, {3, false, 0, 1},
      {4, false, 0, 2}, {5, false, 0, 3}, {6, false, 0, 4},
  };
  const int asked = ai_level < 0 ? 0 : (ai_level > kHighestLevel ? kHighestLevel : ai_level);
  return kLevels[asked < kStrongestPlayedLevel ? asked : kStrongestPlayedLevel];
}

}  // namespace Orlek::Chess::Engine
