#include "TOPUP/VC/OVInitialTopupViewController.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CATEGORY/UIViewController+Common.h"
#include "CATEGORY/NSString+TextSize.h"
#include "COMMON/HUD/OVHUDCompletion.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "Foundation/WeakSelf.h"
#include "NETWORK/OVModelClass.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/API/OVInitialTopupNetService.h"
#include "TOPUP/ML/OVApplicationTopupActivityInfoModel.h"
#include "TOPUP/ML/OVInitialTopupBonusCalculator.h"
#include "TOPUP/VC/OVApplicationTopupViewController.h"
#include "TOPUP/VW/OVApplicationPaymentMethodCell.h"
#include "TOPUP/VW/OVInitialTopupBottomView.h"
#include "TOPUP/VW/OVInitialTopupFooterView.h"
#include "TOPUP/VW/OVInitialTopupHeaderView.h"
#include "TOPUP/VW/OVQuickTopupCell.h"
#include "TOPUP/VW/OVQuickTopupInputGridCell.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/NavigationItem.h"
#include "USER/REDPACKAGE/VW/OVRedpackageTipAlertView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/ROUTER/UIViewController+Jump.h"

#include <cstdlib>
#include <limits>

namespace {

ui::Color pageHex(const char* text) { return colorWithHexStringOrClear(text); }

double moneyOf(const std::string& text) { return text.empty() ? 0 : std::strtod(text.c_str(), nullptr); }

}  // namespace

// State ------------------------------------------------------------------------------------------

void OVInitialTopupViewController::setInfoModel(std::shared_ptr<OVApplicationTopupActivityInfoModel> model) {
  infoModel_ = std::move(model);
  if (!infoModel_) return;
  if (!infoModel_->u_payMethod.empty()) {
    infoModel_->u_payMethod.front()->isSelected = true;
    setSelectPayMethodModel(infoModel_->u_payMethod.front());
  }
  setSelectModel(infoModel_->u_depositBonus.empty() ? nullptr : infoModel_->u_depositBonus.front());
}

void OVInitialTopupViewController::setSelectModel(std::shared_ptr<OVInitialTopupNoviceRechargeModel> model) {
  selectModel_ = std::move(model);
  p_requestBonusAndCash(selectModel_, false);
}

bool OVInitialTopupViewController::p_holds(const OVApplicationPathwayModel* method, const std::string& money) const {
  if (!method) return false;
  const double value = moneyOf(money);
  return moneyOf(method->limitMinMoney) <= value && value <= moneyOf(method->limitMaxMoney);
}

void OVInitialTopupViewController::p_markPayMethod(const std::shared_ptr<OVApplicationPathwayModel>& method) {
  if (selectPayMethodModel_) selectPayMethodModel_->isSelected = false;
  if (method) method->isSelected = true;
}

void OVInitialTopupViewController::p_reloadSections() {
  if (!isViewLoaded()) return;
  auto table = tableView();
  ui::performWithoutAnimation([&] { table->reloadSections({0, 1}); });
}

void OVInitialTopupViewController::setSelectPayMethodModel(std::shared_ptr<OVApplicationPathwayModel> method) {
  selectPayMethodModel_ = std::move(method);
  if (!selectPayMethodModel_) return;
  const auto& m = selectPayMethodModel_;
  if (errorAmount_ && p_holds(m.get(), *errorAmount_)) {
    if (depositCell) {
      depositCell->setModel(m);
      depositCell->inputCell()->judge();
    }
    p_reloadSections();
    return;
  }
  if (!selectModel_ || !p_holds(m.get(), selectModel_->money)) {
    if (depositCell) depositCell->unselectAll();
    if (headerView) {
      headerView->unselectAll();
      const bool custom = !m->amountList || !m->amountList->customAmountDisable;
      if (custom) {
        std::string money = "0";
        for (const auto& tier : infoModel_ ? infoModel_->u_depositBonus : decltype(infoModel_->u_depositBonus){})
          if (p_holds(m.get(), tier->money)) {
            money = tier->money;
            break;
          }
        headerView->selectAmount(money);
      }
    }
  }
  p_reloadSections();
  p_requestBonusAndCash(selectModel_, false);
}

// Bonus ------------------------------------------------------------------------------------------

void OVInitialTopupViewController::p_requestBonusAndCash(const std::shared_ptr<OVInitialTopupNoviceRechargeModel>& p,
                                                         bool isCustom) {
  if (!p) return;
  const OVInitialTopupBonus figures = OVInitialTopupBonusOf(infoModel_.get(), selectPayMethodModel_.get(), p->money);
  auto r = std::make_shared<OVInitialTopupNoviceRechargeModel>(OVApplicationBaseModel::copyModel(*p));
  r->cashReward = figures.cash;
  r->bonus = figures.bonus;
  errorAmount_.reset();
  if (bottomView) bottomView->setModel(r);
  if (!isCustom) return;
  selectModel_ = r;
  if (headerView) headerView->unselectAll();
  p_handleDepositEnabled();
  if (depositCell) depositCell->handleCash(figures.cash, figures.bonus);
}

void OVInitialTopupViewController::p_handleDepositEnabled() {
  if (bottomView) bottomView->handleDepositButtonEnabled(selectModel_ && selectPayMethodModel_);
}

// Choosing a tier --------------------------------------------------------------------------------

void OVInitialTopupViewController::p_chooseTier(int64_t index) {
  const auto& method = selectPayMethodModel_;
  if (method && method->amountList && method->amountList->customAmountDisable) {
    headerView->unselectAll();
    ov_showHUDMessage(view(), OVLocalizedString("First_Deposit_Disable_Tip"));
    return;
  }
  const auto& tiers = infoModel_->u_depositBonus;
  auto tier = index >= 0 && size_t(index) < tiers.size() ? tiers[size_t(index)] : nullptr;
  const std::string money = tier ? tier->money : std::string();
  if (p_holds(method.get(), money)) {
    if (depositCell) depositCell->unselectAll();
    setSelectModel(tier);
    p_handleDepositEnabled();
    return;
  }
  for (const auto& other : infoModel_->u_payMethod) {
    if (!p_holds(other.get(), money)) continue;
    if (depositCell) depositCell->unselectAll();
    setSelectModel(tier);
    p_handleDepositEnabled();
    p_markPayMethod(other);
    setSelectPayMethodModel(other);
    return;
  }
  for (const auto& other : tiers)
    if (p_holds(method.get(), other->money)) {
      headerView->selectAmount(other->money);
      return;
    }
  headerView->unselectAll();
  ov_showHUDMessage(view(), OVLocalizedString("First_Deposit_Select_Other_Amount_Tip"));
}

// Building ---------------------------------------------------------------------------------------

void OVInitialTopupViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  auto weak = foundation::weakSelf(this);
  auto root = view();
  root->setBackgroundColor(pageHex("F5F5F5"));
  p_buildTitleView();
  ov_addRightNormalButtonWithImage(*this, ui::Image::named("first_deposit_customer_service"), OVLocalizedString("Setting_Service_Title"), [weak](ui::Button&) {
    if (auto self = weak.lock()) gotoDefaultCustomServiceController(*self);
  });

  auto table = tableView();
  p_buildHeader();
  table->setTableFooterView(OVInitialTopupFooterView::init());
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setBackgroundColor(pageHex("F5F5F5"));
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(130);
  ov_registeAllWith(*table, {OVQuickTopupCell::cellID(), OVApplicationPaymentMethodCell::cellID()});

  bottomView = OVInitialTopupBottomView::init();
  bottomView->depositBlock = [weak] {
    if (auto self = weak.lock()) self->p_deposit();
  };
  p_requestBonusAndCash(selectModel_, false);
  p_handleDepositEnabled();
  root->addSubview(bottomView);
  const ui::Size barSize = bottomView->frame().size;
  ui::makeConstraints(*bottomView, [&](ui::ConstraintMaker& m) {
    m.left().bottom().equalTo(root);
    m.width().equalTo(barSize.width);
    m.height().equalTo(barSize.height);
  });
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& m) {
    m.left().right().top().equalTo(root);
    m.bottom().equalTo(root).offset(-QDLDeviceInfo::safeAreaBottomAdapter(54));
  });
  // A touch outside the amount field ends its editing, and still reaches what it touched.
  auto endEditing = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->view()->endEditing(true);
  });
  endEditing->setCancelsTouchesInView(false);
  root->addGestureRecognizer(endEditing);
}

void OVInitialTopupViewController::p_buildTitleView() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  const std::string title = infoModel_ ? infoModel_->title : std::string();
  auto label = labelWithText(title, ui::Font::systemFont(16, ui::FontWeight::Medium), theme.titleColor,
                             ui::TextAlignment::Left);
  const double width = label->sizeThatFits({std::numeric_limits<double>::max(), 30}).width;
  auto holder = std::make_shared<ui::View>(ui::Rect{{0, 0}, {width + 20, 30}});
  label->setFrame({{0, 0}, {width, 30}});
  auto tip = std::make_shared<ui::ImageView>(ui::Image::named("first_deposit_tip"));
  tip->setFrame({{width + 5, 7.5}, {15, 15}});
  holder->addSubview(label);
  holder->addSubview(tip);
  holder->setAccessibilityIdentifier("promotion rules");
  holder->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->p_showRules();
  }));
  navigationItem()->setTitleView(holder);
}

void OVInitialTopupViewController::p_showRules() {
  std::string text;
  const std::string title = infoModel_ ? infoModel_->title : std::string();
  if (infoModel_)
    for (size_t i = 0; i < infoModel_->rule.size(); ++i) text += (i ? "\n" : "") + infoModel_->rule[i];
  ui::TextAttributes style;
  style.font = ui::Font::systemFont(12);
  style.foregroundColor = pageHex("333333");
  ui::ParagraphStyle paragraph;
  paragraph.lineSpacing = 3;
  paragraph.alignment = ui::TextAlignment::Justified;
  style.paragraphStyle = paragraph;
  OVRedpackageTipAlertView::viewWithTitle("- " + title + " -", ui::AttributedString(text, style))
      ->ov_showAlertPopupOn(shared_from_this());
}

void OVInitialTopupViewController::p_buildHeader() {
  auto weak = foundation::weakSelf(this);
  headerView = OVInitialTopupHeaderView::viewWithInfoModel(infoModel_);
  headerView->selectBlock = [weak](int64_t index) {
    if (auto self = weak.lock()) self->p_chooseTier(index);
  };
  headerView->countDownEndBlock = [weak] {
    if (auto self = weak.lock()) self->p_requestInfo();
  };
  tableView()->setTableHeaderView(headerView);
  headerView->selectAmount("0");
  headerView->selectBlock(0);
}

// Reload -----------------------------------------------------------------------------------------

void OVInitialTopupViewController::p_requestInfo() {
  ov_showHUDLoading(view());
  OVInitialTopupNetService::getActivityDepositInfoWithModelClass(
      OVModelClass::of<OVApplicationTopupActivityInfoModel>(),
      ov_hudCompletion(this, [](const auto& self, const OVResponse& r) {
        auto info = r.model<OVApplicationTopupActivityInfoModel>();
        if (!info) return;
        if (!info->u_payMethod.empty()) {
          info->u_payMethod.front()->isSelected = true;
          self->selectPayMethodModel_ = info->u_payMethod.front();
        }
        self->setInfoModel(info);
        self->setSelectModel(info->u_depositBonus.empty() ? nullptr : info->u_depositBonus.front());
        auto table = self->tableView();
        table->beginUpdates();
        self->p_buildHeader();
        table->endUpdates();
        if (self->depositCell) self->depositCell->unselectAll();
        self->headerView->unselectAll();
        self->headerView->selectAmount(self->selectModel_ ? self->selectModel_->money : std::string("0"));
        table->reloadData();
      }));
}

// Hand-over --------------------------------------------------------------------------------------

void OVInitialTopupViewController::p_deposit() {
  auto form = std::make_shared<OVApplicationTopupViewController>();
  form->isActivityDeposit = true;
  form->setChannelModel(selectPayMethodModel_);
  form->setModel(bottomView->model());
  form->bonusTag = infoModel_ ? infoModel_->bonusTag : std::string();
  if (auto* navigation = navigationController()) navigation->pushViewController(form, true);
}

// Table ------------------------------------------------------------------------------------------

int64_t OVInitialTopupViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  if (section == 0) return 1;
  return infoModel_ ? int64_t(infoModel_->u_payMethod.size()) : 0;
}

ui::TableViewCellPtr OVInitialTopupViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                        const ui::IndexPath& indexPath) {
  if (indexPath.section == 0) {
    if (!depositCell) {
      depositCell = std::dynamic_pointer_cast<OVQuickTopupCell>(
          table.dequeueReusableCellWithIdentifier(OVQuickTopupCell::cellID(), indexPath));
      auto weak = foundation::weakSelf(this);
      depositCell->setCustomAmountBlock([weak](const std::shared_ptr<OVInitialTopupNoviceRechargeModel>& amount) {
        auto self = weak.lock();
        if (self && amount) self->p_requestBonusAndCash(amount, true);
      });
      depositCell->weakSuperVC = std::static_pointer_cast<OVApplicationBaseTableViewController>(shared_from_this());
    }
    depositCell->setModel(selectPayMethodModel_);
    return depositCell;
  }
  auto cell = std::dynamic_pointer_cast<OVApplicationPaymentMethodCell>(
      table.dequeueReusableCellWithIdentifier(OVApplicationPaymentMethodCell::cellID(), indexPath));
  const auto& methods = infoModel_->u_payMethod;
  cell->setModel(indexPath.row >= 0 && size_t(indexPath.row) < methods.size() ? methods[size_t(indexPath.row)] : nullptr);
  return cell;
}

std::optional<double> OVInitialTopupViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  if (indexPath.section == 0) return std::nullopt;  // the table's automatic height
  return OVApplicationPaymentMethodCell::rowHeight();
}

std::optional<double> OVInitialTopupViewController::heightForHeaderInSection(ui::TableView&, int64_t section) {
  return section == 0 ? 36 : 51;
}

ui::ViewPtr OVInitialTopupViewController::viewForHeaderInSection(ui::TableView&, int64_t section) {
  const double side = OVBasePopup::shorterScreenSide();
  auto strip = std::make_shared<ui::View>(ui::Rect{{0, 0}, {side, section == 0 ? 36.0 : 51.0}});
  strip->setBackgroundColor(pageHex("F5F5F5"));
  auto card = std::make_shared<ui::View>(ui::Rect{{15, section == 0 ? 0.0 : 15.0}, {side - 30, 36}});
  card->setBackgroundColor(ui::Color::whiteColor());
  mx_addRoundedCorners(*card, ui::CornerTopLeft | ui::CornerTopRight, {7, 7});
  auto label = labelWithText(OVLocalizedString(section == 0 ? "First_Deposit_Customize" : "First_Deposit_PayBy"),
                             ui::Font::boldSystemFont(14), pageHex("0B183C"), ui::TextAlignment::Left);
  label->setFrame({{10, 18}, {side - 50, 18}});
  card->addSubview(label);
  strip->addSubview(card);
  return strip;
}

std::optional<double> OVInitialTopupViewController::heightForFooterInSection(ui::TableView&, int64_t section) {
  if (section == 0) return 0;
  if (!infoModel_ || infoModel_->firstDeposit) return 16;
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double width = OVBasePopup::shorterScreenSide() - 20 - 2 * theme.xPadding;
  return boundingRectWithfont(OVLocalizedString("Activity_Deposit_Channel_Tip"), ui::Font::systemFont(11),
                              {width, std::numeric_limits<double>::max()})
             .height +
         26;
}

ui::ViewPtr OVInitialTopupViewController::viewForFooterInSection(ui::TableView& table, int64_t section) {
  if (section == 0) return std::make_shared<ui::View>();
  const double side = OVBasePopup::shorterScreenSide();
  const double height = heightForFooterInSection(table, section).value_or(16);
  auto strip = std::make_shared<ui::View>(ui::Rect{{0, 0}, {side, height}});
  strip->setBackgroundColor(pageHex("F5F5F5"));
  auto card = std::make_shared<ui::View>(ui::Rect{{15, 0}, {side - 30, height}});
  card->setBackgroundColor(ui::Color::whiteColor());
  mx_addRoundedCorners(*card, ui::CornerBottomLeft | ui::CornerBottomRight, {7, 7});
  if (infoModel_ && !infoModel_->firstDeposit) {
    auto tip = labelWithText(OVLocalizedString("Activity_Deposit_Channel_Tip"), ui::Font::systemFont(11),
                             OVApplicationThemeManager::textToneOn(pageHex("9EA3B2"), ui::Color::whiteColor()), ui::TextAlignment::Left);
    tip->setNumberOfLines(0);
    tip->setFrame({{10, 10}, {side - 50, height - 26}});
    card->addSubview(tip);
  }
  strip->addSubview(card);
  return strip;
}

void OVInitialTopupViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  if (indexPath.section != 1 || !infoModel_) return;
  const auto& methods = infoModel_->u_payMethod;
  if (selectPayMethodModel_) selectPayMethodModel_->isSelected = false;
  if (indexPath.row < 0 || size_t(indexPath.row) >= methods.size()) return;
  methods[size_t(indexPath.row)]->isSelected = true;
  setSelectPayMethodModel(methods[size_t(indexPath.row)]);
}
