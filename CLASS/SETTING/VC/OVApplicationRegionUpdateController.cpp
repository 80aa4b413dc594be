#include "SETTING/VC/OVApplicationRegionUpdateController.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/POPUP/OVPopup.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "RUNINFO/OVApplicationRegionNetwork.h"
#include "SETTING/VW/OVSettingChoiceCell.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/NavigationItem.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVApplicationRegionUpdateController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  auto weak = foundation::weakSelf(this);
  saveItem_ = std::make_shared<ui::BarButtonItem>(OVLocalizedString("Btn_Save"), [weak](ui::BarButtonItem&) {
    if (auto self = weak.lock()) self->save();
  });
  navigationItem()->setRightBarButtonItem(saveItem_);
  selectRegion = OVApplicationRunInfo::sharedManager().regionModel();
  OVApplicationRegionNetwork::getAvaiableRegionListWithModelClass(
      OVModelClass::of<OVApplicationRegionModel>(), [weak](const OVResponse& response) {
        if (auto self = weak.lock())
          self->handleResponseResult(response, nullptr);
      });
}

std::string OVApplicationRegionUpdateController::currentRegionCode() {
  const auto current = OVApplicationRunInfo::sharedManager().regionModel();
  return current ? current->code : std::string();
}

std::shared_ptr<OVApplicationRegionModel> OVApplicationRegionUpdateController::regionAt(int64_t row) const {
  if (row < 0 || size_t(row) >= dataSourceArray.size()) return nullptr;
  return std::dynamic_pointer_cast<OVApplicationRegionModel>(dataSourceArray[size_t(row)]);
}

ui::TableViewCellPtr OVApplicationRegionUpdateController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                const ui::IndexPath& indexPath) {
  const auto region = regionAt(indexPath.row);
  const bool picked = region && selectRegion && region->code == selectRegion->code;
  return OVSettingChoiceCell(table, region ? region->desc : std::string(), picked);
}

std::optional<double> OVApplicationRegionUpdateController::heightForRowAtIndexPath(ui::TableView&,
                                                                                   const ui::IndexPath&) {
  return kOVSettingChoiceRowHeight;
}

void OVApplicationRegionUpdateController::didSelectRowAtIndexPath(ui::TableView& table,
                                                                  const ui::IndexPath& indexPath) {
  const auto region = regionAt(indexPath.row);
  if (!region) return;
  selectRegion = region;
  OVSettingChoiceMoveCheck(table, indexPath);
  saveItem_->setEnabled(region->code != currentRegionCode());
}

void OVApplicationRegionUpdateController::save() {
  const auto& account = OVTradeAccountManager::shardManager().currentAccount();
  if (!account || !account->isDemoAccount()) {
    auto popup = OVPopup::viewWithTitle(std::nullopt, OVLocalizedString("Setting_RegionUpdate_ConnectService"),
                                        {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_IKnow"), 1, nullptr)});
    popup->ov_showAlertPopupOn(shared_from_this());
    return;
  }
  if (!selectRegion || selectRegion->code == currentRegionCode()) return;
  ov_showHUDLoading(view());
  const auto picked = selectRegion;
  auto weak = foundation::weakSelf(this);
  OVApplicationRegionNetwork::updateRegion(picked->code, std::nullopt, [weak, picked](const OVResponse& response) {
    auto self = weak.lock();
    if (!self) return;
    if (response.responseCode != 200) return ov_showHUDMessage(self->view(), response.responseMessage);
    ov_dismissHUDLoading(self->view());
    OVApplicationRunInfo::sharedManager().updateRegion(picked);
    if (self->onUpdateSuccessBlock) self->onUpdateSuccessBlock();
    if (auto* navigation = self->navigationController()) navigation->popViewController(true);
  });
}
