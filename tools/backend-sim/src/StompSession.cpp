#include "StompSession.h"

#include "ChatWorld.h"

#include <charconv>

namespace sim {

std::optional<Endpoint> endpointForPath(std::string_view path) {
  if (path == "/webSocket/market") return Endpoint::Market;
  if (path == "/webSocket/front") return Endpoint::Front;
  if (path == "/webSocket/im") return Endpoint::Im;
  return std::nullopt;
}

namespace {

bool parseHeartBeat(const std::string& text, int& x, int& y) {
  const auto comma = text.find(',');
  if (comma == std::string::npos) return false;
  auto num = [](std::string_view s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size() && out >= 0;
  };
  return num(std::string_view(text).substr(0, comma), x) && num(std::string_view(text).substr(comma + 1), y);
}

bool allDigits(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }

}  // namespace

StompSession::StompSession(Endpoint endpoint, StompBroker& broker, DemoWorld& world, HeartBeatOffer offer,
                           std::optional<std::string> upgradeAuthorization, Transport transport, std::string sessionId)
    : endpoint_(endpoint),
      broker_(broker),
      world_(world),
      offer_(offer),
      upgradeAuthorization_(std::move(upgradeAuthorization)),
      transport_(std::move(transport)),
      sessionId_(std::move(sessionId)) {}

StompSession::~StompSession() { broker_.removeSession(this); }

void StompSession::detach() {
  closed_ = true;
  broker_.removeSession(this);
}

void StompSession::drop() {
  if (closed_) return;
  detach();
  transport_.close();
}

void StompSession::onMessage(std::string_view bytes) {
  if (closed_) return;
  decoder_.feed(bytes);
  for (;;) {
    switch (decoder_.next()) {
      case stomp::Decoder::Event::NeedMore:
        // A WebSocket message carries whole frames; one that ends inside a frame is malformed.
        if (decoder_.midFrame()) error("malformed frame", "the message ended before the frame's NUL terminator");
        return;
      case stomp::Decoder::Event::HeartBeat:
        continue;
      case stomp::Decoder::Event::FrameReady:
        handle(decoder_.take());
        if (closed_) return;
        continue;
      case stomp::Decoder::Event::Error:
        error("malformed frame", decoder_.error());
        return;
    }
  }
}

void StompSession::handle(stomp::Frame frame) {
  const std::string& cmd = frame.command;
  if (cmd == "CONNECT" || cmd == "STOMP") {
    if (connected_) return error("already connected", "a second CONNECT on one session", &frame);
    return onConnect(frame);
  }
  if (!connected_) return error("not connected", "the first frame must be CONNECT or STOMP", &frame);
  if (cmd == "SUBSCRIBE") return onSubscribe(frame);
  if (cmd == "UNSUBSCRIBE") {
    auto id = frame.header("id");
    if (!id) return error("missing id", "UNSUBSCRIBE needs an id header", &frame);
    broker_.unsubscribe(this, *id);
    subscriptionIds_.erase(*id);
    return receipt(frame);
  }
  if (cmd == "SEND") return onSend(frame);
  if (cmd == "DISCONNECT") {
    receipt(frame);
    detach();
    transport_.close();
    return;
  }
  if (cmd == "ACK" || cmd == "NACK" || cmd == "BEGIN" || cmd == "COMMIT" || cmd == "ABORT") return receipt(frame);
  error("unknown command", "the command " + cmd + " is not a STOMP 1.2 client frame", &frame);
}

void StompSession::onConnect(const stomp::Frame& frame) {
  const std::string versions = frame.headerOr("accept-version", "1.0");
  if (("," + versions + ",").find(",1.2,") == std::string::npos)
    return error("unsupported version", "this server speaks STOMP 1.2 only", &frame);
  int cx = 0, cy = 0;
  if (auto hb = frame.header("heart-beat"); hb && !parseHeartBeat(*hb, cx, cy))
    return error("bad heart-beat", "heart-beat must be two non-negative integers", &frame);

  if (endpoint_ != Endpoint::Market) {
    // Personal chat needs the bearer token (in the CONNECT headers or the upgrade request); the
    // live rooms' public chat is open to anyone, and a token sent there must still be valid.
    std::string auth = frame.headerOr("Authorization", frame.headerOr("authorization", upgradeAuthorization_.value_or("")));
    User* user = nullptr;
    if (auth.rfind("Bearer ", 0) == 0) user = world_.userForToken(auth.substr(7));
    const bool anonymousRoom = endpoint_ == Endpoint::Im && auth.empty();
    if (!user && !anonymousRoom) return error("unauthorized", "a valid bearer token is required on this endpoint", &frame);
    if (user) userId_ = user->id;
  }

  // cx: the client can send every cx ms; cy: it wants ours every cy ms. Zero on either side means none.
  const int clientToServer = (cx == 0 || offer_.wantRecvMs == 0) ? 0 : std::max(cx, offer_.wantRecvMs);
  const int serverToClient = (cy == 0 || offer_.canSendMs == 0) ? 0 : std::max(cy, offer_.canSendMs);
  connected_ = true;
  stomp::Frame reply{"CONNECTED", {}, ""};
  reply.add("version", "1.2");
  reply.add("heart-beat", std::to_string(offer_.canSendMs) + "," + std::to_string(offer_.wantRecvMs));
  reply.add("session", sessionId_);
  reply.add("server", "vuvuz-backend-sim/1.0");
  if (!userId_.empty()) reply.add("user-name", userId_);
  transport_.send(stomp::encode(reply));
  transport_.startHeartBeats(serverToClient, clientToServer);
}

std::string StompSession::mayUse(const std::string& d, bool forSend) const {
  switch (endpoint_) {
    case Endpoint::Market:
      if (forSend) return "the market feed takes no messages from clients";
      if (d.rfind("/topic/latest_quotation/", 0) == 0 || d.rfind("/topic/exchange_rate/", 0) == 0) return {};
      return "unknown destination on the market feed";
    case Endpoint::Front:
      // Only the user's own personal topics; no wildcards that could reach someone else's.
      if (d == "/topic/new_message_" + userId_ || d == "/topic/message_read_ack_" + userId_) return {};
      return "this destination belongs to another user or does not exist";
    case Endpoint::Im:
      for (const char* prefix : {"/topic/new_message_", "/topic/message_blocked_"}) {
        const std::string p(prefix);
        if (d.rfind(p, 0) == 0 && allDigits(std::string_view(d).substr(p.size()))) return forSend ? "live-room messages go through the REST service" : "";
      }
      return "unknown live-room destination";
  }
  return "unknown endpoint";
}

void StompSession::onSubscribe(const stomp::Frame& frame) {
  auto dest = frame.header("destination");
  auto id = frame.header("id");
  if (!dest || !id || dest->empty() || id->empty())
    return error("missing header", "SUBSCRIBE needs destination and id headers", &frame);
  if (subscriptionIds_.count(*id)) return error("duplicate subscription", "the id " + *id + " is already in use", &frame);
  if (auto refused = mayUse(*dest, false); !refused.empty()) return error("subscription refused", refused, &frame);
  subscriptionIds_.insert(*id);
  broker_.subscribe(shared_from_this(), *id, *dest);
  if (endpoint_ == Endpoint::Front) world_.chat().onSubscribed(userId_, *dest);
  receipt(frame);
}

void StompSession::onSend(const stomp::Frame& frame) {
  auto dest = frame.header("destination");
  if (!dest || dest->empty()) return error("missing header", "SEND needs a destination header", &frame);
  if (auto refused = mayUse(*dest, true); !refused.empty()) return error("send refused", refused, &frame);
  broker_.publish(*dest, frame.body);
  receipt(frame);
}

void StompSession::receipt(const stomp::Frame& frame) {
  if (auto r = frame.header("receipt")) transport_.send(stomp::encode({"RECEIPT", {{"receipt-id", *r}}, ""}));
}

void StompSession::deliver(const std::string& destination, const std::string& subscription,
                           const std::string& messageId, const std::string& body) {
  if (closed_) return;
  stomp::Frame m{"MESSAGE", {}, body};
  m.add("destination", destination);
  m.add("subscription", subscription);
  m.add("message-id", messageId);
  m.add("content-type", "application/json;charset=UTF-8");
  transport_.send(stomp::encode(m));
}

void StompSession::error(const std::string& message, const std::string& detail, const stomp::Frame* cause) {
  if (closed_) return;
  stomp::Frame e{"ERROR", {{"message", message}, {"content-type", "text/plain"}}, detail};
  if (cause)
    if (auto r = cause->header("receipt")) e.add("receipt-id", *r);
  transport_.send(stomp::encode(e));
  detach();
  transport_.close();
}

}  // namespace sim
