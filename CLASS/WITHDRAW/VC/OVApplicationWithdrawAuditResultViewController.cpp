#include "WITHDRAW/VC/OVApplicationWithdrawAuditResultViewController.h"

#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/HUD/OVHUDCompletion.h"
#include "COMMON/POPUP/OVPopup.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVApplicationAuditStepModel.h"
#include "TOPUP/ML/OVApplicationTopupHelper.h"
#include "TOPUP/VC/OVApplicationTopupAuditResultViewController.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "WITHDRAW/API/OVApplicationWithdrawNetService.h"
#include "WITHDRAW/ML/OVApplicationWithdrawRecordModel.h"
#include "TOPUP/VW/OVApplicationAuditInfoCell.h"

#include <algorithm>

namespace {

// The platform's standard red, not the theme's.
const ui::Color kWithdrawAuditRed = ui::Color::rgba(1, 0, 0);
const ui::Color kBackButtonColor = ui::Color::hexOr("ECF0FA", ui::Color::whiteColor());

bool withdrawInProgress(int64_t status) {
  const auto progress = OVApplicationWithdrawAuditResultViewController::progressStatusArray();
  return std::find(progress.begin(), progress.end(), status) != progress.end();
}

}  // namespace

std::shared_ptr<OVApplicationWithdrawAuditResultViewController>
OVApplicationWithdrawAuditResultViewController::initWithOrderNO(std::string orderNo) {
  auto screen = std::make_shared<OVApplicationWithdrawAuditResultViewController>();
  screen->orderNo = std::move(orderNo);
  return screen;
}

std::shared_ptr<OVApplicationWithdrawAuditResultViewController>
OVApplicationWithdrawAuditResultViewController::instanceWithParms(const OVRouterQuery& parms) {
  auto it = parms.find("orderNo");
  if (it == parms.end() || !OVApplicationTopupAuditResultViewController::isOrderNoToken(it->second)) {
    OVRouter::explainRoute(OVLocalizedString("Route_No_Order"));
    return nullptr;
  }
  return initWithOrderNO(it->second);
}

void OVApplicationWithdrawAuditResultViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  p_setupAuditTable(OVApplicationWithdrawAuditInfoTableViewCell::cellID());
  ui::remakeConstraints(*tableView(), [](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(0);
    make.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(51));
  });
  getDataInfo();
}

void OVApplicationWithdrawAuditResultViewController::getDataInfo() {
  ov_displayPageLoading(view(), PageLoadConfig::loadingConfig());
  auto self = std::static_pointer_cast<OVApplicationWithdrawAuditResultViewController>(shared_from_this());
  OVApplicationWithdrawNetService::getDrawRcordDetailWithDrawNo(
      orderNo, OVModelClass::of<OVApplicationWithdrawRecordModel>(), [self](const OVResponse& r) {
        auto model = r.model<OVApplicationWithdrawRecordModel>();
        const bool loaded = r.responseCode == 200 && model;
        if (loaded) self->infoModel = std::move(model);
        self->p_showRecord(r, loaded);
      });
}

int64_t OVApplicationWithdrawAuditResultViewController::p_status() const {
  if (!infoModel) return 0;
  return OVApplicationTopupHelper::fundsOrderStatusWithStatuString(infoModel->status);
}

std::string OVApplicationWithdrawAuditResultViewController::calcuteRemainTimeWithMinutes(int64_t) {
  return ov_stringWithFormat("1-3 %@", {OVLocalizedString("WorkingDay(s)")});
}

void OVApplicationWithdrawAuditResultViewController::p_onUpdateSteper() {
  if (!infoModel) return;
  using Step = OVApplicationAuditStepModel;
  const int64_t status = p_status();
  const std::string tip = ov_stringWithFormat(OVLocalizedString("WithDraw_Step_DealingTips"), {calcuteRemainTimeWithMinutes(0)});
  auto first = Step::step(OVLocalizedString("WithDraw_Step_Init"), "", "", 1);
  first->textColor = OVApplicationThemeManager::sharedManager().subTitleColor;
  std::shared_ptr<Step> second, third;
  if (withdrawInProgress(status) || status == 9) {
    second = Step::step(OVLocalizedString(status == 9 ? "Withdrawal_History_Paying" : "Recharge_History_StatusReview"),
                        tip, "audit_step_progress", 2);
    third = Step::step(OVLocalizedString("WithDraw_Step_AuditComplete"), "", "", 0);
  } else if (status == 4) {
    second = Step::step(OVLocalizedString("Recharge_History_StatusReview"), "", "", 1);
    third = Step::step(OVLocalizedString("WithDraw_Step_Success"), "", "audit_step_success", 2);
  } else if (status == 8) {
    second = Step::step(OVLocalizedString("Withdrawal_History_refunding"), "", "", 1);
    third = Step::step(OVLocalizedString("Recharge_History_StatusRefunded"), "", "audit_step_error", 3);
  } else {
    second = Step::step(OVLocalizedString("Recharge_History_StatusReview"), "", "", 1);
    third = Step::step(OVLocalizedString("WithDraw_Step_Faile"), "", "audit_step_error", 3);
  }
  stepArray = {first, second, third};
}

void OVApplicationWithdrawAuditResultViewController::p_setupBottomButton() {
  if (!infoModel || backButton_) return;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  const bool cancellable = infoModel->cancelAble;
  const ui::Size screen = ui::Screen::mainScreen().size();
  const double side = std::min(screen.width, screen.height);
  const double width = cancellable ? (side - 50 - 15) / 2 : side - 50;

  backButton_ = p_addBackButton(theme.mainTextColorOn(kBackButtonColor), kBackButtonColor, 4, width);
  if (!cancellable) return;
  revokeButton_ = plainStyle(OVLocalizedString("Withdrawal_History_Undo"));
  // Once undone the button stays, disabled, saying so.
  revokeButton_->setTitle(OVLocalizedString("Record_Status_USER_CANCEL"), ui::ControlStateDisabled);
  ov_addEvent(*revokeButton_, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    auto self = weak.lock();
    if (self && self->infoModel) self->undoAlert(self->infoModel->withdrawNo);
  });
  view()->addSubview(revokeButton_);
  ui::makeConstraints(*revokeButton_, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(backButton_, ui::LayoutAttribute::Right)).offset(15);
    make.width().height().equalTo(backButton_);
    make.centerY().equalTo(backButton_);
  });
}

void OVApplicationWithdrawAuditResultViewController::undoAlert(const std::string& withdrawNo) {
  auto weak = foundation::weakSelf(this);
  auto alert = OVPopup::viewWithTitle(
      std::nullopt, OVLocalizedString("Withdrawal_History_Undo_Tip"),
      {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, nullptr),
       ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Confirm"), 1, [weak, withdrawNo] {
         if (auto self = weak.lock()) self->undoWithdrawal(withdrawNo);
       })});
  alert->ov_showAlertPopupOn(shared_from_this());
}

void OVApplicationWithdrawAuditResultViewController::undoWithdrawal(const std::string& withdrawNo) {
  if (undone_) return;
  ov_showHUDLoading(view());
  OVApplicationWithdrawNetService::cancelWithdrawWithNo(
      withdrawNo, ov_hudCompletion(this, [](const auto& self, const OVResponse&) {
        self->undone_ = true;
        if (self->revokeButton_) self->revokeButton_->setEnabled(false);
        foundation::NotificationCenter::defaultCenter().post(kWithdrawUndoSuccessNotification);
        // The timeline and remark follow the cancelled record.
        self->getDataInfo();
      }));
}

ui::TableViewCellPtr OVApplicationWithdrawAuditResultViewController::p_infoCell(ui::TableView& table,
                                                                              const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVApplicationWithdrawAuditInfoTableViewCell>(
      table.dequeueReusableCellWithIdentifier(OVApplicationWithdrawAuditInfoTableViewCell::cellID(), indexPath));
  cell->setDrawInfoModel(infoModel);
  return cell;
}

void OVApplicationWithdrawAuditResultViewController::p_fillRemark(ui::Label& label) const {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  label.setFont(ui::Font::systemFont(11));
  label.setTextColor(theme.subTitleColor);
  const int64_t status = p_status();
  const std::string reason = infoModel ? infoModel->failReason : "";
  if (withdrawInProgress(status)) {
    label.setText(ov_stringWithFormat(OVLocalizedString("WithDraw_Dealing_Remark"), {calcuteRemainTimeWithMinutes(0)}));
  } else if (status == 5 || status == 6 || status == 7) {
    label.setText(reason);
    label.setTextColor(kWithdrawAuditRed);
  } else if (status == 8) {
    ui::AttributedString text(OVLocalizedString("WithDraw_Failed_Refunded_Remark"),
                              {.font = ui::Font::systemFont(11), .foregroundColor = theme.subTitleColor});
    if (!reason.empty()) text.append("\n" + reason, {.font = ui::Font::systemFont(11), .foregroundColor = kWithdrawAuditRed});
    label.setAttributedText(text);
  } else {
    label.setText("");
  }
}
