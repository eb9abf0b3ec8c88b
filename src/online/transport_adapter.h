#pragma once
// The message set over one transport. Both adapters (RFC_Manager for the kit,
// PhotonNetworkManager for the cloud) send and receive the same remote calls;
// they differ in how a call finds its peer and in a few messages that only one
// transport carries. Received calls are checked before they count: their
// arguments for count and type, server messages for the server peer as sender,
// opponent messages for the current opponent; a mismatch is dropped with a log
// line.
#include <string>
#include <vector>

#include "online/net_connector.h"
#include "protocol/online_call.h"

class TransportAdapter {
 public:
  virtual ~TransportAdapter() = default;
  virtual NetType tag() const = 0;

  void DoRxRequest(const std::string& target_uniq, const std::string& state);
  void DoRxMove(bool onlineGame_mode, const NetConnector::MoveTransmitt& pending);
  void DoRxMoveConfirmation(int move_num);
  void DoRxMessage(const std::string& message);
  void DoRxPlayerTime(float time);
  void DoChatMessage(const std::string& message, bool global_chat);
  void DoChatBan(const std::string& target);
  void DoAutomachFeedback(const std::string& feedback);
  void DoAutomachRegister(const std::string& record, int tMovemax_min, int tMovemax_max, int tTotal_min,
                          int tTotal_max, int tEloMin, int tEloMax, int tLan, int side);
  void DoRegisterRequest();
  void DoNetConnOff(const std::string& target);
  void DoEndgameFeedback(const std::string& feedback, const std::vector<std::string>& log,
                         const std::vector<std::string>& stackTracex, const std::vector<float>& date);

  // The registration request: key=value items, each ended by ";".
  std::string RegisterRequestText() const;

  // A call that arrived on this transport.
  void Receive(const online::Sender& sender, const online::RemoteCall& call);
  // Whether the transport can carry anything now.
  bool connected() const { return CanSend(); }
  // Answers the server's request for the position of the game in progress.
  void AnswerFenCurrent(const online::RemoteCall& call);

 protected:
  // To the peer named by a unique id or one of the fixed keys. When the peer is
  // absent the call goes to all, unless it is `only_to_peer`; false when nothing
  // was sent.
  virtual bool SendToPeer(const std::string& key, online::RemoteCall call, bool only_to_peer) = 0;
  virtual void SendToAll(online::RemoteCall call) = 0;
  // Whether the transport can carry anything now.
  virtual bool CanSend() const = 0;
};
