#include "StompBroker.h"

#include "StompSession.h"

#include <algorithm>

namespace sim {

bool destinationMatches(std::string_view p, std::string_view d) {
  if (p.empty()) return d.empty();
  if (p.substr(0, 2) == "**") {
    for (std::size_t i = 0; i <= d.size(); ++i)
      if (destinationMatches(p.substr(2), d.substr(i))) return true;
    return false;
  }
  if (p[0] == '*') {
    // One name part: at least one character, none of them a separator.
    for (std::size_t i = 0; i < d.size() && d[i] != '/' && d[i] != '.'; ++i)
      if (destinationMatches(p.substr(1), d.substr(i + 1))) return true;
    return false;
  }
  return !d.empty() && p[0] == d[0] && destinationMatches(p.substr(1), d.substr(1));
}

void StompBroker::subscribe(const std::shared_ptr<StompSession>& session, std::string id, std::string pattern) {
  subs_.push_back({session, session.get(), std::move(id), std::move(pattern)});
}

void StompBroker::unsubscribe(const StompSession* session, const std::string& id) {
  std::erase_if(subs_, [&](const Sub& s) { return s.key == session && s.id == id; });
}

void StompBroker::removeSession(const StompSession* session) {
  std::erase_if(subs_, [&](const Sub& s) { return s.key == session; });
}

std::size_t StompBroker::publish(const std::string& destination, const std::string& body) {
  std::size_t delivered = 0;
  bool stale = false;
  for (const auto& sub : subs_) {
    auto session = sub.session.lock();
    if (!session) {
      stale = true;
      continue;
    }
    if (!destinationMatches(sub.pattern, destination)) continue;
    session->deliver(destination, sub.id, std::to_string(++messageCounter_), body);
    ++delivered;
  }
  if (stale) std::erase_if(subs_, [](const Sub& s) { return s.session.expired(); });
  return delivered;
}

std::size_t StompBroker::dropSessions() {
  std::vector<std::shared_ptr<StompSession>> sessions;
  for (const auto& sub : subs_)
    if (auto live = sub.session.lock(); live && std::find(sessions.begin(), sessions.end(), live) == sessions.end())
      sessions.push_back(std::move(live));
  for (const auto& session : sessions) session->drop();
  return sessions.size();
}

}  // namespace sim
