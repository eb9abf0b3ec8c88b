#pragma once
// What kind of game (or screen) the session is in.
enum class GameMode {
  PGN_Viewer = 0,
  PGN_replay = 1,
  Online = 2,
  OneP = 3,
  TwoP = 4,
  Loaded = 5,
  Settings = 6,
  EXIT = 7,
  PGNPLAYER = 8,
};
