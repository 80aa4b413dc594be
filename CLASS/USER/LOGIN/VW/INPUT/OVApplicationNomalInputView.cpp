#include "USER/LOGIN/VW/INPUT/OVApplicationNomalInputView.h"

#include "CATEGORY/UIButton+Common.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Animation/Shake.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Text/TextUnits.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

using A = ui::LayoutAttribute;

constexpr double kNameTop = 5;
constexpr double kNameHeight = 15;
constexpr double kFieldHeight = 25;
constexpr double kWarnHeight = 15;

}  // namespace

const std::shared_ptr<ui::TextField>& OVApplicationNomalInputView::textField() {
  if (!textField_) textField_ = std::make_shared<ui::TextField>();
  return textField_;
}

const std::shared_ptr<ui::Label>& OVApplicationNomalInputView::nameLabel() {
  if (!nameLabel_) nameLabel_ = std::make_shared<ui::Label>();
  return nameLabel_;
}

const std::shared_ptr<ui::Label>& OVApplicationNomalInputView::warnMsgLabel() {
  if (!warnMsgLabel_) warnMsgLabel_ = std::make_shared<ui::Label>();
  return warnMsgLabel_;
}

const ui::ViewPtr& OVApplicationNomalInputView::lineView() {
  if (!lineView_) lineView_ = std::make_shared<ui::View>();
  return lineView_;
}

const std::shared_ptr<ui::Button>& OVApplicationNomalInputView::clearButton() {
  if (!clearButton_) {
    clearButton_ = std::make_shared<ui::Button>();
    clearButton_->setImage(ui::Image::named("icon_clear"));
    clearButton_->setAccessibilityLabel(OVLocalizedString("Btn_Clear"));
    clearButton_->setFrame({{0, 0}, clearButton_->intrinsicContentSize()});
    auto weak = foundation::weakSelf(this);
    ov_addEvent(*clearButton_, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
      // Through the field's own clear, so the edit handler sees the empty field.
      if (auto self = weak.lock()) self->textField()->clear();
    });
  }
  return clearButton_;
}

void OVApplicationNomalInputView::onInitView() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto& name = nameLabel();
  auto& field = textField();
  auto& warn = warnMsgLabel();
  auto& line = lineView();
  addSubview(name);
  addSubview(field);
  addSubview(warn);
  addSubview(line);

  name->setFont(ui::Font::systemFont(11));
  // The faded title as a solid tone, darkened until the small caption reads on the form.
  name->setTextColor(OVApplicationThemeManager::textToneOn(
      ui::compositeOver(theme.titleColor_new.withAlpha(0.4), theme.backgroundColor), theme.backgroundColor));
  name->setTextAlignment(ui::TextAlignment::Left);
  ui::makeConstraints(*name, [&](ui::ConstraintMaker& m) {
    nameTop_ = m.top().equalTo(kNameTop).group();
    m.left().equalTo(0);
    m.right().equalTo(0);
    m.height().equalTo(kNameHeight);
  });

  field->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
  field->setTextColor(theme.titleColor_new);
  field->setReturnKeyType(ui::ReturnKeyType::Next);
  field->setClearButtonMode(ui::TextFieldViewMode::Never);
  field->setRightView(clearButton(), ui::TextFieldViewMode::WhileEditing);
  field->setDelegate(foundation::weakSelf(this));
  auto weak = foundation::weakSelf(this);
  field->addTarget(
      [weak](ui::Control& control, ui::ControlEvent) {
        if (auto self = weak.lock()) self->textFieldDidTextValueChanged(static_cast<ui::TextField&>(control));
      },
      ui::ControlEventEditingChanged);
  remakeFieldConstraints([](ui::ConstraintMaker& m) {
    m.left().equalTo(0);
    m.right().equalTo(0);
  });

  warn->setFont(ui::Font::systemFont(9));
  warn->setTextColor(theme.errorTipColor);
  warn->setTextAlignment(ui::TextAlignment::Left);
  ui::makeConstraints(*warn, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(field, A::Left));
    m.right().equalTo(0);
    m.top().equalTo(ui::anchor(field, A::Bottom));
    m.height().equalTo(kWarnHeight);
  });

  line->setBackgroundColor(theme.separatorColor_new);
  ui::makeConstraints(*line, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(0);
    m.right().equalTo(0);
    m.height().equalTo(theme.separatorHeight);
    m.top().equalTo(ui::anchor(warn, A::Bottom));
    m.bottom().equalTo(0);
  });
  reset();
}

void OVApplicationNomalInputView::remakeFieldConstraints(const std::function<void(ui::ConstraintMaker&)>& horizontal) {
  const double offset = fieldTop_ && !fieldTop_->constraints().empty() ? fieldTop_->constraints().front()->constant() : 0;
  ui::remakeConstraints(*textField(), [&](ui::ConstraintMaker& m) {
    fieldTop_ = m.top().equalTo(ui::anchor(nameLabel(), A::Bottom)).offset(offset).group();
    m.height().equalTo(kFieldHeight);
    horizontal(m);
  });
}

void OVApplicationNomalInputView::setNameLabelAlwaysShow(bool always) {
  nameLabelAlwaysShow_ = always;
  if (always) nameLabel()->setHidden(false);
}

void OVApplicationNomalInputView::showWarnMessage(const std::optional<std::string>& message) {
  if (!message || message->empty()) return dismissWarnMessage();
  warnMsgLabel()->setText(*message);
  warnMsgLabel()->setHidden(false);
}

void OVApplicationNomalInputView::dismissWarnMessage() {
  warnMsgLabel()->setText("");
  warnMsgLabel()->setHidden(true);
}

void OVApplicationNomalInputView::showRedErrorLineAndShake() {
  redLine_ = true;
  lineView()->setBackgroundColor(ui::Color::rgba(1, 0, 0));
  ui::shake(*this, {.moves = 3, .distance = 10, .interval = 0.06});
}

void OVApplicationNomalInputView::dismissRedErrorLine() {
  redLine_ = false;
  lineView()->setBackgroundColor(OVApplicationThemeManager::sharedManager().separatorColor_new);
}

void OVApplicationNomalInputView::reset() {
  nameLabel()->setHidden(!nameLabelAlwaysShow_ && textField()->text().empty());
  dismissRedErrorLine();
  dismissWarnMessage();
}

void OVApplicationNomalInputView::handleNameLabelOffsetY(double nameOffsetY, double fieldOffsetY) {
  if (nameTop_) nameTop_->setOffset(kNameTop + nameOffsetY);
  if (fieldTop_) fieldTop_->setOffset(fieldOffsetY);
  layoutIfNeeded();
}

void OVApplicationNomalInputView::onTextFieldBecomeFirstResponder() {
  nameLabel()->setHidden(false);
  dismissRedErrorLine();
  dismissWarnMessage();
}

// A filled field keeps its title: rows of dots alone do not say which password is which.
void OVApplicationNomalInputView::onTextFieldResignFirstResponder() {
  if (!nameLabelAlwaysShow_ && textField()->text().empty()) nameLabel()->setHidden(true);
}

void OVApplicationNomalInputView::textFieldDidTextValueChanged(ui::TextField& field) {
  dismissWarnMessage();
  if (valueChangedBlock) valueChangedBlock(field.text());
}

bool OVApplicationNomalInputView::textFieldShouldBeginEditing(ui::TextField& field) {
  auto d = liveDelegate();
  return d ? d->textFieldShouldBeginEditing(field) : true;
}

void OVApplicationNomalInputView::textFieldDidBeginEditing(ui::TextField& field) {
  onTextFieldBecomeFirstResponder();
  if (auto d = liveDelegate()) d->textFieldDidBeginEditing(field);
}

bool OVApplicationNomalInputView::textFieldShouldEndEditing(ui::TextField& field) {
  // The title goes even when the delegate then keeps the keyboard.
  onTextFieldResignFirstResponder();
  auto d = liveDelegate();
  return d ? d->textFieldShouldEndEditing(field) : true;
}

void OVApplicationNomalInputView::textFieldDidEndEditing(ui::TextField& field) {
  if (auto d = liveDelegate()) d->textFieldDidEndEditing(field);
}

bool OVApplicationNomalInputView::shouldChangeCharactersInRange(ui::TextField& field, ui::TextRange range,
                                                                const std::string& text) {
  if (textLengthLimit > 0) {
    std::string after = field.text();
    ui::replaceUtf16Range(after, range, text);
    if (int64_t(ui::utf16Length(after)) > textLengthLimit) return false;
  }
  auto d = liveDelegate();
  return d ? d->shouldChangeCharactersInRange(field, range, text) : true;
}

bool OVApplicationNomalInputView::textFieldShouldClear(ui::TextField& field) {
  auto d = liveDelegate();
  return d ? d->textFieldShouldClear(field) : true;
}

bool OVApplicationNomalInputView::textFieldShouldReturn(ui::TextField& field) {
  if (auto d = liveDelegate()) return d->textFieldShouldReturn(field);
  field.endEditing();
  return true;
}
