#include "UTIL/LOCALIZED/OVLocalized.h"

#include "Foundation/UserDefaults.h"

OVLocalized& OVLocalized::sharedInstance() {
  static OVLocalized localized;
  return localized;
}

std::optional<std::string> OVLocalized::currentLanguage() const {
  auto stored = foundation::UserDefaults::standardUserDefaults().stringForKey("appLanguage");
  if (!stored || stored->empty()) return std::nullopt;
  return stored;
}
