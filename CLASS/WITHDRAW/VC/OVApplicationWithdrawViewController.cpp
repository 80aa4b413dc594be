#include "WITHDRAW/VC/OVApplicationWithdrawViewController.h"

#include "BASE/OVDispatchGroup.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CATEGORY/UIViewController+Common.h"
#include "COMMON/HUD/OVHUDCompletion.h"
#include "COMMON/POPUP/OVApplicationCommonTextSheetView.h"
#include "COMMON/POPUP/OVPopup.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVInitialTopupNoviceRechargeModel.h"
#include "TOPUP/VW/OVApplicationPathwaySheetView.h"
#include "TOPUP/VW/OVApplicationTopupPaxyWayTableViewCell.h"
#include "TOPUP/VW/OVQuickTopupInputGridCell.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/ROUTER/UIViewController+Jump.h"
#include "WITHDRAW/API/OVApplicationWithdrawNetService.h"
#include "WITHDRAW/ML/OVApplicationWithdrawChannelModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawFeeInfoModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawInfoModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawPageInfoModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawZotaInfoModel.h"
#include "WITHDRAW/VC/OVApplicationWithdrawAuthInfoViewController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawAuthInputViewController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawZotaBankCardViewController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawZotaInfoViewController.h"
#include "WITHDRAW/VW/OVApplicationWithdrawAmountTableViewCell.h"
#include "WITHDRAW/VW/OVApplicationWithdrawRewardDeductAlert.h"

#include <algorithm>
#include <cstdlib>

using A = ui::LayoutAttribute;

namespace {

const ui::Color kRulesColor = ui::Color::hexOr("0253B1", ui::Color::black());

double withdrawNumber(const std::string& text) { return text.empty() ? 0 : std::strtod(text.c_str(), nullptr); }

}  // namespace

OVApplicationWithdrawViewController::OVApplicationWithdrawViewController() : OVFundsFormScreen(true) {}

void OVApplicationWithdrawViewController::setChannelModel(std::shared_ptr<OVApplicationWithdrawChannelModel> channel) {
  if (channel == channelModel_) return;
  channelModel_ = std::move(channel);
  // The same form shown again for another channel: nothing of the last one's limits, fees or
  // row may stay until that channel's answers are in.
  pageInfoModel.reset();
  feeInfoModel.reset();
  if (isViewLoaded() && tableView()) tableView()->reloadData();
}

// Life cycle ---

void OVApplicationWithdrawViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  setTitle(OVLocalizedString("Capital_Withdrawal"));
  ov_addRightNormalButtonWithImage(*this, ui::Image::named("icon_deposit_history"), OVLocalizedString("Trade_History"), [](ui::Button&) {
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/account/history") + "?type=withdraw");
  });
  auto root = view();
  root->setBackgroundColor(theme.backgroundColor_new);

  p_addNextButton();
  nexButton_->setEnabled(false);
  rulesButton_ = ov_buttonInitWithTitle(OVLocalizedString("Genius_Rules"), kRulesColor,
                                        ui::Font::systemFont(13, ui::FontWeight::Medium), [weak](ui::Button&) {
                                          if (auto self = weak.lock()) self->p_showRules();
                                        });
  ov_addTrailingChevron(*rulesButton_);
  root->addSubview(rulesButton_);
  ui::makeConstraints(*rulesButton_, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.height().equalTo(20);
    m.bottom().equalTo(ui::anchor(nexButton_, A::Top)).offset(-10);
  });

  p_setupFundsTable(theme.backgroundColor_new);
  auto table = tableView();
  table->setContentInset({5, 0, 0, 0});
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& m) {
    m.left().right().top().equalTo(0);
    m.bottom().equalTo(ui::anchor(rulesButton_, A::Top)).offset(-10);
  });
}

void OVApplicationWithdrawViewController::viewWillAppear(bool animated) {
  OVApplicationBaseTableViewController::viewWillAppear(animated);
  p_request();
}

// Loading ---

void OVApplicationWithdrawViewController::p_request() {
  if (!channelModel_) return;
  ov_showHUDLoading(view());
  auto group = OVDispatchGroup::create();
  auto weak = foundation::weakSelf(this);
  auto channel = channelModel_;
  group->enter();
  OVApplicationWithdrawNetService::withdrawalPageInfoWithModelClass(
      OVModelClass::of<OVApplicationWithdrawPageInfoModel>(), channel->id, [weak, group](const OVResponse& r) {
        auto self = weak.lock();
        auto info = r.model<OVApplicationWithdrawPageInfoModel>();
        if (self && r.responseCode == 200 && info) self->pageInfoModel = std::move(info);
        group->leave();
      });
  group->enter();
  OVApplicationWithdrawNetService::getFeeInfoWithModelClass(
      OVModelClass::of<OVApplicationWithdrawFeeInfoModel>(), channel->type, channel->id, [weak, group](const OVResponse& r) {
        auto self = weak.lock();
        if (self && r.responseCode == 200) self->feeInfoModel = r.model<OVApplicationWithdrawFeeInfoModel>();
        group->leave();
      });
  group->enter();
  OVCustomerNetService::getUserTagWithModelClass(OVModelClass::of<OVCustomerTagModel>(), [weak, group](const OVResponse& r) {
    auto self = weak.lock();
    auto tag = r.model<OVCustomerTagModel>();
    if (self && r.responseCode == 200 && tag) self->depositedFlag = tag->finishFirstDeposit;
    group->leave();
  });
  group->notify([weak] {
    auto self = weak.lock();
    if (!self) return;
    ov_dismissHUDLoading(self->view());
    if (self->amoutCell) {
      if (self->pageInfoModel) {
        self->amoutCell->updateMin(self->pageInfoModel->bottomLimit, self->pageInfoModel->topLimit);
        self->amoutCell->handleDepositDesc(self->pageInfoModel->withdrawAmountDesc, self->pageInfoModel->riskAmount);
      }
      // A fee rule that arrives after the row was built still reaches its caption.
      if (self->feeInfoModel) self->amoutCell->setFeeRate(self->feeInfoModel->u_feeRate(), self->feeInfoModel->u_fixedFee());
    }
    self->p_checkEnableStatus();
    if (!self->isAlerted) self->p_cashBonusAlert();
  });
}

bool OVApplicationWithdrawViewController::p_checkEnableStatus() {
  const bool valid = amoutCell && channelModel_ && amoutCell->checkIsValidInputValue();
  if (nexButton_) nexButton_->setEnabled(valid);
  return valid;
}

std::optional<std::string> OVApplicationWithdrawViewController::p_validatedAmount() {
  if (!amoutCell || !channelModel_) return std::nullopt;
  const std::string shown = amoutCell->input->text();
  if (!amoutCell->checkIsValidInputValue()) return std::nullopt;
  return shown;
}

std::string OVApplicationWithdrawViewController::p_calcuteFeeWithMoney(const OVApplicationWithdrawFeeInfoModel* rule,
                                                                      const std::string& money) {
  if (!rule) return "--";
  return rule->calculateFee(money);
}

void OVApplicationWithdrawViewController::p_cashBonusAlert() {
  if (!pageInfoModel || pageInfoModel->cashBonusUseRuleTips.empty()) return;
  OVPopup::Actions actions;
  if (depositedFlag) {
    actions.push_back(ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_IKnow"), 1, nullptr));
  } else {
    actions.push_back(ZUDAlertAction::actionWithTitle(OVLocalizedString("First_Deposit_Later"), 1, nullptr));
    actions.push_back(ZUDAlertAction::actionWithTitle(OVLocalizedString("Capital_Deposit"), 1, [] {
      OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/account/recharge"));
    }));
  }
  auto alert = OVApplicationWithdrawRewardDeductAlert::viewWithTitle(
      pageInfoModel->cashBonusUseRuleTips, pageInfoModel->riskAmountDescContent,
      OVLocalizedString("Bonus_Cash_Bonus") + " " + OVLocalizedString("Genius_Rules"), std::move(actions));
  alert->ov_showAlertPopupOn(shared_from_this());
  isAlerted = true;
}

// Next ---

void OVApplicationWithdrawViewController::p_onNextButtonAction() {
  const auto money = p_validatedAmount();
  p_checkEnableStatus();
  if (!money) return;
  checkedAmount_ = *money;
  const double risk = pageInfoModel ? withdrawNumber(pageInfoModel->riskAmount) : 0;
  const double factor = pageInfoModel ? withdrawNumber(pageInfoModel->bonusLossFactor) : 0;
  if (risk <= 0 || factor <= 0) return p_withdrawalAction();
  auto weak = foundation::weakSelf(this);
  auto alert = OVApplicationWithdrawRewardDeductAlert::viewWithTitle(
      pageInfoModel->handledBonusLossDesc(checkedAmount_), pageInfoModel->bonusLossReason,
      OVLocalizedString("Withdrawal_Reward_Deducation_Reason"),
      {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 1, nullptr),
       ZUDAlertAction::actionWithTitle(OVLocalizedString("Withdrawal_Continue"), 1, [weak] {
         if (auto self = weak.lock()) self->p_withdrawalAction();
       })});
  alert->ov_showAlertPopupOn(shared_from_this());
}

void OVApplicationWithdrawViewController::p_withdrawalAction() {
  if (!channelModel_) return;
  if (channelModel_->u_type() != 1) return p_checkZota();
  ov_showHUDLoading(view());
  OVApplicationWithdrawNetService::getDrawAccountInfoWithModelClass(
      OVModelClass::of<OVApplicationWithdrawInfoModel>(), ov_hudAnswer(this, [](const auto& self, const OVResponse& r) {
        auto details = r.model<OVApplicationWithdrawInfoModel>();
        if (r.responseCode == 200 && details) {
          self->p_push(OVApplicationWithdrawAuthInfoViewController::initDrawModel(details, self->checkedAmount_,
                                                                                  self->channelModel_));
          return;
        }
        if (r.responseCode == 200 || r.responseCode == 1001 || r.responseCode == 1002) {
          auto form = std::make_shared<OVApplicationWithdrawAuthInputViewController>();
          form->setAmount(self->checkedAmount_);
          form->setChannelModel(self->channelModel_);
          if (r.responseCode == 1002 && details) {
            form->setDrawInfoModel(details);
            form->setIsUpdate(true);
          }
          self->p_push(form);
          return;
        }
        ov_showHUDMessage(self->view(), r.responseMessage);
      }));
}

void OVApplicationWithdrawViewController::p_checkZota() {
  OVApplicationWithdrawNetService::checkZotaWithModelClass(
      OVModelClass::of<OVApplicationWithdrawZotaInfoModel>(),
      ov_hudAnswer(this, [](const auto& self, const OVResponse& r) {
        auto account = r.model<OVApplicationWithdrawZotaInfoModel>();
        if (r.responseCode == 200 && account) {
          auto summary = std::make_shared<OVApplicationWithdrawZotaInfoViewController>();
          summary->setInfoModel(account);
          summary->amount = self->checkedAmount_;
          summary->channelModel = self->channelModel_;
          self->p_push(summary);
          return;
        }
        if (r.responseCode == 200 || r.responseCode == 1001 || r.responseCode == 1002) {
          auto form = std::make_shared<OVApplicationWithdrawZotaBankCardViewController>();
          form->setInfoModel(account);
          form->setAmount(self->checkedAmount_);
          form->setChannelModel(self->channelModel_);
          self->p_push(form);
          return;
        }
        ov_showHUDMessage(self->view(), r.responseMessage);
      }));
}

// Other actions ---

void OVApplicationWithdrawViewController::p_showRules() {
  auto sheet = OVApplicationCommonTextSheetView::viewWithTitle(OVLocalizedString("Genius_Rules"),
                                                               pageInfoModel ? pageInfoModel->extraPrompt : "");
  sheet->ov_showSheetPopupOn(shared_from_this());
}

void OVApplicationWithdrawViewController::p_showChannelSheet() {
  if (!canExchange || channels.empty() || !channelModel_) return;
  std::vector<OVApplicationPathwaySheetView::Item> items;
  for (const auto& channel : channels) items.push_back({nullptr, channel});
  const auto at = std::find(channels.begin(), channels.end(), channelModel_);
  auto sheet = OVApplicationPathwaySheetView::init();
  sheet->handleChannels(std::move(items), at == channels.end() ? -1 : int64_t(at - channels.begin()));
  auto weak = foundation::weakSelf(this);
  sheet->setSelectIndexBlock([weak](int64_t index) {
    auto self = weak.lock();
    if (!self || index < 0 || size_t(index) >= self->channels.size()) return;
    self->channelModel_ = self->channels[size_t(index)];
    self->p_request();
    self->tableView()->reloadData();
  });
  sheet->ov_showSheetPopupOn(shared_from_this());
}

// Table ---

ui::TableViewCellPtr OVApplicationWithdrawViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                              const ui::IndexPath& indexPath) {
  auto weak = foundation::weakSelf(this);
  if (indexPath.section == 0) {
    auto cell = std::dynamic_pointer_cast<OVApplicationWithdrawAmountTableViewCell>(
        table.dequeueReusableCellWithIdentifier(OVApplicationWithdrawAmountTableViewCell::cellID()));
    if (!cell)
      cell = ui::ReusableView::create<OVApplicationWithdrawAmountTableViewCell>(
          ui::TableViewCellStyle::Default, OVApplicationWithdrawAmountTableViewCell::cellID());
    cell->setFeeRate(feeInfoModel ? std::optional<std::string>(feeInfoModel->u_feeRate()) : std::nullopt,
                  feeInfoModel ? feeInfoModel->u_fixedFee() : std::string());
    std::weak_ptr<OVApplicationWithdrawAmountTableViewCell> row = cell;
    cell->setCustomAmountBlock([weak, row](const std::shared_ptr<OVInitialTopupNoviceRechargeModel>& holder) {
      auto self = weak.lock();
      if (!self) return;
      if (!holder) {
        if (self->nexButton_) self->nexButton_->setEnabled(false);
        return;
      }
      self->amount = holder->money;
      self->p_checkEnableStatus();
      const std::string fee = p_calcuteFeeWithMoney(self->feeInfoModel.get(), holder->money);
      // No fee known: nothing to receive can be worked out either.
      const std::string received =
          fee == "--" ? "--" : mx_decimalWithType(1, holder->money, fee).value_or("--");
      if (auto cell = row.lock()) cell->updateFee(fee, received);
    });
    cell->reloadBlock = [weak] {
      if (auto self = weak.lock()) self->p_reloadHeights();
    };
    cell->checkReasonBlock = [weak] {
      if (auto self = weak.lock()) self->p_cashBonusAlert();
    };
    amoutCell = cell;
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<OVApplicationTopupPaxyWayTableViewCell>(
      table.dequeueReusableCellWithIdentifier(OVApplicationTopupPaxyWayTableViewCell::cellID()));
  if (!cell)
    cell = ui::ReusableView::create<OVApplicationTopupPaxyWayTableViewCell>(ui::TableViewCellStyle::Default,
                                                                           OVApplicationTopupPaxyWayTableViewCell::cellID());
  cell->setDrawChannelModel(channelModel_);
  cell->exchangeImageV->setHidden(!canExchange);
  channelCell = cell;
  return cell;
}

void OVApplicationWithdrawViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  if (indexPath.section == 1) p_showChannelSheet();
}
