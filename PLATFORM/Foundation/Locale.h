#pragma once
// The user's locale as the system reports it: the language part of LC_ALL, else LC_MESSAGES,
// else LANG ("ja_JP.UTF-8" gives "ja"); empty text for "C", "POSIX" or nothing set. Read at
// every call; any thread.

#include <string>
#include <string_view>

namespace foundation {

class Locale {
 public:
  Locale() = delete;
  static std::string currentLanguageCode();
  // The language part of a POSIX locale name.
  static std::string languageCodeOf(std::string_view localeName);
};

}  // namespace foundation
