#pragma once
// UTF-8 well-formedness, for code that must refuse bytes a text type could not hold, and the
// encoding of one code point.

#include <string>
#include <string_view>

namespace foundation {

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isValidUTF8(std::string_view bytes);

// Appends the UTF-8 bytes of `code` (a scalar value: below U+110000 and no surrogate).
void appendUTF8(std::string& out, char32_t code);

}  // namespace foundation
