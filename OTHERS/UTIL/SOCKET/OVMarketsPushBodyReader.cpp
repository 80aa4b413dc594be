#include "UTIL/SOCKET/OVMarketsPushBodyReader.h"

#include "Foundation/JsonFlatObjectReader.h"
#include "Foundation/JsonScalarCoercion.h"

#include <bit>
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
  // A price given as a number comes with its digits, read as they are walked.
  bool price(std::string_view& text, OVLatestMarketModel::ReadPrice& digits) {
    if (*p_ == '"') {
      ++p_;
      return stringRest(text);
    }
    const char* start = p_;
    Digits read;
    if (!whole(read)) return false;
    int places = 0;
    if (*p_ == '.') {
      ++p_;
      const int before = read.count;
      readDigits(read);
      places = read.count - before;
      if (places == 0) return false;
    }
    if (*p_ == 'e' || *p_ == 'E') return false;  // left to the general reader
    text = {start, static_cast<std::size_t>(p_ - start)};
    if (read.count <= kExactDigits) digits = {read.number, places};
    return true;
  }
  bool time(double& millis) {
    Digits read;
    if (!whole(read) || read.count > 15 || *p_ == '.' || *p_ == 'e' || *p_ == 'E') return false;
    millis = static_cast<double>(read.number);  // as the general reader has a whole number
    return true;
  }

 private:
  // Digits as one number, exact up to kExactDigits of them (more wrap, and are not used).
  static constexpr int kExactDigits = 19;
  struct Digits {
    uint64_t number = 0;
    int count = 0;
  };
  static bool isDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }
  void readDigits(Digits& read) {
    static_assert(std::endian::native == std::endian::little, "eight digits are read as one word");
    // Eight at a time while eight bytes are left: a time stamp's digits then cost two steps, not a
    // multiply and add each one after the other. The same number, wrapping as the one-by-one does.
    while (end_ - p_ >= 8) {
      uint64_t chunk = 0;
      std::memcpy(&chunk, p_, 8);
      const uint64_t ones = chunk - 0x3030303030303030u;
      // A byte under '0' borrows into its top bit, one over '9' carries into it.
      if (((chunk + 0x4646464646464646u) | ones) & 0x8080808080808080u) break;
      // The first digit is the lowest byte: pairs, then fours, then all eight.
      uint64_t v = (ones * 2561) >> 8;
      v = ((v & 0x00FF00FF00FF00FFu) * 6553601) >> 16;
      v = ((v & 0x0000FFFF0000FFFFu) * 42949672960001u) >> 32;
      read.number = read.number * 100000000u + v;
      read.count += 8;
      p_ += 8;
    }
    for (; isDigit(*p_); ++p_, ++read.count) read.number = read.number * 10 + static_cast<unsigned char>(*p_ - '0');
  }
  // One zero, or digits not starting with one.
  bool whole(Digits& read) {
    if (*p_ == '0') {
      ++p_;
      read.count = 1;
      return true;
    }
    readDigits(read);
    return read.count != 0;
  }

  const char* p_;
  const char* end_;
};

bool readPlainQuote(std::string_view body, OVLatestMarketModel& quote, OVLatestMarketModel::ReadPrices& prices) {
  if (body.size() < 2 || body.back() != '}') return false;
  PlainQuoteScan scan(body);
  std::string_view s, a, b;
  double t = 0;
  OVLatestMarketModel::ReadPrices read;
  if (!scan.take(R"({"s":")") || !scan.stringRest(s) || !scan.take(R"(,"t":)") || !scan.time(t) ||
      !scan.take(R"(,"a":)") || !scan.price(a, read.ask) || !scan.take(R"(,"b":)") || !scan.price(b, read.bid) ||
      !scan.take("}") || !scan.ended())
    return false;
  quote.s.assign(s);
  quote.t = t;
  quote.a.assign(a);
  quote.b.assign(b);
  prices = read;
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
  OVLatestMarketModel::ReadPrices unused;
  return readLatestMarketModel(body, quote, unused);
}

bool readLatestMarketModel(std::string_view body, OVLatestMarketModel& quote, OVLatestMarketModel::ReadPrices& prices) {
  if (readPlainQuote(body, quote, prices)) return true;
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
