#include "MARKETS/VC/OVMarketsWarningController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/POPUP/OVPopup.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "MARKETS/API/OVMarketsWarningNetwork.h"
#include "MARKETS/VC/OVMarketsAddWarningController.h"
#include "MARKETS/VC/OVMarketsAllWarningController.h"
#include "MARKETS/VW/OVMarketsWarningTableViewCell.h"
#include "Notifications/UserNotificationCenter.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/NavigationItem.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

void OVMarketsWarningController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  p_setupViews();
  OVMarketsSocket::sharedInstance().addDelegate(
      std::shared_ptr<OVMarketsWebSocketDelegate>(shared_from_this(), static_cast<OVMarketsWebSocketDelegate*>(this)));
}

void OVMarketsWarningController::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  navigationItem()->setTitle(OVLocalizedString("Deal_Warning"));
  auto weak = foundation::weakSelf(this);
  auto all = ov_buttonInitWithTitle<ui::Button>(OVLocalizedString("Deal_Warning_All"), theme.titleColor,
                                                ui::Font::systemFont(12), [weak](ui::Button&) {
                                                  if (auto self = weak.lock()) self->p_openAllWarnings();
                                                });
  all->sizeToFit();
  navigationItem()->setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(all));

  auto table = tableView();
  header = OVMarketsWarningHeader::create();
  header->setModel(model_);
  table->setTableHeaderView(header);
  footer = OVMarketsWarningFooter::create();
  footer->block = [weak] {
    if (auto self = weak.lock()) self->p_addWarnings();
  };
  table->setTableFooterView(footer);
  table->setSeparatorInset({0, 15, 0, 15});
  table->setRowHeight(OVMarketsWarningTableViewCell::rowHeight());
  table->registerClass<OVMarketsWarningTableViewCell>(OVMarketsWarningTableViewCell::cellID());
  ov_addPullDownRefresh(table, [weak] {
    if (auto self = weak.lock()) self->p_request();
  });

  auto root = view();
  tipView = OVMarketsWarningTipView::create();
  tipView->pinToTopOf(root);
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(tipView, ui::LayoutAttribute::Bottom));
    m.left().right().bottom().equalTo(root);
  });
}

void OVMarketsWarningController::viewDidAppear(bool animated) {
  OVApplicationBaseTableViewController::viewDidAppear(animated);
  p_request();
  p_handleTip();
}

void OVMarketsWarningController::viewDidLayoutSubviews() {
  OVApplicationBaseTableViewController::viewDidLayoutSubviews();
  if (tipView) tipView->setTopOffset(safeAreaInsets().top);
}

void OVMarketsWarningController::p_request() {
  if (!model_) return;
  auto weak = foundation::weakSelf(this);
  OVMarketsWarningNetwork::warningsListWithModelClass(
      OVModelClass::of<OVMarketsWarningModel>(), model_->symbolCode, [weak](const OVResponse& response) {
        auto self = weak.lock();
        if (!self) return;
        if (auto table = self->tableView()) ov_stopPullDown(*table);
        if (response.responseCode != 200) return;
        self->alerts_ = response.models<OVMarketsWarningModel>();
        self->tableView()->reloadData();
      });
}

void OVMarketsWarningController::p_handleTip() {
  tipView->sizeTip();
  // Asking before the switches are known would ask a user whose switch is on.
  auto weak = foundation::weakSelf(this);
  OVSwitchManager::afterLoad([weak] {
    auto self = weak.lock();
    if (!self || OVSwitchManager::switchForType(kMarketAlarmSwitchType)) return;
    auto cancel = ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, {});
    auto open = ZUDAlertAction::actionWithTitle(OVLocalizedString("Deal_Warning_Open"), 1, [weak] {
      auto screen = weak.lock();
      if (!screen) return;
      ov_showHUDLoading(screen->view());
      OVSwitchManager::updateSwitchForType(kMarketAlarmSwitchType, true, [weak](bool) {
        auto later = weak.lock();
        if (!later) return;
        // On a failure the switch service shows the server's message itself.
        if (OVSwitchManager::switchForType(kMarketAlarmSwitchType))
          ov_showHUDMessage(later->view(), OVLocalizedString("Msg_Successful"));
        else
          ov_dismissHUDLoading(later->view());
      });
    });
    OVPopup::viewWithTitle(std::nullopt, OVLocalizedString("Deal_Warning_Notification_Tip"), {cancel, open})
        ->ov_showAlertPopupOn(self);
  });
}

ui::TableViewCellPtr OVMarketsWarningController::cellForRowAtIndexPath(ui::TableView& table,
                                                                       const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<OVMarketsWarningTableViewCell>(
      table.dequeueReusableCellWithIdentifier(OVMarketsWarningTableViewCell::cellID(), indexPath));
  const size_t row = size_t(indexPath.row);
  cell->setModel(row < alerts_.size() ? alerts_[row] : nullptr);
  auto weak = foundation::weakSelf(this);
  cell->switchChangedBlock = [weak](const std::shared_ptr<OVMarketsWarningModel>& alert) {
    if (auto self = weak.lock()) self->p_switchRequest(alert);
  };
  return cell;
}

std::optional<double> OVMarketsWarningController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return OVMarketsWarningTableViewCell::rowHeight();
}

void OVMarketsWarningController::p_switchRequest(const std::shared_ptr<OVMarketsWarningModel>& alert) {
  const bool wanted = !alert->switchFlag;
  alert->switchFlag = wanted;
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVMarketsWarningNetwork::updateWarningSwitchWithWarningId(
      alert->id, wanted, [weak, alert, wanted](const OVResponse& response) {
        auto self = weak.lock();
        if (!self) return;
        if (response.responseCode == 200) return ov_dismissHUDLoading(self->view());
        // Refused: the switch springs back to what the server holds.
        alert->switchFlag = !wanted;
        self->tableView()->reloadData();
        ov_showHUDMessage(self->view(), response.responseMessage);
      });
}

void OVMarketsWarningController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  const size_t row = size_t(indexPath.row);
  if (row >= alerts_.size()) return;
  auto alert = alerts_[row];
  auto weak = foundation::weakSelf(this);
  OVMarketsWarningTipView::getShouldShowWarningTip([weak, alert](bool denied) {
    dispatch::main().async([weak, alert, denied] {
      auto self = weak.lock();
      if (!self) return;
      if (denied) return ov_showHUDMessage(self->view(), OVLocalizedString("Deal_Warning_Notification_Tip"));
      self->p_pushEditor(alert);
    });
  });
}

void OVMarketsWarningController::p_pushEditor(const std::shared_ptr<OVMarketsWarningModel>& alert) {
  auto* nav = navigationController();
  if (!nav) return;
  auto editor = std::make_shared<OVMarketsAddWarningController>();
  editor->setModel(model_);
  if (alert) {
    editor->setIsChange(true);
    editor->setWarningModel(alert);
  }
  nav->pushViewController(editor, true);
}

void OVMarketsWarningController::p_addWarnings() {
  auto weak = foundation::weakSelf(this);
  notifications::UserNotificationCenter::current().getNotificationSettingsWithCompletionHandler(
      [weak](notifications::NotificationSettings settings) {
        dispatch::main().async([weak, denied = settings.authorizationStatus == notifications::AuthorizationStatus::Denied] {
          auto self = weak.lock();
          if (!self) return;
          if (denied) {
            auto cancel = ZUDAlertAction::actionWithTitle(OVLocalizedString("Setting_Logout_Alert_Btn_Cancel"), 0, {});
            auto confirm = ZUDAlertAction::actionWithTitle(OVLocalizedString("Setting_Logout_Alert_Btn_Confirm"), 1,
                                                           [] { OVMarketsWarningTipView::openApplicationSettings(); });
            auto popup = OVPopup::viewWithTitle(OVLocalizedString("Setting_Notification_Alert_Alert"),
                                                OVLocalizedString("Setting_Notification_Alert_Content"), {cancel, confirm});
            ui::ViewControllerPtr host = self;
            if (auto* nav = self->navigationController()) host = nav->shared_from_this();
            popup->ov_showAlertPopupOn(host);
            return;
          }
          if (!OVSwitchManager::switchForType(kMarketAlarmSwitchType))
            return ov_showHUDMessage(self->view(), OVLocalizedString("Deal_Warning_Notification_Tip"));
          self->p_pushEditor(nullptr);
        });
      });
}

void OVMarketsWarningController::p_openAllWarnings() {
  if (auto* nav = navigationController()) nav->pushViewController(std::make_shared<OVMarketsAllWarningController>(), true);
}

std::optional<std::string> OVMarketsWarningController::titleForDeleteConfirmationButtonForRowAtIndexPath(ui::TableView&,
                                                                                     const ui::IndexPath&) {
  return OVLocalizedString("Btn_Delete");
}

void OVMarketsWarningController::commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle,
                                                    const ui::IndexPath& indexPath) {
  const size_t row = size_t(indexPath.row);
  if (row >= alerts_.size()) return;
  auto alert = alerts_[row];
  alerts_.erase(alerts_.begin() + std::ptrdiff_t(row));
  tableView()->reloadData();
  p_delete(alert, row);
}

void OVMarketsWarningController::p_delete(const std::shared_ptr<OVMarketsWarningModel>& alert, size_t index) {
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVMarketsWarningNetwork::deleteWarningWithIds({alert->id}, [weak, alert, index](const OVResponse& response) {
    auto self = weak.lock();
    if (!self) return;
    if (response.responseCode == 200) return ov_showHUDSuccess(self->view(), OVLocalizedString("Record_Status_SUCCESS"));
    // Refused: the row comes back where it was.
    self->alerts_.insert(self->alerts_.begin() + std::ptrdiff_t(std::min(index, self->alerts_.size())), alert);
    self->tableView()->reloadData();
    ov_showHUDMessage(self->view(), response.responseMessage);
  });
}

void OVMarketsWarningController::socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) {
  if (!model_ || quote.s != model_->symbolCode) return;
  model_->syncAsk(quote);
  if (header) header->setModel(model_);
}
