#include "WITHDRAW/VW/OVApplicationWithdrawZotaTextFieldView.h"

#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

namespace {
using A = ui::LayoutAttribute;
}

std::shared_ptr<OVApplicationWithdrawZotaTextFieldView> OVApplicationWithdrawZotaTextFieldView::create() {
  auto row = std::make_shared<OVApplicationWithdrawZotaTextFieldView>();
  row->p_setupViews();
  return row;
}

std::shared_ptr<OVApplicationWithdrawZotaTextFieldView> OVApplicationWithdrawZotaTextFieldView::viewWithTitle(
    const std::string& title, const std::string& placeholder, const std::string& fieldText) {
  auto row = create();
  row->setTitle(title);
  row->setPlaceholder(placeholder);
  row->setFieldText(fieldText);
  return row;
}

void OVApplicationWithdrawZotaTextFieldView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setFrame({{0, 0}, {OVScreenShortSide() - 30, kHeight}});

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setFont(ui::Font::systemFont(15));
  titleLabel->setTextColor(theme.titleColor);
  titleLabel->setTextAlignment(ui::TextAlignment::Left);
  addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [](ui::ConstraintMaker& make) {
    make.top().equalTo(4);
    make.left().equalTo(15);
    make.height().equalTo(20);
  });

  arrowImageView = std::make_shared<ui::ImageView>(ui::Image::named("draw_auth_input_arrow_down"));
  arrowImageView->setHidden(true);
  addSubview(arrowImageView);
  ui::makeConstraints(*arrowImageView, [&](ui::ConstraintMaker& make) {
    make.width().equalTo(13);
    make.height().equalTo(7);
    make.right().equalTo(-15);
    make.centerY().equalTo(ui::anchor(titleLabel, A::CenterY));
  });

  field = std::make_shared<ui::TextField>();
  field->setFont(ui::Font::systemFont(15));
  field->setTextColor(ui::Color::hexOr("333333", ui::Color::black()));
  field->setKeyboardType(ui::KeyboardType::Default);
  field->setDelegate(foundation::weakSelf(this));
  auto weak = foundation::weakSelf(this);
  field->addTarget(
      [weak](ui::Control&, ui::ControlEvent) {
        if (auto self = weak.lock()) self->fieldValueChanged();
      },
      ui::ControlEventEditingChanged);
  addSubview(field);
  ui::makeConstraints(*field, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.right().equalTo(-15);
    make.height().equalTo(28);
    make.top().equalTo(ui::anchor(titleLabel, A::Bottom));
  });

  lineView = std::make_shared<ui::View>();
  lineView->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  addSubview(lineView);
  ui::makeConstraints(*lineView, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(field);
    make.top().equalTo(ui::anchor(field, A::Bottom));
    make.height().equalTo(1 / ui::Screen::mainScreen().scale());
  });
}

void OVApplicationWithdrawZotaTextFieldView::setTitle(const std::string& text) {
  title_ = text;
  titleLabel->setText(text);
}

void OVApplicationWithdrawZotaTextFieldView::setPlaceholder(const std::string& text) {
  placeholder_ = text;
  field->setPlaceholder(text);
  field->setPlaceholderColor(ui::Color::hexOr("B2B2B2", ui::Color::black()));
}

void OVApplicationWithdrawZotaTextFieldView::setFieldText(const std::string& text) {
  fieldText_ = text;
  field->setText(text);
}

void OVApplicationWithdrawZotaTextFieldView::fieldValueChanged() {
  fieldText_ = field->text();
  if (valueChangeBlock) valueChangeBlock();
}

void OVApplicationWithdrawZotaTextFieldView::disabled() { field->setEnabled(false); }

void OVApplicationWithdrawZotaTextFieldView::disabledAndSetTapBlock(std::function<void()> tap) {
  field->setEnabled(false);
  arrowImageView->setHidden(false);
  block = std::move(tap);
  // One recognizer for the row's life: setting the action again must not make a tap run twice.
  if (tapRecognizerAdded_) return;
  tapRecognizerAdded_ = true;
  auto weak = foundation::weakSelf(this);
  addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->tapAction();
  }));
}

void OVApplicationWithdrawZotaTextFieldView::tapAction() {
  if (block) block();
}
