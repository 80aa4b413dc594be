#pragma once
// What a web view draws of a page when its engine renders none (the headless engine): the page's
// words as a browser would run them (blocks a blank line apart), which of them are headings or
// small print, and the margin the page's own style sheet gives its body. Stateless; any thread.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace webkit {

struct StandInPage {
  struct Span {
    std::size_t begin = 0, end = 0;  // bytes of `text`
    int heading = 0;                 // 1 to 3 for <h1> to <h3>; 0 for <small>
    friend bool operator==(const Span&, const Span&) = default;
  };
  std::string text;
  std::vector<Span> spans;
  // The body's margin and padding together, in points, as a "body{...}" rule of the page's style
  // sets them in pixels; a browser's default where it sets none.
  double marginTop = 8, marginSide = 8;
};

// The page of `html`: tags, scripts and styles left out, a few entities read, runs of white space
// as one space, and a blank line between blocks (paragraphs, headings, list items).
StandInPage readStandInPage(std::string_view html);

}  // namespace webkit
