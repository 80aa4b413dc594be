#include "Foundation/DecimalPatternFormat.h"

#include "Foundation/ICUText.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace foundation {
namespace {

icu::DecimalFormat::ERoundingMode icuMode(RoundingMode mode) {
  switch (mode) {
    case RoundingMode::down: return icu::DecimalFormat::kRoundFloor;
    case RoundingMode::up: return icu::DecimalFormat::kRoundCeiling;
    case RoundingMode::bankers: return icu::DecimalFormat::kRoundHalfEven;
    case RoundingMode::plain:
    default: return icu::DecimalFormat::kRoundHalfUp;  // ICU's half-up goes away from zero
  }
}

struct CompiledPattern {
  std::string pattern;
  RoundingMode mode = RoundingMode::plain;
  std::unique_ptr<icu::DecimalFormat> format;  // null when `pattern` did not parse
};

// A screen formats prices, money and lots in turn, each through its own pattern: a few compiled
// patterns are kept per thread (the most recent first), since compiling one loads the locale's
// symbols and costs far more than formatting with it.
constexpr size_t kKeptPatterns = 16;

const icu::DecimalFormat* compiled(std::string_view pattern, RoundingMode mode) {
  thread_local std::vector<CompiledPattern> kept;
  for (size_t i = 0; i < kept.size(); ++i)
    if (kept[i].mode == mode && kept[i].pattern == pattern) {
      if (i > 0) std::rotate(kept.begin(), kept.begin() + long(i), kept.begin() + long(i) + 1);
      return kept.front().format.get();
    }
  if (kept.size() == kKeptPatterns) kept.pop_back();
  kept.insert(kept.begin(), CompiledPattern{std::string(pattern), mode, nullptr});
  UErrorCode status = U_ZERO_ERROR;
  icu::DecimalFormatSymbols symbols(icu::Locale("en_US"), status);
  if (U_FAILURE(status)) return nullptr;
  auto format = std::make_unique<icu::DecimalFormat>(toICUString(pattern), symbols, status);
  if (U_FAILURE(status)) return nullptr;
  format->setRoundingMode(icuMode(mode));
  kept.front().format = std::move(format);
  return kept.front().format.get();
}

}  // namespace

std::optional<std::string> formatDecimalWithPattern(const Decimal& value, std::string_view pattern,
                                                    RoundingMode mode) {
  if (value.isNaN() || pattern.empty()) return std::nullopt;
  const icu::DecimalFormat* format = compiled(pattern, mode);
  if (format == nullptr) return std::nullopt;
  std::string digits = value.plainText();
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString out;
  format->format(icu::StringPiece(digits.data(), static_cast<int32_t>(digits.size())), out, nullptr, status);
  if (U_FAILURE(status)) return std::nullopt;
  return fromICUString(out);
}

}  // namespace foundation
