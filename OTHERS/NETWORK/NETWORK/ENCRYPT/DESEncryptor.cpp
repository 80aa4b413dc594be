#include "NETWORK/NETWORK/ENCRYPT/DESEncryptor.h"

#include "Foundation/Assert.h"
#include "Foundation/Wipe.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstring>

void generateKey(const std::uint8_t* table, std::size_t tableLength, const std::uint8_t* stamp, std::size_t stampCount,
                 std::uint8_t* out) {
  OV_ASSERT(tableLength == 24 && stampCount > 0, "generateKey needs a 24-byte table and a stamp");
  for (std::size_t i = 0; i < 24; ++i) {
    const std::uint8_t s = stamp[i % stampCount];
    switch (i % 3) {
      case 0: out[i] = table[i] & s; break;
      case 1: out[i] = table[i] | s; break;
      default: out[i] = table[i] ^ s; break;
    }
  }
}

std::string DESEncryptor::pad(std::string_view bytes) {
  const std::size_t p = 8 - bytes.size() % 8;
  std::string padded;
  padded.reserve(bytes.size() + p);
  padded.append(bytes);
  padded.append(p, static_cast<char>(p));
  return padded;
}

namespace {

// Fetched once: handing EVP_des_ede3_ecb() to each init looks the algorithm up in the provider
// tables again, which cost about as much as the key schedule.
const EVP_CIPHER* tripleDesEcb() {
  static const EVP_CIPHER* cipher = [] {
    const EVP_CIPHER* fetched = EVP_CIPHER_fetch(nullptr, "DES-EDE3-ECB", nullptr);
    return fetched ? fetched : EVP_des_ede3_ecb();
  }();
  return cipher;
}

// One cipher context per thread, keyed again only when the key changes: requests stamped in the
// same millisecond share their key, and setting up a context with its key schedule cost about
// half as much as encrypting a short body. ECB without padding carries nothing from one block to
// the next, so whole blocks need no final step and the keyed context serves the next body as is.
class KeyedContext {
 public:
  KeyedContext() : ctx_(EVP_CIPHER_CTX_new()) {}
  ~KeyedContext() {
    OPENSSL_cleanse(key_, sizeof key_);
    EVP_CIPHER_CTX_free(ctx_);
  }
  KeyedContext(const KeyedContext&) = delete;
  KeyedContext& operator=(const KeyedContext&) = delete;

  // Encrypts `length` bytes (whole blocks) of `in` to `out` under `key`.
  bool encrypt(const std::uint8_t* key, const unsigned char* in, std::size_t length, unsigned char* out) {
    if (!ctx_ || !rekey(key)) return false;
    int written = 0;
    const bool ok = EVP_EncryptUpdate(ctx_, out, &written, in, static_cast<int>(length)) == 1 &&
                    static_cast<std::size_t>(written) == length;
    if (!ok) forget();
    return ok;
  }

 private:
  bool rekey(const std::uint8_t* key) {
    if (keyed_ && CRYPTO_memcmp(key, key_, sizeof key_) == 0) return true;
    forget();
    // The first init names the cipher; later ones only load the new key.
    const bool ok = initialised_ ? EVP_EncryptInit_ex2(ctx_, nullptr, key, nullptr, nullptr) == 1
                                 : EVP_EncryptInit_ex2(ctx_, tripleDesEcb(), key, nullptr, nullptr) == 1 &&
                                       EVP_CIPHER_CTX_set_padding(ctx_, 0) == 1;
    if (!ok) return false;
    initialised_ = true;
    std::memcpy(key_, key, sizeof key_);
    keyed_ = true;
    return true;
  }
  void forget() {
    keyed_ = false;
    OPENSSL_cleanse(key_, sizeof key_);
  }

  EVP_CIPHER_CTX* ctx_;
  bool initialised_ = false;
  bool keyed_ = false;
  std::uint8_t key_[24] = {};
};

}  // namespace

std::string DESEncryptor::ov_ecrypt(std::string_view bytes, std::string_view stamp, const OVBodyKeyTable& table) {
  OV_ASSERT(!stamp.empty(), "a stamp keys the cipher");
  std::uint8_t key[24];
  generateKey(table.data(), table.size(), reinterpret_cast<const std::uint8_t*>(stamp.data()), stamp.size(), key);
  // The plaintext holds passwords and tokens: neither it nor its padded copy is freed unwiped.
  std::string padded = pad(bytes);
  const foundation::WipeOnExit wipePadded(padded);

  thread_local KeyedContext context;
  std::string cipher(padded.size(), '\0');
  const bool ok = context.encrypt(key, reinterpret_cast<const unsigned char*>(padded.data()), padded.size(),
                                  reinterpret_cast<unsigned char*>(cipher.data()));
  OPENSSL_cleanse(key, sizeof key);
  OV_ASSERT(ok, "Triple DES is available");

  std::string text(4 * ((cipher.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(cipher.data()), static_cast<int>(cipher.size()));
  text.resize(static_cast<std::size_t>(n));
  return text;
}
