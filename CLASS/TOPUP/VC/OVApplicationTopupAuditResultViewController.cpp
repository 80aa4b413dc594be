#include "TOPUP/VC/OVApplicationTopupAuditResultViewController.h"

#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/API/OVApplicationTopupNetService.h"
#include "TOPUP/ML/OVApplicationAuditStepModel.h"
#include "TOPUP/ML/OVApplicationTopupHelper.h"
#include "TOPUP/ML/OVApplicationTopupOrderDetailModel.h"
#include "TOPUP/VW/OVApplicationAuditInfoCell.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedPlural.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <algorithm>
#include <cmath>
#include <regex>

namespace {

const ui::Color kAuditRed = ui::darkenedToContrast(ui::Color::rgba(1, 0, 0), ui::Color::whiteColor(), ui::kTextContrast);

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
  if (at == parms.end() || !isOrderNoToken(at->second)) {
    OVRouter::explainRoute(OVLocalizedString("Route_No_Order"));
    return nullptr;
  }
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
  p_setupAuditTable(OVApplicationAuditInfoCell::cellID());
  bottomButton_ = p_addBackButton(theme.themeTextColor, theme.mainColor, 18, std::nullopt);
  ui::remakeConstraints(*tableView(), [&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(0);
    make.bottom().equalTo(ui::anchor(bottomButton_, ui::LayoutAttribute::Top)).offset(-5);
  });
  getDataInfo();
}

bool OVApplicationTopupAuditResultViewController::navigationShouldPopOnBackButton() {
  if (isFromRecorder) return true;
  if (auto* navigation = navigationController()) navigation->popToRootViewController(true);
  return false;
}

void OVApplicationTopupAuditResultViewController::getDataInfo() {
  if (requested_) return;
  requested_ = true;
  ov_displayPageLoading(view(), PageLoadConfig::loadingConfig());
  auto self = std::static_pointer_cast<OVApplicationTopupAuditResultViewController>(shared_from_this());
  OVApplicationTopupNetService::getOrderDetailWithOrderNo(
      orderNo, OVModelClass::of<OVApplicationTopupOrderDetailModel>(), [self](const OVResponse& r) {
        auto model = r.model<OVApplicationTopupOrderDetailModel>();
        const bool loaded = r.responseCode == 200 && model;
        if (loaded) self->infoModel = std::move(model);
        self->p_showRecord(r, loaded);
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
    // The step under way is named by the order's status, as its record names it.
    const std::string word = OVApplicationTopupHelper::orderStatusText(infoModel->orderStatus);
    second = Step::step(word.empty() ? OVLocalizedString("Audit_Step_Dealing") : word,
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

ui::TableViewCellPtr OVApplicationTopupAuditResultViewController::p_infoCell(ui::TableView& table,
                                                                           const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVApplicationAuditInfoCell>(
      table.dequeueReusableCellWithIdentifier(OVApplicationAuditInfoCell::cellID(), indexPath));
  cell->setInfoModel(infoModel);
  return cell;
}

// The band and four rows: the order number, the amount, the fee and their total.
std::optional<double> OVApplicationTopupAuditResultViewController::p_infoHeight() const { return 235.0; }

void OVApplicationTopupAuditResultViewController::p_fillRemark(ui::Label& label) const {
  const auto [text, error] = p_noteText();
  label.setFont(ui::Font::systemFont(11));
  label.setTextColor(error ? kAuditRed : OVApplicationThemeManager::sharedManager().subTitleColor);
  label.setText(text);
}
