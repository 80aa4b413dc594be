#include "CATEGORY/NSString+Grouping.h"

#include <algorithm>

std::string ov_groupedDigits(const std::string& fixed) {
  const size_t whole = std::min(fixed.find('.'), fixed.size());
  if (whole <= 3) return fixed;
  std::string out;
  out.reserve(fixed.size() + whole / 3);
  for (size_t i = 0; i < whole; ++i) {
    if (i > 0 && (whole - i) % 3 == 0) out += ',';
    out += fixed[i];
  }
  out.append(fixed, whole, std::string::npos);
  return out;
}
