#pragma once
// An ICU locale from the identifiers the application keeps: BCP 47 tags ("pt-PT", "zh-Hant-TW")
// and ICU names ("en_US") alike; empty or unreadable text gives "en_US".

#include <unicode/locid.h>

#include <string>
#include <string_view>

namespace foundation {

inline icu::Locale icuLocale(std::string_view identifier) {
  if (identifier.empty()) return icu::Locale("en_US");
  const std::string text(identifier);
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = text.find('-') != std::string::npos ? icu::Locale::forLanguageTag(text, status)
                                                           : icu::Locale(text.c_str());
  if (U_FAILURE(status) || locale.isBogus() || std::string(locale.getLanguage()).empty()) return icu::Locale("en_US");
  return locale;
}

}  // namespace foundation
