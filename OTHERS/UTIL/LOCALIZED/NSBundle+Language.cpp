#include "UTIL/LOCALIZED/NSBundle+Language.h"

#include "Foundation/Bundle.h"
#include "Foundation/Log.h"

#include <boost/json.hpp>

#include <map>
#include <memory>

namespace {

constexpr const char* kDevelopmentLanguage = "en";

// One language folder: its tables, each read on first use.
class LanguageBundle {
 public:
  LanguageBundle(std::string code, std::filesystem::path folder) : code_(std::move(code)), folder_(std::move(folder)) {}
  const std::string& code() const { return code_; }

  std::optional<std::string> text(const std::string& key, const std::string& table) {
    auto it = tables_.find(table);
    if (it == tables_.end()) it = tables_.emplace(table, load(table)).first;
    const auto* value = it->second.if_contains(key);
    if (!value || !value->is_string()) return std::nullopt;
    return std::string(value->as_string());
  }

 private:
  boost::json::object load(const std::string& table) const {
    const auto text = foundation::Bundle::readFile(folder_ / (table + ".json"));
    if (!text) return {};
    boost::system::error_code error;
    auto parsed = boost::json::parse(*text, error);
    if (error || !parsed.is_object()) {
      foundation::log::error("localisation table {} of {} is not a JSON object", table, code_);
      return {};
    }
    return std::move(parsed.as_object());
  }

  std::string code_;
  std::filesystem::path folder_;
  std::map<std::string, boost::json::object> tables_;
};

std::shared_ptr<LanguageBundle> bundleFor(const std::string& code) {
  if (code.empty() || code.find_first_of("/\\") != std::string::npos || code == "." || code == "..") return nullptr;
  // A language is a folder of the resources, "<code>.lproj".
  const auto folder = foundation::Bundle::resourcesDirectory() / (code + ".lproj");
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return nullptr;
  return std::make_shared<LanguageBundle>(code, folder);
}

std::shared_ptr<LanguageBundle>& attached() {
  static std::shared_ptr<LanguageBundle> bundle;
  return bundle;
}

LanguageBundle* development() {
  static std::shared_ptr<LanguageBundle> bundle = bundleFor(kDevelopmentLanguage);
  return bundle.get();
}

}  // namespace

void BundleEx::setLanguage(const std::optional<std::string>& code) {
  attached() = code ? bundleFor(*code) : nullptr;
}

std::optional<std::string> BundleEx::attachedLanguage() {
  if (!attached()) return std::nullopt;
  return attached()->code();
}

std::string BundleEx::localizedStringForKey(const std::string& key, const std::string& value,
                                            const std::string& table) {
  if (attached())
    if (auto text = attached()->text(key, table)) return *text;
  if (auto* fallback = development())
    if (auto text = fallback->text(key, table)) return *text;
  return value.empty() ? key : value;
}
