#include "TOPUP/VW/OVApplicationTopupAmountTableViewCell.h"

#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/NSString+TextSize.h"
#include "CATEGORY/OVCommon.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/VW/OVFundsRowCard.h"
#include "TOPUP/ML/OVApplicationPathwayModel.h"
#include "TOPUP/ML/OVApplicationPathwayRateModel.h"
#include "TOPUP/ML/OVApplicationTopupCharge.h"
#include "TOPUP/ML/OVInitialTopupNoviceRechargeModel.h"
#include "TOPUP/VW/OVApplicationTopupGridCell.h"
#include "TOPUP/VW/OVQuickTopupInputGridCell.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"
#include "UIKit/Lists/TableView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

OV_REGISTER_TABLE_CELL(OVApplicationTopupAmountTableViewCell);

namespace {

constexpr double kPresetHeight = 56;
constexpr double kGap = 15;
// The system red, darkened until it reads as text on white and under white text.
const ui::Color kSystemRed = ui::darkenedToContrast(ui::Color::rgb255(255, 59, 48), ui::Color::whiteColor(), ui::kTextContrast);

// "+$12.50 Cash back" for a value above 0; empty otherwise.
std::string bonusLine(const std::string& value, const char* key) {
  if (OVMarketsUtil::compare(value, "0") <= 0) return "";
  return ov_profitText(value) + " " + OVLocalizedString(key);
}

// t × (percent × 0.01), to cents.
std::string percentOf(const std::string& amount, const std::string& percent) {
  if (OVMarketsUtil::compare(percent, "0") <= 0) return "";
  const std::string share = mx_decimalWithType(2, percent, "0.01").value_or("0");
  return mx_decimalWithType(2, amount, share, 2, 0, "").value_or("");
}

}  // namespace

// Building ---

void OVApplicationTopupAmountTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  selectIndex_ = -1;
  auto weak = foundation::weakSelf(this);
  customAmountBlock_ = [weak](const std::shared_ptr<OVInitialTopupNoviceRechargeModel>& tier) {
    auto self = weak.lock();
    if (!self) return;
    self->p_calcuteRateAndFee();
    if (!self->onAmountChangeBlock) return;
    auto block = self->onAmountChangeBlock;
    block(tier ? std::optional<std::string>(tier->money) : std::nullopt);
  };

  container = ov_addFundsRowCard(*contentView());

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setFont(ui::Font::systemFont(13));
  titleLabel->setTextColor(theme.titleColor_new);
  titleLabel->setText(OVLocalizedString("Deposit_TopUpAmount"));
  container->addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.right().equalTo(-15);
    make.top().equalTo(10);
    make.height().equalTo(20);
  });

  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->setItemSize(OVApplicationTopupGridCell::itemSize());
  layout->setMinimumLineSpacing(kGap);
  layout->setMinimumInteritemSpacing(kGap);
  collection = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
  collection->setBackgroundColor(ui::Color::whiteColor());
  collection->setScrollEnabled(false);
  collection->registerClass<OVApplicationTopupGridCell>(OVApplicationTopupGridCell::cellID());
  collection->setDataSource(std::static_pointer_cast<OVApplicationTopupAmountTableViewCell>(shared_from_this()));
  collection->setDelegate(std::static_pointer_cast<OVApplicationTopupAmountTableViewCell>(shared_from_this()));
  container->addSubview(collection);

  container->addSubview(inputV());
  infoLabel = std::make_shared<ui::Label>();
  infoLabel->setFont(ui::Font::systemFont(12));
  infoLabel->setTextColor(theme.subTitleColor);
  infoLabel->setNumberOfLines(0);
  container->addSubview(infoLabel);
  amountLabel = std::make_shared<ui::Label>();
  amountLabel->setFont(OVCommon::numberFontWithFontName("Roboto-Regular", 13));
  amountLabel->setTextColor(theme.mainTextColor);
  container->addSubview(amountLabel);
  amountNameLabel = std::make_shared<ui::Label>();
  amountNameLabel->setFont(ui::Font::systemFont(12));
  amountNameLabel->setTextColor(theme.titleColor_new);
  amountNameLabel->setText(OVLocalizedString("Deposit_ActualAmountPaid"));
  container->addSubview(amountNameLabel);

  ui::makeConstraints(*collection, [this](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(titleLabel, ui::LayoutAttribute::Bottom));
    make.left().right().equalTo(titleLabel);
    make.height().equalTo(0);
  });
  updateStatus(0);
}

const std::shared_ptr<OVQuickTopupInputGridCell>& OVApplicationTopupAmountTableViewCell::inputV() {
  if (!inputV_) {
    inputV_ = OVQuickTopupInputGridCell::init();
    inputV_->setTag(kInputTag);
    inputV_->setWeakSuperView(std::static_pointer_cast<OVApplicationTopupAmountTableViewCell>(shared_from_this()));
  }
  return inputV_;
}

// The form ---

void OVApplicationTopupAmountTableViewCell::applyLimits() {
  auto& tile = *inputV();
  tile.setUserInteractionEnabled(!(channelModel_ && channelModel_->amountList &&
                                   channelModel_->amountList->customAmountDisable));
  tile.setMaxDeposit(channelModel_ ? std::optional<std::string>(channelModel_->limitMaxMoney) : std::nullopt);
  // A channel without a top has no limits at all here, so the tile must not refuse what the row
  // accepts.
  const bool limited = channelModel_ && OVMarketsUtil::compare(channelModel_->limitMaxMoney, "0") > 0;
  tile.setMinDeposit(limited ? std::optional<std::string>(channelModel_->limitMinMoney) : std::nullopt);
}

void OVApplicationTopupAmountTableViewCell::updateChannelModel(const std::shared_ptr<OVApplicationPathwayModel>& channel) {
  channelModel_ = channel;
  applyLimits();
  p_reloadCollection();
}

void OVApplicationTopupAmountTableViewCell::updateChanneRate(const std::shared_ptr<OVApplicationPathwayRateModel>& rate,
                                                            const std::shared_ptr<OVApplicationPathwayModel>& channel) {
  rateModel_ = rate;
  channelModel_ = channel;
  applyLimits();
  if (inputV()->text().empty()) updateStatus(0);
  else p_calcuteRateAndFee();
  p_reloadCollection();
}

// The tile's owner ---

void OVApplicationTopupAmountTableViewCell::unselectAll() {
  if (auto tile = std::dynamic_pointer_cast<OVQuickTopupInputGridCell>(contentView()->viewWithTag(kInputTag))) {
    tile->unselect();
  }
  selectIndex_ = -1;
  collection->reloadData();
}

void OVApplicationTopupAmountTableViewCell::handleError(bool) { p_calcuteRateAndFee(); }

// The preset grid ---

size_t OVApplicationTopupAmountTableViewCell::presetCount() const {
  return channelModel_ && channelModel_->amountList ? channelModel_->amountList->amount.size() : 0;
}

std::optional<std::string> OVApplicationTopupAmountTableViewCell::presetInUSD(size_t index) const {
  if (!channelModel_ || !channelModel_->amountList) return std::nullopt;
  const auto& dollars = channelModel_->amountList->amountInUSD;
  if (index >= dollars.size() || dollars[index].empty()) return std::nullopt;
  return dollars[index];
}

int64_t OVApplicationTopupAmountTableViewCell::numberOfItemsInSection(ui::CollectionView&, int64_t) {
  return int64_t(presetCount());
}

ui::CollectionViewCellPtr OVApplicationTopupAmountTableViewCell::cellForItemAtIndexPath(ui::CollectionView& view,
                                                                                       const ui::IndexPath& path) {
  auto tile = std::static_pointer_cast<OVApplicationTopupGridCell>(
      view.dequeueReusableCellWithReuseIdentifier(OVApplicationTopupGridCell::cellID(), path));
  auto& theme = OVApplicationThemeManager::sharedManager();
  const auto& presets = *channelModel_->amountList;
  const bool chosen = path.item() == selectIndex_;
  tile->setSelectFlag(chosen);
  tile->setDisabled(!presetInUSD(size_t(path.item())));

  const std::string& local = presets.amount[size_t(path.item())];
  const std::string first = presets.presetText(size_t(path.item()));
  const bool plain = presets.currencySymbol == "$" || !rateModel_ ||
                     OVMarketsUtil::compare(rateModel_->rate, "0") == 0;
  ui::TextAttributes amountStyle;
  std::vector<std::string> texts;
  for (size_t i = 0; i < presets.amount.size(); ++i) texts.push_back(presets.presetText(i));
  amountStyle.font = OVApplicationTopupGridCell::amountFont(texts);
  if (plain) {
    tile->setAttr(ui::AttributedString(first, amountStyle));
    return tile;
  }
  const std::string second = "= " + ov_moneyText(mx_decimalWithType(3, local, rateModel_->rate, 2).value_or(""), "USD", "");
  ui::TextAttributes whole;
  whole.foregroundColor = chosen ? theme.mainTextColor : theme.titleColor_new;
  whole.font = amountStyle.font;
  ui::AttributedString text = toAttrMWith(first + "\n" + second, whole);
  ui::TextAttributes dollars;
  dollars.foregroundColor = chosen ? theme.mainTextColor : theme.subTitleColor_new_lighter;
  dollars.font = OVCommon::numberFontWithFontName("Roboto-Regular", 13);
  changeWithText(text, second, dollars);
  tile->setAttr(std::move(text));
  return tile;
}

bool OVApplicationTopupAmountTableViewCell::shouldSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) {
  return presetInUSD(size_t(path.item())).has_value();
}

void OVApplicationTopupAmountTableViewCell::didSelectItemAtIndexPath(ui::CollectionView& view, const ui::IndexPath& path) {
  const auto dollars = presetInUSD(size_t(path.item()));
  if (!dollars) return;
  inputV()->unselect();
  selectIndex_ = path.item();
  view.reloadData();
  // Once per choice: the tile reports the preset's dollar value to the form.
  inputV()->setText(*dollars);
}

void OVApplicationTopupAmountTableViewCell::p_reloadCollection() {
  selectIndex_ = -1;
  // Out of typing before the text is cleared, so the cleared amount recomputes to idle, and back
  // to the caption face after it.
  inputV()->unselect();
  inputV()->setText("");
  inputV()->unselect();
  const size_t n = presetCount();
  const size_t rows = n == 0 ? 0 : (n - 1) / 3 + 1;
  gridHeight_ = rows == 0 ? 0 : kPresetHeight * double(rows) + kGap * double(rows - 1);
  const double gap = rows == 0 ? 0 : 12;
  ui::updateConstraints(*collection, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(titleLabel, ui::LayoutAttribute::Bottom)).offset(gap);
    make.height().equalTo(gridHeight_);
  });
  collection->reloadData();
  p_reLayout();
}

// Figures ---

bool OVApplicationTopupAmountTableViewCell::p_checkeIsValid(const std::string& amount) const {
  // A top of 0 (or none) means no limit at all, the bottom included.
  if (OVMarketsUtil::compare(channelModel_->limitMaxMoney, "0") <= 0) return true;
  return OVMarketsUtil::compare(amount, channelModel_->limitMinMoney) >= 0 &&
         OVMarketsUtil::compare(amount, channelModel_->limitMaxMoney) <= 0;
}

void OVApplicationTopupAmountTableViewCell::p_calcuteRateAndFee() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  if (!channelModel_ || !rateModel_) {
    infoLabel->setText("");
    return;
  }
  const std::string t = inputV()->text();
  if (t.empty() && !inputV()->isSelected()) return updateStatus(0);
  if (!p_checkeIsValid(t)) {
    amountNameLabel->setText(OVLocalizedString("Deposit_LimitTip"));
    amountNameLabel->setTextColor(kSystemRed);
    amountLabel->setText("");
    infoLabel->setText("");
    return updateStatus(1);
  }
  amountNameLabel->setTextColor(theme.titleColor);
  amountNameLabel->setText(OVLocalizedString(channelModel_->u_Type() == 3 ? "USDT_ConvertUsdt" : "Deposit_ActualAmountPaid"));

  const auto charge = OVApplicationTopupCharge::of(t, channelModel_->commission, rateModel_->rate, rateModel_->digits);
  const std::string paid = ov_moneyText(charge.converted, rateModel_->currency);
  std::string info = OVApplicationTopupCharge::feeLine(channelModel_->commission, charge.fee);
  info += ov_conversionText(charge.total, "USD", charge.converted, rateModel_->currency);

  std::string cashBack, cashBonus;
  if (firstRechargeModel) {
    cashBack = bonusLine(firstRechargeModel->bonus, "Bonus_CashBack");
    cashBonus = bonusLine(firstRechargeModel->cashReward, "Bonus_Cash_Bonus");
  } else {
    cashBack = bonusLine(percentOf(t, channelModel_->rewardCashback), "Bonus_CashBack");
    cashBonus = bonusLine(percentOf(t, channelModel_->rewardCashbonus), "Bonus_Cash_Bonus");
  }
  if (!cashBack.empty()) info += "\n" + cashBack;
  if (!cashBonus.empty()) info += "\n" + cashBonus;

  infoLabel->setTextColor(theme.subTitleColor);
  infoLabel->setText(info);
  amountLabel->setText(paid);
  updateStatus(2);
}

// States ---

void OVApplicationTopupAmountTableViewCell::updateStatus(int64_t status) {
  auto& tile = *inputV();
  const bool idle = status == 0;
  amountNameLabel->setHidden(idle);
  amountLabel->setHidden(status != 2);
  infoLabel->setHidden(status != 2);
  if (status != 1) amountNameLabel->setTextColor(OVApplicationThemeManager::sharedManager().titleColor);

  ui::remakeConstraints(tile, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(collection, ui::LayoutAttribute::Bottom)).offset(kGap);
    make.left().right().equalTo(titleLabel);
    make.height().equalTo(45);
    if (idle) make.bottom().equalTo(-20);
  });
  ui::removeConstraints(*amountNameLabel);
  ui::removeConstraints(*amountLabel);
  ui::removeConstraints(*infoLabel);
  if (status == 1) {
    ui::makeConstraints(*amountNameLabel, [&](ui::ConstraintMaker& make) {
      make.top().equalTo(ui::anchor(inputV_, ui::LayoutAttribute::Bottom)).offset(10);
      make.left().right().equalTo(titleLabel);
      make.height().equalTo(17);
      make.bottom().equalTo(-20);
    });
  } else if (status == 2) {
    ui::makeConstraints(*amountNameLabel, [&](ui::ConstraintMaker& make) {
      make.top().equalTo(ui::anchor(inputV_, ui::LayoutAttribute::Bottom)).offset(10);
      make.left().equalTo(titleLabel);
      make.height().equalTo(17);
    });
    ui::makeConstraints(*amountLabel, [&](ui::ConstraintMaker& make) {
      make.left().equalTo(ui::anchor(amountNameLabel, ui::LayoutAttribute::Right)).offset(2);
      make.centerY().equalTo(amountNameLabel);
      make.right().lessThanOrEqualTo(-15);
    });
    const double width = OVScreenShortSide() - 56;
    const double height = boundingRectWithfont(infoLabel->text(), infoLabel->font(), {width, 10000}).height + 1;
    ui::makeConstraints(*infoLabel, [&](ui::ConstraintMaker& make) {
      make.top().equalTo(ui::anchor(amountNameLabel, ui::LayoutAttribute::Bottom)).offset(5);
      make.left().right().equalTo(titleLabel);
      make.height().equalTo(height);
      make.bottom().equalTo(-20);
    });
  }
  status_ = status;
  p_reLayout();
}

void OVApplicationTopupAmountTableViewCell::p_reLayout() {
  std::shared_ptr<ui::TableView> table;
  for (auto view = superview(); view && !table; view = view->superview()) table = std::dynamic_pointer_cast<ui::TableView>(view);
  if (!table) {
    layoutIfNeeded();
    return;
  }
  ui::performWithoutAnimation([&] {
    table->beginUpdates();
    layoutIfNeeded();
    table->endUpdates();
  });
}
