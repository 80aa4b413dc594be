#include "Foundation/Wipe.h"

#include <openssl/crypto.h>

namespace foundation {

void wipe(std::string& text) {
  // The bytes past size() may still hold an older, longer secret.
  const std::size_t capacity = text.capacity();
  text.resize(capacity);
  OPENSSL_cleanse(text.data(), capacity);
}

}  // namespace foundation
