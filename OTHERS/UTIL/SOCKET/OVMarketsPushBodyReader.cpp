#include "UTIL/SOCKET/OVMarketsPushBodyReader.h"

#include "Foundation/JsonFlatObjectReader.h"
#include "Foundation/JsonScalarCoercion.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

using foundation::JsonScalar;

namespace {

// A later value of the key replaces an earlier one, even when it cannot be read.
void assign(std::string& field, const JsonScalar& value) {
  if (!foundation::textFromJson(value, field)) field.clear();
}

void assign(double& field, const JsonScalar& value) { field = foundation::doubleFromJson(value).value_or(0); }

// A quote body in the one shape the feed writes: {"s":"code","t":millis,"a":price,"b":price}, in
// that order, no spaces, the code and any price given as text plain printable ASCII, the time a
// whole number of at most 15 digits (exact as a double), a price number without sign or exponent
// (kept as written, as every number read as text is). Read in one pass, as the general reader
// would read it; false, the record untouched, for anything else, which the general reader reads.
// The body ends in '}', which no run of digits takes, so only a string's scan needs the end.
class PlainQuoteScan {
 public:
  explicit PlainQuoteScan(std::string_view body) : p_(body.data()), end_(body.data() + body.size()) {}

  bool ended() const { return p_ == end_; }
  // The exact characters of `word` next.
  bool take(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0)
      return false;
    p_ += word.size();
    return true;
  }
  // Just inside its opening quote, to past the closing one.
  bool stringRest(std::string_view& text) {
    const auto* quote = static_cast<const char*>(std::memchr(p_, '"', static_cast<std::size_t>(end_ - p_)));
    if (!quote) return false;
    for (const char* c = p_; c != quote; ++c)
      if (static_cast<unsigned char>(*c) - 0x20u >= 0x5fu || *c == '\\') return false;
    text = {p_, static_cast<std::size_t>(quote - p_)};
    p_ = quote + 1;
    return true;
  }
  bool price(std::string_view& text) {
    if (*p_ == '"') {
      ++p_;
      return stringRest(text);
    }
    const char* start = p_;
    if (!whole()) return false;
    if (*p_ == '.') {
      const char* fraction = ++p_;
      skipDigits();
      if (p_ == fraction) return false;
    }
    if (*p_ == 'e' || *p_ == 'E') return false;  // left to the general reader
    text = {start, static_cast<std::size_t>(p_ - start)};
    return true;
  }
  bool time(double& millis) {
    const char* start = p_;
    if (!whole() || p_ - start > 15 || *p_ == '.' || *p_ == 'e' || *p_ == 'E') return false;
    int64_t value = 0;
    for (const char* d = start; d != p_; ++d) value = value * 10 + (*d - '0');
    millis = static_cast<double>(value);  // as the general reader has a whole number
    return true;
  }

 private:
  static bool isDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }
  void skipDigits() {
    while (isDigit(*p_)) ++p_;
  }
  // One zero, or digits not starting with one.
  bool whole() {
    if (*p_ == '0') {
      ++p_;
      return true;
    }
    const char* start = p_;
    skipDigits();
    return p_ != start;
  }

  const char* p_;
  const char* end_;
};

bool readPlainQuote(std::string_view body, OVLatestMarketModel& quote) {
  if (body.size() < 2 || body.back() != '}') return false;
  PlainQuoteScan scan(body);
  std::string_view s, a, b;
  double t = 0;
  if (!scan.take(R"({"s":")") || !scan.stringRest(s) || !scan.take(R"(,"t":)") || !scan.time(t) ||
      !scan.take(R"(,"a":)") || !scan.price(a) || !scan.take(R"(,"b":)") || !scan.price(b) || !scan.take("}") ||
      !scan.ended())
    return false;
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
