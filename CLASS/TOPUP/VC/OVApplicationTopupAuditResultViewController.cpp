#include "TOPUP/VC/OVApplicationTopupAuditResultViewController.h"

#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMMON/POPUP/OVPopupParts.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/API/OVApplicationTopupNetService.h"
#include "TOPUP/ML/OVApplicationAuditStepModel.h"
#include "TOPUP/ML/OVApplicationTopupHelper.h"
#include "TOPUP/ML/OVApplicationTopupOrderDetailModel.h"
#include "TOPUP/VW/OVApplicationAuditInfoCell.h"
#include "TOPUP/VW/OVTransferStepTableViewCell.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/TableViewCell.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedPlural.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>
#include <cmath>
#include <regex>

namespace {

const ui::Color kAuditRed = ui::Color::rgba(1, 0, 0);

bool auditInProgress(int64_t status) { return status == 1 || status == 2; }

}  // namespace

std::shared_ptr<OVApplicationTopupAuditResultViewController> OVApplicationTopupAuditResultViewController::initWithOrderNO(
    std::string orderNo, bool isFromRecorder) {
  auto screen = std::make_shared<OVApplicationTopupAuditResultViewController>();
  screen->orderNo = std::move(orderNo);
  screen->isFromRecorder = isFromRecorder;
  // Just after a payment the way back is the first screen only, never a swipe to the payment.
  if (!isFromRecorder) screen->setInteractivePopDisabled(true);
  return screen;
}

std::shared_ptr<OVApplicationTopupAuditResultViewController> OVApplicationTopupAuditResultViewController::instanceWithParms(
    const OVRouterQuery& parms) {
  const auto at = parms.find("orderNo");
  if (at == parms.end() || !isOrderNoToken(at->second)) return nullptr;
  return initWithOrderNO(at->second, true);
}

void OVApplicationTopupAuditResultViewController::replacePaymentScreen(ui::ViewController& paymentScreen,
                                                                       const std::string& orderNo) {
  auto* navigation = paymentScreen.navigationController();
  if (!navigation) return;
  auto result = initWithOrderNO(orderNo, false);
  result->setHidesBottomBarWhenPushed(true);
  navigation->pushViewController(result, true);
  auto stack = navigation->viewControllers();
  const auto me = paymentScreen.shared_from_this();
  stack.erase(std::remove(stack.begin(), stack.end(), me), stack.end());
  navigation->setViewControllers(stack);
}

bool OVApplicationTopupAuditResultViewController::isOrderNoToken(const std::string& text) {
  static const std::regex token("[A-Za-z0-9_-]{1,64}");
  return std::regex_match(text, token);
}

void OVApplicationTopupAuditResultViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setTitle(OVLocalizedString("Audit_Title"));
  auto table = tableView();
  ov_registeAllWith(*table, {OVTransferStepTableViewCell::cellID(), OVApplicationAuditInfoCell::cellID()});
  table->registerClass<ui::TableViewCell>("OVApplicationTopupAuditResultViewController");
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);

  bottomButton_ = ov_buttonInitWithTitle(OVLocalizedString("Audit_BackToPlatform"), theme.themeTextColor,
                                         ui::Font::systemFont(16), nullptr);
  bottomButton_->setBackgroundColor(theme.mainColor);
  bottomButton_->setCornerRadius(18);
  bottomButton_->setClipsToBounds(true);
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*bottomButton_, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_onCheckAction();
  });
  view()->addSubview(bottomButton_);
  ui::makeConstraints(*bottomButton_, [](ui::ConstraintMaker& make) {
    make.left().equalTo(25);
    make.right().equalTo(-25);
    make.height().equalTo(36);
    make.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(10));
  });
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(0);
    make.bottom().equalTo(ui::anchor(bottomButton_, ui::LayoutAttribute::Top)).offset(-5);
  });
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(100);
  getDataInfo();
}

bool OVApplicationTopupAuditResultViewController::navigationShouldPopOnBackButton() {
  if (isFromRecorder) return true;
  if (auto* navigation = navigationController()) navigation->popToRootViewController(true);
  return false;
}

void OVApplicationTopupAuditResultViewController::p_onCheckAction() {
  if (auto* navigation = navigationController()) navigation->popToRootViewController(true);
}

void OVApplicationTopupAuditResultViewController::getDataInfo() {
  if (requested_) return;
  requested_ = true;
  ov_displayPageLoading(view(), PageLoadConfig::loadingConfig());
  auto self = std::static_pointer_cast<OVApplicationTopupAuditResultViewController>(shared_from_this());
  OVApplicationTopupNetService::getOrderDetailWithOrderNo(
      orderNo, OVModelClass::of<OVApplicationTopupOrderDetailModel>(), [self](const OVResponse& r) {
        ov_dismissPageLoadingView(self->view());
        auto model = r.model<OVApplicationTopupOrderDetailModel>();
        if (r.responseCode == 200 && model) {
          self->infoModel = std::move(model);
          self->p_onUpdateSteper();
          self->tableView()->reloadData();
          return;
        }
        // No retry: what the screen shows is the state at the moment it opened.
        ov_displayPageLoading(self->view(),
                              r.responseCode == 500 ? PageLoadConfig::netErrorConfig() : PageLoadConfig::emptyConfig());
      });
}

std::vector<int64_t> OVApplicationTopupAuditResultViewController::progressStatusArray() { return {1, 2}; }

int64_t OVApplicationTopupAuditResultViewController::p_layoutStatus() const {
  const int64_t status =
      OVApplicationTopupHelper::fundsOrderStatusWithStatuString(infoModel ? std::optional<std::string_view>(infoModel->orderStatus)
                                                                         : std::nullopt);
  // Verified, processing and words this client does not know are on their way, not failed.
  if (status == 0 || status == 3 || status == 9) return 1;
  return status;
}

std::string OVApplicationTopupAuditResultViewController::calcuteRemainTimeWithMinutes(int64_t minutes) {
  if (minutes > 0 && minutes < 120) return OVLocalizedPlural("Hours_Count", 2);
  // Never less than one working day, whatever the server sent.
  const int64_t days = minutes <= 0 ? 1 : int64_t(std::ceil(double(minutes) / 1440.0));
  return OVLocalizedPlural("WorkingDays_Count", days);
}

void OVApplicationTopupAuditResultViewController::p_onUpdateSteper() {
  if (!infoModel) return;
  const int64_t status = p_layoutStatus();
  const std::string remain = calcuteRemainTimeWithMinutes(infoModel->expectReceiptTime);
  using Step = OVApplicationAuditStepModel;
  auto first = Step::step(OVLocalizedString("Audit_Step_Submited"), "", "", 1);
  std::shared_ptr<Step> second, third;
  if (auditInProgress(status)) {
    second = Step::step(OVLocalizedString("Audit_Step_Dealing"),
                        ov_stringWithFormat(OVLocalizedString("Audit_Step_DealingTips"), {remain}), "audit_step_progress", 2);
    third = Step::step(OVLocalizedString("Audit_Step_TopupResult"), "", "", 0);
  } else if (status == 4) {
    second = Step::step(OVLocalizedString("Audit_Step_Review"), "", "", 1);
    third = Step::step(OVLocalizedString("Audit_Step_TopupSuccess"), "", "audit_step_success", 2);
  } else if (status == 5) {
    second = Step::step(OVLocalizedString("Audit_Step_Overdure"), OVLocalizedString("Audit_Step_OverdureTips"),
                        "audit_step_error", 3);
    third = Step::step(OVLocalizedString("Audit_Step_TopupResult"), "", "", 0);
  } else if (status == 7) {
    second = Step::step(OVLocalizedString("Audit_Step_Cancel"), "", "audit_step_error", 3);
    third = Step::step(OVLocalizedString("Audit_Step_TopupResult"), "", "", 0);
  } else {
    second = Step::step(OVLocalizedString("Audit_Step_Review"), "", "", 1);
    third = Step::step(OVLocalizedString("Audit_Step_TopupFaile"), "", "audit_step_error", 3);
  }
  stepArray = {first, second, third};
}

std::pair<std::string, bool> OVApplicationTopupAuditResultViewController::p_noteText() const {
  if (!infoModel) return {"", false};
  const int64_t status = p_layoutStatus();
  if (auditInProgress(status))
    return {ov_stringWithFormat(OVLocalizedString("Audit_Tip_Reviewing"),
                                {calcuteRemainTimeWithMinutes(infoModel->expectReceiptTime)}),
            false};
  if (status == 5 || status == 6 || status == 7) return {infoModel->failReason, true};
  return {"", false};
}

int64_t OVApplicationTopupAuditResultViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  if (section == 0) return int64_t(stepArray.size());
  return infoModel ? 2 : 0;
}

ui::TableViewCellPtr OVApplicationTopupAuditResultViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                      const ui::IndexPath& indexPath) {
  if (indexPath.section == 0) {
    auto cell = std::dynamic_pointer_cast<OVTransferStepTableViewCell>(
        table.dequeueReusableCellWithIdentifier(OVTransferStepTableViewCell::cellID(), indexPath));
    cell->updateStepModelWithindex(indexPath.row, stepArray);
    return cell;
  }
  if (indexPath.row == 0) {
    auto cell = std::dynamic_pointer_cast<OVApplicationAuditInfoCell>(
        table.dequeueReusableCellWithIdentifier(OVApplicationAuditInfoCell::cellID(), indexPath));
    cell->setInfoModel(infoModel);
    return cell;
  }
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto cell = table.dequeueReusableCellWithIdentifier("OVApplicationTopupAuditResultViewController", indexPath);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  const auto [text, error] = p_noteText();
  auto label = cell->textLabel();
  label->setFont(ui::Font::systemFont(11));
  label->setNumberOfLines(0);
  label->setTextColor(error ? kAuditRed : theme.titleColor.withAlpha(0.5));
  label->setText(text);
  return cell;
}

std::optional<double> OVApplicationTopupAuditResultViewController::heightForRowAtIndexPath(ui::TableView& table,
                                                                                         const ui::IndexPath& indexPath) {
  if (indexPath.section == 0) return 78.0;  // title, content line and the gap to the next step
  if (indexPath.row == 0) return infoModel && infoModel->currencyType != "USD" ? 235.0 : 200.0;
  const double width = std::max(0.0, table.bounds().width() - 30);
  return ovpopup::textHeight(p_noteText().first, ui::Font::systemFont(11), width) + 20;
}

std::optional<double> OVApplicationTopupAuditResultViewController::heightForFooterInSection(ui::TableView&,
                                                                                          int64_t section) {
  return section == 0 ? 50.0 : 0.0;
}

ui::ViewPtr OVApplicationTopupAuditResultViewController::viewForFooterInSection(ui::TableView&, int64_t section) {
  if (section != 0) return nullptr;
  return ov_transferStepsFooter(13);
}
