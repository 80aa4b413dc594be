#pragma once
// Redirects the application's text lookup to one language's localisation folder
// ("<resources>/<code>.lproj/<table>.json", a flat JSON object of key to text). With no language
// attached, or a key the language lacks, the lookup falls back to the development language's
// folder ("en"), then to the default value, then to the key itself. Main thread only.

#include <optional>
#include <string>

class BundleEx {
 public:
  BundleEx() = delete;
  // Attaches the folder named by `code`, or nothing when the code is absent or has no folder;
  // the attachment replaces the previous one.
  static void setLanguage(const std::optional<std::string>& code);
  // The code of the attached folder, or none.
  static std::optional<std::string> attachedLanguage();
  static std::string localizedStringForKey(const std::string& key, const std::string& value,
                                           const std::string& table);
};
