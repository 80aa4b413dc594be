#pragma once
// The platform's non-lossy ASCII form of text, as resource lists store emoji: characters outside
// ASCII written as "\uXXXX" escapes of their UTF-16 units (a surrogate pair as two escapes) and a
// backslash as "\\". No state; any thread.

#include <optional>
#include <string>
#include <string_view>

// The UTF-8 text; none for a broken escape or a lone surrogate.
std::optional<std::string> mx_stringFromNonLossyASCII(std::string_view text);
