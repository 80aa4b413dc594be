#include "UTIL/LOCALIZED/OVLocalized.h"

#include "Foundation/Locale.h"
#include "Foundation/UserDefaults.h"
#include "UTIL/LOCALIZED/NSBundle+Language.h"

#include <array>
#include <utility>

namespace {

constexpr const char* kAppLanguageKey = "appLanguage";

constexpr std::array<std::pair<const char*, const char*>, 13> kLanguages = {{
    {"en", "English"},
    {"zh-Hans", "简体中文"},
    {"zh-Hant-TW", "繁體中文"},
    {"vi", "Tiếng Việt"},
    {"ja", "日本語"},
    {"th", "ไทย"},
    {"de", "Deutsch"},
    {"it", "Italiano"},
    {"es", "Español"},
    {"hi", "हिंदी"},
    {"ms", "Melayu"},
    {"ko", "한국어"},
    {"pt-PT", "Português"},
}};

foundation::UserDefaults& defaults() { return foundation::UserDefaults::standardUserDefaults(); }

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

OVLocalized& OVLocalized::sharedInstance() {
  static OVLocalized instance;
  static const bool applied = (instance.initLanguage(), true);
  (void)applied;
  return instance;
}

boost::json::array OVLocalized::languages() {
  boost::json::array list;
  for (const auto& [code, name] : kLanguages) list.push_back(boost::json::object{{"code", code}, {"name", name}});
  return list;
}

void OVLocalized::initLanguage() {
  if (const auto stored = currentLanguage()) {
    BundleEx::setLanguage(*stored);
    return;
  }
  resetSystemLanguage();
}

std::optional<std::string> OVLocalized::currentLanguage() const {
  auto stored = defaults().stringForKey(kAppLanguageKey);
  if (!stored || stored->empty()) return std::nullopt;
  return stored;
}

std::string OVLocalized::currentLanguageName() const {
  const auto current = currentLanguage();
  if (!current) return "";
  for (const auto& [code, name] : kLanguages)
    if (*current == code) return name;
  return "";
}

void OVLocalized::setLanguage(const std::string& code) {
  if (currentLanguage() == code) return;
  BundleEx::setLanguage(code);
  defaults().setString(code, kAppLanguageKey);
  defaults().synchronize();
}

void OVLocalized::resetSystemLanguage() {
  // Exact match only: "zh" and "pt" devices start in English.
  const std::string system = foundation::Locale::currentLanguageCode();
  std::string chosen = "en";
  for (const auto& [code, name] : kLanguages)
    if (system == code) chosen = code;
  setLanguage(chosen);
}

std::string OVLocalized::currentLiveChatGroupId() const {
  const std::string language = currentLanguage().value_or("");
  if (startsWith(language, "vi")) return "2";
  if (startsWith(language, "ja")) return "3";
  if (startsWith(language, "th")) return "4";
  if (startsWith(language, "zh")) return "5";
  return "1";
}
