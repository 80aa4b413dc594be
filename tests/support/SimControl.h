#pragma once
// Test support: the simulated back end's control endpoints ("/__sim/push", "/__sim/faults") called
// over a plain loopback HTTP request, blocking the calling test for the round trip (loopback only).

#include <cstdint>
#include <string>

namespace testsupport {

// POSTs `jsonBody` to `target` and returns the response body ("" when the request fails).
std::string simPost(std::uint16_t port, const std::string& target, const std::string& jsonBody);
// Publishes `body` on `destination` of the endpoint ("market", "front", "im"); returns how many
// subscriptions it reached, -1 when the request failed.
int simPush(std::uint16_t port, const std::string& endpoint, const std::string& destination, const std::string& body);

}  // namespace testsupport
