#pragma once
// Stand-in for the application-language holder until it lands: only the current language, the
// stored "appLanguage" text, which the request header sends as "locale". Main thread and the
// REST pipeline's calling threads (the defaults store is thread-safe).

#include <optional>
#include <string>

class OVLocalized {
 public:
  static OVLocalized& sharedInstance();
  OVLocalized(const OVLocalized&) = delete;
  OVLocalized& operator=(const OVLocalized&) = delete;

  // The stored "appLanguage" text; none when no language is set.
  std::optional<std::string> currentLanguage() const;

 private:
  OVLocalized() = default;
};
