#include "CATEGORY/NSString+Count.h"

std::string ov_countText(int64_t count) {
  const bool negative = count < 0;
  uint64_t magnitude = negative ? uint64_t(0) - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
  std::string digits = std::to_string(magnitude);
  std::string text;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return negative ? "-" + text : text;
}
