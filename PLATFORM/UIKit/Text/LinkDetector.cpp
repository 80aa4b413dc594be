#include "UIKit/Text/LinkDetector.h"

#include <algorithm>
#include <cctype>

namespace ui {
namespace {

bool startsWithNoCase(std::string_view text, size_t at, std::string_view prefix) {
  if (text.size() - at < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[at + i])) != prefix[i]) return false;
  return true;
}

bool endsAddress(unsigned char c) {
  return c <= 0x20 || c >= 0x7F || c == '"' || c == '\'' || c == '<' || c == '>' || c == '`';
}

bool isTrailingPunctuation(char c) { return std::string_view(".,;:!?)]}").find(c) != std::string_view::npos; }

}  // namespace

std::vector<TextLink> detectLinks(std::string_view text) {
  std::vector<TextLink> links;
  size_t i = 0;
  while (i < text.size()) {
    size_t scheme = startsWithNoCase(text, i, "https://") ? 8 : startsWithNoCase(text, i, "http://") ? 7 : 0;
    // A scheme glued to a word ("xhttp://") is not the start of an address.
    bool atWordStart = i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1]));
    if (scheme == 0 || !atWordStart) {
      ++i;
      continue;
    }
    size_t end = i + scheme;
    while (end < text.size() && !endsAddress(static_cast<unsigned char>(text[end]))) ++end;
    while (end > i + scheme && isTrailingPunctuation(text[end - 1])) --end;
    if (end > i + scheme) links.push_back({std::string(text.substr(i, end - i)), {i, end - i}});
    i = std::max(end, i + scheme);
  }
  return links;
}

}  // namespace ui
