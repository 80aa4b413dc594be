#pragma once
// Test support: the control side of the simulated back end ("/__sim/..."): faults, held answers,
// pushes, and the journal of what requests carried. Blocking calls over loopback from the test
// thread; a failed round trip answers null, never throws.

#include <boost/json/value.hpp>

#include <cstdint>
#include <string>

namespace testsupport {

class SimControl {
 public:
  explicit SimControl(std::uint16_t port) : port_(port) {}

  // Sends one request and answers the envelope's "data" (null when the answer is no envelope).
  boost::json::value call(const std::string& method, const std::string& target, const std::string& body = "");
  // The same, answering the whole HTTP reply as received.
  std::string raw(const std::string& method, const std::string& target, const std::string& body = "");

  void fault(const boost::json::object& settings);
  void clearFaults() { call("DELETE", "/__sim/faults"); }
  // Releases the held answers of `path`; answers how many went out.
  std::int64_t release(const std::string& path);
  // Releases only the `index`-th answer still held for `path` (0 the oldest).
  std::int64_t releaseOne(const std::string& path, std::int64_t index);
  // What the latest requests to `path` carried, oldest first.
  boost::json::array requests(const std::string& path);
  void clearRequests() { call("DELETE", "/__sim/requests"); }
  // Publishes `body` on `destination` of the endpoint ("market", "front", "im"); answers how many
  // subscriptions it reached, -1 when the request failed.
  int push(const std::string& endpoint, const std::string& destination, const std::string& body);

  // The whole response body of one request ("" when the round trip fails).
  std::string rawCall(const std::string& method, const std::string& target, const std::string& body = "");

 private:
  std::uint16_t port_;
};

// POSTs `jsonBody` to `target` and returns the response body ("" when the request fails).
inline std::string simPost(std::uint16_t port, const std::string& target, const std::string& jsonBody) {
  return SimControl(port).rawCall("POST", target, jsonBody);
}
inline int simPush(std::uint16_t port, const std::string& endpoint, const std::string& destination,
                   const std::string& body) {
  return SimControl(port).push(endpoint, destination, body);
}

}  // namespace testsupport
