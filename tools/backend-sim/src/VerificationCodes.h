#pragma once
// The simulated SMS gateway's codes. There is one demo code (kDemoVerificationCode); for a
// signed-in user it counts only for a purpose a code was sent for, to the user's own number
// ("/user/vcode/send").

#include "DemoWorld.h"

#include <cstdint>
#include <string>

namespace sim {

// The payee-details form takes codes of four characters; the demo gateway's for it is "8888".
inline constexpr const char* kDemoPayeeVerificationCode = "8888";
// A code given before any was asked for.
inline constexpr std::int64_t kCodeNoCodeSent = 631;
// A phone code asked for another number than the account's.
inline constexpr std::int64_t kCodeWrongDestination = 633;

inline bool acceptsUserCode(const User& user, const std::string& purpose, const std::string& code) {
  return user.codesSentFor.count(purpose) > 0 && code == kDemoVerificationCode;
}

}  // namespace sim
