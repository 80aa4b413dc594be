#include "Foundation/Decimal.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <limits>

namespace foundation {
namespace {

using u128 = unsigned __int128;
// Wide enough for two aligned 78-digit addends and a 76-digit product; fixed size, so it
// lives on the stack. Only operands that do not fit 128 bits take this path.
using Wide = boost::multiprecision::uint512_t;

// No rounding position: only the precision and the exponent range limit a result.
constexpr int kNoScale = INT_MIN / 2;
constexpr int kMaxScale = 128;

constexpr std::array<u128, 39> makePowers() {
  std::array<u128, 39> p{};
  p[0] = 1;
  for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}
constexpr std::array<u128, 39> kPow10 = makePowers();  // 10^0 .. 10^38
constexpr u128 kMantissaLimit = kPow10[38];

const Wide& widePow10(int n) {
  static const std::array<Wide, 100> table = [] {
    std::array<Wide, 100> t;
    t[0] = 1;
    for (size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10u;
    return t;
  }();
  return table[n];
}

int digitCount(u128 v) {
  if (v == 0) return 0;
  auto hi = static_cast<uint64_t>(v >> 64);
  int bits = hi != 0 ? 128 - __builtin_clzll(hi) : 64 - __builtin_clzll(static_cast<uint64_t>(v));
  int guess = (bits * 1233) >> 12;  // bits x log10(2), never more than one short
  return guess + (v >= kPow10[guess] ? 1 : 0);
}

int digitCount(const Wide& v) {
  int lo = 0, hi = 99;  // smallest n with v < 10^n
  while (lo < hi) {
    int mid = (lo + hi) / 2;
    if (v < widePow10(mid)) hi = mid; else lo = mid + 1;
  }
  return lo;
}

Wide toWide(u128 v) {
  Wide w = static_cast<uint64_t>(v >> 64);
  w <<= 64;
  w |= static_cast<uint64_t>(v);
  return w;
}

u128 toU128(const Wide& w) {
  const Wide mask = Wide(UINT64_MAX);
  auto lo = static_cast<uint64_t>(w & mask);
  auto hi = static_cast<uint64_t>((w >> 64) & mask);
  return (static_cast<u128>(hi) << 64) | lo;
}

// What was cut off below the kept digits, measured in units of the last kept digit.
enum class Tail { zero, belowHalf, half, aboveHalf };

template <class T>
Tail tailOf(const T& remainder, const T& unit) {
  if (remainder == 0) return Tail::zero;
  T twice = remainder * 2u;
  if (twice < unit) return Tail::belowHalf;
  return twice == unit ? Tail::half : Tail::aboveHalf;
}

// Whether the kept magnitude `q` must go one unit away from zero.
bool roundsAway(u128 q, Tail tail, bool negative, RoundingMode mode) {
  if (tail == Tail::zero) return false;
  switch (mode) {
    case RoundingMode::down: return negative;
    case RoundingMode::up: return !negative;
    case RoundingMode::bankers:
      return tail == Tail::aboveHalf || (tail == Tail::half && (q & 1) != 0);
    case RoundingMode::plain:
    default: return tail != Tail::belowHalf;
  }
}

// Where a result whose leading digit sits at 10^top is cut: the caller's places, the
// type's 38 digits and its smallest exponent, whichever is highest.
struct Cut {
  int position;
  bool underflows;  // only the exponent range forced the cut: a zero here is an underflow
};

Cut cutFor(int top, int minExponent) {
  int wanted = std::max(minExponent, top - (Decimal::kMaxDigits - 1));
  return {std::max(wanted, Decimal::kMinExponent), wanted < Decimal::kMinExponent};
}

}  // namespace

// Builds the value q x 10^position, rounded from a nonzero exact magnitude; moves digits
// into the exponent range or gives not-a-number.
class DecimalBuilder {
 public:
  static Decimal make(bool negative, u128 q, int position, bool underflows) {
    if (q == kMantissaLimit) {
      q = kPow10[37];
      ++position;
    }
    if (q == 0) return underflows ? Decimal::notANumber() : Decimal();
    while (position > Decimal::kMaxExponent && q < kPow10[37]) {
      q *= 10;
      --position;
    }
    if (position > Decimal::kMaxExponent) return Decimal::notANumber();
    Decimal d;
    d.mantissa_ = q;
    d.exponent_ = static_cast<int16_t>(position);
    d.negative_ = negative;
    return d;
  }

  // An exact magnitude w x 10^e, rounded at the cut for `minExponent` with `mode`.
  static Decimal roundExact(bool negative, u128 w, int e, int minExponent, RoundingMode mode) {
    if (w == 0) return Decimal();
    int n = digitCount(w);
    Cut cut = cutFor(e + n - 1, minExponent);
    if (cut.position <= e) return make(negative, w, e, cut.underflows);
    int k = cut.position - e;
    u128 q = 0;
    // Otherwise w < 10^(k-1), or w has 39 digits and is below 3.5 x 10^38 with k = 39:
    // less than half a unit either way.
    Tail tail = Tail::belowHalf;
    if (k <= n && k <= 38) {
      q = w / kPow10[k];
      tail = tailOf(w % kPow10[k], kPow10[k]);
    }
    if (roundsAway(q, tail, negative, mode)) ++q;
    return make(negative, q, cut.position, cut.underflows);
  }

  // Most prices and amounts: short mantissas a few places apart. Aligned, their sum or difference
  // fits 38 digits exactly, so nothing rounds and no digits need counting. False (nothing done) for
  // any other pair, and for a zero, which the general path keeps as it is.
  static bool addShort(const Decimal& a, const Decimal& b, bool bNegative, Decimal& out) {
    constexpr u128 kShort = kPow10[18];
    if (a.mantissa_ == 0 || b.mantissa_ == 0 || a.mantissa_ >= kShort || b.mantissa_ >= kShort) return false;
    const int e = std::min<int>(a.exponent_, b.exponent_);
    const int shiftA = a.exponent_ - e, shiftB = b.exponent_ - e;
    if (shiftA > 19 || shiftB > 19) return false;
    const u128 x = a.mantissa_ * kPow10[shiftA], y = b.mantissa_ * kPow10[shiftB];
    out = Decimal();
    if (a.negative_ != bNegative && x == y) return true;
    const bool keepsA = a.negative_ == bNegative || x > y;
    out.mantissa_ = a.negative_ == bNegative ? x + y : (x > y ? x - y : y - x);
    out.exponent_ = static_cast<int16_t>(e);
    out.negative_ = keepsA ? a.negative_ : bNegative;
    return true;
  }

  static Decimal roundExact(bool negative, const Wide& w, int e, int minExponent, RoundingMode mode) {
    if (w == 0) return Decimal();
    int n = digitCount(w);
    Cut cut = cutFor(e + n - 1, minExponent);
    if (cut.position <= e) return make(negative, toU128(w), e, cut.underflows);
    int k = cut.position - e;
    u128 q = 0;
    Tail tail = Tail::belowHalf;
    if (k <= n) {
      const Wide& unit = widePow10(k);
      q = toU128(w / unit);
      tail = tailOf(Wide(w % unit), unit);
    }
    if (roundsAway(q, tail, negative, mode)) ++q;
    return make(negative, q, cut.position, cut.underflows);
  }
};

namespace {

int minExponentFor(const DecimalRounding& r) {
  if (!r.scale) return kNoScale;
  return -std::clamp(*r.scale, -kMaxScale, kMaxScale);
}

struct Operand {
  bool negative;
  u128 m;
  int e;
  int digits;
  int top() const { return e + digits - 1; }
};

Operand operandOf(const Decimal& d, bool flipSign = false) {
  return {d.isNegative() != flipSign, d.mantissa(), d.exponent(), digitCount(d.mantissa())};
}

Decimal addOperands(Operand a, Operand b, const DecimalRounding& r) {
  int minE = minExponentFor(r);
  if (a.m == 0) std::swap(a, b);
  if (b.m == 0) return DecimalBuilder::roundExact(a.negative, a.m, a.e, minE, r.mode);
  if (b.top() > a.top()) std::swap(a, b);
  // An addend entirely below the rounding digit of the other only decides which side of
  // a kept digit the sum falls; any smaller nonzero stand-in decides it the same way.
  if (b.top() < a.top() - 39) {
    b.m = 1;
    b.e = a.top() - 40;
    b.digits = 1;
  }
  int e = std::min(a.e, b.e);
  int shiftA = a.e - e, shiftB = b.e - e;
  if (a.digits + shiftA <= 38 && b.digits + shiftB <= 38) {
    u128 x = a.m * kPow10[shiftA], y = b.m * kPow10[shiftB];
    if (a.negative == b.negative) return DecimalBuilder::roundExact(a.negative, x + y, e, minE, r.mode);
    if (x == y) return Decimal();
    return x > y ? DecimalBuilder::roundExact(a.negative, x - y, e, minE, r.mode)
                 : DecimalBuilder::roundExact(b.negative, y - x, e, minE, r.mode);
  }
  Wide x = toWide(a.m) * widePow10(shiftA), y = toWide(b.m) * widePow10(shiftB);
  if (a.negative == b.negative) return DecimalBuilder::roundExact(a.negative, Wide(x + y), e, minE, r.mode);
  if (x == y) return Decimal();
  return x > y ? DecimalBuilder::roundExact(a.negative, Wide(x - y), e, minE, r.mode)
               : DecimalBuilder::roundExact(b.negative, Wide(y - x), e, minE, r.mode);
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Writes the digits of v (v > 0) ending at `end`; returns where they start.
char* writeDigits(u128 v, char* end) {
  constexpr uint64_t kChunk = 10000000000000000000ull;  // 10^19
  while (v >= kChunk) {
    auto chunk = static_cast<uint64_t>(v % kChunk);
    v /= kChunk;
    for (int i = 0; i < 19; ++i) {
      *--end = static_cast<char>('0' + chunk % 10);
      chunk /= 10;
    }
  }
  auto rest = static_cast<uint64_t>(v);
  do {
    *--end = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  return end;
}

}  // namespace

Decimal Decimal::notANumber() {
  Decimal d;
  d.nan_ = true;
  return d;
}

Decimal Decimal::fromParts(bool negative, Mantissa mantissa, int exponent) {
  return DecimalBuilder::roundExact(negative, mantissa, exponent, kNoScale, RoundingMode::plain);
}

Decimal Decimal::parse(std::string_view text) {
  size_t i = 0, n = text.size();
  while (i < n && isBlank(text[i])) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Most texts are prices: a few digits and a point, no exponent. Up to 19 digits fit 64 bits
  // exactly, so nothing rounds and the value is read in one pass.
  {
    uint64_t value = 0;
    int digits = 0, places = 0;
    bool point = false;
    size_t j = i;
    for (; j < n && digits <= 19; ++j) {
      const char c = text[j];
      if (isDigit(c)) {
        value = value * 10 + static_cast<unsigned>(c - '0');
        ++digits;
        places += point;
      } else if (c == '.' && !point) {
        point = true;
      } else {
        break;
      }
    }
    const bool exponentFollows = j < n && (text[j] == 'e' || text[j] == 'E');
    if (digits <= 19 && !exponentFollows) {
      if (digits == 0) return notANumber();
      if (value == 0) return Decimal();
      return DecimalBuilder::make(negative, value, -places, false);
    }
  }
  uint64_t head = 0;
  u128 m = 0;
  int kept = 0;
  long exponent = 0;  // of the last kept digit
  bool sawDigit = false, afterPoint = false;
  int firstDropped = -1;
  bool droppedNonZero = false;
  for (; i < n; ++i) {
    char c = text[i];
    if (c == '.' && !afterPoint) {
      afterPoint = true;
      continue;
    }
    if (!isDigit(c)) break;
    sawDigit = true;
    int digit = c - '0';
    if (kept < kMaxDigits) {
      if (kept != 0 || digit != 0) {
        // The first 19 digits fit 64 bits, which multiply faster than 128.
        if (kept < 19) {
          head = head * 10 + static_cast<unsigned>(digit);
        } else {
          if (kept == 19) m = head;
          m = m * 10 + static_cast<unsigned>(digit);
        }
        ++kept;
      }
      if (afterPoint) --exponent;
    } else {
      if (firstDropped < 0) firstDropped = digit;
      else if (digit != 0) droppedNonZero = true;
      if (!afterPoint) ++exponent;
    }
  }
  if (!sawDigit) return notANumber();
  if (kept <= 19) m = head;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    bool expNegative = false;
    if (j < n && (text[j] == '+' || text[j] == '-')) expNegative = text[j++] == '-';
    if (j < n && isDigit(text[j])) {
      long value = 0;
      for (; j < n && isDigit(text[j]); ++j) value = std::min(value * 10 + (text[j] - '0'), 100000L);
      exponent += expNegative ? -value : value;
    }
  }
  exponent = std::clamp(exponent, -100000L, 100000L);
  if (firstDropped >= 0) {
    Tail tail = firstDropped > 5 || (firstDropped == 5 && droppedNonZero) ? Tail::aboveHalf
                : firstDropped == 5                                       ? Tail::half
                : (firstDropped > 0 || droppedNonZero)                    ? Tail::belowHalf
                                                                          : Tail::zero;
    if (roundsAway(m, tail, negative, RoundingMode::plain)) ++m;
  }
  if (m == 0) return Decimal();
  if (exponent >= kMinExponent) return DecimalBuilder::make(negative, m, static_cast<int>(exponent), false);
  return DecimalBuilder::roundExact(negative, m, static_cast<int>(exponent), kNoScale, RoundingMode::plain);
}

int Decimal::compare(const Decimal& a, const Decimal& b) {
  if (a.nan_ || b.nan_) return a.nan_ == b.nan_ ? 0 : (a.nan_ ? -1 : 1);
  const bool aZero = a.mantissa_ == 0, bZero = b.mantissa_ == 0;
  if (aZero && bZero) return 0;
  const bool aNegative = !aZero && a.negative_, bNegative = !bZero && b.negative_;
  if (aZero || bZero || aNegative != bNegative) {
    const int aSign = aZero ? 0 : (aNegative ? -1 : 1), bSign = bZero ? 0 : (bNegative ? -1 : 1);
    return aSign < bSign ? -1 : 1;
  }
  // Same sign, both non-zero. Prices of one symbol mostly share their exponent.
  if (a.exponent_ == b.exponent_) {
    const int order = a.mantissa_ == b.mantissa_ ? 0 : (a.mantissa_ < b.mantissa_ ? -1 : 1);
    return aNegative ? -order : order;
  }
  // Otherwise the magnitude with the higher leading digit is larger; with the same leading digit
  // both fit 38 digits once aligned on the smaller exponent.
  const int aDigits = digitCount(a.mantissa_), bDigits = digitCount(b.mantissa_);
  const int aTop = a.exponent_ + aDigits, bTop = b.exponent_ + bDigits;
  int order = 0;
  if (aTop != bTop) {
    order = aTop < bTop ? -1 : 1;
  } else {
    const int e = std::min<int>(a.exponent_, b.exponent_);
    const u128 x = a.mantissa_ * kPow10[a.exponent_ - e], y = b.mantissa_ * kPow10[b.exponent_ - e];
    order = x == y ? 0 : (x < y ? -1 : 1);
  }
  return aNegative ? -order : order;
}

double Decimal::doubleValue() const {
  if (nan_) return std::numeric_limits<double>::quiet_NaN();
  std::string text = plainText();
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

Decimal Decimal::add(const Decimal& a, const Decimal& b, const DecimalRounding& rounding) {
  if (a.nan_ || b.nan_) return notANumber();
  if (Decimal sum; !rounding.scale && DecimalBuilder::addShort(a, b, b.negative_, sum)) return sum;
  return addOperands(operandOf(a), operandOf(b), rounding);
}

Decimal Decimal::subtract(const Decimal& a, const Decimal& b, const DecimalRounding& rounding) {
  if (a.nan_ || b.nan_) return notANumber();
  if (Decimal difference; !rounding.scale && DecimalBuilder::addShort(a, b, !b.negative_, difference)) return difference;
  return addOperands(operandOf(a), operandOf(b, true), rounding);
}

Decimal Decimal::multiply(const Decimal& a, const Decimal& b, const DecimalRounding& rounding) {
  if (a.nan_ || b.nan_) return notANumber();
  if (a.mantissa_ == 0 || b.mantissa_ == 0) return Decimal();
  bool negative = a.negative_ != b.negative_;
  int e = a.exponent_ + b.exponent_;
  int minE = minExponentFor(rounding);
  if ((a.mantissa_ >> 64) == 0 && (b.mantissa_ >> 64) == 0)
    return DecimalBuilder::roundExact(negative, a.mantissa_ * b.mantissa_, e, minE, rounding.mode);
  return DecimalBuilder::roundExact(negative, Wide(toWide(a.mantissa_) * toWide(b.mantissa_)), e, minE,
                                    rounding.mode);
}

std::optional<Decimal> Decimal::divide(const Decimal& a, const Decimal& b, const DecimalRounding& rounding) {
  if (a.nan_ || b.nan_) return notANumber();
  if (b.mantissa_ == 0) return std::nullopt;
  if (a.mantissa_ == 0) return Decimal();
  bool negative = a.negative_ != b.negative_;
  u128 ma = a.mantissa_, mb = b.mantissa_;
  int da = digitCount(ma), db = digitCount(mb);
  // The quotient's leading digit sits at 10^top: compare the mantissas at equal length.
  bool leadingFits = da >= db ? ma >= mb * kPow10[da - db] : ma * kPow10[db - da] >= mb;
  int top = da - db + a.exponent_ - b.exponent_ - (leadingFits ? 0 : 1);
  Cut cut = cutFor(top, minExponentFor(rounding));
  int p = cut.position;
  u128 q = 0;
  Tail tail = Tail::belowHalf;  // a quotient below a tenth of the kept unit
  if (p <= top + 1) {
    // q = floor(ma x 10^s / mb) with s = ea - eb - p; at most 38 digits by the choice of p.
    int s = a.exponent_ - b.exponent_ - p;
    if (s >= 0 && da + s <= 38) {
      u128 num = ma * kPow10[s];
      q = num / mb;
      tail = tailOf(u128(num % mb), mb);
    } else if (s >= 0 && (mb >> 64) == 0) {
      // Long division in chunks of up to 19 digits: each step stays within 128 bits.
      q = ma / mb;
      u128 rem = ma % mb;
      for (int left = s; left > 0;) {
        int step = std::min(left, 19);
        u128 part = rem * kPow10[step];
        q = q * kPow10[step] + part / mb;
        rem = part % mb;
        left -= step;
      }
      tail = tailOf(rem, mb);
    } else {
      Wide num = toWide(ma), den = toWide(mb);
      if (s >= 0) num *= widePow10(s); else den *= widePow10(-s);
      q = toU128(Wide(num / den));
      tail = tailOf(Wide(num % den), den);
    }
  }
  if (roundsAway(q, tail, negative, rounding.mode)) ++q;
  return DecimalBuilder::make(negative, q, p, cut.underflows);
}

Decimal Decimal::rounded(int scale, RoundingMode mode) const {
  if (nan_) return *this;
  return DecimalBuilder::roundExact(negative_, mantissa_, exponent_,
                                    -std::clamp(scale, -kMaxScale, kMaxScale), mode);
}

std::string Decimal::plainText() const {
  if (nan_) return "NaN";
  if (mantissa_ == 0) return "0";
  char digitsBuf[40];
  char* end = digitsBuf + sizeof digitsBuf;
  char* begin = writeDigits(mantissa_, end);
  int e = exponent_;
  while (end[-1] == '0') {
    --end;
    ++e;
  }
  const int digits = static_cast<int>(end - begin);
  // At most a sign, "0.", 127 zeros and 38 digits, or 38 digits and 127 zeros.
  char buf[192];
  char* out = buf;
  if (negative_) *out++ = '-';
  if (e >= 0) {
    out = std::copy(begin, end, out);
    out = std::fill_n(out, e, '0');
  } else if (digits + e > 0) {
    out = std::copy(begin, begin + digits + e, out);
    *out++ = '.';
    out = std::copy(begin + digits + e, end, out);
  } else {
    *out++ = '0';
    *out++ = '.';
    out = std::fill_n(out, -(digits + e), '0');
    out = std::copy(begin, end, out);
  }
  return std::string(buf, out);
}

std::string Decimal::fixedText(int scale) const {
  if (nan_) return "NaN";
  scale = std::clamp(scale, -kMaxScale, kMaxScale);
  const Decimal v = exponent_ >= -scale ? *this : rounded(scale, RoundingMode::plain);
  if (v.nan_) return "NaN";
  const int places = std::max(scale, 0);
  // At most a sign, 165 integer digits, the point and 128 places.
  char buf[320];
  char* out = buf;
  if (v.mantissa_ == 0) {
    *out++ = '0';
  } else {
    char digitsBuf[40];
    char* end = digitsBuf + sizeof digitsBuf;
    char* begin = writeDigits(v.mantissa_, end);
    const int digits = static_cast<int>(end - begin);
    const int e = v.exponent_;
    if (v.negative_) *out++ = '-';
    if (e >= 0) {
      out = std::copy(begin, end, out);
      out = std::fill_n(out, e, '0');
    } else {
      const int whole = digits + e;  // digits before the point
      if (whole > 0) out = std::copy(begin, begin + whole, out); else *out++ = '0';
      *out++ = '.';
      out = std::fill_n(out, std::max(-whole, 0), '0');
      out = std::copy(begin + std::max(whole, 0), end, out);
      out = std::fill_n(out, places + e, '0');  // -e <= places once rounded
      return std::string(buf, out);
    }
  }
  if (places > 0) {
    *out++ = '.';
    out = std::fill_n(out, places, '0');
  }
  return std::string(buf, out);
}

}  // namespace foundation
