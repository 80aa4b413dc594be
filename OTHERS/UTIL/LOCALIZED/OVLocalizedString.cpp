#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include "UTIL/LOCALIZED/NSBundle+Language.h"

namespace {
std::map<std::string, std::string>& table() {
  static std::map<std::string, std::string> strings;
  return strings;
}
}  // namespace

std::string OVLocalizedString(const std::string& key) {
  if (table().empty()) return BundleEx::localizedStringForKey(key, "", "Localizable");
  const auto it = table().find(key);
  return it == table().end() ? key : it->second;
}

void OVSetLocalizedStringsStandIn(std::map<std::string, std::string> strings) { table() = std::move(strings); }
