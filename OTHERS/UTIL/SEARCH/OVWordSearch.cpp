#include "UTIL/SEARCH/OVWordSearch.h"

#include "UIKit/Drawing/Color.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";

void appendCodePoint(std::string& out, UChar32 c) {
  char bytes[U8_MAX_LENGTH];
  int32_t length = 0;
  UBool error = false;
  U8_APPEND(bytes, length, U8_MAX_LENGTH, c, error);
  if (!error) out.append(bytes, size_t(length));
}

// Folds `text`; `starts` (when given) gets, for each byte of the result, the offset in `text` of
// the code point it came from, plus one end entry.
std::string fold(std::string_view text, std::vector<size_t>* starts) {
  std::string out;
  out.reserve(text.size());
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = int32_t(text.size());
  int32_t i = 0;
  while (i < length) {
    const int32_t start = i;
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    const size_t before = out.size();
    if (c < 0) {
      out.append(text.substr(size_t(start), size_t(i - start)));
    } else if (c < 0x80) {
      out.push_back(char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c));
    } else {
      appendCodePoint(out, u_foldCase(c, U_FOLD_CASE_DEFAULT));
    }
    if (starts) starts->insert(starts->end(), out.size() - before, size_t(start));
  }
  if (starts) starts->push_back(text.size());
  return out;
}

}  // namespace

std::string ov_foldedForSearch(std::string_view text) { return fold(text, nullptr); }

std::vector<std::string> ov_searchWords(std::string_view text) {
  std::vector<std::string> words;
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return words;
  const std::string_view trimmed = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
  size_t start = 0;
  while (start <= trimmed.size()) {
    const size_t blank = std::min(trimmed.find(' ', start), trimmed.size());
    if (blank > start) words.push_back(ov_foldedForSearch(trimmed.substr(start, blank - start)));
    start = blank + 1;
  }
  return words;
}

bool ov_containsEveryWord(std::string_view foldedName, const std::vector<std::string>& foldedWords) {
  return std::all_of(foldedWords.begin(), foldedWords.end(),
                     [&](const std::string& word) { return foldedName.find(word) != std::string_view::npos; });
}

std::vector<size_t> ov_positionsMatchingEveryWord(const std::vector<std::string>& foldedNames, std::string_view text) {
  const std::vector<std::string> words = ov_searchWords(text);
  std::vector<size_t> positions;
  for (size_t i = 0; i < foldedNames.size(); ++i)
    if (ov_containsEveryWord(foldedNames[i], words)) positions.push_back(i);
  return positions;
}

std::optional<std::pair<size_t, size_t>> ov_firstOccurrenceIgnoringCase(std::string_view text, std::string_view search) {
  if (search.empty()) return std::nullopt;
  std::vector<size_t> starts;
  const std::string folded = fold(text, &starts);
  const size_t at = folded.find(ov_foldedForSearch(search));
  if (at == std::string::npos) return std::nullopt;
  const size_t end = at + ov_foldedForSearch(search).size();
  // The end lies on a code point boundary of the folded text: map it to the next original one.
  const size_t originalEnd = end < folded.size() ? starts[end] : text.size();
  return std::make_pair(starts[at], originalEnd - starts[at]);
}

ui::AttributedString ov_highlightedSearchText(const std::string& text, const std::string& search, const ui::Font& font,
                                             const ui::Color& color, const ui::Color& markColor) {
  ui::TextAttributes base;
  base.font = font;
  base.foregroundColor = color;
  ui::AttributedString attributed(text, base);
  if (const auto range = ov_firstOccurrenceIgnoringCase(text, search)) {
    ui::TextAttributes marked;
    marked.foregroundColor = markColor;
    attributed.addAttributes({range->first, range->second}, marked);
  }
  return attributed;
}
