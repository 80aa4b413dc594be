#include "Foundation/Locale.h"

#include <cctype>
#include <cstdlib>

namespace foundation {

std::string Locale::languageCodeOf(std::string_view name) {
  const auto end = name.find_first_of("_.@-");
  std::string language(name.substr(0, end));
  if (language == "C" || language == "POSIX") return "";
  for (char c : language)
    if (!std::isalpha(static_cast<unsigned char>(c))) return "";
  for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return language;
}

std::string Locale::currentLanguageCode() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return languageCodeOf(value);
  }
  return "";
}

}  // namespace foundation
