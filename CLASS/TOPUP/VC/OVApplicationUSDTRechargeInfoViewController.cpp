#include "TOPUP/VC/OVApplicationUSDTRechargeInfoViewController.h"

#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/HUD/OVHUDCompletion.h"
#include "Foundation/RunLoop.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/API/OVApplicationUSDTNetService.h"
#include "TOPUP/ML/OVApplicationUSDTRemitModel.h"
#include "TOPUP/VC/OVApplicationUSDTUserInfoSubmitViewController.h"
#include "TOPUP/VC/OVApplicationTopupRecordListViewController.h"
#include "TOPUP/VW/OVApplicationUSDTReceiverTableViewCell.h"
#include "TOPUP/VW/OVTransferOrderInfoCell.h"
#include "TOPUP/VW/OVFundsConfirmAlert.h"
#include "TOPUP/VW/OVTransferSectionViews.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

namespace {

constexpr int64_t kDetailsOrderSection = 0;
constexpr int64_t kRecordsTypeCrypto = 3;

void pushHidingTabBar(ui::NavigationController* navigation, const ui::ViewControllerPtr& screen) {
  screen->setHidesBottomBarWhenPushed(true);
  if (navigation) navigation->pushViewController(screen, true);
}

}  // namespace

std::shared_ptr<OVApplicationUSDTRechargeInfoViewController> OVApplicationUSDTRechargeInfoViewController::initWithRemitId(
    int64_t remitId, bool isFromRecord) {
  auto screen = std::make_shared<OVApplicationUSDTRechargeInfoViewController>();
  screen->remitId = remitId;
  screen->isFromRecord = isFromRecord;
  return screen;
}

void OVApplicationUSDTRechargeInfoViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  setTitle(OVLocalizedString("Capital_Deposit"));
  auto table = tableView();
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(300);
  ov_registeAllWith(*table, {OVTransferOrderInfoCell::cellID(), OVApplicationUSDTReceiverTableViewCell::cellID(),
                             OVApplicationBaseTableViewCell::cellID()});
  p_loadOrder();
}

void OVApplicationUSDTRechargeInfoViewController::p_loadOrder() {
  ov_showHUDLoading(view());
  OVApplicationUSDTNetService::getUSDTWithUSDTId(
      std::to_string(remitId), OVModelClass::of<OVApplicationUSDTRemitModel>(),
      ov_hudAnswer(this, [](const auto& self, const OVResponse& r) {
        auto order = r.model<OVApplicationUSDTRemitModel>();
        if (r.responseCode != 200 || !order) {
          ov_showHUDMessage(self->view(), r.responseMessage);
          return;
        }
        self->infoModel = std::const_pointer_cast<OVApplicationUSDTRemitModel>(order);
        self->p_buildBottomButtons();
        self->tableView()->reloadData();
      }));
}

void OVApplicationUSDTRechargeInfoViewController::p_buildBottomButtons() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const int64_t status = infoModel->u_remitStatus;
  auto root = view();
  auto table = tableView();
  auto weak = foundation::weakSelf(this);
  auto action = [weak](void (OVApplicationUSDTRechargeInfoViewController::*step)()) {
    return [weak, step](ui::Button&) {
      if (auto self = weak.lock()) ((*self).*step)();
    };
  };
  if (status == OVApplicationUSDTRemitModel::kStatusTimeout || status == OVApplicationUSDTRemitModel::kStatusCancel) return;

  if (status != OVApplicationUSDTRemitModel::kStatusOrder) {
    const bool waiting = status == OVApplicationUSDTRemitModel::kStatusWait;
    auto proof = ov_transferRoundButton(OVLocalizedString(waiting ? "Remit_UserAccountInfo" : "Remit_CheckUserInfo"), 13,
                                        [weak] {
                                          if (auto self = weak.lock()) self->p_openProofForm();
                                        });
    ov_pinBottomButton(*root, *table, proof, 15, 10, 0);
    bottomButtons = {proof};
    return;
  }

  auto pill = [&](const char* key, const ui::Color& colour, const ui::Color& title,
                  void (OVApplicationUSDTRechargeInfoViewController::*step)()) {
    auto button = ov_buttonInitWithTitle(OVLocalizedString(key), title, ui::Font::systemFont(13),
                                         action(step));
    button->setBackgroundColor(colour);
    button->setCornerRadius(4);
    button->setClipsToBounds(true);
    root->addSubview(button);
    return button;
  };
  auto cancel = pill("Btn_Cancel", ui::Color::rgb255(201, 201, 201), theme.titleColor,
                     &OVApplicationUSDTRechargeInfoViewController::p_onCancelAction);
  auto confirm = pill("Btn_Confirm", theme.mainColor, theme.themeTextColor,
                      &OVApplicationUSDTRechargeInfoViewController::p_onPaidAction);
  ui::makeConstraints(*cancel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.height().equalTo(35);
    make.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(15));
  });
  ui::makeConstraints(*confirm, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(cancel, ui::LayoutAttribute::Right)).offset(15);
    make.right().equalTo(-15);
    make.width().equalTo(cancel);
    make.height().top().equalTo(cancel);
  });
  bottomButtons = {cancel, confirm};
  ui::ViewPtr tableEnd = cancel;
  if (!isFromRecord) {
    auto record = ov_buttonInitWithTitle(OVLocalizedString("USDT_Btn_Record"), theme.mainTextColor,
                                         ui::Font::systemFont(13),
                                         action(&OVApplicationUSDTRechargeInfoViewController::p_onRecordAction));
    root->addSubview(record);
    ui::makeConstraints(*record, [&](ui::ConstraintMaker& make) {
      make.centerX().equalTo(0);
      make.height().equalTo(20);
      make.bottom().equalTo(ui::anchor(cancel, ui::LayoutAttribute::Top)).offset(-5);
    });
    bottomButtons.push_back(record);
    tableEnd = record;
  }
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(0);
    make.bottom().equalTo(ui::anchor(tableEnd, ui::LayoutAttribute::Top));
  });
}

void OVApplicationUSDTRechargeInfoViewController::p_onTimerEnd() {
  if (infoModel) OVTransferOrderInfoCell::countdownEnded(*infoModel, tableView());
}

void OVApplicationUSDTRechargeInfoViewController::p_onCancelAction() {
  auto weak = foundation::weakSelf(this);
  ov_showFundsConfirmAlert(weak.lock(), "Remit_CancleAlert_Title", "Remit_CancleAlert_Content",
                       "Remit_CancleAlert_Btn_Cancel", "Btn_Confirm", [weak] {
                         if (auto self = weak.lock()) self->p_cancelOrder();
                       });
}

void OVApplicationUSDTRechargeInfoViewController::p_cancelOrder() {
  ov_showHUDLoading(view());
  OVApplicationUSDTNetService::cancelUSDTWithTransfarId(
      remitId, std::nullopt, ov_hudCompletion(this, [](const auto& self, const OVResponse&) {
        if (auto* navigation = self->navigationController()) navigation->popViewController(true);
      }));
}

void OVApplicationUSDTRechargeInfoViewController::p_onPaidAction() {
  auto weak = foundation::weakSelf(this);
  ov_showFundsConfirmAlert(weak.lock(), "Remit_OKAlert_Title", "Remit_OKAlert_Content", "Remit_OKAlert_Btn_Cancel",
                       "Remit_OKAlert_Btn_OK", [weak] {
                         if (auto self = weak.lock()) self->p_openProofForm();
                       });
}

void OVApplicationUSDTRechargeInfoViewController::p_openProofForm() {
  if (!infoModel) return;
  pushHidingTabBar(navigationController(),
                   OVApplicationUSDTUserInfoSubmitViewController::initWithRemitModel(infoModel, isFromRecord));
}

void OVApplicationUSDTRechargeInfoViewController::p_onRecordAction() {
  pushHidingTabBar(navigationController(),
                   OVApplicationTopupRecordListViewController::initWithChannleType(kRecordsTypeCrypto));
}

// Table ---

int64_t OVApplicationUSDTRechargeInfoViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  if (!infoModel) return 0;
  if (section == kDetailsOrderSection) return 1;
  // The "tap Confirm once paid" tip only means something while the order waits for its payment.
  return infoModel->u_remitStatus == OVApplicationUSDTRemitModel::kStatusOrder ? 2 : 1;
}

ui::TableViewCellPtr OVApplicationUSDTRechargeInfoViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                       const ui::IndexPath& indexPath) {
  if (indexPath.section == kDetailsOrderSection) {
    auto weak = foundation::weakSelf(this);
    return OVTransferOrderInfoCell::dequeueFilled(table, indexPath, infoModel, [weak] {
      if (auto self = weak.lock()) self->p_onTimerEnd();
    });
  }
  if (indexPath.row == 0) {
    auto cell = std::dynamic_pointer_cast<OVApplicationUSDTReceiverTableViewCell>(
        table.dequeueReusableCellWithIdentifier(OVApplicationUSDTReceiverTableViewCell::cellID(), indexPath));
    cell->updateTxtId(infoModel->receiveAddress);
    return cell;
  }
  return ov_transferTipCell(table, indexPath, OVLocalizedString("USDT_Tips"));
}

std::optional<double> OVApplicationUSDTRechargeInfoViewController::heightForRowAtIndexPath(ui::TableView&,
                                                                                          const ui::IndexPath& indexPath) {
  if (indexPath.section != kDetailsOrderSection && indexPath.row == 0)
    return OVApplicationUSDTReceiverTableViewCell::kRowHeight;
  return std::nullopt;
}

ui::ViewPtr OVApplicationUSDTRechargeInfoViewController::viewForHeaderInSection(ui::TableView&, int64_t section) {
  if (section == kDetailsOrderSection)
    return ov_transferOrderSectionHeader(infoModel && infoModel->u_remitStatus == OVApplicationUSDTRemitModel::kStatusOrder,
                                         infoModel ? infoModel->remittanceStatus : std::string());
  return ov_transferSectionHeader(ov_stringWithFormat(OVLocalizedString("USDT_PayAddress"), {infoModel->payChannel}));
}

std::optional<double> OVApplicationUSDTRechargeInfoViewController::heightForFooterInSection(ui::TableView&,
                                                                                           int64_t section) {
  return section == kDetailsOrderSection ? 10.0 : 0.0;
}

ui::ViewPtr OVApplicationUSDTRechargeInfoViewController::viewForFooterInSection(ui::TableView&, int64_t section) {
  if (section != kDetailsOrderSection) return nullptr;
  auto spacer = std::make_shared<ui::View>();
  spacer->setBackgroundColor(OVApplicationThemeManager::sharedManager().darkBackgroundColor);
  return spacer;
}
