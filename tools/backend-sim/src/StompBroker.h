#pragma once
// Subscriptions of one push endpoint and delivery of published messages to them. Destinations in
// SUBSCRIBE may hold wildcards: "*" stands for one name part (no "/" and no "."), "**" for anything.
// Owned by the server, one per endpoint; I/O thread only. Sessions are held weakly.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

class StompSession;

bool destinationMatches(std::string_view pattern, std::string_view destination);

class StompBroker {
 public:
  StompBroker() = default;
  StompBroker(const StompBroker&) = delete;
  StompBroker& operator=(const StompBroker&) = delete;

  void subscribe(const std::shared_ptr<StompSession>& session, std::string id, std::string pattern);
  void unsubscribe(const StompSession* session, const std::string& id);
  void removeSession(const StompSession* session);
  // Sends a MESSAGE to every matching subscription; returns how many got one.
  std::size_t publish(const std::string& destination, const std::string& body);
  std::size_t subscriptionCount() const { return subs_.size(); }
  // Closes the connection of every subscribed session, as a network drop would; answers how many.
  std::size_t dropSessions();

 private:
  struct Sub {
    std::weak_ptr<StompSession> session;
    const StompSession* key;
    std::string id;
    std::string pattern;
  };
  std::vector<Sub> subs_;
  std::uint64_t messageCounter_ = 0;
};

}  // namespace sim
