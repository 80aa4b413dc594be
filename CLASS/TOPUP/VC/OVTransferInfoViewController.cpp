#include "TOPUP/VC/OVTransferInfoViewController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/HUD/OVHUDCompletion.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/API/OVApplicationTopupNetService.h"
#include "TOPUP/ML/OVTransferListModel.h"
#include "TOPUP/VC/OVApplicationTopupRecordListViewController.h"
#include "TOPUP/VC/OVTransferUserInfoSubmitViewController.h"
#include "TOPUP/VW/OVFundsConfirmAlert.h"
#include "TOPUP/VW/OVTransferOrderInfoCell.h"
#include "TOPUP/VW/OVTransferReveiverInfoCell.h"
#include "TOPUP/VW/OVTransferSectionViews.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

namespace {

constexpr int64_t kOrderUnpaid = 1, kOrderWaiting = 2, kOrderTimedOut = 5, kOrderCancelled = 7;
constexpr int64_t kRemittanceChannelType = 2;
const ui::Color kOrderCancelGrey = ui::Color::rgb255(201, 201, 201);

}  // namespace

std::shared_ptr<OVTransferInfoViewController> OVTransferInfoViewController::initWithRemitId(int64_t remitId,
                                                                                          bool isFromRecord) {
  auto screen = std::make_shared<OVTransferInfoViewController>();
  screen->remitId = remitId;
  screen->isFromRecord = isFromRecord;
  return screen;
}

void OVTransferInfoViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  setTitle(OVLocalizedString("Capital_Deposit"));
  auto table = tableView();
  ov_registeAllWith(*table, {OVTransferOrderInfoCell::cellID(), OVTransferReveiverInfoCell::cellID()});
  ov_registerTransferTipsCell(*table);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(300);
  getDataInfo();
}

// Loading and cancelling ---

void OVTransferInfoViewController::getDataInfo() {
  ov_showHUDLoading(view());
  OVApplicationTopupNetService::getRemitWithRemitId(remitId, OVModelClass::of<OVTransferListModel>(),
                                                    ov_hudAnswer(this, [](const auto& self, const OVResponse& r) {
                                                      auto order = r.model<OVTransferListModel>();
                                                      if (r.responseCode != 200 || !order)
                                                        return ov_showHUDMessage(self->view(), r.responseMessage);
                                                      self->infoModel = std::move(order);
                                                      self->p_addBottomButtonView();
                                                      self->tableView()->reloadData();
                                                    }));
}

void OVTransferInfoViewController::cancelRemit() {
  ov_showHUDLoading(view());
  OVApplicationTopupNetService::cancelRemitWithTransfarId(remitId, std::nullopt,
                                                          ov_hudAnswer(this, [](const auto& self, const OVResponse& r) {
                                                            if (r.responseCode != 200)
                                                              return ov_showHUDMessage(self->view(), r.responseMessage);
                                                            if (auto* navigation = self->navigationController())
                                                              navigation->popViewController(true);
                                                          }));
}

// Bottom area ---

std::shared_ptr<ui::Button> OVTransferInfoViewController::p_bottomButton(const char* titleKey,
                                                                        void (OVTransferInfoViewController::*action)()) {
  auto weak = foundation::weakSelf(this);
  auto button = ov_buttonInitWithTitle(OVLocalizedString(titleKey), ui::Color::whiteColor(), ui::Font::systemFont(13),
                                       [weak, action](ui::Button&) {
                                         if (auto self = weak.lock()) ((*self).*action)();
                                       });
  button->setClipsToBounds(true);
  view()->addSubview(button);
  bottomButtons.push_back(button);
  return button;
}

void OVTransferInfoViewController::p_addBottomButtonView() {
  if (!infoModel || !bottomButtons.empty()) return;
  const int64_t status = infoModel->u_remitStatus;
  if (status == kOrderTimedOut || status == kOrderCancelled) return;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto table = tableView();

  if (status == kOrderUnpaid) {
    std::shared_ptr<ui::Button> link;
    if (!isFromRecord) {
      link = p_bottomButton("Deposit_Btn_Record", &OVTransferInfoViewController::p_onRecordListAction);
      link->setTitleColor(theme.mainTextColor);
      link->setBackgroundColor(ui::Color::clear());
    }
    auto cancel = p_bottomButton("Btn_Cancel", &OVTransferInfoViewController::p_onCancelAction);
    auto confirm = p_bottomButton("Btn_Confirm", &OVTransferInfoViewController::p_onOkAction);
    cancel->setBackgroundColor(kOrderCancelGrey);
    cancel->setTitleColor(theme.titleColor);
    confirm->setBackgroundColor(theme.mainColor);
    confirm->setTitleColor(theme.themeTextColor);
    const double bottom = QDLDeviceInfo::safeAreaBottomAdapter(15);
    for (const auto& button : {cancel, confirm}) button->setCornerRadius(4);
    ui::makeConstraints(*cancel, [&](ui::ConstraintMaker& make) {
      make.left().equalTo(15);
      make.height().equalTo(35);
      make.bottom().equalTo(-bottom);
    });
    ui::makeConstraints(*confirm, [&](ui::ConstraintMaker& make) {
      make.left().equalTo(ui::anchor(cancel, ui::LayoutAttribute::Right)).offset(15);
      make.right().equalTo(-15);
      make.width().height().bottom().equalTo(cancel);
    });
    if (link) {
      ui::makeConstraints(*link, [&](ui::ConstraintMaker& make) {
        make.centerX().equalTo(0);
        make.bottom().equalTo(ui::anchor(cancel, ui::LayoutAttribute::Top)).offset(-5);
      });
    }
    const auto& above = link ? link : cancel;
    ui::remakeConstraints(*table, [&](ui::ConstraintMaker& make) {
      make.left().right().top().equalTo(0);
      make.bottom().equalTo(ui::anchor(above, ui::LayoutAttribute::Top));
    });
    return;
  }

  auto single = p_bottomButton(status == kOrderWaiting ? "Remit_UserAccountInfo" : "Remit_CheckUserInfo",
                               &OVTransferInfoViewController::p_onGotoUserSubmitInfoController);
  single->setTitleColor(theme.themeTextColor);
  single->setBackgroundColor(theme.mainColor);
  single->setCornerRadius(18);
  ui::makeConstraints(*single, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.right().equalTo(-15);
    make.height().equalTo(36);
    make.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(10));
  });
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(0);
    make.bottom().equalTo(ui::anchor(single, ui::LayoutAttribute::Top));
  });
}

// Actions ---

void OVTransferInfoViewController::p_onCancelAction() {
  auto weak = foundation::weakSelf(this);
  ov_showFundsConfirmAlert(shared_from_this(), "Remit_CancleAlert_Title", "Remit_CancleAlert_Content",
                           "Remit_CancleAlert_Btn_Cancel", "Btn_Confirm", [weak] {
                             if (auto self = weak.lock()) self->cancelRemit();
                           });
}

void OVTransferInfoViewController::p_onOkAction() {
  auto weak = foundation::weakSelf(this);
  ov_showFundsConfirmAlert(shared_from_this(), "Remit_OKAlert_Title", "Remit_OKAlert_Content",
                           "Remit_OKAlert_Btn_Cancel", "Remit_OKAlert_Btn_OK", [weak] {
                             if (auto self = weak.lock()) self->p_onGotoUserSubmitInfoController();
                           });
}

void OVTransferInfoViewController::p_onRecordListAction() {
  p_push(OVApplicationTopupRecordListViewController::initWithChannleType(kRemittanceChannelType));
}

void OVTransferInfoViewController::p_onGotoUserSubmitInfoController() {
  if (!infoModel) return;
  p_push(OVTransferUserInfoSubmitViewController::initWithRemitModel(infoModel, isFromRecord));
}

void OVTransferInfoViewController::p_push(const ui::ViewControllerPtr& screen) {
  screen->setHidesBottomBarWhenPushed(true);
  if (auto* navigation = navigationController()) navigation->pushViewController(screen, true);
}

void OVTransferInfoViewController::p_onTimerEnd() {
  // Only the countdown goes: the order is not fetched again and its buttons stay.
  if (infoModel) OVTransferOrderInfoCell::countdownEnded(*infoModel, tableView());
}

// Table ---

int64_t OVTransferInfoViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  if (section == 0) return 1;
  // The "tap Confirm once paid" tip only means something while the order waits for its payment.
  return infoModel && infoModel->u_remitStatus == kOrderUnpaid ? 2 : 1;
}

ui::TableViewCellPtr OVTransferInfoViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                        const ui::IndexPath& indexPath) {
  if (indexPath.section == 0) {
    auto weak = foundation::weakSelf(this);
    return OVTransferOrderInfoCell::dequeueFilled(table, indexPath, infoModel, [weak] {
      if (auto self = weak.lock()) self->p_onTimerEnd();
    });
  }
  if (indexPath.row == 0) {
    auto cell = std::dynamic_pointer_cast<OVTransferReveiverInfoCell>(
        table.dequeueReusableCellWithIdentifier(OVTransferReveiverInfoCell::cellID(), indexPath));
    cell->setInfoModel(infoModel);
    return cell;
  }
  return ov_transferTipsCell(table, indexPath, OVLocalizedString("Remit_Tips"));
}

std::optional<double> OVTransferInfoViewController::heightForRowAtIndexPath(ui::TableView& table,
                                                                           const ui::IndexPath& indexPath) {
  if (indexPath.section == 1 && indexPath.row == 1) return ov_transferTipsHeight(table, OVLocalizedString("Remit_Tips"));
  return std::nullopt;
}

std::optional<double> OVTransferInfoViewController::heightForHeaderInSection(ui::TableView&, int64_t) {
  return kTransferSectionHeaderHeight;
}

ui::ViewPtr OVTransferInfoViewController::viewForHeaderInSection(ui::TableView&, int64_t section) {
  if (section != 0) return ov_transferSectionHeader(OVLocalizedString("Receiver_AccountSetionTitle"));
  return ov_transferOrderSectionHeader(infoModel && infoModel->u_remitStatus == kOrderUnpaid,
                                       infoModel ? infoModel->remittanceStatus : std::string());
}

std::optional<double> OVTransferInfoViewController::heightForFooterInSection(ui::TableView&, int64_t section) {
  return section == 0 ? 10.0 : 0.0;
}

ui::ViewPtr OVTransferInfoViewController::viewForFooterInSection(ui::TableView&, int64_t section) {
  if (section != 0) return nullptr;
  auto spacer = std::make_shared<ui::View>();
  spacer->setBackgroundColor(OVApplicationThemeManager::sharedManager().darkBackgroundColor);
  return spacer;
}
