#include "Foundation/DoubleFromLiteral.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace foundation {
namespace {

// Clinger's fast path: up to 2^53 in the digits and a power of ten up to 1e22 are exact doubles,
// so one multiplication or division rounds correctly. Covers nearly every price; the rest goes
// through from_chars.
bool exactDoubleFast(std::string_view literal, double& out) {
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  std::size_t i = 0;
  const bool negative = i < literal.size() && literal[i] == '-';
  if (negative) ++i;
  std::uint64_t digits = 0;
  int scale = 0;
  bool fraction = false, sawDigit = false;
  for (; i < literal.size(); ++i) {
    const char c = literal[i];
    if (c == '.') {
      fraction = true;
      continue;
    }
    if (c < '0' || c > '9') break;
    if (digits > (std::uint64_t{1} << 53) / 10) return false;
    sawDigit = true;
    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    if (fraction) --scale;
  }
  if (!sawDigit) return false;
  if (i < literal.size()) {  // exponent
    if (literal[i] != 'e' && literal[i] != 'E') return false;
    ++i;
    bool negativeExponent = false;
    if (i < literal.size() && (literal[i] == '+' || literal[i] == '-')) negativeExponent = literal[i++] == '-';
    if (i == literal.size()) return false;
    int exponent = 0;
    for (; i < literal.size(); ++i) {
      if (literal[i] < '0' || literal[i] > '9' || exponent > 1000) return false;
      exponent = exponent * 10 + (literal[i] - '0');
    }
    scale += negativeExponent ? -exponent : exponent;
  }
  if (digits > (std::uint64_t{1} << 53) || scale < -22 || scale > 22) return false;
  double d = static_cast<double>(digits);
  d = scale < 0 ? d / kPowers[-scale] : d * kPowers[scale];
  out = negative ? -d : d;
  return true;
}

}  // namespace

std::optional<double> doubleFromLiteral(std::string_view literal) {
  double value = 0;
  if (exactDoubleFast(literal, value)) return value;
  auto [end, ec] = std::from_chars(literal.data(), literal.data() + literal.size(), value);
  if (ec != std::errc() || end != literal.data() + literal.size()) return std::nullopt;
  return value;
}

}  // namespace foundation
