#include "Foundation/HashedFileName.h"

#include <openssl/evp.h>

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

std::string sha256FileName(std::string_view key, std::string_view suffix) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(key.data(), key.size(), digest, &size, EVP_sha256(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string name;
  for (unsigned int i = 0; i < size; ++i) {
    name += kHex[digest[i] >> 4];
    name += kHex[digest[i] & 15];
  }
  name += suffix;
  return name;
}

}  // namespace foundation
