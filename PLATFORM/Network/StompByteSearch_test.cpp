#include "Network/StompByteSearch.h"

#include "support/CyclingText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::cyclingText;

TEST(StompByteSearch, FindsTheFirstMarkerWhereverItIsAndWhereverTheSearchStarts) {
  // The processor's search and the portable one, against a byte at a time.
  const auto fast = [](const char* a, const char* b) { return stomp::findFirstOf<':', '\n', '\\'>(a, b); };
  const auto wordwise = [](const char* a, const char* b) { return stomp::findFirstOfWordwise<':', '\n', '\\'>(a, b); };
  const std::string markers = ":\n\\";
  for (std::size_t size = 0; size <= 40; ++size) {
    for (char marker : markers) {
      for (std::size_t at = 0; at <= size; ++at) {
        // A marker at `at` (none when at == size), another after it, bytes that are close to markers elsewhere.
        std::string s = cyclingText(size, ';');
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
