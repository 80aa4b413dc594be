#include "UTIL/LOCALIZED/OVFormattingLocale.h"

#include "UTIL/LOCALIZED/NSBundle+Language.h"

std::string OVFormattingLocaleOf(std::string_view languageCode) {
  if (languageCode.empty() || languageCode == "en") return "en_US";
  std::string name(languageCode);
  for (char& c : name)
    if (c == '-') c = '_';
  return name;
}

std::string OVFormattingLocale() { return OVFormattingLocaleOf(BundleEx::attachedLanguage().value_or("en")); }
