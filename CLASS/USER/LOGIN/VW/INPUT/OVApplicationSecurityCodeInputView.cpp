#include "USER/LOGIN/VW/INPUT/OVApplicationSecurityCodeInputView.h"

#include "UIKit/Text/TextUnits.h"
#include "UIKit/Views/Label.h"

#include <algorithm>

namespace {
constexpr double kLineWidth = 45;
constexpr double kEdge = 5.5;
}  // namespace

std::shared_ptr<OVApplicationSecurityCodeInputView> OVApplicationSecurityCodeInputView::initWithCodeLenth(
    const ui::Rect& frame, int16_t codeLength) {
  auto view = std::make_shared<OVApplicationSecurityCodeInputView>();
  view->setFrame(frame);
  view->createViewWithCodeLength(std::max<int16_t>(1, codeLength));
  return view;
}

void OVApplicationSecurityCodeInputView::createViewWithCodeLength(int32_t length) {
  codeLength_ = length;
  defaultColor_ = ui::Color::white(0.33);
  highLighgtColor_ = ui::Color::rgb255(79, 125, 239);
  inputTextField_ = std::make_shared<ui::TextField>(bounds());
  inputTextField_->setTextColor(ui::Color::clear());
  inputTextField_->setReturnKeyType(ui::ReturnKeyType::Done);
  inputTextField_->setDelegate(std::static_pointer_cast<OVApplicationSecurityCodeInputView>(shared_from_this()));
  addSubview(inputTextField_);
  for (int32_t i = 0; i < length; ++i) {
    auto line = std::make_shared<ui::View>();
    line->setBackgroundColor(defaultColor_);
    line->setUserInteractionEnabled(false);
    auto label = std::make_shared<ui::Label>();
    label->setFont(ui::Font::systemFont(24));
    label->setTextColor(ui::Color::black());
    label->setTextAlignment(ui::TextAlignment::Center);
    label->setUserInteractionEnabled(false);
    addSubview(line);
    addSubview(label);
    lines_.push_back(line);
    labels_.push_back(label);
  }
  placeLines();
}

void OVApplicationSecurityCodeInputView::placeLines() {
  const ui::Rect b = bounds();
  const double spare = b.width() - 2 * kEdge - codeLength_ * kLineWidth;
  const double gap = codeLength_ > 1 ? spare / (codeLength_ - 1) : 0;
  for (int32_t i = 0; i < codeLength_; ++i) {
    const double x = kEdge + i * (kLineWidth + gap);
    lines_[size_t(i)]->setFrame({x, b.height() - lineHeight_, kLineWidth, lineHeight_});
    labels_[size_t(i)]->setFrame({x, 0, kLineWidth, b.height() - lineHeight_});
  }
}

void OVApplicationSecurityCodeInputView::setTextFont(const ui::Font& font) {
  for (auto& l : labels_) l->setFont(font);
}

void OVApplicationSecurityCodeInputView::setTextColor(const ui::Color& color) {
  for (auto& l : labels_) l->setTextColor(color);
}

void OVApplicationSecurityCodeInputView::setDefaultColor(const ui::Color& color) {
  defaultColor_ = color;
  for (auto& l : lines_) l->setBackgroundColor(color);
}

void OVApplicationSecurityCodeInputView::setRoundBorder(bool round) {
  roundBorder_ = round;
  for (auto& l : lines_) {
    l->setCornerRadius(round ? lineHeight_ / 2 : 0);
    l->setClipsToBounds(round);
  }
}

void OVApplicationSecurityCodeInputView::setLineHeight(double height) {
  lineHeight_ = height;
  placeLines();
  setRoundBorder(roundBorder_);
}

bool OVApplicationSecurityCodeInputView::shouldChangeCharactersInRange(ui::TextField& field, ui::TextRange range,
                                                                      const std::string& text) {
  if (text == "\n") return true;
  std::string after = field.text();
  ui::replaceUtf16Range(after, range, text);
  const size_t length = ui::utf16Length(after);
  if (length > size_t(codeLength_)) return false;
  if (finishInput) finishInput(length == size_t(codeLength_));
  code_ = after;
  if (newCodeString) newCodeString(code_);
  // Labels of the changed positions: the replacement's characters, then blanks for deleted ones.
  const size_t units = ui::utf16Length(text);
  for (size_t k = 0; k < std::max(units, range.length); ++k) {
    const size_t at = range.location + k;
    if (at >= labels_.size()) break;
    if (k >= units) {
      labels_[at]->setText("");
      continue;
    }
    const size_t from = ui::byteOffsetOfUtf16(text, k), to = ui::byteOffsetOfUtf16(text, k + 1);
    labels_[at]->setText(text.substr(from, to - from));
  }
  for (size_t i = 0; i < lines_.size(); ++i)
    lines_[i]->setBackgroundColor(i < range.location + range.length ? defaultColor_ : highLighgtColor_);
  return true;
}
