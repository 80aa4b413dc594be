#include "COMPONENT/INPUT/InputAnimationView.h"

#include "CATEGORY/UILabel+Category.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Animation/Shake.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<InputAnimationView> InputAnimationView::create(const ui::Rect& frame) {
  auto view = std::make_shared<InputAnimationView>();
  view->setFrame(frame);
  view->build();
  return view;
}

const std::shared_ptr<ui::TextField>& InputAnimationView::textField() {
  if (!textField_) {
    textField_ = std::make_shared<ui::TextField>();
    textField_->setFont(ui::Font::systemFont(15));
    textField_->setTextColor(OVApplicationThemeManager::sharedManager().titleColor);
    textField_->setBackgroundColor(ui::Color::clear());
  }
  return textField_;
}

const std::shared_ptr<ui::Label>& InputAnimationView::titleLabel() {
  if (!titleLabel_) {
    titleLabel_ = labelWithText("", ui::Font::systemFont(14), OVApplicationThemeManager::sharedManager().subTitleColor,
                                 ui::TextAlignment::Left);
  }
  return titleLabel_;
}

void InputAnimationView::build() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(theme.backgroundColor);
  addSubview(titleLabel());
  addSubview(textField());
  bottomLineView = std::make_shared<ui::View>();
  bottomLineView->setBackgroundColor(theme.titleColor.withAlpha(0.1));
  addSubview(bottomLineView);
  textField_->setDelegate(std::static_pointer_cast<InputAnimationView>(shared_from_this()));
  auto weak = foundation::weakSelf(this);
  textField_->addTarget(
      [weak](ui::Control&, ui::ControlEvent) {
        if (auto self = weak.lock()) self->textFieldDidTextValueChanged();
      },
      ui::ControlEventEditingChanged);
  setNeedsLayout();
}

void InputAnimationView::layoutSubviews() {
  ui::View::layoutSubviews();
  const ui::Rect b = bounds();
  // The field keeps 15 points above it and 3 below; the label rests over its lower 15 points.
  const double fieldTop = std::min(kLableHeight, std::max(0.0, b.height() - kOffYPadding - kTextFieldHeight));
  textField_->setFrame({{0, fieldTop}, {b.width(), std::max(0.0, b.height() - kOffYPadding - fieldTop)}});
  const ui::AffineTransform t = titleLabel_->transform();
  titleLabel_->setTransform(ui::AffineTransform::identity());
  // The title's own line height, centred where the 15-point band is: a shorter box slices the
  // descenders ("g" of "Sending").
  const double line = std::max(kLableHeight, std::ceil(titleLabel_->sizeThatFits({0, 0}).height));
  const double middle = b.height() - kOffYPadding - kLableHeight / 2;
  titleLabel_->setFrame({{0, middle - line / 2}, {b.width(), line}});
  if (isTitleSmallState && originCenter != titleLabel_->center()) {
    // Raised before the first layout (a prefilled field) or resized since: lift it again from here.
    originCenter = titleLabel_->center();
    titleLabel_->setTransform(ui::AffineTransform{0.8, 0, 0, 0.8, -0.2 * originCenter.x, -25});
  } else {
    titleLabel_->setTransform(t);
  }
  bottomLineView->setFrame({{0, b.height() - 0.5}, {b.width(), 0.5}});
}

std::string InputAnimationView::placeHolder() { return titleLabel()->text(); }

void InputAnimationView::setPlaceHolder(const std::string& text) {
  titleLabel()->setText(text);
  textField()->setPlaceholder("");
}

void InputAnimationView::setPlaceHolderColor(const ui::Color& color) { titleLabel()->setTextColor(color); }

void InputAnimationView::updateTextFildText(const std::string& text) {
  if (textField_->text().empty() && text.empty()) return;
  textField_->setText(text);
  // Off screen (a row being filled before it shows) there is nothing to watch move: it shows up
  // already raised.
  if (window()) {
    p_animateionWithEditing(true);
  } else {
    ui::performWithoutAnimation([this] { p_animateionWithEditing(true); });
  }
}

void InputAnimationView::shakeAndShowBottomRedLine() {
  bottomLineView->setBackgroundColor(ui::Color::rgba(1, 0, 0));
  ui::shake(*this);
}

bool InputAnimationView::textFieldShouldBeginEditing(ui::TextField& field) {
  if (field.text().empty()) p_animateionWithEditing(true);
  return true;
}

bool InputAnimationView::textFieldShouldEndEditing(ui::TextField& field) {
  if (field.text().empty()) p_animateionWithEditing(false);
  return true;
}

void InputAnimationView::textFieldDidTextValueChanged() {
  if (!isTitleSmallState && !textField_->text().empty()) p_animateionWithEditing(true);
  bottomLineView->setBackgroundColor(OVApplicationThemeManager::sharedManager().titleColor.withAlpha(0.1));
  if (valueChangedBlock) valueChangedBlock(textField_->text());
}

void InputAnimationView::p_animateionWithEditing(bool raise) {
  if (originCenter == ui::Point{}) {
    originCenter = titleLabel_->center();
    if (originCenter == ui::Point{}) originCenter = center();
  }
  isTitleSmallState = raise;
  // Scaled about its centre, then moved so its left edge stays put and it clears the field.
  const ui::AffineTransform target = raise ? ui::AffineTransform{0.8, 0, 0, 0.8, -0.2 * originCenter.x, -25}
                                           : ui::AffineTransform::identity();
  auto weak = foundation::weakSelf(this);
  ui::animate(0.25, [this, target] { titleLabel_->setTransform(target); }, [weak, raise, target](bool finished) {
    // A movement overtaken by the opposite one leaves the newer state alone.
    auto self = weak.lock();
    if (!self || !finished) return;
    self->isTitleSmallState = raise;
    // A layout during the movement may have lifted it from a new width; keep that lift.
    self->titleLabel_->setTransform(raise ? ui::AffineTransform{0.8, 0, 0, 0.8, -0.2 * self->originCenter.x, -25}
                                          : target);
  });
}
