#pragma once
// A file name made from a key that may come from outside (an address, a server's order number): a
// fixed-width hash, so no key can choose a path, however it is spelt.

#include <string>
#include <string_view>

namespace foundation {

// Sixteen hex digits of the key's 64-bit FNV-1a hash, then `suffix` (".jpg", or none).
std::string hashedFileName(std::string_view key, std::string_view suffix = {});

// The 64 lowercase hex digits of the key's SHA-256, then `suffix`: for names that must not
// collide even when someone picks the keys.
std::string sha256FileName(std::string_view key, std::string_view suffix = {});

}  // namespace foundation
