#include "UTIL/SOCKET/OVMarketsPushBodyReader.h"

#include "Foundation/JsonFlatObjectReader.h"
#include "Foundation/JsonScalarCoercion.h"

#include <cstddef>
#include <cstdint>

using foundation::JsonScalar;

namespace {

// A later value of the key replaces an earlier one, even when it cannot be read.
void assign(std::string& field, const JsonScalar& value) {
  if (!foundation::textFromJson(value, field)) field.clear();
}

void assign(double& field, const JsonScalar& value) { field = foundation::doubleFromJson(value).value_or(0); }

// A quote body in the one shape the feed writes: {"s":"code","t":millis,"a":price,"b":price}, the
// four keys once each in any order, no spaces, the code and any price given as text plain printable
// ASCII, the time a whole number of at most 15 digits (exact as a double), a price number without
// sign or exponent (kept as written, as every number read as text is).
// Read in one pass, as the general reader would read it; false, the record untouched, for anything
// else, which the general reader then reads.
struct PlainQuoteScan {
  const char* p;
  const char* end;

  bool take(char c) {
    if (p == end || *p != c) return false;
    ++p;
    return true;
  }
  static bool isDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }
  // From the opening quote to past the closing one.
  bool string(std::string_view& text) {
    if (!take('"')) return false;
    const char* start = p;
    for (; p != end && *p != '"'; ++p)
      if (static_cast<unsigned char>(*p) < 0x20 || static_cast<unsigned char>(*p) >= 0x7f || *p == '\\') return false;
    if (p == end) return false;
    text = {start, static_cast<std::size_t>(p++ - start)};
    return true;
  }
  // The digits of a whole part: one zero, or digits not starting with one.
  bool whole(int& digits) {
    const char* start = p;
    if (p != end && *p == '0') ++p;
    else
      while (p != end && isDigit(*p)) ++p;
    digits = static_cast<int>(p - start);
    return digits > 0;
  }
  bool price(std::string_view& text) {
    if (p != end && *p == '"') return string(text);
    const char* start = p;
    int digits = 0;
    if (!whole(digits)) return false;
    if (p != end && *p == '.') {
      const char* fraction = ++p;
      while (p != end && isDigit(*p)) ++p;
      if (p == fraction) return false;
      digits += static_cast<int>(p - fraction);
    }
    // An exponent is left to the general reader.
    if (p != end && (*p == 'e' || *p == 'E')) return false;
    text = {start, static_cast<std::size_t>(p - start)};
    return true;
  }
  bool time(double& millis) {
    int digits = 0;
    const char* start = p;
    if (!whole(digits) || digits > 15 || (p != end && (*p == '.' || *p == 'e' || *p == 'E'))) return false;
    int64_t value = 0;
    for (const char* d = start; d != p; ++d) value = value * 10 + (*d - '0');
    millis = static_cast<double>(value);  // as the general reader has a whole number
    return true;
  }
};

bool readPlainQuote(std::string_view body, OVLatestMarketModel& quote) {
  PlainQuoteScan scan{body.data(), body.data() + body.size()};
  std::string_view s, a, b;
  double t = 0;
  unsigned seen = 0;
  if (!scan.take('{')) return false;
  for (int member = 0; member < 4; ++member) {
    if (member > 0 && !scan.take(',')) return false;
    std::string_view key;
    if (!scan.string(key) || key.size() != 1 || !scan.take(':')) return false;
    const char k = key.front();
    const unsigned bit = k == 's' ? 1 : k == 't' ? 2 : k == 'a' ? 4 : k == 'b' ? 8 : 0;
    if (!bit || (seen & bit)) return false;
    seen |= bit;
    const bool read = bit == 1 ? scan.string(s) : bit == 2 ? scan.time(t) : scan.price(bit == 4 ? a : b);
    if (!read) return false;
  }
  if (!scan.take('}') || scan.p != scan.end) return false;
  quote.s.assign(s);
  quote.t = t;
  quote.a.assign(a);
  quote.b.assign(b);
  return true;
}

template <class Record, class AssignMember>
bool read(std::string_view body, Record& record, AssignMember assignMember) {
  auto onMember = [&](std::string_view key, const JsonScalar& value) {
    if (key.size() == 1) assignMember(record, key.front(), value);
  };
  return foundation::flatObjectReader().read(body, onMember);
}

}  // namespace

bool readLatestMarketModel(std::string_view body, OVLatestMarketModel& quote) {
  if (readPlainQuote(body, quote)) return true;
  return read(body, quote, [](OVLatestMarketModel& q, char key, const JsonScalar& value) {
    switch (key) {
      case 's': return assign(q.s, value);
      case 't': return assign(q.t, value);
      case 'a': return assign(q.a, value);
      case 'b': return assign(q.b, value);
      default: return;
    }
  });
}

bool readLatestRateModel(std::string_view body, OVLatestRateModel& rate) {
  return read(body, rate, [](OVLatestRateModel& r, char key, const JsonScalar& value) {
    switch (key) {
      case 'c': return assign(r.c, value);
      case 'a': return assign(r.a, value);
      case 'b': return assign(r.b, value);
      default: return;
    }
  });
}
