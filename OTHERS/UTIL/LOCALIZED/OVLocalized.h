#pragma once
// The application language: thirteen languages chosen inside the application, independently of
// the device. The chosen code is kept under "appLanguage" and read from the defaults store when
// asked; a first start takes the system language when it is one of the list exactly, else
// English. Applying a language redirects every text lookup to its folder (BundleEx). Main thread,
// and the REST pipeline's calling threads for currentLanguage (the defaults store is thread-safe).

#include <boost/json/array.hpp>

#include <optional>
#include <string>

class OVLocalized {
 public:
  // Created on first use; creation applies the stored language or chooses the default.
  static OVLocalized& sharedInstance();
  OVLocalized(const OVLocalized&) = delete;
  OVLocalized& operator=(const OVLocalized&) = delete;

  // The thirteen entries {"code", "name"}, in list order; a new array on every call.
  static boost::json::array languages();

  // Applies the stored language, or on a first start chooses and stores the default.
  void initLanguage();
  // The stored "appLanguage" text; none when no language is set.
  std::optional<std::string> currentLanguage() const;
  // The list name of the current language; empty text when it is not in the list.
  std::string currentLanguageName() const;
  // A new code is applied, stored and written through at once; the current code changes nothing.
  void setLanguage(const std::string& code);
  // Chooses the default from the system language and applies it.
  void resetSystemLanguage();
  // The support-chat group of the current language: "2" vi, "3" ja, "4" th, "5" zh, else "1".
  std::string currentLiveChatGroupId() const;

 private:
  OVLocalized() = default;
};
