#pragma once
// Which transport a message or connection is for.
enum class NetType { Tnet = 0, Photon = 1, All = 2 };

// What the online layer is connected for.
enum class ConnectionType {
  DISCONNECTED = 0,
  REGISTER = 1,
  Lobby = 2,
  AICLOUD = 3,
  Online = 4,
  Automach = 5,
  LobbyRegister = 6,
};
