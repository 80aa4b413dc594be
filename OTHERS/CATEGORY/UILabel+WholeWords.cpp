#include "CATEGORY/UILabel+WholeWords.h"

#include "UIKit/Text/TextLayout.h"

#include <algorithm>

namespace {

// Letters and digits of the Latin scripts (Vietnamese included) and runs of katakana, the
// loanwords ("ヘルプセンター"); a line may break anywhere else.
bool inWord(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  return (c >= 0xC0 && c < 0x250 && c != 0xD7 && c != 0xF7) || (c >= 0x1E00 && c < 0x1F00) ||
         (c >= 0x300 && c < 0x370) || (c >= 0x30A1 && c <= 0x30FE && c != 0x30FB) || (c >= 0xFF66 && c <= 0xFF9F);
}

// The next code point of UTF-8 `s` at `i` (an unreadable byte reads as itself), moving `i` past it.
char32_t next(const std::string& s, size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  if (extra == 0 || i + extra >= s.size()) return char32_t(static_cast<unsigned char>(s[i++]));
  char32_t c = b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += extra + 1;
  return c;
}

}  // namespace

double ov_widestWord(const std::string& text, const ui::Font& font) {
  ui::TextStyle style;
  style.font = font;
  double widest = 0;
  size_t start = 0, i = 0;
  const auto measure = [&](size_t end) {
    if (end > start) widest = std::max(widest, ui::TextLayout::measure(ui::AttributedString(text.substr(start, end - start)), style, -1).width);
  };
  while (i < text.size()) {
    const size_t at = i;
    if (!inWord(next(text, i))) {
      measure(at);
      start = i;
    }
  }
  measure(text.size());
  return widest;
}

ui::Font ov_wholeWordsFont(const std::string& text, const ui::Font& base, double width, double minimumScale) {
  const double widest = ov_widestWord(text, base);
  const double scale = widest > width && widest > 0 ? std::max(minimumScale, width / widest) : 1;
  return scale < 1 ? base.withSize(base.pointSize * scale * 0.999) : base;
}

void ov_fitWholeWords(ui::Label& label, const ui::Font& base, double width, double minimumScale) {
  label.setFont(ov_wholeWordsFont(label.text(), base, width, minimumScale));
}
