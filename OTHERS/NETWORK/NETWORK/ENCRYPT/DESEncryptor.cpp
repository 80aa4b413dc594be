#include "NETWORK/NETWORK/ENCRYPT/DESEncryptor.h"

#include "Foundation/Assert.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>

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

}  // namespace

std::string DESEncryptor::ov_ecrypt(std::string_view bytes, std::string_view stamp, const OVBodyKeyTable& table) {
  OV_ASSERT(!stamp.empty(), "a stamp keys the cipher");
  std::uint8_t key[24];
  generateKey(table.data(), table.size(), reinterpret_cast<const std::uint8_t*>(stamp.data()), stamp.size(), key);
  const std::string padded = pad(bytes);

  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  std::string cipher(padded.size(), '\0');
  int written = 0, tail = 0;
  const bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), tripleDesEcb(), nullptr, key, nullptr) == 1 &&
                  EVP_CIPHER_CTX_set_padding(ctx.get(), 0) == 1 &&
                  EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()), &written,
                                    reinterpret_cast<const unsigned char*>(padded.data()),
                                    static_cast<int>(padded.size())) == 1 &&
                  EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()) + written, &tail) == 1;
  OPENSSL_cleanse(key, sizeof key);
  OV_ASSERT(ok && static_cast<std::size_t>(written + tail) == padded.size(), "Triple DES is available");

  std::string text(4 * ((cipher.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(cipher.data()), static_cast<int>(cipher.size()));
  text.resize(static_cast<std::size_t>(n));
  return text;
}
