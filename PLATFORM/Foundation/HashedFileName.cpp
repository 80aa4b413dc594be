#include "Foundation/HashedFileName.h"

#include <cstdint>
#include <cstdio>

namespace foundation {

std::string hashedFileName(std::string_view key, std::string_view suffix) {
  std::uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : key) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
  std::string name(digits);
  name += suffix;
  return name;
}

}  // namespace foundation
