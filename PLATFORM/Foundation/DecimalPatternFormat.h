#pragma once
// Formatting a decimal through a number pattern in the notation of Unicode Technical
// Standard #35 ("#,##0.00"), with the "en_US" symbols: "." point, "," grouping.

#include "Foundation/Decimal.h"

#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// `value` written through `pattern`, digits beyond the pattern's places rounded with
// `mode`; none when the pattern does not parse or the value is not a number. Keeps the
// last few compiled patterns per thread, so repeating a pattern costs no rebuild; safe on any thread.
std::optional<std::string> formatDecimalWithPattern(const Decimal& value, std::string_view pattern,
                                                    RoundingMode mode);

}  // namespace foundation
