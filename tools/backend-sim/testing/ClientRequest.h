#pragma once
// Test-only: the client's side of a request, so tests send what a client sends: the device header,
// the form encoding of parameters, and the body encryption, written apart from the server's
// decryption (legacy per-block DES calls instead of EVP, its own key mixing, padding and Base64).

#include "KeyTable.h"

#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/des.h>
#include <openssl/evp.h>

#include <cctype>
#include <string>

namespace testing_sim {

// The device header a client sends (all 19 keys).
inline const char* const kGeneralParam =
    R"({"appType":"VORKAPLENT","apiVersion":"9","memberId":"3","appVersion":"1.0","os":"IOS","osVersion":"17.0",)"
    R"("deviceId":"d1","aliasId":"d1","origin":"IOS","appChannel":"appstore","channel":"appstore",)"
    R"("manufacturer":"Apple","model":"iPhone","zoneOffset":5.5,"locale":"en","sysRegion":"JP","idfa":"","idfv":"","appsflyerId":""})";

inline const sim::KeyTable kTable = *sim::parseKeyTable("7675767a2d73696d2d746573742d6b65792d7461626c6521");

inline std::string independentEncrypt(const std::string& plain, const std::string& stamp) {
  unsigned char key[24];
  for (int i = 0; i < 24; ++i) {
    const unsigned char t = kTable[i], s = static_cast<unsigned char>(stamp[i % stamp.size()]);
    key[i] = i % 3 == 0 ? (t & s) : i % 3 == 1 ? (t | s) : (t ^ s);
  }
  std::string padded = plain;
  padded.append(8 - plain.size() % 8, static_cast<char>(8 - plain.size() % 8));
  DES_key_schedule k1, k2, k3;
  DES_set_key_unchecked(reinterpret_cast<const_DES_cblock*>(key), &k1);
  DES_set_key_unchecked(reinterpret_cast<const_DES_cblock*>(key + 8), &k2);
  DES_set_key_unchecked(reinterpret_cast<const_DES_cblock*>(key + 16), &k3);
  std::string out(padded.size(), '\0');
  for (std::size_t i = 0; i < padded.size(); i += 8)
    DES_ecb3_encrypt(reinterpret_cast<const_DES_cblock*>(padded.data() + i), reinterpret_cast<DES_cblock*>(out.data() + i),
                     &k1, &k2, &k3, DES_ENCRYPT);
  std::string b64(4 * ((out.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()),
                                reinterpret_cast<const unsigned char*>(out.data()), static_cast<int>(out.size()));
  b64.resize(n);
  return b64;
}

inline std::string urlEncode(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/' || c == '?') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

}  // namespace testing_sim
