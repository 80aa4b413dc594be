#pragma once
// UTF-8 well-formedness, for code that must refuse bytes a text type could not hold.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isValidUTF8(std::string_view bytes);

// Appends the UTF-8 bytes of a scalar value; false (nothing appended) for a surrogate or a value
// past U+10FFFF.
bool appendUTF8(std::string& out, char32_t codePoint);

// How many bytes the character that starts with `lead` takes; 1 for a byte that starts none, so
// a cut of any bytes by characters moves on.
inline std::size_t utf8SequenceLength(unsigned char lead) {
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

// The scalar values of well-formed UTF-8; none otherwise.
std::optional<std::u32string> decodeUTF8(std::string_view bytes);

}  // namespace foundation
