#include "SETTING/VC/OVLanguageSettingController.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/HUD/OVHUDCompletion.h"
#include "COMMON/ROOT/OVApplicationHandler.h"
#include "Foundation/WeakSelf.h"
#include "SETTING/VW/OVSettingChoiceCell.h"
#include "UIKit/Views/NavigationItem.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalized.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"

namespace {

// The text `key` of the row's entry; "" for a row outside the list.
std::string textAt(const boost::json::array& entries, int64_t row, const char* key) {
  if (row < 0 || size_t(row) >= entries.size()) return "";
  const auto* object = entries[size_t(row)].if_object();
  const auto* value = object ? object->if_contains(key) : nullptr;
  return value && value->is_string() ? std::string(value->as_string()) : std::string();
}

}  // namespace

void OVLanguageSettingController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  setTitle(OVLocalizedString("Setting_Language"));
  auto weak = foundation::weakSelf(this);
  // Enabled from the start: Save without another pick still runs the whole change.
  saveItem_ = std::make_shared<ui::BarButtonItem>(OVLocalizedString("Btn_Save"), [weak](ui::BarButtonItem&) {
    if (auto self = weak.lock()) self->save();
  });
  navigationItem()->setRightBarButtonItem(saveItem_);
  languages_ = OVLocalized::languages();
  selectLanguage = OVLocalized::sharedInstance().currentLanguage().value_or("");
  tableView()->reloadData();
}

std::string OVLanguageSettingController::codeAt(int64_t row) const {
  return textAt(languages_, row, "code");
}

ui::TableViewCellPtr OVLanguageSettingController::cellForRowAtIndexPath(ui::TableView& table,
                                                                        const ui::IndexPath& indexPath) {
  return OVSettingChoiceCell(table, textAt(languages_, indexPath.row, "name"), codeAt(indexPath.row) == selectLanguage);
}

std::optional<double> OVLanguageSettingController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return kOVSettingChoiceRowHeight;
}

void OVLanguageSettingController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  selectLanguage = codeAt(indexPath.row);
  OVSettingChoiceMoveCheck(table, indexPath);
  saveItem_->setEnabled(selectLanguage != OVLocalized::sharedInstance().currentLanguage().value_or(""));
}

void OVLanguageSettingController::save() {
  if (!OVCustomerManager::sharedManager().isLogin()) return apply();
  ov_showHUDLoading(view());
  OVCustomerNetService::updateUserInfoWithLocal(selectLanguage, std::nullopt, std::nullopt, std::nullopt,
                                                ov_hudAnswer(this, [](const auto& self, const OVResponse& response) {
                                                  if (response.responseCode == 200) return self->apply();
                                                  ov_showHUDMessage(self->view(), response.responseMessage);
                                                }));
}

void OVLanguageSettingController::apply() {
  OVLocalized::sharedInstance().setLanguage(selectLanguage);
  OVApplicationHandler::onChangeAppLanguage();
  OVApplicationAnalytics::ov_logEvent("switchLanguage");
}
