#include "UTIL/LOCALIZED/OVLocalizedPlural.h"

#include "CATEGORY/NSString+Count.h"
#include "CATEGORY/NSString+Format.h"
#include "Foundation/PluralRules.h"
#include "UTIL/LOCALIZED/OVFormattingLocale.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <cctype>
#include <optional>

namespace {

// The words of `category` in a form list "one:chat|other:chats"; none when the list is not one.
std::optional<std::string> pluralChosenForm(std::string_view list, const std::string& category) {
  std::optional<std::string> other, first;
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find('|', start);
    if (end == std::string_view::npos) end = list.size();
    const std::string_view form = list.substr(start, end - start);
    const size_t colon = form.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    for (char c : form.substr(0, colon))
      if (!std::islower(static_cast<unsigned char>(c))) return std::nullopt;
    const std::string_view name = form.substr(0, colon);
    const std::string words(form.substr(colon + 1));
    if (name == category) return words;
    if (name == "other") other = words;
    if (!first) first = words;
    start = end + 1;
  }
  return other ? other : first;
}

}  // namespace

std::string ov_pluralText(std::string_view text, int64_t count, std::string_view locale) {
  const std::string category = foundation::pluralCategory(locale, count);
  std::string chosen;
  size_t i = 0;
  while (i < text.size()) {
    // "{{" marks a highlighted phrase, never a form list.
    if (text[i] == '{' && (i + 1 >= text.size() || text[i + 1] != '{')) {
      const size_t close = text.find('}', i + 1);
      if (close != std::string_view::npos) {
        if (auto form = pluralChosenForm(text.substr(i + 1, close - i - 1), category)) {
          chosen += *form;
          i = close + 1;
          continue;
        }
      }
    }
    if (text[i] == '{' && i + 1 < text.size() && text[i + 1] == '{') {
      chosen += "{{";
      i += 2;
      continue;
    }
    chosen += text[i++];
  }
  return ov_stringWithFormat(chosen, {ov_countText(count)});
}

std::string OVLocalizedPlural(const std::string& key, int64_t count) {
  return ov_pluralText(OVLocalizedString(key), count, OVFormattingLocale());
}
