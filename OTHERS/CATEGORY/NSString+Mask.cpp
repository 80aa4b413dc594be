#include "CATEGORY/NSString+Mask.h"

#include <vector>

std::string ov_maskedToLastFour(std::string_view number) {
  if (const auto dash = number.rfind('-'); dash != std::string_view::npos) number = number.substr(dash + 1);
  if (number.empty()) return {};
  // Characters, not bytes: a number typed with full-width digits keeps whole characters.
  std::vector<size_t> starts;
  for (size_t i = 0; i < number.size(); ++i)
    if ((static_cast<unsigned char>(number[i]) & 0xC0) != 0x80) starts.push_back(i);
  if (starts.size() <= 4) return "****";
  return "****" + std::string(number.substr(starts[starts.size() - 4]));
}
