#include "UTIL/QDLUtil/UUIDManager.h"

#include "Foundation/Bundle.h"
#include "UTIL/QDLUtil/KeyChainManager.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdio>
#include <random>

namespace {

// A version-4 UUID in the platform's text form: upper-case hex in groups of 8, 4, 4, 4 and 12.
std::string randomUUIDText() {
  unsigned char b[16];
  if (RAND_bytes(b, sizeof b) != 1) {
    std::random_device device;
    for (auto& byte : b) byte = static_cast<unsigned char>(device());
  }
  b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
  b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
  char text[37];
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", b[0], b[1],
                b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return text;
}

}  // namespace

std::string UUIDManager::qdl_md5String(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}

std::string UUIDManager::uuidKey() {
  return qdl_md5String(foundation::Bundle::infoValue("CFBundleIdentifier").value_or("") + ".uuid");
}

std::string UUIDManager::UUID() {
  const std::string key = uuidKey();
  std::string uuid;
  if (auto stored = KeyChainManager::load(key); stored && stored->is_string()) uuid = std::string(stored->get_string());
  if (uuid.find('-') != std::string::npos) {
    KeyChainManager::deleteItem(key);
    uuid.clear();
  }
  if (uuid.empty()) {
    uuid = randomUUIDText();
    for (char& c : uuid)
      if (c == '-') c = '_';
    saveUUID(uuid);
  }
  return uuid;
}

void UUIDManager::saveUUID(const std::optional<std::string>& uuid) {
  if (!uuid || uuid->empty()) return;
  KeyChainManager::save(uuidKey(), boost::json::value(*uuid));
}

void UUIDManager::deleteUUID() { KeyChainManager::deleteItem(uuidKey()); }
