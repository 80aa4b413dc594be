#pragma once
// Exact decimal numbers for prices, volumes and money amounts that travel as text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// How a value that does not fit the requested places is brought onto them.
enum class RoundingMode : uint8_t {
  plain = 0,    // to the nearest, halves away from zero
  down = 1,     // toward negative infinity
  up = 2,       // toward positive infinity
  bankers = 3,  // to the nearest, halves to the even digit
};

// Where an operation's result is rounded: to `scale` decimal places when one is given,
// and never beyond the 38 significant digits of the type (those always round plain-wise
// in the plain form, with `mode` in a rounded one).
struct DecimalRounding {
  RoundingMode mode = RoundingMode::plain;
  std::optional<int> scale;
};

// A decimal value: sign, base-10 mantissa of up to 38 digits, exponent -128..127, or
// not-a-number. A plain value type without heap allocation; safe to copy across threads.
// A result that would leave the exponent range is not-a-number; zero carries no sign.
class Decimal {
 public:
  using Mantissa = unsigned __int128;
  static constexpr int kMaxDigits = 38;
  static constexpr int kMinExponent = -128;
  static constexpr int kMaxExponent = 127;

  // Creation ---
  constexpr Decimal() = default;  // zero
  static Decimal notANumber();
  // Reads the number at the start of `text` (leading blanks skipped): optional "+" or "-",
  // digits with an optional ".", an optional exponent after "e" or "E". Whatever follows is
  // ignored; text that does not start with a number is not-a-number. Digits beyond 38
  // round plain-wise.
  static Decimal parse(std::string_view text);
  // Exact value `mantissa` x 10^`exponent`, rounded to the type's precision and range.
  static Decimal fromParts(bool negative, Mantissa mantissa, int exponent);
  // What parse makes of a text of at most 19 digits and a point, read elsewhere as the number
  // `digits` with `places` of them after the point (a reader that already walks the digits).
  static Decimal ofDigits(uint64_t digits, int places) {
    Decimal d;
    if (digits == 0) return d;
    d.mantissa_ = digits;
    d.exponent_ = static_cast<int16_t>(-places);
    return d;
  }

  // Reading ---
  bool isNaN() const { return nan_; }
  bool isZero() const { return !nan_ && mantissa_ == 0; }
  bool isNegative() const { return negative_; }
  Mantissa mantissa() const { return mantissa_; }
  int exponent() const { return exponent_; }
  double doubleValue() const;

  // Arithmetic: exact up to the rounding asked for; not-a-number carries through ---
  static Decimal add(const Decimal& a, const Decimal& b, const DecimalRounding& rounding = {});
  static Decimal subtract(const Decimal& a, const Decimal& b, const DecimalRounding& rounding = {});
  static Decimal multiply(const Decimal& a, const Decimal& b, const DecimalRounding& rounding = {});
  // None when `b` is zero: callers treat a missing quotient like a missing value.
  static std::optional<Decimal> divide(const Decimal& a, const Decimal& b,
                                       const DecimalRounding& rounding = {});
  Decimal rounded(int scale, RoundingMode mode) const;
  // The value with the other sign, as a multiply by -1 gives it (zero stays unsigned).
  Decimal negated() const {
    Decimal d = *this;
    if (!nan_ && mantissa_ != 0) d.negative_ = !negative_;
    return d;
  }

  // Order ---
  // -1, 0 or 1 as `a` is below, equal to or above `b` by exact value (1.10 equals 1.1), without
  // working out the difference. Not-a-number is below every number and equal to itself.
  static int compare(const Decimal& a, const Decimal& b);

  // Text ---
  // "-" for negatives, "." as point, no grouping, no exponent, no trailing zeros,
  // "0" for zero, "NaN" for not-a-number.
  std::string plainText() const;
  // Exactly max(scale, 0) fraction digits (the point only when there are some), at least
  // one integer digit, rounding plain-wise first if the value has more places.
  std::string fixedText(int scale) const;

 private:
  friend class DecimalBuilder;
  Mantissa mantissa_ = 0;
  int16_t exponent_ = 0;
  bool negative_ = false;
  bool nan_ = false;
};

}  // namespace foundation
