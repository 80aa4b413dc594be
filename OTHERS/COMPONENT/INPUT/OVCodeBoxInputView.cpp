#include "COMPONENT/INPUT/OVCodeBoxInputView.h"

#include "UIKit/Text/TextUnits.h"
#include "UIKit/Views/Label.h"

#include <algorithm>

std::shared_ptr<OVCodeBoxInputView> OVCodeBoxInputView::create(int count, double width, const Style& style) {
  auto view = std::make_shared<OVCodeBoxInputView>();
  view->style_ = style;
  view->build(std::max(1, count), width);
  return view;
}

void OVCodeBoxInputView::build(int count, double width) {
  count_ = count;
  const ui::Size box = style_.boxSize;
  setFrame({0, 0, width, box.height});
  const double gap = count > 1 ? std::max(0.0, (width - count * box.width) / (count - 1)) : 0;

  // Hidden: it only carries the keyboard and the text.
  textField_ = std::make_shared<ui::TextField>(ui::Rect{0, 0, 1, 1});
  textField_->setKeyboardType(ui::KeyboardType::NumberPad);
  textField_->setTextColor(ui::Color::clear());
  textField_->setAlpha(0.02);
  textField_->setDelegate(std::static_pointer_cast<OVCodeBoxInputView>(shared_from_this()));
  addSubview(textField_);

  for (int i = 0; i < count; ++i) {
    auto cell = std::make_shared<ui::View>(ui::Rect{i * (box.width + gap), 0, box.width, box.height});
    cell->setUserInteractionEnabled(false);
    auto label = std::make_shared<ui::Label>(ui::Rect{0, 0, box.width, box.height});
    label->setTextAlignment(ui::TextAlignment::Center);
    label->setFont(style_.digitFont);
    label->setTextColor(style_.digitColor);
    cell->addSubview(label);
    auto line = std::make_shared<ui::View>(
        ui::Rect{0, box.height - style_.underlineHeight, box.width, style_.underlineHeight});
    cell->addSubview(line);
    addSubview(cell);
    boxes_.push_back(cell);
    labels_.push_back(label);
    underlines_.push_back(line);
  }
  cursor_ = std::make_shared<ui::View>();
  cursor_->setBackgroundColor(style_.cursorColor);
  cursor_->setUserInteractionEnabled(false);
  addSubview(cursor_);
  refresh();
}

void OVCodeBoxInputView::refresh() {
  const std::string& digits = textField_->text();
  const int filled = int(digits.size());
  for (int i = 0; i < count_; ++i) {
    const bool isFilled = i < filled;
    const bool selected = i == filled;
    auto& cell = boxes_[size_t(i)];
    cell->setBackgroundColor(isFilled ? style_.filledBackground
                                      : selected ? style_.selectedBackground : style_.normalBackground);
    cell->setBorderColor(isFilled ? style_.filledBorder : selected ? style_.selectedBorder : style_.normalBorder);
    cell->setBorderWidth(1);
    labels_[size_t(i)]->setText(isFilled ? digits.substr(size_t(i), 1) : "");
    underlines_[size_t(i)]->setBackgroundColor(isFilled   ? style_.underlineFilled
                                               : selected ? style_.underlineSelected
                                                          : style_.underlineNormal);
  }
  const bool showCursor = filled < count_ && textField_->isEditing();
  cursor_->setHidden(!showCursor);
  if (showCursor) {
    const ui::Rect at = boxes_[size_t(filled)]->frame();
    const double h = style_.boxSize.height * 0.4;
    cursor_->setFrame({at.midX() - 1, at.midY() - h / 2, 2, h});
  }
}

bool OVCodeBoxInputView::shouldChangeCharactersInRange(ui::TextField& field, ui::TextRange range,
                                                       const std::string& text) {
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  std::string after = field.text();
  ui::replaceUtf16Range(after, range, text);
  if (int(after.size()) > count_) return false;
  field.setText(after);
  refresh();
  const bool complete = int(after.size()) == count_;
  if (textDidChangeBlock) textDidChangeBlock(after, complete);
  if (complete && style_.resignWhenComplete) field.endEditing();
  return false;  // applied above, so the callback sees the new text
}

void OVCodeBoxInputView::typeText(const std::string& digits) {
  for (char c : digits) {
    const std::string one(1, c);
    const size_t at = ui::utf16Length(textField_->text());
    shouldChangeCharactersInRange(*textField_, ui::TextRange{at, 0}, one);
  }
}

void OVCodeBoxInputView::deleteBackward() {
  const size_t length = ui::utf16Length(textField_->text());
  if (length == 0) return;
  shouldChangeCharactersInRange(*textField_, ui::TextRange{length - 1, 1}, "");
}

void OVCodeBoxInputView::beginEdit() {
  textField_->beginEditing();
  refresh();
}

void OVCodeBoxInputView::touchesEnded(const ui::TouchSet&, const ui::TouchEvent&) { beginEdit(); }
