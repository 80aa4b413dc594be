#pragma once
// What the session accepts as a bearer token from the server or the secure store: the
// "b64token" characters of the HTTP bearer scheme (letters, digits, "-", ".", "_", "~", "+",
// "/", then "=" padding only) and at most 4 KiB. Anything else could split the Authorization
// header or make every request fail inside the transport. Stateless; any thread.

#include <cstddef>
#include <string_view>

namespace OVBearerToken {

inline constexpr std::size_t kMaxLength = 4096;

bool isAcceptable(std::string_view token);

}  // namespace OVBearerToken
