#include "Foundation/JsonPlainObjectScan.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <new>

namespace foundation {
// Named, so that the helpers below keep to themselves in a unity batch.
namespace plain_object_scan {
namespace {

// One member, checked but not yet reported.
struct PlainMember {
  const char* key;
  std::size_t keySize;
  JsonScalar value;
};

// The scans run on a text whose last byte is the object's closing brace: every step stops there
// at the latest (a string checks whether its '}' is the last), so none needs the text's end.

bool isDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

bool isSpace(char c) {
  constexpr std::uint64_t spaces = (1ull << ' ') | (1ull << '\n') | (1ull << '\r') | (1ull << '\t');
  return static_cast<unsigned char>(c) <= ' ' && ((spaces >> static_cast<unsigned char>(c)) & 1);
}

const char* skipSpace(const char* p) {
  while (isSpace(*p)) ++p;
  return p;
}

// Bytes a plain string stops at: its closing quote, what only the parser reads (an escape, a
// control byte, UTF-8), and '}', which may be the text's last byte.
constexpr std::array<bool, 256> kStringStops = [] {
  std::array<bool, 256> stops{};
  for (int c = 0; c < 256; ++c) stops[c] = c < 0x20 || c >= 0x80 || c == '"' || c == '\\' || c == '}';
  return stops;
}();

// From just inside a string's opening quote to just past its closing one; null when the string is
// not plain or not closed.
const char* skipPlainString(const char* p, const char* last) {
  for (;; ++p) {
    while (!kStringStops[static_cast<unsigned char>(*p)]) ++p;
    if (*p == '"') return p + 1;
    if (*p != '}' || p == last) return nullptr;
  }
}

// Appends the run of digits at p to `mantissa`, answering where it ends. Past 19 digits the
// mantissa wraps; the caller counts digits and declines those.
const char* takeDigits(const char* p, std::uint64_t& mantissa) {
  for (unsigned digit; (digit = static_cast<unsigned char>(*p) - unsigned{'0'}) < 10; ++p) mantissa = mantissa * 10 + digit;
  return p;
}

// A number in JSON grammar at p, with the double the parser gives it: an integer through int64, a
// fraction or exponent by one correctly rounded step, which the parser takes too when the digits
// fit in 2^53 and the power of ten is exact. Beyond that the parser rounds its own way: declined.
const char* scanNumber(const char* p, JsonScalar& value) {
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr std::ptrdiff_t kMaxDigits = 19;  // any 19 digits fit in 64 bits
  const char* start = p;
  const bool negative = *p == '-';
  if (negative) ++p;
  std::uint64_t mantissa = static_cast<unsigned char>(*p) - unsigned{'0'};
  if (mantissa > 9) return nullptr;
  const char* digits = p++;
  if (isDigit(*p)) {  // a price's whole part is mostly one digit
    if (mantissa == 0) return nullptr;  // a leading zero
    p = takeDigits(p, mantissa);
  }
  std::ptrdiff_t count = p - digits;
  value.kind = JsonScalar::Kind::number;
  if (*p != '.' && (*p | 0x20) != 'e') {
    if (count > kMaxDigits || mantissa > static_cast<std::uint64_t>(INT64_MAX)) return nullptr;
    const auto whole = static_cast<std::int64_t>(mantissa);
    value.parsed = static_cast<double>(negative ? -whole : whole);  // "-0" is the integer 0, as the parser has it
    value.text = {start, static_cast<std::size_t>(p - start)};
    return p;
  }
  int scale = 0;
  if (*p == '.') {
    const char* fraction = ++p;
    if (!isDigit(*p)) return nullptr;
    p = takeDigits(p, mantissa);
    count += p - fraction;
    scale = -static_cast<int>(p - fraction);
  }
  if (count > kMaxDigits) return nullptr;
  if ((*p | 0x20) == 'e') {
    ++p;
    const bool negativeExponent = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    const char* first = p;
    int exponent = 0;
    for (; isDigit(*p); ++p) {
      exponent = exponent * 10 + (*p - '0');
      if (exponent > 1000) return nullptr;
    }
    if (p == first) return nullptr;
    scale += negativeExponent ? -exponent : exponent;
  }
  if (mantissa > (std::uint64_t{1} << 53) || scale < -22 || scale > 22) return nullptr;
  double x = static_cast<double>(mantissa);
  if (negative) x = -x;
  value.parsed = scale < 0 ? x / kPowers[-scale] : x * kPowers[scale];
  value.fromLiteral = true;
  value.text = {start, static_cast<std::size_t>(p - start)};
  return p;
}

// A word must end before the closing brace.
const char* scanWord(const char* p, const char* last, std::string_view word) {
  if (static_cast<std::size_t>(last - p) < word.size() || std::memcmp(p, word.data(), word.size()) != 0) return nullptr;
  return p + word.size();
}

// p is on the value's first byte.
const char* scanValue(const char* p, const char* last, JsonScalar& value) {
  if (*p == '"') {
    value.kind = JsonScalar::Kind::string;
    const char* after = skipPlainString(p + 1, last);
    if (after) value.text = {p + 1, static_cast<std::size_t>(after - p - 2)};
    return after;
  }
  if (*p == '-' || isDigit(*p)) return scanNumber(p, value);
  switch (*p) {
    case 't':
      value.kind = JsonScalar::Kind::boolean;
      value.boolean = true;
      return scanWord(p, last, "true");
    case 'f':
      value.kind = JsonScalar::Kind::boolean;
      return scanWord(p, last, "false");
    case 'n':
      return scanWord(p, last, "null");
    default:
      return nullptr;
  }
}

// Fills `members` and answers how many, or -1 when the text is not a plain object.
int scanMembers(const char* p, const char* end, PlainMember* members) {
  while (end > p && isSpace(end[-1])) --end;
  if (end - p < 2 || end[-1] != '}') return -1;
  const char* last = end - 1;
  p = skipSpace(p);
  if (*p != '{') return -1;
  p = skipSpace(p + 1);
  if (*p == '}') return p == last ? 0 : -1;
  int count = 0;
  for (;;) {
    if (*p != '"' || count == static_cast<int>(kMaxPlainMembers)) return -1;
    PlainMember& member = *new (&members[count++]) PlainMember{p + 1, 0, {}};
    p = skipPlainString(p + 1, last);
    if (!p) return -1;
    member.keySize = static_cast<std::size_t>(p - 1 - member.key);
    p = skipSpace(p);
    if (*p != ':') return -1;
    p = scanValue(skipSpace(p + 1), last, member.value);
    if (!p) return -1;
    p = skipSpace(p);
    if (*p == ',') {
      p = skipSpace(p + 1);
    } else {
      return *p == '}' && p == last ? count : -1;
    }
  }
}

}  // namespace
}  // namespace plain_object_scan

bool scanPlainObject(std::string_view text, void* context, JsonFlatObjectReader::MemberCallback onMember) {
  using plain_object_scan::PlainMember;
  // Raw storage: a member is made only when the scan reaches it.
  alignas(PlainMember) unsigned char storage[kMaxPlainMembers * sizeof(PlainMember)];
  auto* members = reinterpret_cast<PlainMember*>(storage);
  const int count = plain_object_scan::scanMembers(text.data(), text.data() + text.size(), members);
  if (count < 0) return false;
  for (int i = 0; i < count; ++i) onMember(context, {members[i].key, members[i].keySize}, members[i].value);
  return true;
}

}  // namespace foundation
