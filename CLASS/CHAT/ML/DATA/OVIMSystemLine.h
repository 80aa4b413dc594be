#pragma once
// The centred system line of a group system message as text plus the attributes to draw it
// with; stands for attributed text until the UIKit attributed string lands. A plain value.

#include <cstddef>
#include <string>
#include <vector>

struct OVIMSystemLine {
  struct Range {
    std::size_t location = 0;  // in bytes of `text`
    std::size_t length = 0;
    bool operator==(const Range&) const = default;
  };

  std::string text;
  std::string colorHex = "767B84";
  double fontSize = 14;  // system font
  bool centred = true;
  std::vector<Range> mainColorRanges;  // drawn in the theme's mainColor role

  bool empty() const { return text.empty(); }
};
