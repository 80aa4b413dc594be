#include "Network/StompByteSearch.h"
#include "Network/StompShortText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Texts of every length up to past the longest one copied or compared by chunks, each byte its own.
std::string text(std::size_t n, char from) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += static_cast<char>(from + i % 23);
  return out;
}

TEST(StompShortText, CopiesOverEveryLengthAndComparesByEveryByte) {
  for (std::size_t n = 0; n <= 140; ++n) {
    SCOPED_TRACE(n);
    const std::string from = text(n, 'a');
    for (std::size_t before : {std::size_t{0}, n / 2, n, n + 1, n + 40}) {
      std::string to = text(before, 'A');
      stomp::copyText(to, from);
      EXPECT_EQ(to, from) << "over " << before;
    }
    EXPECT_TRUE(stomp::sameText(from, text(n, 'a')));
    EXPECT_FALSE(stomp::sameText(from, from + "x"));
    for (std::size_t at = 0; at < n; ++at) {
      std::string other = from;
      other[at] = '#';
      EXPECT_FALSE(stomp::sameText(from, other)) << "byte " << at;
    }
  }
}

TEST(StompByteSearch, FindsTheFirstMarkerWhereverItIsAndWhereverTheSearchStarts) {
  // The processor's search and the portable one, against a byte at a time.
  const auto fast = [](const char* a, const char* b) { return stomp::findFirstOf<':', '\n', '\\'>(a, b); };
  const auto wordwise = [](const char* a, const char* b) { return stomp::findFirstOfWordwise<':', '\n', '\\'>(a, b); };
  const std::string markers = ":\n\\";
  for (std::size_t size = 0; size <= 40; ++size) {
    for (char marker : markers) {
      for (std::size_t at = 0; at <= size; ++at) {
        // A marker at `at` (none when at == size), another after it, bytes that are close to markers elsewhere.
        std::string s = text(size, ';');
        for (char& c : s)
          if (markers.find(c) != std::string::npos) c = 'z';
        if (at < size) s[at] = marker;
        if (at + 3 < size) s[at + 3] = '\n';
        for (std::size_t from = 0; from <= size; ++from) {
          const char* first = s.data();
          std::size_t expected = from;
          while (expected < size && markers.find(s[expected]) == std::string::npos) ++expected;
          EXPECT_EQ(fast(first + from, first + size) - first, static_cast<std::ptrdiff_t>(expected))
              << size << " " << at << " " << from;
          EXPECT_EQ(wordwise(first + from, first + size) - first, static_cast<std::ptrdiff_t>(expected))
              << size << " " << at << " " << from;
        }
      }
    }
  }
}

}  // namespace
