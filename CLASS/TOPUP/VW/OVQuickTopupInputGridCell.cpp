#include "TOPUP/VW/OVQuickTopupInputGridCell.h"

#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/OVCommon.h"
#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "COMPONENT/INPUT/OVActionDisabledInput.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVInitialTopupNoviceRechargeModel.h"
#include "TOPUP/VW/OVQuickTopupInputGridSuperViewProtocol.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVInputCheckTool.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

namespace {

ui::Color hex(const char* text) { return ui::Color::hexOr(text, ui::Color::black()); }

bool present(const std::optional<std::string>& bound) { return bound && !bound->empty(); }

}  // namespace

OVQuickTopupInputGridCell::OVQuickTopupInputGridCell() : ui::View(ui::Rect{{0, 0}, {OVScreenShortSide() - 50, 45}}) {}

std::shared_ptr<OVQuickTopupInputGridCell> OVQuickTopupInputGridCell::init() {
  auto tile = std::make_shared<OVQuickTopupInputGridCell>();
  tile->buildViews();
  return tile;
}

void OVQuickTopupInputGridCell::buildViews() {
  setBorderWidth(0.5);
  setBorderColor(hex("E5E5E5"));
  setCornerRadius(4);
  setClipsToBounds(true);

  inputView_ = std::make_shared<OVActionDisabledInput>();
  inputView_->setLeftView(std::make_shared<ui::View>(ui::Rect{{0, 0}, {15, 45}}), ui::TextFieldViewMode::Always);
  inputView_->setTextAlignment(ui::TextAlignment::Left);
  inputView_->setFont(OVCommon::numberFontWithFontName("Roboto-Medium", 17));
  inputView_->setTintColor(hex("4775FF"));
  inputView_->setPlaceholderColor(hex("C5C8CD"));
  inputView_->setDelegate(foundation::weakSelf(this));
  auto weak = foundation::weakSelf(this);
  inputView_->addTarget(
      [weak](ui::Control&, ui::ControlEvent) {
        if (auto self = weak.lock()) self->fieldValueChanged();
      },
      ui::ControlEventEditingChanged);
  addSubview(inputView_);
  ui::makeConstraints(*inputView_, [](ui::ConstraintMaker& make) { make.edges().equalTo(0); });
  keyboard_ = OVDigitalKeyboard::defaultKeyboard();
  keyboard_->setDelegate(foundation::weakSelf(this));
  keyboard_->setInputResponder(inputView_);
  inputView_->setInputView(keyboard_);

  customizeB_ = std::make_shared<ui::Button>();
  customizeB_->setBackgroundColor(ui::Color::whiteColor());
  customizeB_->setTitle(OVLocalizedString("First_Deposit_Custom_Amount"));
  customizeB_->titleLabel()->setFont(ui::Font::boldSystemFont(12));
  customizeB_->setTitleColor(OVApplicationThemeManager::textToneOn(hex("A9B6D8"), ui::Color::whiteColor()));
  customizeB_->setImage(ui::Image::named("first_deposit_edit"));
  customizeB_->setContentHorizontalAlignment(ui::ContentHorizontalAlignment::Left);
  // Shifted, not narrowed: an inset on the left alone would cut the caption short.
  customizeB_->setImageEdgeInsets({0, 15, 0, -15});
  customizeB_->setTitleEdgeInsets({0, 25, 0, -25});
  customizeB_->addTarget(
      [weak](ui::Control&, ui::ControlEvent) {
        if (auto self = weak.lock()) self->p_tapAction();
      },
      ui::ControlEventTouchUpInside);
  addSubview(customizeB_);
  ui::makeConstraints(*customizeB_, [](ui::ConstraintMaker& make) { make.edges().equalTo(0); });

  depositView_ = std::make_shared<ui::View>();
  depositView_->setBackgroundColor(hex("E8EDFF"));
  depositView_->setHidden(true);
  depositView_->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->p_tapAction();
  }));
  addSubview(depositView_);
  ui::makeConstraints(*depositView_, [](ui::ConstraintMaker& make) { make.edges().equalTo(0); });

  amountL_ = std::make_shared<ui::Label>();
  amountL_->setText(ov_moneyText("0"));
  amountL_->setFont(ui::Font::boldSystemFont(15));
  amountL_->setTextColor(hex("4673FB"));
  amountL_->setTextAlignment(ui::TextAlignment::Left);
  depositView_->addSubview(amountL_);
  ui::makeConstraints(*amountL_, [](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.right().equalTo(-15);
    make.top().bottom().equalTo(0);
  });
}

// Bounds ---

void OVQuickTopupInputGridCell::setMinDeposit(std::optional<std::string> value) {
  minDeposit_ = std::move(value);
  updatePlaceholder();
}

void OVQuickTopupInputGridCell::setMaxDeposit(std::optional<std::string> value) {
  maxDeposit_ = std::move(value);
  updatePlaceholder();
}

void OVQuickTopupInputGridCell::setMax2(std::optional<std::string> value) { max2_ = std::move(value); }

bool OVQuickTopupInputGridCell::hasUpperBound() const {
  return maxDeposit_ && OVMarketsUtil::compare(*maxDeposit_, "0") > 0;
}

bool OVQuickTopupInputGridCell::isWithinBounds(const std::string& value) const {
  if (OVMarketsUtil::compare(value, minDeposit_.value_or("0")) < 0) return false;
  if (hasUpperBound() && OVMarketsUtil::compare(value, *maxDeposit_) > 0) return false;
  return !max2_ || OVMarketsUtil::compare(value, *max2_) <= 0;
}

void OVQuickTopupInputGridCell::updatePlaceholder() {
  if (!present(minDeposit_) || !present(maxDeposit_)) return inputView_->setPlaceholder("");
  // Without a top only the lower bound is shown, never "10-0".
  inputView_->setPlaceholder(hasUpperBound() ? *minDeposit_ + "-" + *maxDeposit_ : *minDeposit_);
}

void OVQuickTopupInputGridCell::handlePlaceholder(const std::string& text) {
  customizeB_->setTitle(text);
  inputView_->setPlaceholder(text);
}

// Amount ---

std::string OVQuickTopupInputGridCell::text() const { return inputView_->text(); }

void OVQuickTopupInputGridCell::setAmount(const std::string& amount) {
  amount_ = amount;
  amountL_->setText(ov_moneyText(amount, "USD", ""));
}

void OVQuickTopupInputGridCell::report(const std::optional<std::string>& money) {
  auto owner = this->owner();
  if (!owner || !owner->customAmountBlock()) return;
  std::shared_ptr<OVInitialTopupNoviceRechargeModel> model;
  if (money) {
    model = std::make_shared<OVInitialTopupNoviceRechargeModel>();
    model->money = *money;
  }
  // A copy: the owner may replace its block while it runs.
  auto block = owner->customAmountBlock();
  block(model);
}

void OVQuickTopupInputGridCell::setText(const std::string& text) {
  inputView_->setText(text);
  setAmount(text);
  report(text);
  showValuePanel(ui::Color::whiteColor(), OVApplicationThemeManager::sharedManager().titleColor, hex("E5E5E5"));
}

void OVQuickTopupInputGridCell::showValuePanel(const ui::Color& panel, const ui::Color& amount, const ui::Color& border) {
  depositView_->setBackgroundColor(panel);
  amountL_->setTextColor(amount);
  depositView_->setHidden(false);
  customizeB_->setHidden(true);
  setBorderColor(border);
}

void OVQuickTopupInputGridCell::showCaption() {
  customizeB_->setHidden(false);
  depositView_->setHidden(true);
  setBorderColor(hex("E5E5E5"));
}

void OVQuickTopupInputGridCell::refuse() {
  setBorderColor(hex("F41A33"));
  report(std::nullopt);
  if (auto owner = this->owner()) owner->handleError(true);
}

void OVQuickTopupInputGridCell::unselect() {
  inputView_->endEditing();
  showCaption();
  isSelected_ = false;
}

void OVQuickTopupInputGridCell::p_tapAction() { inputView_->beginEditing(); }

void OVQuickTopupInputGridCell::judge() {
  fieldValueChanged();
  textFieldDidEndEditing(*inputView_);
}

// Text field hooks ---

bool OVQuickTopupInputGridCell::textFieldShouldBeginEditing(ui::TextField&) {
  if (auto owner = this->owner()) owner->unselectAll();
  isSelected_ = true;
  customizeB_->setHidden(true);
  depositView_->setHidden(true);
  // The owner forgets any amount chosen before.
  report(std::nullopt);
  return true;
}

bool OVQuickTopupInputGridCell::shouldChangeCharactersInRange(ui::TextField& field, ui::TextRange range,
                                                             const std::string& text) {
  const OVInputCheckResult check =
      OVInputCheckTool::isValidAboutInputText(field.text(), {range.location, range.length}, text, 2);
  if (check.replacedText) {
    field.setText(*check.replacedText);
    field.sendActionsForControlEvents(ui::ControlEventEditingChanged);
  }
  return check.shouldChange;
}

bool OVQuickTopupInputGridCell::numberKeyBoard(OVDigitalKeyboard&, ui::TextRange, const std::string& replacement) {
  // The keypad names the last character, but edits at the caret: ask about the caret's edit.
  ui::TextRange edit = inputView_->selectedRange();
  if (replacement.empty() && edit.length == 0 && edit.location > 0) edit = {edit.location - 1, 1};
  return shouldChangeCharactersInRange(*inputView_, edit, replacement);
}

void OVQuickTopupInputGridCell::fieldValueChanged() {
  const std::string value = inputView_->text();
  if (value.empty()) {
    report(std::nullopt);
    return;
  }
  if (isWithinBounds(value)) {
    setBackgroundColor(hex("E8EDFF"));
    inputView_->setTextColor(hex("4673F8"));
    setBorderColor(hex("4673F8"));
    setAmount(value);
    report(value);
    return;
  }
  setBackgroundColor(hex("FFE5E5"));
  inputView_->setTextColor(hex("F41A33"));
  refuse();
}

void OVQuickTopupInputGridCell::textFieldDidEndEditing(ui::TextField&) {
  const std::string value = inputView_->text();
  if (value.empty()) {
    // With both bounds given an empty text is checked as 0.
    if (present(minDeposit_) && present(maxDeposit_) && !isWithinBounds("0")) return refuse();
    showCaption();
    report(std::nullopt);
    return;
  }
  if (!isWithinBounds(value)) return refuse();
  setAmount(value);
  report(value);
  showValuePanel(hex("E8EDFF"), hex("4673FB"), hex("4775FF"));
}
