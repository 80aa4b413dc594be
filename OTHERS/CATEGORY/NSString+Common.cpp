#include "CATEGORY/NSString+Common.h"

std::string trim(std::string_view text) {
  constexpr std::string_view kBlank = " \t\n\r\v\f";
  const auto first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return "";
  text = text.substr(first, text.find_last_not_of(kBlank) - first + 1);
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}
