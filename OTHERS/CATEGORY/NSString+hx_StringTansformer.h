#pragma once
// Widening of three-digit colour texts. No state; any thread.

#include <string>
#include <string_view>

// "#" and each of the second, third and fourth characters written twice for a text of exactly four
// characters ("#f0a" gives "#ff00aa"; the first character is not checked); any other text unchanged.
std::string hx_hexStringTransformFromThreeCharacters(std::string_view text);
