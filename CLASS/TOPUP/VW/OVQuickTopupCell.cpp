#include "TOPUP/VW/OVQuickTopupCell.h"

#include "BASE/OVApplicationBaseTableViewController.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+LSCore.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVApplicationPathwayModel.h"
#include "TOPUP/ML/OVInitialTopupNoviceRechargeModel.h"
#include "TOPUP/VC/OVInitialTopupViewController.h"
#include "TOPUP/VW/OVQuickTopupGirdCell.h"
#include "TOPUP/VW/OVQuickTopupInputGridCell.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Animation/Animation.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <cstdlib>

OV_REGISTER_TABLE_CELL(OVQuickTopupCell);

namespace {
constexpr int64_t kPresetTag = 1000;
constexpr int64_t kCustomTag = 10000;

bool positive(const std::optional<std::string>& text) { return text && std::strtod(text->c_str(), nullptr) > 0; }
}  // namespace

void OVQuickTopupCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  using A = ui::LayoutAttribute;
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  content->setBackgroundColor(colorWithHexStringOrClear("F5F5F5"));
  bgContent = std::make_shared<ui::View>();
  bgContent->setBackgroundColor(ui::Color::whiteColor());
  content->addSubview(bgContent);
  ui::makeConstraints(*bgContent, [&](ui::ConstraintMaker& m) {
    m.top().bottom().equalTo(content);
    m.left().equalTo(content).offset(15);
    m.right().equalTo(content).offset(-15);
  });
  amountContainer = std::make_shared<ui::View>();
  amountContainer->setClipsToBounds(true);
  inputCell_ = OVQuickTopupInputGridCell::init();
  inputCell_->setWeakSuperView(std::static_pointer_cast<OVQuickTopupCell>(shared_from_this()));
  inputCell_->setTag(kCustomTag);
  descL = labelWithText("", ui::Font::systemFont(13, ui::FontWeight::Medium), theme.subTitleColor, ui::TextAlignment::Left);
  bonusL = labelWithText("", ui::Font::systemFont(13, ui::FontWeight::Medium), colorWithHexStringOrClear("FFB14F"),
                         ui::TextAlignment::Left);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{amountContainer, inputCell_, descL, bonusL}) bgContent->addSubview(v);

  ui::makeConstraints(*amountContainer, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(bgContent);
    m.top().equalTo(bgContent).offset(5);
    m.height().equalTo(0);
  });
  ui::makeConstraints(*inputCell_, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(bgContent).offset(15);
    m.right().equalTo(bgContent).offset(-15);
    m.top().equalTo(ui::anchor(amountContainer, A::Bottom)).offset(5);
    m.height().equalTo(45);
  });
  ui::makeConstraints(*descL, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(inputCell_);
    m.top().equalTo(ui::anchor(inputCell_, A::Bottom)).offset(8);
    m.height().equalTo(0);
  });
  ui::makeConstraints(*bonusL, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(inputCell_);
    m.top().equalTo(ui::anchor(descL, A::Bottom)).offset(8);
    m.bottom().equalTo(bgContent).offset(-8);
    m.height().equalTo(0);
  });
}

void OVQuickTopupCell::p_setHeight(const std::shared_ptr<ui::View>& view, double height) {
  ui::updateConstraints(*view, [&](ui::ConstraintMaker& m) { m.height().equalTo(height); });
}

void OVQuickTopupCell::setModel(std::shared_ptr<OVApplicationPathwayModel> model) {
  if (model == model_) return;
  model_ = std::move(model);
  setMinDeposit(model_ ? std::optional(model_->limitMinMoney) : std::nullopt);
  setMaxDeposit(model_ ? std::optional(model_->limitMaxMoney) : std::nullopt);
  if (model_) p_reloadViews();
}

void OVQuickTopupCell::setMinDeposit(std::optional<std::string> value) { inputCell_->setMinDeposit(std::move(value)); }
void OVQuickTopupCell::setMaxDeposit(std::optional<std::string> value) { inputCell_->setMaxDeposit(std::move(value)); }

void OVQuickTopupCell::p_reloadViews() {
  for (const auto& tile : std::vector<ui::ViewPtr>(amountContainer->subviews())) tile->removeFromSuperview();
  const auto& list = model_->amountList;
  presetCount_ = list ? list->amount.size() : 0;
  if (presetCount_ == 0) {
    amountContainer->setHidden(true);
    p_setHeight(amountContainer, 0);
    inputCell_->setHidden(false);
    p_setHeight(inputCell_, 45);
    descL->setHidden(true);
    p_setHeight(descL, 0);
    p_reMeasure();
    return;
  }
  const double w = (OVBasePopup::shorterScreenSide() - 90) / 3;
  std::weak_ptr<OVQuickTopupCell> weakCell = std::static_pointer_cast<OVQuickTopupCell>(shared_from_this());
  for (size_t i = 0; i < presetCount_; ++i) {
    auto tile = OVQuickTopupGirdCell::viewWithAmount(list->presetText(i));
    tile->setTag(kPresetTag + int64_t(i));
    tile->setFrame({{15 + double(i % 3) * (w + 15), 10 + double(i / 3) * 55}, {w, 40}});
    // A preset the server gave no dollar value for cannot be chosen.
    tile->setDisabled(i >= list->amountInUSD.size() || list->amountInUSD[i].empty());
    tile->selectBlock = [weakCell, i] {
      if (auto cell = weakCell.lock()) cell->p_choosePreset(i);
    };
    amountContainer->addSubview(tile);
  }
  const size_t rows = (presetCount_ - 1) / 3 + 1;
  amountContainer->setHidden(false);
  p_setHeight(amountContainer, double(rows) * 40 + double(rows - 1) * 15 + 20);
  inputCell_->setHidden(list->customAmountDisable);
  p_setHeight(inputCell_, list->customAmountDisable ? 0 : 45);
  if (list->currencySymbol == "$" || list->amountInUSD.empty()) {
    descL->setText("");
    descL->setHidden(true);
    p_setHeight(descL, 0);
  } else {
    descL->setText(ov_conversionText(list->amount[0], list->currency, list->amountInUSD[0], "USD"));
    descL->setHidden(false);
    p_setHeight(descL, 24);
  }
  p_reMeasure();
  if (list->customAmountDisable) {
    if (auto first = std::dynamic_pointer_cast<OVQuickTopupGirdCell>(amountContainer->viewWithTag(kPresetTag)))
      if (!first->disabled() && first->selectBlock) first->selectBlock();
  }
}

void OVQuickTopupCell::p_choosePreset(size_t index) {
  const auto& list = model_ ? model_->amountList : nullptr;
  if (!list || index >= list->amountInUSD.size() || list->amountInUSD[index].empty()) return;
  unselectAll();
  if (auto tile = std::dynamic_pointer_cast<OVQuickTopupGirdCell>(amountContainer->viewWithTag(kPresetTag + int64_t(index))))
    tile->setSelected(true);
  auto tier = std::make_shared<OVInitialTopupNoviceRechargeModel>();
  tier->money = list->amountInUSD[index];
  if (customAmountBlock_) customAmountBlock_(tier);
}

void OVQuickTopupCell::unselectAll() {
  for (size_t i = 0; i < presetCount_; ++i)
    if (auto tile = std::dynamic_pointer_cast<OVQuickTopupGirdCell>(amountContainer->viewWithTag(kPresetTag + int64_t(i))))
      tile->setSelected(false);
  inputCell_->unselect();
  p_setBonusLine("", "FFB14F");
}

void OVQuickTopupCell::handleCash(const std::optional<std::string>& cash, const std::optional<std::string>& bonus) {
  std::string text;
  if (positive(cash)) text += ov_stringWithFormat("%@: %@", {OVLocalizedString("Bonus_Cash_Bonus"), ov_profitText(*cash)});
  if (positive(bonus)) text += ov_stringWithFormat(" %@: %@", {OVLocalizedString("Bonus_CashBack"), ov_profitText(*bonus)});
  p_setBonusLine(text, "FFB14F");
}

void OVQuickTopupCell::handleError(bool error) {
  if (!error) {
    p_setBonusLine("", "FFB14F");
    return;
  }
  p_setBonusLine(OVLocalizedString("WithDraw_LimitTip"), "F41A33");
  if (auto page = std::dynamic_pointer_cast<OVInitialTopupViewController>(weakSuperVC.lock()))
    page->setErrorAmount(inputCell_->text());
}

void OVQuickTopupCell::p_setBonusLine(const std::string& text, const char* colour) {
  bonusL->setText(text);
  bonusL->setTextColor(colorWithHexStringOrClear(colour));
  p_setHeight(bonusL, text.empty() ? 0 : 24);
  p_reMeasure();
}

void OVQuickTopupCell::p_reMeasure() {
  auto screen = weakSuperVC.lock();
  auto table = screen && screen->isViewLoaded() ? screen->tableView() : nullptr;
  if (table) {
    ui::performWithoutAnimation([&] {
      table->beginUpdates();
      layoutIfNeeded();
      table->endUpdates();
    });
  } else {
    layoutIfNeeded();
  }
  bgContent->layoutIfNeeded();
  mx_addRoundedCorners(*bgContent, ui::CornerBottomLeft | ui::CornerBottomRight, {7, 7});
}

void OVQuickTopupCell::layoutSubviews() {
  OVApplicationBaseTableViewCell::layoutSubviews();
  mx_addRoundedCorners(*bgContent, ui::CornerBottomLeft | ui::CornerBottomRight, {7, 7});
}
