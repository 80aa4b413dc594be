#pragma once
// The plural category a language gives a count ("one", "few", "many", "other", ...), by the
// language's own rules (English "one" only for 1, Japanese "other" always). An unknown
// locale reads as English. Any thread.

#include <cstdint>
#include <string>
#include <string_view>

namespace foundation {

// `locale`: an ICU or BCP 47 identifier ("de", "pt-PT", "zh_Hans").
std::string pluralCategory(std::string_view locale, int64_t count);

}  // namespace foundation
