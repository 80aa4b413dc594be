#include "UIKit/Views/CodeEntryView.h"

#include "Foundation/Assert.h"
#include "UIKit/Text/TextLayout.h"

#include <algorithm>
#include <cctype>

namespace ui {
namespace {

constexpr double kIntrinsicGap = 10;
constexpr std::string_view kSecureDot = "\xE2\x80\xA2";  // •

}  // namespace

CodeEntryView::CodeEntryView(int length) : length_(length) {
  OV_ASSERT(length > 0, "a code has at least one box");
  styles_[int(BoxState::Normal)].border = Color::white(0.8);
  styles_[int(BoxState::Selected)].border = cursorColor_;
  styles_[int(BoxState::Filled)].border = Color::white(0.6);
}

CodeEntryView::CodeEntryView(int length, const Rect& frame) : CodeEntryView(length) { setFrame(frame); }

std::string CodeEntryView::text() const {
  std::string out;
  for (const auto& c : characters_) out += c;
  return out;
}

std::vector<std::string> CodeEntryView::acceptable(const std::string& text) const {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    size_t end = i + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    std::string c = text.substr(i, end - i);
    i = end;
    bool digit = c.size() == 1 && std::isdigit(static_cast<unsigned char>(c[0]));
    bool control = c.size() == 1 && static_cast<unsigned char>(c[0]) < 0x20;
    if (control || (keyboard_ == KeyboardType::NumberPad && !digit)) continue;
    out.push_back(std::move(c));
  }
  return out;
}

void CodeEntryView::setText(const std::string& text) {
  characters_ = acceptable(text);
  if (int(characters_.size()) > length_) characters_.resize(size_t(length_));
  setNeedsDisplay();
}

void CodeEntryView::insertText(const std::string& text) {
  if (isComplete()) return;
  auto incoming = acceptable(text);
  if (incoming.empty()) return;
  for (auto& c : incoming) {
    if (isComplete()) break;
    characters_.push_back(std::move(c));
  }
  changed();
  if (isComplete() && resignsWhenComplete_) resignFirstResponder();
}

void CodeEntryView::deleteBackward() {
  if (characters_.empty()) return;
  characters_.pop_back();
  changed();
}

void CodeEntryView::changed() {
  setNeedsDisplay();
  if (changeHandler) changeHandler(text(), isComplete());
}

void CodeEntryView::touchesEnded(const TouchSet& touches, const TouchEvent& event) {
  if (!isFirstResponder()) becomeFirstResponder();
  View::touchesEnded(touches, event);
}

void CodeEntryView::setSecureTextEntry(bool secure) {
  secure_ = secure;
  setNeedsDisplay();
}

void CodeEntryView::setBoxSize(Size size) {
  boxSize_ = size;
  invalidateIntrinsicContentSize();
  setNeedsDisplay();
}

void CodeEntryView::setBoxStyle(BoxState state, const BoxStyle& style) {
  styles_[int(state)] = style;
  setNeedsDisplay();
}

void CodeEntryView::setBoxCornerRadius(double radius) {
  boxRadius_ = std::max(0.0, radius);
  setNeedsDisplay();
}

void CodeEntryView::setBoxBorderWidth(double width) {
  boxBorder_ = std::max(0.0, width);
  setNeedsDisplay();
}

void CodeEntryView::setUnderlineHeight(double height) {
  underline_ = std::max(0.0, height);
  setNeedsDisplay();
}

void CodeEntryView::setFont(const Font& font) {
  font_ = font;
  setNeedsDisplay();
}

void CodeEntryView::setTextColor(const Color& color) {
  textColor_ = color;
  setNeedsDisplay();
}

void CodeEntryView::setCursorColor(const Color& color) {
  cursorColor_ = color;
  setNeedsDisplay();
}

Size CodeEntryView::intrinsicContentSize() const {
  return {length_ * boxSize_.width + (length_ - 1) * kIntrinsicGap, boxSize_.height};
}

Rect CodeEntryView::boxRect(int index) const {
  const Rect& b = bounds();
  double gap = length_ > 1 ? std::max(0.0, (b.size.width - length_ * boxSize_.width) / (length_ - 1)) : 0;
  double x = b.origin.x + index * (boxSize_.width + gap);
  return {x, b.origin.y + (b.size.height - boxSize_.height) / 2, boxSize_.width, boxSize_.height};
}

CodeEntryView::BoxState CodeEntryView::boxState(int index) const {
  int filled = int(characters_.size());
  if (index < filled) return BoxState::Filled;
  if (index == filled && isFirstResponder()) return BoxState::Selected;
  return BoxState::Normal;
}

void CodeEntryView::draw(Canvas& canvas, const Rect&) {
  TextStyle style;
  style.font = font_;
  style.color = textColor_;
  for (int i = 0; i < length_; ++i) {
    Rect box = boxRect(i);
    BoxState state = boxState(i);
    const BoxStyle& look = styles_[int(state)];
    Path outline = Path::roundedRect(box, boxRadius_);
    canvas.setFillColor(look.background);
    canvas.fill(outline);
    if (boxBorder_ > 0 && look.border.alpha > 0) {
      canvas.setStrokeColor(look.border);
      canvas.setLineWidth(boxBorder_);
      canvas.stroke(Path::roundedRect(box.inset({boxBorder_ / 2, boxBorder_ / 2, boxBorder_ / 2, boxBorder_ / 2}),
                                      std::max(0.0, boxRadius_ - boxBorder_ / 2)));
    }
    if (underline_ > 0) {
      canvas.setFillColor(look.underline);
      canvas.fillRect({box.minX(), box.maxY() - underline_, box.size.width, underline_});
    }
    if (state == BoxState::Filled) {
      TextLayout glyph(AttributedString(secure_ ? std::string(kSecureDot) : characters_[size_t(i)]), style, -1);
      Size s = glyph.size();
      canvas.drawTextLayout(glyph, {box.midX() - s.width / 2, box.midY() - s.height / 2});
    } else if (state == BoxState::Selected) {
      double h = std::min(box.size.height * 0.5, font_.pointSize * 1.2);
      canvas.setFillColor(cursorColor_);
      canvas.fillRect({box.midX() - 1, box.midY() - h / 2, 2, h});
    }
  }
}

}  // namespace ui
