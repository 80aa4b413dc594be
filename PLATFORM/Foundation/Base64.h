#pragma once
// Base64 text for bytes that must travel inside text files (RFC 4648 alphabet, with padding).
// Stateless; safe from any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

using Bytes = std::vector<std::uint8_t>;

std::string base64Encode(const Bytes& bytes);

// Strict: nullopt for a character outside the alphabet, a wrong length or misplaced padding,
// so a damaged file is noticed instead of read as other bytes.
std::optional<Bytes> base64Decode(std::string_view text);

}  // namespace foundation
