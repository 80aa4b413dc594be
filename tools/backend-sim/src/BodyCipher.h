#pragma once
// Decryption of request bodies: "data" is Base64 of triple DES (three keys, ECB, PKCS#7 padding to
// 8-byte blocks) under a key mixed from the key table and the "stamp" text. Written against OpenSSL
// on its own, apart from the client's encryption, so that a mistake shared by both cannot hide.
// Stateless; safe from any thread.

#include "KeyTable.h"

#include <optional>
#include <string>
#include <string_view>

namespace sim {

// Key byte i = table[i] AND / OR / XOR stamp[i mod L], by i mod 3.
KeyTable deriveBodyKey(const KeyTable& table, std::string_view stamp);

// Strict RFC 4648 Base64 ("=" padding required, no white space); empty optional on any fault.
std::optional<std::string> decodeBase64(std::string_view text);

struct Decrypted {
  std::optional<std::string> text;
  std::string error;  // why it failed; never holds key or plain-text bytes
};
// The stamp must be 1 to 20 decimal digits.
Decrypted decryptBody(const KeyTable& table, std::string_view data, std::string_view stamp);

}  // namespace sim
