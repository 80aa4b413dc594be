#pragma once
// UTF-8 well-formedness, for code that must refuse bytes a text type could not hold.

#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isValidUTF8(std::string_view bytes);

// Appends the UTF-8 bytes of a scalar value; false (nothing appended) for a surrogate or a value
// past U+10FFFF.
bool appendUTF8(std::string& out, char32_t codePoint);

// The scalar values of well-formed UTF-8; none otherwise.
std::optional<std::u32string> decodeUTF8(std::string_view bytes);

}  // namespace foundation
