#pragma once
// Percent-encoding of URL text: the characters each part of a URL may hold as they are, encoding of
// everything else as "%" and two upper-case hex digits per UTF-8 byte, and decoding back to UTF-8.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// The ASCII characters one part of a URL keeps unencoded: always the unreserved ones (letters,
// digits, "-", ".", "_", "~") plus the part's own. A constant value, usable from any thread.
class URLCharacterSet {
 public:
  constexpr explicit URLCharacterSet(std::string_view extra) {
    for (char c = 'a'; c <= 'z'; ++c) add(c);
    for (char c = 'A'; c <= 'Z'; ++c) add(c);
    for (char c = '0'; c <= '9'; ++c) add(c);
    for (char c : std::string_view("-._~")) add(c);
    for (char c : extra) add(c);
  }

  constexpr bool contains(unsigned char c) const { return c < 128 && (bits_[c / 64] >> (c % 64) & 1u) != 0; }

  // The sets of the parts of a URL.
  static const URLCharacterSet& user();
  static const URLCharacterSet& password();
  static const URLCharacterSet& host();
  static const URLCharacterSet& path();
  static const URLCharacterSet& query();
  static const URLCharacterSet& fragment();
  // A name or value inside a query: the query's set without "&", "=" and "+", which a server could
  // read as separators or as a space.
  static const URLCharacterSet& queryItem();
  // A query value that must survive any reading: only the unreserved characters, "/" and "?".
  static const URLCharacterSet& queryValue();

 private:
  constexpr void add(char c) {
    const auto u = static_cast<unsigned char>(c);
    bits_[u / 64] |= std::uint64_t{1} << (u % 64);
  }
  std::uint64_t bits_[2] = {0, 0};
};

// Every byte of `text` outside `allowed` becomes "%XX" (upper-case hex); the empty text stays empty.
std::string addingPercentEncoding(std::string_view text, const URLCharacterSet& allowed);

// Every "%XX" becomes its byte and "+" stays "+". Empty when an escape is malformed ("%4", "%zz") or
// the bytes are not UTF-8.
std::optional<std::string> removingPercentEncoding(std::string_view text);

// True when every byte of `text` is in `allowed` or starts a well-formed "%XX".
bool isPercentEncoded(std::string_view text, const URLCharacterSet& allowed);

}  // namespace foundation
