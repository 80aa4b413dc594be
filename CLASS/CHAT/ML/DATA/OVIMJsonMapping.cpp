#include "CHAT/ML/DATA/OVIMJsonMapping.h"

#include <cmath>
#include <limits>

namespace chatjson {

namespace {

template <class N>
bool parseWhole(std::string_view text, N& out) {
  N value{};
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return false;
  out = value;
  return true;
}

}  // namespace

void assign(const boost::json::value& v, std::int64_t& out) {
  if (v.is_int64()) {
    out = v.get_int64();
  } else if (v.is_uint64()) {
    if (v.get_uint64() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      out = static_cast<std::int64_t>(v.get_uint64());
  } else if (v.is_double()) {
    const double d = v.get_double();
    // 2^63 itself is out of range; everything below it converts.
    if (std::isfinite(d) && d == std::trunc(d) && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
      out = static_cast<std::int64_t>(d);
  } else if (v.is_string()) {
    parseWhole(std::string_view(v.get_string()), out);
  }
}

void assign(const boost::json::value& v, double& out) {
  if (v.is_number()) {
    out = v.to_number<double>();
  } else if (v.is_string()) {
    double d = 0;
    if (parseWhole(std::string_view(v.get_string()), d) && std::isfinite(d)) out = d;
  }
}

void assign(const boost::json::value& v, std::string& out) {
  if (v.is_string()) out = std::string(v.get_string());
  else if (v.is_int64()) out = std::to_string(v.get_int64());
  else if (v.is_uint64()) out = std::to_string(v.get_uint64());
  else if (v.is_double()) out = boost::json::serialize(v);
}

}  // namespace chatjson
