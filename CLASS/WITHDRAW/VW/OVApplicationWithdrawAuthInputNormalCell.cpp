#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputNormalCell.h"

#include "CATEGORY/NSString+TextSize.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/INPUT/InputAnimationTapCover.h"
#include "COMPONENT/INPUT/InputAnimationView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "WITHDRAW/ML/OVApplicationWithdrawAuthInputCellModel.h"

#include "Foundation/WeakSelf.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/TextField.h"

#include <algorithm>
#include <cmath>

OV_REGISTER_TABLE_CELL(OVApplicationWithdrawAuthInputNormalCell);
OV_REGISTER_TABLE_CELL(OVApplicationWithdrawAuthInputBottomTextCell);
OV_REGISTER_TABLE_CELL(OVApplicationWithdrawAuthInputArrowCell);

double ov_withdrawAuthCardWidth() {
  const ui::Size screen = ui::Screen::mainScreen().bounds().size;
  return std::min(screen.width, screen.height) - 30;
}

namespace {

double fieldWidth() { return ov_withdrawAuthCardWidth() - 2 * OVApplicationThemeManager::sharedManager().xPadding; }

}  // namespace

// Text row ---

void OVApplicationWithdrawAuthInputNormalCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  contentView()->setBackgroundColor(ui::Color::whiteColor());
  setBackgroundColor(ui::Color::whiteColor());
  animationView = InputAnimationView::create(
      {OVApplicationThemeManager::sharedManager().xPadding, 6, fieldWidth(), 43});
  contentView()->addSubview(animationView);
}

void OVApplicationWithdrawAuthInputNormalCell::setModel(const std::shared_ptr<OVApplicationWithdrawAuthInputCellModel>& m) {
  model = m;
  if (!m) return;
  animationView->setPlaceHolder(m->placeholder);
  animationView->textField()->setKeyboardType(static_cast<ui::KeyboardType>(m->keyboardType));
  animationView->textField()->setEnabled(m->enabled);
  auto weak = foundation::weakSelf(this);
  animationView->valueChangedBlock = [weak, m](const std::string& text) {
    if (auto self = weak.lock()) self->textChangedPreviewAction();
    if (m->block) m->block(text);
  };
  animationView->updateTextFildText(m->content);
  if (m->content.empty()) animationView->textField()->setText("");
}

// Tip row ---

void OVApplicationWithdrawAuthInputBottomTextCell::qrn_onInitViews() {
  OVApplicationWithdrawAuthInputNormalCell::qrn_onInitViews();
  bottomTextL = std::make_shared<ui::Label>();
  bottomTextL->setFont(ui::Font::systemFont(10));
  bottomTextL->setTextColor(OVApplicationThemeManager::sharedManager().subTitleColor);
  bottomTextL->setTextAlignment(ui::TextAlignment::Left);
  bottomTextL->setNumberOfLines(0);
  contentView()->addSubview(bottomTextL);
}

void OVApplicationWithdrawAuthInputBottomTextCell::setBottomText(const std::string& text) {
  bottomText = text;
  bottomTextL->setText(text);
  const ui::Rect field = animationView->frame();
  const double height = calculateRowHeightWithBottomText(text) - 57;
  bottomTextL->setFrame({field.minX(), field.maxY() + 2, field.width(), height});
}

void OVApplicationWithdrawAuthInputBottomTextCell::showRedText() {
  bottomTextL->setTextColor(OVApplicationThemeManager::sharedManager().errorTipColor);
}

void OVApplicationWithdrawAuthInputBottomTextCell::textChangedPreviewAction() {
  bottomTextL->setTextColor(OVApplicationThemeManager::sharedManager().subTitleColor);
}

double OVApplicationWithdrawAuthInputBottomTextCell::calculateRowHeightWithBottomText(const std::string& text) {
  const double measured = text.empty() ? 0 : boundingRectWithfont(text, ui::Font::systemFont(10), {fieldWidth(), 1e6}).height;
  return 55 + (measured + 1) + 2;
}

// Choice row ---

ui::ViewPtr ov_withdrawAuthChoiceArrow() {
  // A mark, not a button: the whole row opens the choice, so it has nothing of its own to say.
  auto box = std::make_shared<ui::View>(ui::Rect{0, 0, 30, 30});
  auto arrow = std::make_shared<ui::ImageView>(ui::Image::named("draw_auth_input_arrow_down"));
  const ui::Size side = arrow->image() ? arrow->image()->size() : ui::Size{};
  arrow->setFrame({{30 - side.width, 4 + (30 - side.height) / 2}, side});
  box->addSubview(arrow);
  return box;
}

void OVApplicationWithdrawAuthInputArrowCell::qrn_onInitViews() {
  OVApplicationWithdrawAuthInputNormalCell::qrn_onInitViews();
  animationView->textField()->setRightView(ov_withdrawAuthChoiceArrow(), ui::TextFieldViewMode::Always);
  auto weak = foundation::weakSelf(this);
  ov_addTapCover(*animationView, [weak] {
    if (auto self = weak.lock()) self->p_handleGesture();
  });
}

void OVApplicationWithdrawAuthInputArrowCell::p_handleGesture() {
  if (tapBlock) tapBlock();
}
