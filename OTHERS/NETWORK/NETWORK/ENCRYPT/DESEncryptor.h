#pragma once
// The request-body cipher the back end reads: Triple DES (EDE, three keys) in ECB mode over the
// PKCS#7-padded bytes (8-byte blocks), under a key derived per request from the shared key table
// and the request's stamp, sent as standard Base64. Wire-compatible obfuscation only: TLS gives
// the confidentiality. Any thread: each keeps its own cipher context, keyed again when the key
// changes. Keys and tables are never logged.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using OVBodyKeyTable = std::array<std::uint8_t, 24>;

// Fills `out` (24 bytes): byte i is table[i] AND, OR or XOR (i mod 3 = 0, 1, 2) stamp[i mod count].
void generateKey(const std::uint8_t* table, std::size_t tableLength, const std::uint8_t* stamp, std::size_t stampCount,
                 std::uint8_t* out);

class DESEncryptor {
 public:
  DESEncryptor() = delete;

  // The Base64 text of the cipher of `bytes` under the key of `table` and `stamp`.
  static std::string ov_ecrypt(std::string_view bytes, std::string_view stamp, const OVBodyKeyTable& table);
  // `bytes` padded to the block: p = 8 - n mod 8 bytes of value p.
  static std::string pad(std::string_view bytes);
};
