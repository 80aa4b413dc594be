#pragma once
// Test support for the chat layout: text measured as 8 points a byte (direction isolates none)
// and 20 points a line, wrapping at the maximum width, and an inline image as its own width; put
// in place for the fixture's life.

#include "CHAT/ML/IM/OVAdvisoryFrame.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

class FixedTextMeasurer : public OVAdvisoryTextMeasurer {
 public:
  static constexpr double kByte = 8, kLine = 20;
  ui::Size measureAttributed(const ui::AttributedString& text, double maxWidth) const override {
    double width = 0;
    for (const auto& run : text.runs())
      width += run.attributes.attachment
                   ? run.attributes.attachment->bounds.size.width
                   : kByte * drawnBytes(std::string_view(text.string()).substr(run.range.location, run.range.length));
    return wrap(width, maxWidth);
  }
  ui::Size measurePlain(std::string_view text, double maxWidth, const ui::Font&) const override {
    return wrap(kByte * drawnBytes(text), maxWidth);
  }
  double lineHeight(const ui::Font&) const override { return kLine; }

 private:
  // The direction isolates (U+2066 to U+2069) take no room, as in real text.
  static double drawnBytes(std::string_view text) {
    double bytes = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (i + 2 < text.size() && text[i] == '\xE2' && text[i + 1] == '\x81' && text[i + 2] >= '\xA6' &&
          text[i + 2] <= '\xA9') {
        i += 2;
        continue;
      }
      ++bytes;
    }
    return bytes;
  }
  static ui::Size wrap(double width, double maxWidth) {
    if (width == 0) return {};
    const double lines = std::ceil(width / maxWidth);
    return {std::min(width, maxWidth), lines * kLine};
  }
};

struct ScopedFixedTextMeasurer {
  ScopedFixedTextMeasurer() { OVAdvisoryFrame::setTextMeasurer(std::make_shared<FixedTextMeasurer>()); }
  ~ScopedFixedTextMeasurer() { OVAdvisoryFrame::setTextMeasurer(nullptr); }
};
