#include "Network/StompClientSession.h"

#include "Foundation/ShortText.h"

#include <charconv>

namespace stomp {

using foundation::sameText;

std::optional<std::pair<int, int>> parseHeartBeat(std::string_view text) {
  const auto comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  auto number = [](std::string_view s) -> std::optional<int> {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    int out = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size() || out < 0) return std::nullopt;
    return out;
  };
  auto x = number(text.substr(0, comma)), y = number(text.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return std::pair{*x, *y};
}

HeartBeat negotiateHeartBeat(std::pair<int, int> ours, std::pair<int, int> theirs) {
  auto direction = [](int canSend, int wantsEvery) { return canSend == 0 || wantsEvery == 0 ? 0 : std::max(canSend, wantsEvery); };
  return {direction(ours.first, theirs.second), direction(theirs.first, ours.second)};
}

namespace {
bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

void addEscapable(Frame& frame, const Headers& extra, std::initializer_list<std::string_view> reserved) {
  for (const auto& [k, v] : extra) {
    bool taken = false;
    for (auto r : reserved) taken = taken || k == r;
    if (!taken) frame.add(k, v);
  }
}
}  // namespace

std::string ClientSession::connectFrame(const Headers& given, std::string_view host) {
  Frame f{"CONNECT", {}, ""};
  for (const auto& [k, v] : given) {
    if (k.empty() || hasLineBreak(k) || hasLineBreak(v) || k.find(':') != std::string::npos) continue;
    f.add(k, v);
  }
  if (!f.header("accept-version")) f.add("accept-version", "1.2");
  if (!f.header("host")) f.add("host", std::string(host));
  if (!f.header("heart-beat")) f.add("heart-beat", std::string(kHeartBeatOffer));
  offer_ = parseHeartBeat(*f.header("heart-beat")).value_or(std::pair{0, 0});
  state_ = State::Connecting;
  heartBeat_ = {};
  return encode(f);
}

std::string ClientSession::subscribeFrame(std::string_view destination, const std::string& id, const Headers& extra) {
  Frame f{"SUBSCRIBE", {}, ""};
  f.add("destination", std::string(destination));
  f.add("id", id);
  addEscapable(f, extra, {"destination", "id"});
  if (position(id) == kNone) subscriptions_.push_back(id);
  return encode(f);
}

void ClientSession::forget(const std::string& id) {
  const std::size_t at = position(id);
  if (at != kNone) subscriptions_.erase(subscriptions_.begin() + static_cast<std::ptrdiff_t>(at));
}

std::size_t ClientSession::position(std::string_view id) const {
  for (std::size_t i = 0; i < subscriptions_.size(); ++i)
    if (sameText(subscriptions_[i], id)) return i;
  return kNone;
}

bool ClientSession::isOpen(std::string_view id) {
  if (lastMatched_ < subscriptions_.size() && sameText(subscriptions_[lastMatched_], id)) return true;
  const std::size_t at = position(id);
  if (at == kNone) return false;
  lastMatched_ = at;
  return true;
}

std::string ClientSession::unsubscribeFrame(std::string_view id) {
  return encode(Frame{"UNSUBSCRIBE", {{"id", std::string(id)}}, ""});
}

std::string ClientSession::sendFrame(std::string_view destination, const Headers& extra, std::string body) {
  Frame f{"SEND", {}, std::move(body)};
  f.add("destination", std::string(destination));
  addEscapable(f, extra, {"destination", "content-length"});
  return encode(f);
}

std::string ClientSession::disconnectFrame() { return encode(Frame{"DISCONNECT", {}, ""}); }

ClientSession::Incoming ClientSession::handle(const Frame& frame) {
  using Kind = Incoming::Kind;
  if (state_ == State::Failed) return {};
  const std::string& command = frame.command;
  if (sameText(command, "MESSAGE") && state_ == State::Connected) {
    const std::string* sub = frame.find("subscription");
    // A late message of a released subscription, or one we never opened: nothing to deliver.
    if (!sub || !isOpen(*sub)) return {};
    return {Kind::Message, *sub, {}};
  }
  if (sameText(command, "ERROR")) {
    state_ = State::Failed;
    return {Kind::Error, {}, frame.headerOr("message", "the server answered ERROR")};
  }
  if (sameText(command, "CONNECTED")) {
    if (state_ != State::Connecting) {
      state_ = State::Failed;
      return {Kind::ProtocolError, {}, "CONNECTED without a CONNECT in progress"};
    }
    const auto theirs = parseHeartBeat(frame.headerOr("heart-beat", "0,0"));
    if (!theirs) {
      state_ = State::Failed;
      return {Kind::ProtocolError, {}, "malformed heart-beat in CONNECTED"};
    }
    heartBeat_ = negotiateHeartBeat(offer_, *theirs);
    state_ = State::Connected;
    return {Kind::Connected, {}, {}};
  }
  if (state_ != State::Connected) {
    state_ = State::Failed;
    return {Kind::ProtocolError, {}, command + " before CONNECTED"};
  }
  // RECEIPT and anything newer than 1.2 need nothing from a client that asks for no receipts.
  return {};
}

}  // namespace stomp
