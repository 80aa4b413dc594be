#pragma once
// The escaped ASCII form in which the emoji list stores each emoji: plain ASCII, "\\" for a
// backslash, "\ooo" (three octal digits) for other characters below 256 and "\uXXXX" for each
// UTF-16 unit of the rest. The list is a resource, yet decoding still refuses bad input.

#include <optional>
#include <string>
#include <string_view>

// The characters the escapes stand for, as UTF-8; none for a non-ASCII byte, an unknown or cut
// escape, or a surrogate without its partner.
std::optional<std::string> emojiDecode(std::string_view escaped);
// The reverse: every non-ASCII character written as escapes. Invalid UTF-8 gives none.
std::optional<std::string> emojiEncode(std::string_view text);
