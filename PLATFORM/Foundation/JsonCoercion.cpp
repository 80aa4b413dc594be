#include "Foundation/JsonCoercion.h"
#include "Foundation/JsonScalarCoercion.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace foundation {
namespace {

template <class Number>
std::optional<Number> parseWhole(std::string_view s) {
  Number n{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return n;
}

// A fraction cut towards zero, when the whole part fits.
template <class Int>
std::optional<Int> truncated(double d) {
  if (!std::isfinite(d)) return std::nullopt;
  const double t = std::trunc(d);
  // The bounds are powers of two, so the comparisons are exact.
  const double upper = std::ldexp(1.0, std::numeric_limits<Int>::digits);
  const double lower = std::numeric_limits<Int>::is_signed ? -upper : 0.0;
  if (t < lower || t >= upper) return std::nullopt;
  return static_cast<Int>(t);
}

// Number text from outside: "nan" and "inf" are words, not amounts.
std::optional<double> finiteFromText(std::string_view s) {
  auto d = parseWhole<double>(s);
  if (d && !std::isfinite(*d)) return std::nullopt;
  return d;
}

template <class Int>
std::optional<Int> intFromText(std::string_view s) {
  if (auto n = parseWhole<Int>(s)) return n;
  if (auto d = finiteFromText(s)) return truncated<Int>(*d);
  return std::nullopt;
}

bool isIntegerLiteral(std::string_view s) {
  if (!s.empty() && s.front() == '-') s.remove_prefix(1);
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

template <class Int>
std::optional<Int> intFromJson(const boost::json::value& v, const JsonNumberLiterals* literals) {
  switch (v.kind()) {
    case boost::json::kind::int64: {
      const std::int64_t i = v.get_int64();
      if constexpr (std::is_signed_v<Int>) return i;
      if (i < 0) return std::nullopt;
      return static_cast<Int>(i);
    }
    case boost::json::kind::uint64: {
      const std::uint64_t u = v.get_uint64();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
      return static_cast<Int>(u);
    }
    case boost::json::kind::double_:
      // An integer written with an exponent ("1e3") is exact only from its literal.
      if (literals) {
        if (auto literal = literals->find(v)) {
          if (auto n = parseWhole<Int>(*literal)) return n;
          // An integer beyond the type's range is absent; its rounded double may sit on a bound.
          if (isIntegerLiteral(*literal)) return std::nullopt;
        }
      }
      return truncated<Int>(v.get_double());
    case boost::json::kind::string:
      return intFromText<Int>(std::string_view(v.get_string()));
    case boost::json::kind::bool_:
      return static_cast<Int>(v.get_bool() ? 1 : 0);
    default:
      return std::nullopt;
  }
}

template <class Int>
std::optional<Int> intFromScalar(const JsonScalar& v) {
  switch (v.kind) {
    case JsonScalar::Kind::number:
      if (auto n = parseWhole<Int>(v.text)) return n;
      if (v.text == "-0") return Int{0};  // a document holds it as the integer 0
      if (isIntegerLiteral(v.text)) return std::nullopt;  // beyond the type's range
      return truncated<Int>(v.number());
    case JsonScalar::Kind::string:
      return intFromText<Int>(v.text);
    case JsonScalar::Kind::boolean:
      return static_cast<Int>(v.boolean ? 1 : 0);
    default:
      return std::nullopt;
  }
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != b[i]) return false;
  }
  return true;
}

}  // namespace

bool textFromJson(const boost::json::value& v, const JsonNumberLiterals* literals, std::string& text) {
  switch (v.kind()) {
    case boost::json::kind::string:
      text.assign(v.get_string().data(), v.get_string().size());
      return true;
    case boost::json::kind::int64:
    case boost::json::kind::uint64:
    case boost::json::kind::double_: {
      if (literals) {
        if (auto literal = literals->find(v)) {
          text.assign(literal->data(), literal->size());
          return true;
        }
      }
      if (v.is_int64()) text = std::to_string(v.get_int64());
      else if (v.is_uint64()) text = std::to_string(v.get_uint64());
      else text = numberText(v.get_double());
      return true;
    }
    case boost::json::kind::bool_:
      // The platform's boxed booleans print as digits.
      text.assign(v.get_bool() ? "1" : "0");
      return true;
    default:
      return false;
  }
}

std::optional<std::string> textFromJson(const boost::json::value& v, const JsonNumberLiterals* literals) {
  std::string text;
  if (!textFromJson(v, literals, text)) return std::nullopt;
  return text;
}

std::optional<std::int64_t> int64FromJson(const boost::json::value& v, const JsonNumberLiterals* literals) {
  return intFromJson<std::int64_t>(v, literals);
}

std::optional<std::uint64_t> uint64FromJson(const boost::json::value& v, const JsonNumberLiterals* literals) {
  return intFromJson<std::uint64_t>(v, literals);
}

std::optional<double> doubleFromJson(const boost::json::value& v, bool nonFiniteText) {
  switch (v.kind()) {
    case boost::json::kind::int64:
      return static_cast<double>(v.get_int64());
    case boost::json::kind::uint64:
      return static_cast<double>(v.get_uint64());
    case boost::json::kind::double_:
      return v.get_double();
    case boost::json::kind::string:
      return nonFiniteText ? parseWhole<double>(std::string_view(v.get_string()))
                           : finiteFromText(std::string_view(v.get_string()));
    case boost::json::kind::bool_:
      return v.get_bool() ? 1.0 : 0.0;
    default:
      return std::nullopt;
  }
}

std::optional<bool> boolFromJson(const boost::json::value& v) {
  switch (v.kind()) {
    case boost::json::kind::bool_:
      return v.get_bool();
    case boost::json::kind::int64:
      return v.get_int64() != 0;
    case boost::json::kind::uint64:
      return v.get_uint64() != 0;
    case boost::json::kind::double_:
      return v.get_double() != 0.0;
    case boost::json::kind::string: {
      const std::string_view s(v.get_string());
      if (equalsIgnoringCase(s, "true") || equalsIgnoringCase(s, "yes")) return true;
      if (equalsIgnoringCase(s, "false") || equalsIgnoringCase(s, "no")) return false;
      if (auto d = finiteFromText(s)) return *d != 0.0;
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

bool textFromJson(const JsonScalar& v, std::string& text) {
  switch (v.kind) {
    case JsonScalar::Kind::string:
    case JsonScalar::Kind::number:
      text.assign(v.text);
      return true;
    case JsonScalar::Kind::boolean:
      text.assign(v.boolean ? "1" : "0");
      return true;
    default:
      return false;
  }
}

std::optional<double> doubleFromJson(const JsonScalar& v) {
  switch (v.kind) {
    case JsonScalar::Kind::number:
      return v.number();
    case JsonScalar::Kind::string:
      return finiteFromText(v.text);
    case JsonScalar::Kind::boolean:
      return v.boolean ? 1.0 : 0.0;
    default:
      return std::nullopt;
  }
}

std::optional<std::int64_t> int64FromJson(const JsonScalar& v) { return intFromScalar<std::int64_t>(v); }
std::optional<std::uint64_t> uint64FromJson(const JsonScalar& v) { return intFromScalar<std::uint64_t>(v); }

std::string numberText(double d) {
  char buffer[512];
  const double magnitude = std::fabs(d);
  const bool plain = magnitude == 0.0 || (magnitude >= 1e-7 && magnitude < 1e21);
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d,
                                 plain ? std::chars_format::fixed : std::chars_format::scientific);
  if (ec != std::errc()) return std::to_string(d);
  return std::string(buffer, end);
}

}  // namespace foundation
