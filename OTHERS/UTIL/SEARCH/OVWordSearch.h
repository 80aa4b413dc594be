#pragma once
// Word-by-word search of names, as the pickers filter their whole list on every keystroke: the
// search text is cut into words at blanks, and a name matches when it holds every word, case
// ignored (accents are not). Names are folded once by their owner and kept, so a keystroke folds
// only its own words. Free functions on UTF-8 text; any thread.

#include "UIKit/Text/AttributedString.h"
#include "UIKit/UIKitForward.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Simple Unicode case folding, one code point for one; invalid bytes stay as they are.
std::string ov_foldedForSearch(std::string_view text);

// The folded words of a search text: white space trimmed from both ends, then split at each blank;
// an empty word (two blanks in a row) is dropped. A text of blanks only has no words.
std::vector<std::string> ov_searchWords(std::string_view text);

// Whether the folded name holds every folded word; with no words, yes.
bool ov_containsEveryWord(std::string_view foldedName, const std::vector<std::string>& foldedWords);

// The positions in `foldedNames` of the names that hold every word of `text`, in order; every
// position for a text without words.
std::vector<size_t> ov_positionsMatchingEveryWord(const std::vector<std::string>& foldedNames, std::string_view text);

// The byte range in `text` of the first case-insensitive occurrence of the whole `search`.
std::optional<std::pair<size_t, size_t>> ov_firstOccurrenceIgnoringCase(std::string_view text, std::string_view search);

// `text` in `font` and `color`, with the first case-insensitive occurrence of the whole `search`
// in `markColor`; nothing marked when the text does not hold it whole.
ui::AttributedString ov_highlightedSearchText(const std::string& text, const std::string& search, const ui::Font& font,
                                             const ui::Color& color, const ui::Color& markColor);
