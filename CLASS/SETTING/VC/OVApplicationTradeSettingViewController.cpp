#include "SETTING/VC/OVApplicationTradeSettingViewController.h"

#include "COMMON/HUD/OVHUDCompletion.h"
#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/POPUP/OVPopup.h"
#include "COMMON/ROWITEM/OVItemCells.h"
#include "COMMON/ROWITEM/OVRowItem.h"
#include "COMMON/ROWITEM/OVSwitchChange.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "SETTING/VW/OVApplicationTradeSettingLeverageCell.h"
#include "SETTING/VW/OVSettingSectionHeader.h"
#include "TRADE/API/OVTradeQueryNetwork.h"
#include "TRADE/ML/OVTradePositionModel.h"
#include "LAUNCH/NEWBIE/OVTradeNewbieController.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/Switch.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <cstdlib>

namespace {

enum TradeSettingRow : int64_t { kQuickCloseRow = 1, kLeverageRow = 2, kFollowRow = 3, kGuideRow = 4 };
// The per-user switch behind one-tap close.
constexpr std::uint64_t kQuickCloseSwitchType = 102;

// A proportion's number value; text that is no number counts as 0.
double tradeSettingProportionValue(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  return end == text.c_str() ? 0 : value;
}

}  // namespace

void OVApplicationTradeSettingViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  setTitle(OVLocalizedString("Setting_Trade"));
  auto table = tableView();
  table->setSeparatorColor(OVApplicationThemeManager::sharedManager().separatorColor);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  ov_registeAllWith(*table, {OVApplicationTradeSettingLeverageCell::cellID()});
  p_handleDataSource();
  table->reloadData();
  p_requestLeverages(true);
}

void OVApplicationTradeSettingViewController::viewWillAppear(bool animated) {
  OVApplicationBaseTableViewController::viewWillAppear(animated);
  OVApplicationConfigSetting::enableQuickFollow([this](bool on) { followEnabled = on; });
}

void OVApplicationTradeSettingViewController::p_handleDataSource() {
  auto row = [](int64_t type, const char* cell, const char* key) {
    return std::make_shared<OVTitleValueRowItem>(type, cell, OVLocalizedString(key), "");
  };
  auto quickClose = row(kQuickCloseRow, "OVItemSwitchCell", "Position_Close_QuickClose");
  auto leverage = row(kLeverageRow, "OVApplicationTradeSettingLeverageCell", "Leverage_Select_Tip");
  auto follow = row(kFollowRow, "OVItemSwitchCell", "Setting_Genius_Follow");
  auto guide = row(kGuideRow, "OVApplicationBaseTableViewCell", "AboutUs_See_Trade_Guide_Again");
  sections_.clear();
  Section first{"", {quickClose}};
  if (OVTradeAccountManager::shardManager().status() == 2) first.datas.push_back(leverage);
  sections_.push_back(std::move(first));
  const auto user = OVCustomerManager::sharedManager().user();
  if (user && user->master()) sections_.push_back({OVLocalizedString("Setting_Genius"), {follow}});
  sections_.push_back({OVLocalizedString("Me_Guide"), {guide}});
}

// Leverage ---

void OVApplicationTradeSettingViewController::p_setLeverages(std::vector<OVApplicationLeverageModel> options) {
  leverages_ = std::move(options);
  for (const auto& option : leverages_) {
    if (option.current) {
      oldPropertion_ = option.proportion;
      break;
    }
  }
}

void OVApplicationTradeSettingViewController::p_requestLeverages(bool firstLoad, std::optional<std::string> doneMessage) {
  if (firstLoad) ov_displayPageLoadingView(view());
  else ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVCustomerNetService::requestLeverageList(
      true, OVModelClass::of<OVApplicationLeverageModel>(),
      [weak, firstLoad, doneMessage = std::move(doneMessage)](const OVResponse& response) {
        auto self = weak.lock();
        if (!self) return;
        if (response.responseCode == 200) {
          std::vector<OVApplicationLeverageModel> options;
          for (const auto& option : response.models<OVApplicationLeverageModel>())
            if (option) options.push_back(*option);
          if (!options.empty()) {
            self->p_setLeverages(std::move(options));
            self->tableView()->reloadData();
          }
        }
        if (firstLoad) ov_dismissPageLoadingView(self->view());
        else if (doneMessage) ov_showHUDMessage(self->view(), *doneMessage);
        else ov_dismissHUDLoading(self->view());
      });
}

void OVApplicationTradeSettingViewController::p_updateLeverages(const OVApplicationLeverageModel& option) {
  ov_showHUDLoading(view());
  const bool lowering = oldPropertion_ && tradeSettingProportionValue(option.proportion) <
                                              tradeSettingProportionValue(*oldPropertion_);
  if (!lowering) {
    p_realUpdateLeverages(option);
    return;
  }
  // A failed check shows its message: without it the tap would seem to do nothing at all.
  OVTradeQueryNetwork::getHoldPositionListWithModelClass(
      OVModelClass::of<OVTradePositionModel>(),
      ov_hudCompletion(this, [option](const auto& self, const OVResponse& response) {
        const auto* list = response.responseData.if_array();
        if (list && !list->empty()) {
          self->p_showLoweringAlert();
          return;
        }
        self->p_realUpdateLeverages(option);
      }));
}

void OVApplicationTradeSettingViewController::p_realUpdateLeverages(const OVApplicationLeverageModel& option) {
  OVCustomerNetService::putLeverage(
      option.proportion, ov_hudAnswer(this, [](const auto& self, const OVResponse& response) {
        if (response.responseCode == 200) {
          OVTradeAccountManager::shardManager().getMTAccountCapitalOnCompletionBlock([](bool) {});
          // Said once the grid shows what the server took.
          self->p_requestLeverages(false, OVLocalizedString("Trade_Setting_Leverage_Saved"));
          return;
        }
        if (response.responseCode == 634) {
          OVPopup::viewWithTitle(std::nullopt, response.responseMessage,
                                 {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Confirm"), 1, nullptr)})
              ->ov_showAlertPopupOn(self);
          return;
        }
        ov_showHUDMessage(self->view(), response.responseMessage);
      }));
}

void OVApplicationTradeSettingViewController::p_showLoweringAlert() {
  auto toPositions = [] {
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/main") + "?tab=trade");
  };
  OVPopup::viewWithTitle(OVLocalizedString("Setting_Logout_Alert_Title"), OVLocalizedString("Leverage_Adjust_Small_Tip"),
                         {ZUDAlertAction::actionWithTitle(OVLocalizedString("Setting_Logout_Alert_Btn_Cancel"), 0, nullptr),
                          ZUDAlertAction::actionWithTitle(OVLocalizedString("Position_Close"), 1, toPositions)})
      ->ov_showAlertPopupOn(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

// Table ---

const OVTitleValueRowItem* OVApplicationTradeSettingViewController::p_rowAt(const ui::IndexPath& indexPath) const {
  if (indexPath.section < 0 || indexPath.section >= static_cast<int64_t>(sections_.size())) return nullptr;
  const auto& rows = sections_[indexPath.section].datas;
  if (indexPath.row < 0 || indexPath.row >= static_cast<int64_t>(rows.size())) return nullptr;
  return rows[indexPath.row].get();
}

int64_t OVApplicationTradeSettingViewController::numberOfSectionsInTableView(ui::TableView&) {
  return static_cast<int64_t>(sections_.size());
}

int64_t OVApplicationTradeSettingViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  if (section < 0 || section >= static_cast<int64_t>(sections_.size())) return 0;
  return static_cast<int64_t>(sections_[section].datas.size());
}

ui::TableViewCellPtr OVApplicationTradeSettingViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                   const ui::IndexPath& indexPath) {
  const auto& item = sections_.at(indexPath.section).datas.at(indexPath.row);
  auto cell = item->reuseCellInTableView(table);
  cell->textLabel()->setText(item->title);
  auto weak = foundation::weakSelf(this);
  auto& theme = OVApplicationThemeManager::sharedManager();
  switch (item->type) {
    case kLeverageRow:
      if (auto grid = std::dynamic_pointer_cast<OVApplicationTradeSettingLeverageCell>(cell)) {
        grid->textLabel()->setText("");
        grid->setDatasource(leverages_);
        grid->leverageChangeBlock = [weak](const OVApplicationLeverageModel& option) {
          if (auto self = weak.lock()) self->p_updateLeverages(option);
        };
      }
      break;
    case kGuideRow:
      cell->setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
      cell->textLabel()->setTextColor(theme.titleColor);
      cell->textLabel()->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
      break;
    case kQuickCloseRow:
      if (auto row = std::dynamic_pointer_cast<OVItemSwitchCell>(cell)) {
        row->aSwitch->setOn(OVApplicationConfigSetting::enableQuickClose());
        row->aSwitch->setAccessibilityIdentifier("one-tap close switch");
        row->aSwitch->setAccessibilityLabel(item->title);
        std::weak_ptr<ui::Switch> control = row->aSwitch;
        row->onSwitchValueChangeBlock = [weak, control](bool on) {
          if (auto s = control.lock())
            ov_sendSwitchChange(s, kQuickCloseSwitchType, on, [weak, on](bool taken) {
              auto self = weak.lock();
              if (self && taken)
                ov_showHUDMessage(self->view(),
                                  OVLocalizedString(on ? "Trade_Setting_QuickClose_On" : "Trade_Setting_QuickClose_Off"));
            });
          OVApplicationAnalytics::ov_logEvent("switchQuickSubmit", boost::json::object{{"on", on}});
        };
      }
      break;
    case kFollowRow:
      if (auto row = std::dynamic_pointer_cast<OVItemSwitchCell>(cell)) {
        row->aSwitch->setOn(followEnabled);
        row->aSwitch->setAccessibilityIdentifier("auto follow switch");
        row->aSwitch->setAccessibilityLabel(item->title);
        std::weak_ptr<ui::Switch> control = row->aSwitch;
        row->onSwitchValueChangeBlock = [weak, control](bool on) {
          auto self = weak.lock();
          if (!self) return;
          ov_showHUDLoading(self->view());
          OVApplicationConfigSetting::updateQuickFollow(on, [weak, control] {
            OVCustomerManager::updateUserInfoOnCompletionBlock([weak, control](auto, bool) {
              auto self = weak.lock();
              if (!self) return;
              // The refreshed profile holds what the server took, also after a refusal.
              OVApplicationConfigSetting::enableQuickFollow([&](bool taken) { self->followEnabled = taken; });
              if (auto s = control.lock()) s->setOn(self->followEnabled);
              ov_dismissHUDLoading(self->view());
            });
          });
        };
      }
      break;
    default:
      break;
  }
  return cell;
}

std::optional<double> OVApplicationTradeSettingViewController::heightForRowAtIndexPath(ui::TableView&,
                                                                                      const ui::IndexPath& indexPath) {
  const auto* item = p_rowAt(indexPath);
  if (item && item->type == kLeverageRow)
    return OVApplicationTradeSettingLeverageCell::calculateRowHeightWithItemCount(static_cast<int64_t>(leverages_.size()));
  return 44;
}

std::optional<double> OVApplicationTradeSettingViewController::heightForHeaderInSection(ui::TableView&, int64_t section) {
  if (section < 0 || section >= static_cast<int64_t>(sections_.size())) return 0;
  return sections_[section].title.empty() ? 0 : kSettingSectionHeaderHeight;
}

ui::ViewPtr OVApplicationTradeSettingViewController::viewForHeaderInSection(ui::TableView&, int64_t section) {
  if (section < 0 || section >= static_cast<int64_t>(sections_.size())) return std::make_shared<ui::View>();
  return ov_settingSectionHeader(sections_[section].title);
}

void OVApplicationTradeSettingViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  const auto* item = p_rowAt(indexPath);
  if (!item || item->type != kGuideRow || !navigationController()) return;
  navigationController()->presentViewController(std::make_shared<OVTradeNewbieController>(), false);
}
