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

TEST(StompByteSearch, BlockMarksAnswerEverySearchAsAPlainSearchDoesAcrossBlocksAndAtTheRunsEnd) {
  // Runs shorter than a block, one block, and a few blocks with a ragged end; markers sparse and
  // dense; searches starting anywhere, in order and backwards, each for one kind or several.
  const std::string markers = ":\n\\";
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{17}, std::size_t{63}, std::size_t{64},
                           std::size_t{65}, std::size_t{130}, std::size_t{200}}) {
    for (std::size_t every : {std::size_t{1}, std::size_t{5}, std::size_t{29}, std::size_t{1000}}) {
      // Bytes near the markers elsewhere; one marker kind after another every `every` bytes.
      std::string s = cyclingText(size, ';');
      for (char& c : s)
        if (markers.find(c) != std::string::npos) c = 'z';
      for (std::size_t at = every - 1, k = 0; at < size; at += every, ++k) s[at] = markers[k % 3];
      const char* first = s.data();
      const char* last = first + size;
      const auto plain = [&](std::size_t from, std::string_view kinds) {
        while (from < size && kinds.find(s[from]) == std::string_view::npos) ++from;
        return static_cast<std::ptrdiff_t>(from);
      };
      stomp::MarkerBlocks<':', '\n', '\\'> forward(first, last);
      stomp::MarkerBlocks<':', '\n', '\\'> backward(first, last);
      for (std::size_t from = 0; from <= size; ++from) {
        const std::size_t back = size - from;
        SCOPED_TRACE(std::to_string(size) + " every " + std::to_string(every) + " from " + std::to_string(from));
        EXPECT_EQ(forward.next<7>(first + from) - first, plain(from, ":\n\\"));
        EXPECT_EQ(forward.next<2>(first + from) - first, plain(from, "\n"));
        EXPECT_EQ(forward.next<6>(first + from) - first, plain(from, "\n\\"));
        EXPECT_EQ(backward.next<1>(first + back) - first, plain(back, ":"));
        EXPECT_EQ(backward.next<5>(first + back) - first, plain(back, ":\\"));
      }
    }
  }
}

}  // namespace
