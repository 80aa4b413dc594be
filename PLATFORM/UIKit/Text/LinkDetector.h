#pragma once
// Finds the http and https addresses in a text: each starts at "http://" or "https://" (any
// case) and runs to the next space, quote, angle bracket or non-ASCII character, less trailing
// sentence punctuation. Ranges are in bytes of the UTF-8 text. Any thread.

#include "UIKit/Text/AttributedString.h"

#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct TextLink {
  std::string url;
  TextRange range;
  friend bool operator==(const TextLink&, const TextLink&) = default;
};

std::vector<TextLink> detectLinks(std::string_view text);

}  // namespace ui
