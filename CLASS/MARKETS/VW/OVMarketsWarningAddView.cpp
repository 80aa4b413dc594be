#include "MARKETS/VW/OVMarketsWarningAddView.h"

#include "CATEGORY/NSString+Price.h"
#include "CATEGORY/UILabel+Category.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/VW/OVMarketsWarningMetrics.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Shake.h"
#include "UIKit/Views/TextField.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

// What the stepper starts from: the price itself, or nothing for a text that is no price.
std::string editablePrice(std::string_view price) { return ov_isReceivedPrice(price) ? std::string(price) : std::string(); }

constexpr double kRowHeight = 45;
constexpr double kHeaderHeight = 20;

std::shared_ptr<OVEdgeLabel> sectionHeader(const char* key, double top, double width) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  // The grey darkened to read on the band.
  const ui::Color ink = OVApplicationThemeManager::textToneOn(theme.subTitleColor, warningBandColor());
  auto label = OVEdgeLabel::ov_createEdgeLabelWith({0, 15, 0, 0}, OVLocalizedString(key), ink,
                                                  ui::Font::systemFont(12, ui::FontWeight::Medium),
                                                  ui::TextAlignment::Left);
  label->setBackgroundColor(warningBandColor());
  label->setFrame({0, top, width, kHeaderHeight});
  return label;
}

// Decimals of a tick size: the digits after its last point without trailing zeros; none
// without a point.
std::optional<uint64_t> decimalsOfTickSize(const std::string& tickSize) {
  const auto dot = tickSize.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  std::string digits = tickSize.substr(dot + 1);
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return digits.size();
}

}  // namespace

std::shared_ptr<OVMarketsWarningAddView> OVMarketsWarningAddView::create() {
  auto view = std::make_shared<OVMarketsWarningAddView>();
  view->warningModel_ = OVMarketsWarningModel::newWarningDefaultModel();
  view->p_setupViews();
  return view;
}

void OVMarketsWarningAddView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double w = warningScreenWidth();
  const double half = (w - 30) / 2;
  setFrame({0, 0, w, kHeight});
  setBackgroundColor(ui::Color::whiteColor());
  auto weak = foundation::weakSelf(this);

  titleL = labelWithText("", ui::Font::systemFont(15, ui::FontWeight::Medium), theme.titleColor, ui::Color::clear(),
                         ui::TextAlignment::Left);
  titleL->setFrame({15, 8, w - 30, 19});
  addSubview(titleL);
  priceL = labelWithText("", ui::Font::systemFont(13), theme.subTitleColor, ui::Color::clear(), ui::TextAlignment::Left);
  priceL->setFrame({15, 31, w - 30, 17});
  addSubview(priceL);

  // Reference side.
  benchmarkL = sectionHeader("Deal_Warning_Benchmark", 55, w);
  addSubview(benchmarkL);
  auto sideRow = std::make_shared<ui::View>(ui::Rect{0, 75, w, kRowHeight});
  addSubview(sideRow);
  auto side = [weak](bool bid) {
    return [weak, bid] {
      auto self = weak.lock();
      if (!self) return;
      self->warningModel_->direction = *OVMaketsWarningManager::keyStringWithDirectionType(
          bid ? OVMarketsWarningDirectionTypeSell : OVMarketsWarningDirectionTypeBuy);
      self->p_takeSidePrice(bid);
    };
  };
  benchmarkBid = OVMarketsWarningAddGridView::viewWithTitle(OVLocalizedString("Deal_Warning_Benchmark_Bid"), true, side(true));
  benchmarkBid->setFrame({15, 0, half, kRowHeight});
  benchmarkAsk = OVMarketsWarningAddGridView::viewWithTitle(OVLocalizedString("Deal_Warning_Benchmark_Ask"), false, side(false));
  benchmarkAsk->setFrame({w - 15 - half, 0, half, kRowHeight});
  sideRow->addSubview(benchmarkBid);
  sideRow->addSubview(benchmarkAsk);

  // Condition and price.
  directionL = sectionHeader("Deal_Warning_Direction_Price", 120, w);
  addSubview(directionL);
  auto conditionBlock = std::make_shared<ui::View>(ui::Rect{0, 140, w, 85});
  addSubview(conditionBlock);
  auto compare = [weak](OVMarketsWarningCompareType type) {
    return [weak, type] {
      if (auto self = weak.lock()) self->warningModel_->compareOperator = *OVMaketsWarningManager::keyStringWithCompareType(type);
    };
  };
  directionMore = OVMarketsWarningAddGridView::viewWithTitle(OVLocalizedString("Deal_Warning_Direction_Price_More"), true,
                                                             compare(OVMarketsWarningCompareTypeGE));
  directionMore->setFrame({15, 0, half, kRowHeight});
  directionLess = OVMarketsWarningAddGridView::viewWithTitle(OVLocalizedString("Deal_Warning_Direction_Price_Less"), false,
                                                             compare(OVMarketsWarningCompareTypeLE));
  directionLess->setFrame({w - 15 - half, 0, half, kRowHeight});
  conditionBlock->addSubview(directionMore);
  conditionBlock->addSubview(directionLess);
  auto separator = std::make_shared<ui::View>(ui::Rect{15, kRowHeight, w - 30, warningHairline()});
  separator->setBackgroundColor(theme.separatorColor);
  conditionBlock->addSubview(separator);
  const double labelTop = kRowHeight + warningHairline() + 11.5;
  auto priceLabel = labelWithText(OVLocalizedString("Deal_Price"), ui::Font::systemFont(13), theme.titleColor,
                                  ui::Color::clear(), ui::TextAlignment::Left);
  priceLabel->setFrame({15, labelTop, 100, 17});
  conditionBlock->addSubview(priceLabel);
  auto stepper = priceEditView();
  stepper->setFrame({w - 15 - 200, labelTop + 8.5 - 15, 200, 30});
  conditionBlock->addSubview(stepper);

  // Frequency.
  remindL = sectionHeader("Deal_Warning_Frequency", 225, w);
  addSubview(remindL);
  auto remindBlock = std::make_shared<ui::View>(ui::Rect{0, 245, w, kHeight - 245});
  addSubview(remindBlock);
  auto remind = [weak](OVMarketsWarningRemindType type) {
    return [weak, type] {
      if (auto self = weak.lock()) self->warningModel_->alarmType = *OVMaketsWarningManager::keyStringWithRemindType(type);
    };
  };
  remindOnce = OVMarketsWarningAddGridView::viewWithTitle(OVLocalizedString("Deal_Warning_Frequency_Once"), true,
                                                          remind(OVMarketsWarningRemindTypeOnlyOnce));
  remindOnce->setFrame({15, 8, half, 20});
  remindPerDay = OVMarketsWarningAddGridView::viewWithTitle(OVLocalizedString("Deal_Warning_Frequency_Per_Day"), false,
                                                            remind(OVMarketsWarningRemindTypeDayOnce));
  remindPerDay->setFrame({w - 15 - half, 8, half, 20});
  // Built for alerts that already fire every time; never offered.
  remindEveryTime = OVMarketsWarningAddGridView::viewWithTitle(OVLocalizedString("Deal_Warning_Frequency_Every_Time"),
                                                               false, remind(OVMarketsWarningRemindTypeEveryOnce));
  remindEveryTime->setFrame({15, 36, half, 20});
  remindEveryTime->setHidden(true);
  for (const auto& choice : {remindOnce, remindPerDay, remindEveryTime}) remindBlock->addSubview(choice);
}

const std::shared_ptr<OVNumberEditView>& OVMarketsWarningAddView::priceEditView() {
  if (priceEditView_) return priceEditView_;
  priceEditView_ = OVNumberEditView::create();
  priceEditView_->textField->setFont(ui::Font::systemFont(13));
  priceEditView_->textField->setPlaceholder(OVLocalizedString("Deal_Price_PlaceHolder"));
  priceEditView_->minValue = "0.01";
  auto weak = foundation::weakSelf(this);
  priceEditView_->setValueChangeBlock([weak](const std::string& text) {
    if (auto self = weak.lock()) self->warningModel_->price = text;
  });
  return priceEditView_;
}

void OVMarketsWarningAddView::setModel(std::shared_ptr<OVMarketsSymbolModel> model) {
  model_ = std::move(model);
  if (!model_) return;
  auto& stepper = *priceEditView();
  stepper.setStep(model_->tickSize);
  if (model_->priceScale > 0) {
    stepper.decimalPlaces = uint64_t(model_->priceScale);
  } else if (auto decimals = decimalsOfTickSize(model_->tickSize)) {
    stepper.decimalPlaces = *decimals;
  }
  titleL->setText(model_->symbolCode);
  priceL->setText(OVLocalizedString("Deal_Waring_Reference_Price") + ": " + OVLocalizedString("Market_Bid") + ": " +
                  ov_receivedPriceText(model_->bid.text()) + " " + OVLocalizedString("Market_Ask") + ": " +
                  ov_receivedPriceText(model_->ask.text()));
  const std::string bid = editablePrice(model_->bid.text());
  stepper.updateTextFiled(bid);
  warningModel_->symbolCode = model_->symbolCode;
  warningModel_->price = bid;
}

void OVMarketsWarningAddView::setWarningModel(std::shared_ptr<OVMarketsWarningModel> warningModel) {
  warningModel_ = std::move(warningModel);
  if (!warningModel_) return;
  // A stored price that is no price leaves the field empty; saving then asks for one.
  priceEditView()->updateTextFiled(editablePrice(warningModel_->price));
  benchmarkBid->setSelectFlag(warningModel_->direction == "SELL");
  benchmarkAsk->setSelectFlag(warningModel_->direction == "BUY");
  directionMore->setSelectFlag(warningModel_->compareOperator == "GE");
  directionLess->setSelectFlag(warningModel_->compareOperator == "LE");
  remindOnce->setSelectFlag(warningModel_->alarmType == "ONLY_ONCE");
  remindPerDay->setSelectFlag(warningModel_->alarmType == "DAY_ONCE");
  remindEveryTime->setSelectFlag(warningModel_->alarmType == "EVERY_ONCE");
}

void OVMarketsWarningAddView::p_takeSidePrice(bool bid) {
  if (!model_) return;
  const std::string price = bid ? model_->bid.text() : model_->ask.text();
  priceEditView()->updateTextFiled(price);
  warningModel_->price = price;
}

void OVMarketsWarningAddView::shakePrice() { ui::shake(*priceEditView()); }
