#include "USER/REWARD/VW/OVCustomerRewardTypeCardView.h"

#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+Lots.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+Common.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "USER/REWARD/ML/OVCustomerRewardModel.h"
#include "USER/REWARD/ML/OVCustomerRewardRuleModel.h"
#include "USER/REWARD/VC/OVCustomerFriendsHelpViewController.h"
#include "USER/REWARD/VW/OVCustomerRewardAlert.h"
#include "USER/REWARD/VW/OVCustomerRewardTexts.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
using A = ui::LayoutAttribute;
constexpr ui::Size kDetailSize{92.5, 25};
}  // namespace

std::shared_ptr<OVCustomerRewardTypeCardView> OVCustomerRewardTypeCardView::init() {
  auto card = std::make_shared<OVCustomerRewardTypeCardView>();
  card->setFrame({{0, 0}, {(OVBasePopup::shorterScreenSide() - 50) / 2, kHeight}});
  card->setupView();
  card->setViewType(0);
  return card;
}

void OVCustomerRewardTypeCardView::setupView() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(theme.backgroundColor);
  setCornerRadius(15);
  setClipsToBounds(true);

  titleL = std::make_shared<ui::Label>();
  titleL->setFont(ui::Font::systemFont(17, ui::FontWeight::Medium));
  titleL->setTextColor(theme.titleColor);
  titleL->setTextAlignment(ui::TextAlignment::Center);
  titleL->setAdjustsFontSizeToFitWidth(true);
  addSubview(titleL);
  ui::makeConstraints(*titleL, [](ui::ConstraintMaker& m) {
    m.left().equalTo(12);
    m.right().equalTo(-12);
    m.top().equalTo(12);
    m.height().equalTo(21);
  });
  amountL = std::make_shared<ui::Label>();
  amountL->setFont(ui::Font::systemFont(28, ui::FontWeight::Medium));
  amountL->setTextColor(ovRewardHex("FF4200"));
  amountL->setTextAlignment(ui::TextAlignment::Center);
  addSubview(amountL);
  auto title = titleL;
  ui::makeConstraints(*amountL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(12);
    m.right().equalTo(-12);
    m.top().equalTo(ui::anchor(title, A::Bottom)).offset(16);
    m.height().equalTo(32);
  });
  quantityL = OVEdgeLabel::ov_createEdgeLabelWith({0, 5, 0, 5}, "", OVApplicationThemeManager::textToneOn(ovRewardHex("8E9DBC"), ovRewardHex("EEF1FA")),
                                                  ui::Font::systemFont(12, ui::FontWeight::Medium),
                                                  ui::TextAlignment::Center);
  quantityL->setNumberOfLines(0);
  quantityL->setBackgroundColor(ovRewardHex("EEF1FA"));
  quantityL->setCornerRadius(8);
  quantityL->setClipsToBounds(true);
  addSubview(quantityL);
  auto amount = amountL;
  ui::makeConstraints(*quantityL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(12);
    m.right().equalTo(-12);
    m.top().equalTo(ui::anchor(amount, A::Bottom)).offset(15);
    m.height().equalTo(60);
  });
  auto weak = foundation::weakSelf(this);
  detailB = ov_buttonInitWithTitle(OVLocalizedString("Bonus_Details"), theme.themeTextColor,
                                   ui::Font::systemFont(13, ui::FontWeight::Medium));
  ov_addEvent(*detailB, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_detailAction();
  });
  detailB->setFrame({{0, 0}, kDetailSize});
  detailB->setCornerRadius(12.5);
  detailB->setClipsToBounds(true);
  ov_makeLayerGrandientWithFrame(*detailB, {{0, 0}, kDetailSize}, 0, theme.mainColor, ovRewardHex("7384FF"));
  addSubview(detailB);
  auto quantity = quantityL;
  ui::makeConstraints(*detailB, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(kDetailSize);
    m.centerX().equalTo(0);
    m.top().equalTo(ui::anchor(quantity, A::Bottom)).offset(11);
  });
}

void OVCustomerRewardTypeCardView::setViewType(uint64_t type) {
  viewType = type;
  titleL->setText(OVLocalizedString(type == 0 ? "Bonus_My_Got" : "Bonus_From_Friends"));
  fill("", "");
}

void OVCustomerRewardTypeCardView::setModel(std::shared_ptr<OVCustomerRewardModel> summary) {
  model = std::move(summary);
  if (!model) return;
  if (viewType == 0)
    fill(model->myBonus, model->cumulativeHandMonth);
  else
    fill(model->friendBonus, model->friendCount);
}

void OVCustomerRewardTypeCardView::fill(const std::string& amount, const std::string& figure) {
  ui::AttributedString amountText(ov_moneyUnitText("USD"), {.font = ui::Font::systemFont(20, ui::FontWeight::Bold)});
  amountText.append(ovRewardMoney(amount));
  amountL->setAttributedText(amountText);

  const std::string shown = ovRewardFigure(figure);
  ui::ParagraphStyle centred;
  centred.alignment = ui::TextAlignment::Center;
  ui::AttributedString quantity(shown, {.font = ui::Font::systemFont(18, ui::FontWeight::Medium), .paragraphStyle = centred});
  quantity.append("\n" + OVLocalizedString(viewType == 0 ? "Bonus_Transcations_In_Month" : "Bonus_Friends_Helping"),
                  {.paragraphStyle = centred});
  quantityL->setAttributedText(quantity);
}

ui::AttributedString OVCustomerRewardTypeCardView::myBonusExplanation(const OVCustomerRewardModel* summary) {
  const std::string bonus = ov_moneyText(summary ? summary->myBonus : "", "USD", "$0.00");
  const std::string lots = ov_lotsText(ovRewardFigure(summary ? summary->cumulativeHandMonth : ""));
  const std::string stage = ov_moneyText(summary ? summary->stageMoney : "", "USD", "$0.00");
  const std::string text = ov_stringWithFormat(
      "%@: %@\n%@: %@ %@\n%@",
      {OVLocalizedString("Bonus_My_Got"), bonus, OVLocalizedString("Bonus_Transcations_In_Month1"), lots,
       OVLocalizedString("Transcation_Message_Lots"),
       ov_stringWithFormat(OVLocalizedString("Bonus_Current_Equity_Exchanged"), {stage})});
  ui::AttributedString explanation(text, {.paragraphStyle = ovRewardParagraph()});
  const ui::TextAttributes large{.font = ui::Font::systemFont(18, ui::FontWeight::Medium)};
  ovRewardEmphasiseFirst(explanation, bonus, large);
  ovRewardEmphasiseFirst(explanation, lots, large);
  return explanation;
}

void OVCustomerRewardTypeCardView::p_detailAction() {
  auto owner = weakSuperVC.lock();
  if (viewType == 1) {
    if (auto* navigation = owner ? owner->navigationController() : nullptr)
      navigation->pushViewController(std::make_shared<OVCustomerFriendsHelpViewController>(), true);
    return;
  }
  if (!rulesModel || rulesModel->isEmpty() || !owner) return;
  ui::AttributedString rules(rulesModel->content4, {.paragraphStyle = ovRewardParagraph()});
  auto alert = OVCustomerRewardAlert::initWithTitle(OVLocalizedString("Bonus_My_Got"), myBonusExplanation(model.get()),
                                                    rules);
  alert->ov_showSheetPopupOn(owner);
}
