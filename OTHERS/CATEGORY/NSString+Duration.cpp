#include "CATEGORY/NSString+Duration.h"

#include "Foundation/DurationText.h"
#include "UTIL/LOCALIZED/OVFormattingLocale.h"

std::string ov_durationText(int64_t seconds, std::string_view locale) {
  const std::string chosen = locale.empty() ? OVFormattingLocale() : std::string(locale);
  return foundation::durationText(chosen, seconds);
}
