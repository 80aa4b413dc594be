#include "TOPUP/VC/OVApplicationUSDTListViewController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/HUD/OVHUDCompletion.h"
#include "Foundation/Decimal.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/API/OVApplicationTopupNetService.h"
#include "TOPUP/API/OVApplicationUSDTNetService.h"
#include "TOPUP/ML/OVApplicationPathwayModel.h"
#include "TOPUP/ML/OVApplicationUSDTRemitModel.h"
#include "TOPUP/VC/OVApplicationTopupRecordListViewController.h"
#include "TOPUP/VC/OVApplicationUSDTRechargeInfoViewController.h"
#include "TOPUP/VW/OVTransferSectionViews.h"
#include "TOPUP/VW/OVApplicationUSDTListTableViewCell.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

namespace {

constexpr int64_t kAvailableSection = 0;

foundation::Decimal limitValue(const std::string& text) {
  const auto value = foundation::Decimal::parse(text);
  return value.isNaN() ? foundation::Decimal() : value;
}

}  // namespace

std::shared_ptr<OVApplicationUSDTListViewController> OVApplicationUSDTListViewController::initWithChannelModel(
    std::shared_ptr<OVApplicationPathwayModel> channel, std::shared_ptr<OVApplicationPathwayRateModel> rate,
    std::string amount) {
  auto screen = std::make_shared<OVApplicationUSDTListViewController>();
  screen->channelModel = std::move(channel);
  screen->rateModel = std::move(rate);
  screen->amount = std::move(amount);
  return screen;
}

bool OVApplicationUSDTListViewController::networkAdmitsAmount(const OVApplicationPathwayModel& network,
                                                              const std::string& amount) {
  const auto value = limitValue(amount);
  return foundation::Decimal::compare(limitValue(network.limitMaxMoney), value) >= 0 &&
         foundation::Decimal::compare(limitValue(network.limitMinMoney), value) <= 0;
}

const std::shared_ptr<ui::Button>& OVApplicationUSDTListViewController::nextButton() {
  if (!nextButton_) {
    const auto& theme = OVApplicationThemeManager::sharedManager();
    auto weak = foundation::weakSelf(this);
    nextButton_ = ov_buttonInitWithTitle(OVLocalizedString("Btn_Confirm"), theme.themeTextColor,
                                         ui::Font::systemFont(16), [weak](ui::Button&) {
                                           if (auto self = weak.lock()) self->p_onConfirmAction();
                                         });
    nextButton_->setTitleColor(theme.themeTextColor, ui::ControlStateDisabled);
    nextButton_->setCornerRadius(18);
    nextButton_->setClipsToBounds(true);
  }
  return nextButton_;
}

const std::shared_ptr<ui::Button>& OVApplicationUSDTListViewController::recordButton() {
  if (!recordButton_) {
    const auto& theme = OVApplicationThemeManager::sharedManager();
    auto weak = foundation::weakSelf(this);
    recordButton_ = ov_buttonInitWithTitle(OVLocalizedString("USDT_Btn_Record"), theme.mainTextColor,
                                           ui::Font::systemFont(13), [weak](ui::Button&) {
                                             if (auto self = weak.lock()) self->p_onRecordAction();
                                           });
  }
  return recordButton_;
}

void OVApplicationUSDTListViewController::p_setNextEnabled(bool enabled) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  nextButton()->setEnabled(enabled);
  // Off, it takes the light grey of every other disabled button.
  nextButton()->setBackgroundColor(enabled ? theme.mainColor : ui::Color::rgb255(0xDB, 0xDC, 0xE0));
}

void OVApplicationUSDTListViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  setTitle(channelModel ? channelModel->name : std::string());
  auto table = tableView();
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  ov_registeAllWith(*table, {OVApplicationUSDTListTableViewCell::cellID(),
                             OVApplicationUSDTUnAvaiableListTableViewCell::cellID()});

  auto root = view();
  auto next = nextButton();
  auto record = recordButton();
  root->addSubview(next);
  root->addSubview(record);
  ui::makeConstraints(*next, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(24);
    make.right().equalTo(-24);
    make.height().equalTo(36);
    make.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(15));
  });
  ui::makeConstraints(*record, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(next);
    make.height().equalTo(20);
    make.bottom().equalTo(ui::anchor(next, ui::LayoutAttribute::Top)).offset(-10);
  });
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(0);
    make.bottom().equalTo(ui::anchor(record, ui::LayoutAttribute::Top)).offset(-5);
  });
  p_setNextEnabled(false);
  p_loadNetworks();
}

void OVApplicationUSDTListViewController::p_loadNetworks() {
  ov_displayPageLoading(tableView(), PageLoadConfig::loadingConfig());
  auto weak = foundation::weakSelf(this);
  OVApplicationTopupNetService::getSubChannelListWithChannelId(
      channelModel ? channelModel->channelId : 0, OVModelClass::of<OVApplicationPathwayModel>(),
      [weak](const OVResponse& r) {
        auto self = weak.lock();
        if (!self) return;
        auto table = self->tableView();
        ov_dismissPageLoadingView(table);
        if (r.responseCode != 200) {
          auto failed = PageLoadConfig::failedConfig([weak] {
            if (auto s = weak.lock()) s->p_loadNetworks();
          });
          ov_displayPageLoading(table, failed);
          return;
        }
        Networks available, unavailable;
        for (auto& network : r.models<OVApplicationPathwayModel>())
          (networkAdmitsAmount(*network, self->amount) ? available : unavailable).push_back(network);
        self->sections = {std::move(available), std::move(unavailable)};
        table->reloadData();
      });
}

int64_t OVApplicationUSDTListViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  return section >= 0 && size_t(section) < sections.size() ? int64_t(sections[size_t(section)].size()) : 0;
}

ui::TableViewCellPtr OVApplicationUSDTListViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                               const ui::IndexPath& indexPath) {
  const bool available = indexPath.section == kAvailableSection;
  auto cell = std::dynamic_pointer_cast<OVApplicationUSDTListTableViewCell>(table.dequeueReusableCellWithIdentifier(
      available ? OVApplicationUSDTListTableViewCell::cellID() : OVApplicationUSDTUnAvaiableListTableViewCell::cellID(),
      indexPath));
  const auto& rows = sections[size_t(indexPath.section)];
  if (size_t(indexPath.row) < rows.size()) cell->setChannelModel(rows[size_t(indexPath.row)]);
  cell->setUserInteractionEnabled(available);
  return cell;
}

std::optional<double> OVApplicationUSDTListViewController::heightForHeaderInSection(ui::TableView& table,
                                                                                  int64_t section) {
  return numberOfRowsInSection(table, section) > 0 ? 40.0 : 0.0;
}

ui::ViewPtr OVApplicationUSDTListViewController::viewForHeaderInSection(ui::TableView& table, int64_t section) {
  if (numberOfRowsInSection(table, section) == 0) return nullptr;
  return ov_transferSectionHeader(OVLocalizedString(section == kAvailableSection ? "USDT_Avaiable" : "USDT_UnAvaiable"),
                                  ui::Font::systemFont(15),
                                  OVApplicationThemeManager::sharedManager().darkBackgroundColor);
}

std::optional<ui::IndexPath> OVApplicationUSDTListViewController::willSelectRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  if (indexPath.section != kAvailableSection) return std::nullopt;
  return indexPath;
}

void OVApplicationUSDTListViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  if (indexPath.section != kAvailableSection || sections.empty()) return;
  const auto& rows = sections[size_t(kAvailableSection)];
  if (size_t(indexPath.row) >= rows.size()) return;
  selectChannel = rows[size_t(indexPath.row)];
  p_setNextEnabled(true);
}

void OVApplicationUSDTListViewController::p_onConfirmAction() {
  if (!selectChannel) return;
  ov_showHUDLoading(view());
  OVApplicationUSDTNetService::addUSDTWithChannelId(
      selectChannel->channelId, amount, OVModelClass::of<OVApplicationUSDTRemitModel>(),
      ov_hudAnswer(this, [](const auto& self, const OVResponse& r) {
        const auto order = r.model<OVApplicationUSDTRemitModel>();
        if (r.responseCode != 200 || !order) {
          ov_showHUDMessage(self->view(), r.responseMessage);
          return;
        }
        auto details = OVApplicationUSDTRechargeInfoViewController::initWithRemitId(order->idField, false);
        details->setHidesBottomBarWhenPushed(true);
        if (auto* navigation = self->navigationController()) navigation->pushViewController(details, true);
      }));
}

void OVApplicationUSDTListViewController::p_onRecordAction() {
  auto records = OVApplicationTopupRecordListViewController::initWithChannleType(channelModel ? channelModel->u_Type() : 3);
  records->setHidesBottomBarWhenPushed(true);
  if (auto* navigation = navigationController()) navigation->pushViewController(records, true);
}
