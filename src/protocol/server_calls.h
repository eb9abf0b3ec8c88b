#pragma once
// The calls a device and the game server send each other, by name, and the words
// of the matching round: one spelling for both sides of the wire. (Some names
// carry the misspellings the deployed peers use.) Their arguments are read with
// online::ReadArgs where they arrive.
namespace online::server_calls {

// Device to server.
inline constexpr const char* kRegisterRequest = "RegisterRequestUniversal";  // (request, kit flag) or (request)
inline constexpr const char* kMoveRequest = "MoveRequest2";  // (engine, rating or level, ply, fen, uniq, threefold)
inline constexpr const char* kAutomatchRegister = "AutomachRegister";  // (record, 7 ranges, side)
inline constexpr const char* kLobbyChat = "ChatMessagesToServer2";      // kit: (line, uniq)
inline constexpr const char* kLobbyChatCloud = "ChatMessagesToServer";  // cloud: (line)

// Server to device.
inline constexpr const char* kRegisterAnswer = "RegisterAnswerUniveral";  // (uniq, answer)
inline constexpr const char* kMoveAnswer = "MoveAnswer";                  // (ply, uniq, move)
inline constexpr const char* kAutomatchPlayerCount = "AutomachPcount";    // (uniq, waiting)
// (uniq, opponent record, per-move and total minutes, increment, kit slot, cloud port, side, alt)
inline constexpr const char* kAutomatchStartGame = "AutomachStartGame";
inline constexpr const char* kLobbyChatRelayed = "ChatMessageFromServer";  // (line)

// Both ways: (from, to, word), the server named by kServerKey.
inline constexpr const char* kAutomatchFeedback = "AutomachFeedback";

// The words of the matching round.
inline constexpr const char* kWordCancel = "cancel";            // device: stop waiting
inline constexpr const char* kWordRegistered = "registered";    // server: the request is queued
inline constexpr const char* kWordGameRequest = "game_request";  // server: a partner is found, still there?
inline constexpr const char* kWordGameReady = "game_ready";     // device: still there

}  // namespace online::server_calls
