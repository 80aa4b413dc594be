#include "COMPONENT/KEYBOARD/OVDigitalKeyboard.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImage+PureColor.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Text/TextUnits.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

namespace {

constexpr double kGap = 5;
const ui::Color kPadColor = ui::Color::rgb255(197, 202, 207);       // #C5CACF
const ui::Color kFunctionKeyColor = ui::Color::rgb255(175, 186, 182);  // #AFBAB6

// Equal keys in `columns` columns with 5-point gaps, filling the panel edge to edge: each key
// takes the size of the key laid out before it.
void layoutGrid(const std::shared_ptr<ui::View>& panel, const std::vector<std::shared_ptr<ui::Button>>& keys,
                size_t columns) {
  const size_t rows = keys.size() / columns;
  for (size_t i = 0; i < keys.size(); ++i) {
    const size_t row = i / columns, column = i % columns;
    ui::makeConstraints(*keys[i], [&](ui::ConstraintMaker& make) {
      if (column == 0) make.left().equalTo(panel);
      else make.left().equalTo(ui::anchor(keys[i - 1], ui::LayoutAttribute::Right)).offset(kGap);
      if (row == 0) make.top().equalTo(panel);
      else make.top().equalTo(ui::anchor(keys[i - columns], ui::LayoutAttribute::Bottom)).offset(kGap);
      if (column == columns - 1) make.right().equalTo(panel);
      if (row == rows - 1) make.bottom().equalTo(panel);
      if (i > 0) {
        make.width().equalTo(ui::anchor(keys[i - 1], ui::LayoutAttribute::Width));
        make.height().equalTo(ui::anchor(keys[i - 1], ui::LayoutAttribute::Height));
      }
    });
  }
}

}  // namespace

std::shared_ptr<OVDigitalKeyboard> OVDigitalKeyboard::defaultKeyboard() {
  const double width = ui::Screen::mainScreen().size().width;
  return initWithFrame({0, 0, width, QDLDeviceInfo::safeAreaBottomAdapter(130)});
}

std::shared_ptr<OVDigitalKeyboard> OVDigitalKeyboard::initWithFrame(const ui::Rect& frame) {
  auto keyboard = std::make_shared<OVDigitalKeyboard>();
  keyboard->setFrame(frame);
  keyboard->setupView();
  return keyboard;
}

void OVDigitalKeyboard::setupView() {
  setBackgroundColor(kPadColor);
  auto right = p_onInitRightView();
  auto left = p_onInitLeftView();
  addSubview(left);
  addSubview(right);
  auto self = shared_from_this();
  const double bottomInset = QDLDeviceInfo::safeAreaBottomAdapter(0);
  ui::makeConstraints(*right, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(self).offset(kGap);
    make.right().equalTo(self).offset(-kGap);
    make.bottom().equalTo(self).offset(-(kGap + bottomInset));
    make.width().equalTo(self).multipliedBy(0.3);
  });
  ui::makeConstraints(*left, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(self).offset(kGap);
    make.right().equalTo(ui::anchor(right, ui::LayoutAttribute::Left)).offset(-kGap);
    make.top().equalTo(right);
    make.bottom().equalTo(right);
  });
}

std::shared_ptr<ui::Button> OVDigitalKeyboard::p_key(const std::string& title, bool function) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto key = std::make_shared<ui::Button>();
  key->setTitle(title);
  key->setTitleColor(theme.titleColor);
  key->titleLabel()->setFont(ui::Font::boldSystemFont(18));
  key->setCornerRadius(2);
  key->setClipsToBounds(true);
  if (function) {
    key->setBackgroundColor(kFunctionKeyColor);
    key->setBackgroundImage(mx_imageWithPureColor(theme.backgroundColor), ui::ControlStateHighlighted);
  } else {
    key->setBackgroundColor(theme.backgroundColor);
    key->setBackgroundImage(mx_imageWithPureColor(kPadColor), ui::ControlStateHighlighted);
  }
  return key;
}

std::shared_ptr<ui::View> OVDigitalKeyboard::p_onInitLeftView() {
  auto panel = std::make_shared<ui::View>();
  std::vector<std::shared_ptr<ui::Button>> keys;
  auto weak = foundation::weakSelf(this);
  for (int digit = 1; digit <= 9; ++digit) {
    auto key = p_key(std::to_string(digit), false);
    ov_addEvent(*key, ui::ControlEventTouchUpInside, [weak](ui::Button& sender) {
      if (auto self = weak.lock()) self->p_onLeftNumberButtonAction(sender);
    });
    panel->addSubview(key);
    keys.push_back(key);
  }
  layoutGrid(panel, keys, 3);
  return panel;
}

std::shared_ptr<ui::View> OVDigitalKeyboard::p_onInitRightView() {
  auto panel = std::make_shared<ui::View>();
  zeroButton = p_key("0", false);
  dismissButton = p_key("", true);
  dismissButton->setImage(ui::Image::named("rmt_keyboard_hidden"));
  dotButton = p_key(".", true);
  removeButton = p_key("", true);
  removeButton->setImage(ui::Image::named("rmt_keyboard_delete"));
  const std::vector<std::shared_ptr<ui::Button>> keys{zeroButton, dismissButton, dotButton, removeButton};
  auto weak = foundation::weakSelf(this);
  for (const auto& key : keys) {
    ov_addEvent(*key, ui::ControlEventTouchUpInside, [weak](ui::Button& sender) {
      if (auto self = weak.lock()) self->p_onRightNumberButtonAction(sender);
    });
    panel->addSubview(key);
  }
  layoutGrid(panel, keys, 2);
  return panel;
}

void OVDigitalKeyboard::p_onLeftNumberButtonAction(ui::Button& sender) {
  p_onValueChange(sender.titleForState(ui::ControlStateNormal).value_or(""));
}

void OVDigitalKeyboard::p_onRightNumberButtonAction(ui::Button& sender) {
  if (&sender == dismissButton.get()) {
    p_onDismissAction();
  } else if (&sender == removeButton.get()) {
    p_onRemoveAction();
  } else {
    p_onValueChange(sender.titleForState(ui::ControlStateNormal).value_or(""));
  }
}

void OVDigitalKeyboard::p_onValueChange(const std::string& key) {
  auto field = inputResponder();
  const size_t length = field ? ui::utf16Length(field->text()) : 0;
  if (auto d = delegate()) {
    if (!d->numberKeyBoardShouldBeginEditing(*this)) return;
    // The question names the last character, not the end: hosts' filters are written for it.
    const ui::TextRange range{length == 0 ? 0 : length - 1, 0};
    if (!d->numberKeyBoard(*this, range, key)) return;
  }
  if (onValueChangeBlock) {
    onValueChangeBlock(key);
    return;
  }
  if (!field) return;
  std::string text = field->text();
  const ui::TextRange caret = field->selectedRange();
  const size_t end = ui::replaceUtf16Range(text, caret, key);
  field->setText(text);
  field->setSelectedRange({end, 0});
  field->sendActionsForControlEvents(ui::ControlEventEditingChanged);
}

void OVDigitalKeyboard::p_onRemoveAction() {
  auto field = inputResponder();
  if (!field || field->text().empty()) return;
  const size_t length = ui::utf16Length(field->text());
  if (auto d = delegate()) {
    if (!d->numberKeyBoardShouldBeginEditing(*this)) return;
    if (!d->numberKeyBoard(*this, {length - 1, 1}, "")) return;
  }
  if (onRemoveBlock) {
    onRemoveBlock();
    return;
  }
  // The delegate may have rewritten the text meanwhile.
  std::string text = field->text();
  if (text.empty()) return;
  const auto range = ui::backwardDeletionRange(text, field->selectedRange());
  if (!range) return;
  const size_t end = ui::replaceUtf16Range(text, *range, "");
  field->setText(text);
  field->setSelectedRange({end, 0});
  field->sendActionsForControlEvents(ui::ControlEventEditingChanged);
}

void OVDigitalKeyboard::p_onDismissAction() {
  if (onDismissBlock) {
    onDismissBlock();
    return;
  }
  if (auto field = inputResponder()) field->resignFirstResponder();
}
