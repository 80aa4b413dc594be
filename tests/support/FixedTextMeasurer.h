#pragma once
// Test support for the chat layout: text measured as 8 points a byte and 20 points a line,
// wrapping at the maximum width, and an inline image as its own width; put in place for the
// fixture's life.

#include "CHAT/ML/IM/OVAdvisoryFrame.h"

#include <algorithm>
#include <cmath>
#include <memory>

class FixedTextMeasurer : public OVAdvisoryTextMeasurer {
 public:
  static constexpr double kByte = 8, kLine = 20;
  ui::Size measureAttributed(const ui::AttributedString& text, double maxWidth) const override {
    double width = 0;
    for (const auto& run : text.runs())
      width += run.attributes.attachment ? run.attributes.attachment->bounds.size.width : kByte * run.range.length;
    return wrap(width, maxWidth);
  }
  ui::Size measurePlain(std::string_view text, double maxWidth, const ui::Font&) const override {
    return wrap(kByte * text.size(), maxWidth);
  }

 private:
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
