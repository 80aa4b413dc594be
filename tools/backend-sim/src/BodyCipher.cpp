#include "BodyCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>

namespace sim {

KeyTable deriveBodyKey(const KeyTable& table, std::string_view stamp) {
  KeyTable key{};
  for (std::size_t i = 0; i < key.size(); ++i) {
    const auto s = static_cast<std::uint8_t>(stamp[i % stamp.size()]);
    switch (i % 3) {
      case 0: key[i] = table[i] & s; break;
      case 1: key[i] = table[i] | s; break;
      default: key[i] = table[i] ^ s; break;
    }
  }
  return key;
}

std::optional<std::string> decodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int v[4];
    int pad = 0;
    for (int j = 0; j < 4; ++j) {
      const char c = text[i + j];
      if (c == '=' && last && j >= 2) {
        ++pad;
        v[j] = 0;
        continue;
      }
      if (pad > 0) return std::nullopt;  // data after "="
      v[j] = value(c);
      if (v[j] < 0) return std::nullopt;
    }
    const unsigned n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
    out += static_cast<char>(n >> 16);
    if (pad < 2) out += static_cast<char>((n >> 8) & 0xff);
    if (pad < 1) out += static_cast<char>(n & 0xff);
    // Canonical form only: the bits under the padding must be zero.
    if ((pad == 2 && (n & 0xffff)) || (pad == 1 && (n & 0xff))) return std::nullopt;
  }
  return out;
}

Decrypted decryptBody(const KeyTable& table, std::string_view data, std::string_view stamp) {
  if (stamp.empty() || stamp.size() > 20 || stamp.find_first_not_of("0123456789") != std::string_view::npos)
    return {std::nullopt, "stamp is not a decimal number"};
  auto cipher = decodeBase64(data);
  if (!cipher) return {std::nullopt, "data is not Base64"};
  if (cipher->empty() || cipher->size() % 8 != 0) return {std::nullopt, "data is not whole cipher blocks"};

  KeyTable key = deriveBodyKey(table, stamp);
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  std::string plain(cipher->size(), '\0');
  int len = 0;
  const bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_des_ede3_ecb(), nullptr, key.data(), nullptr) == 1 &&
                  EVP_CIPHER_CTX_set_padding(ctx.get(), 0) == 1 &&
                  EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &len,
                                    reinterpret_cast<const unsigned char*>(cipher->data()),
                                    static_cast<int>(cipher->size())) == 1;
  OPENSSL_cleanse(key.data(), key.size());
  if (!ok || static_cast<std::size_t>(len) != cipher->size()) return {std::nullopt, "cipher failed"};

  // The padding is checked by hand: a wrong key shows up here as bytes that are no PKCS#7 tail.
  const auto pad = static_cast<unsigned char>(plain.back());
  if (pad < 1 || pad > 8) return {std::nullopt, "bad padding (wrong key or stamp)"};
  for (std::size_t i = plain.size() - pad; i < plain.size(); ++i)
    if (static_cast<unsigned char>(plain[i]) != pad) return {std::nullopt, "bad padding (wrong key or stamp)"};
  plain.resize(plain.size() - pad);
  return {std::move(plain), ""};
}

}  // namespace sim
