#include "CHAT/ML/DATA/OVIMWholeIdentifiers.h"

#include <charconv>
#include <limits>
#include <string_view>

bool OVIMIsWholeIdentifier(const boost::json::value& v) {
  switch (v.kind()) {
    case boost::json::kind::int64:
      return true;
    case boost::json::kind::uint64:
      return v.get_uint64() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    case boost::json::kind::double_: {
      const double d = v.get_double();
      // 2^63 itself is out of range; the bounds are powers of two, so the comparisons are exact.
      return std::isfinite(d) && d == std::trunc(d) && d >= -0x1p63 && d < 0x1p63;
    }
    case boost::json::kind::string: {
      const std::string_view text(v.get_string());
      std::int64_t n = 0;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
      return !text.empty() && ec == std::errc() && end == text.data() + text.size();
    }
    default:
      return false;
  }
}

void OVIMKeepWholeIdentifier(std::int64_t& field, const boost::json::object& dic,
                             std::initializer_list<std::string_view> keys) {
  for (const auto key : keys) {
    const boost::json::value* v = dic.if_contains(key);
    if (!v || v->is_null()) continue;
    if (!OVIMIsWholeIdentifier(*v)) field = 0;
    return;
  }
}
