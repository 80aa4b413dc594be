#include "SETTING/VC/OVApplicationSettingController.h"

#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "COMMON/POPUP/OVPopup.h"
#include "COMMON/ROWITEM/OVItemCells.h"
#include "COMMON/ROWITEM/OVRowItem.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/VC/OVMarketsSettingController.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "SETTING/VC/OVApplicationNoticeSettingViewController.h"
#include "SETTING/VC/OVApplicationTradeSettingViewController.h"
#include "SETTING/VW/OVSettingTitleHeader.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/Switch.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalized.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/ROUTER/UIViewController+Jump.h"
#include "UTIL/VERSION/OVApplicationVersionUpdateManager.h"

namespace {

constexpr double kLogoutHeight = 36, kLogoutMargin = 20;
// Room below the last row for the log-out button.
constexpr double kBottomInset = 71;

bool hasDisclosure(int64_t type) {
  using C = OVApplicationSettingController;
  return type == C::kQuotationRow || type == C::kTradeRow || type == C::kNotifyRow || type == C::kAboutRow;
}

}  // namespace

std::vector<int64_t> OVApplicationSettingController::rowTypes() const {
  std::vector<int64_t> types;
  for (const auto& row : rows_) types.push_back(row->type);
  return types;
}

void OVApplicationSettingController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto table = tableView();
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::SingleLine);
  table->setSeparatorColor(theme.separatorColor);
  table->setTableHeaderView(headView());
  auto inset = table->contentInset();
  inset.bottom = QDLDeviceInfo::safeAreaBottomAdapter(kBottomInset);
  table->setContentInset(inset);
  onInitDataSource();
  if (OVCustomerManager::sharedManager().isLogin()) {
    auto button = logoutButton();
    view()->addSubview(button);
    ui::makeConstraints(*button, [&](ui::ConstraintMaker& m) {
      m.left().equalTo(kLogoutMargin);
      m.right().equalTo(-kLogoutMargin);
      m.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(kLogoutMargin));
      m.height().equalTo(kLogoutHeight);
    });
  }
  table->reloadData();
}

void OVApplicationSettingController::viewWillAppear(bool animated) {
  OVApplicationBaseTableViewController::viewWillAppear(animated);
  tableView()->reloadData();
}

void OVApplicationSettingController::onInitDataSource() {
  const std::string languageName = OVLocalized::sharedInstance().currentLanguageName();
  auto row = [](int64_t type, const char* cell, std::string title, std::string value) {
    auto item = std::make_shared<OVTitleValueRowItem>(type, cell, std::move(title), std::move(value));
    item->cellStyle = ui::TableViewCellStyle::Value1;
    return item;
  };
  auto base = [&](int64_t type, const char* titleKey, std::string value = "") {
    return row(type, "OVApplicationBaseTableViewCell", OVLocalizedString(titleKey), std::move(value));
  };
  auto language = base(kLanguageRow, "Setting_Language", languageName);
  auto bright = row(kScreenBrightRow, "OVItemSwitchCell", OVLocalizedString("Setting_Screen_Bright"), "");
  auto quotation = base(kQuotationRow, "Setting_Quotation");
  auto version = base(kVersionRow, "Setting_Version", QDLDeviceInfo::appVersion());
  auto about = row(kAboutRow, "OVApplicationBaseTableViewCell",
                   ov_stringWithFormat(OVLocalizedString("Living_About_Teacher"), {OVCommon::appName()}),
                   OVLocalizedString("Setting_About_Tips"));
  rows_.clear();
  if (!OVCustomerManager::sharedManager().isLogin()) {
    rows_ = {language, bright, quotation, base(kServiceRow, "Setting_Service_Title"), version, about};
    return;
  }
  rows_ = {base(kUserRow, "Setting_User", OVLocalizedString("Setting_User_Tips")),
           base(kPasswordRow, "Setting_Pwd", OVLocalizedString("Setting_Pwd_Tips")),
           language,
           bright,
           quotation,
           base(kTradeRow, "Setting_Trade"),
           base(kNotifyRow, "Setting_Notify")};
  const OVTradeAccountModel* live = OVTradeAccountManager::shardManager().liveAccount();
  if (live && !live->accountId.empty() && !live->underReview)
    rows_.push_back(base(kMT5Row, "Setting_MT5", OVLocalizedString("Setting_MT5_Tips")));
  rows_.push_back(version);
  rows_.push_back(about);
}

const ui::ViewPtr& OVApplicationSettingController::headView() {
  if (!headView_)
    headView_ = ov_settingTitleHeader(view()->bounds().width(), OVLocalizedString("Setting_Title"),
                                      OVLocalizedString("Setting_Subtitle"));
  return headView_;
}

const std::shared_ptr<ui::Button>& OVApplicationSettingController::logoutButton() {
  if (logoutButton_) return logoutButton_;
  auto weak = foundation::weakSelf(this);
  logoutButton_ = ov_buttonInitWithTitle(OVLocalizedString("Setting_Logout"), ui::Color::whiteColor(),
                                         ui::Font::systemFont(16, ui::FontWeight::Bold), [weak](ui::Button&) {
                                           if (auto self = weak.lock()) self->p_onLogouAction();
                                         });
  logoutButton_->setBackgroundColor(colorWithHexStringOrClear("ED393E"));
  logoutButton_->setCornerRadius(kLogoutHeight / 2);
  logoutButton_->setClipsToBounds(true);
  return logoutButton_;
}

void OVApplicationSettingController::p_onLogouAction() {
  auto weak = foundation::weakSelf(this);
  auto confirm = [weak] {
    // Ends the session on this device only: there is no log-out call to make.
    OVCustomerManager::sharedManager().logout();
    if (auto self = weak.lock(); self && self->navigationController())
      self->navigationController()->popViewController(true);
  };
  OVPopup::viewWithTitle(OVLocalizedString("Setting_Logout_Alert_Title"), OVLocalizedString("Setting_Logout_Alert_Conent"),
                         {ZUDAlertAction::actionWithTitle(OVLocalizedString("Setting_Logout_Alert_Btn_Cancel"), 0, nullptr),
                          ZUDAlertAction::actionWithTitle(OVLocalizedString("Setting_Logout_Alert_Btn_Confirm"), 1,
                                                          confirm)})
      ->ov_showAlertPopupOn(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

// Table ---

ui::TableViewCellPtr OVApplicationSettingController::cellForRowAtIndexPath(ui::TableView& table,
                                                                          const ui::IndexPath& indexPath) {
  const auto& item = rows_.at(indexPath.row);
  auto cell = item->reuseCellInTableView(table);
  auto& theme = OVApplicationThemeManager::sharedManager();
  cell->textLabel()->setText(item->title);
  cell->textLabel()->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
  cell->textLabel()->setTextColor(theme.titleColor);
  if (const auto& value = cell->detailTextLabel()) {
    value->setText(item->value);
    value->setFont(ui::Font::systemFont(12));
    value->setTextColor(theme.subTitleColor);
  }
  cell->setAccessoryType(hasDisclosure(item->type) ? ui::TableViewCellAccessoryType::DisclosureIndicator
                                                   : ui::TableViewCellAccessoryType::None);
  if (auto row = std::dynamic_pointer_cast<OVItemSwitchCell>(cell)) {
    row->aSwitch->setOn(OVApplicationConfigSetting::enableScreenBright());
    row->aSwitch->setAccessibilityIdentifier("keep screen awake switch");
    row->aSwitch->setAccessibilityLabel(item->title);
    row->onSwitchValueChangeBlock = [](bool on) { OVApplicationConfigSetting::updateScreenBright(on); };
  }
  return cell;
}

void OVApplicationSettingController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  if (indexPath.row < 0 || indexPath.row >= static_cast<int64_t>(rows_.size())) return;
  switch (rows_[indexPath.row]->type) {
    case kUserRow: return p_openPath("/userinfo/home");
    case kPasswordRow: return p_openPath("/app/setpwd");
    case kLanguageRow: return p_openPath("/app/language");
    case kQuotationRow: return p_push(std::make_shared<OVMarketsSettingController>());
    case kTradeRow: return p_push(std::make_shared<OVApplicationTradeSettingViewController>());
    case kNotifyRow: return p_push(std::make_shared<OVApplicationNoticeSettingViewController>());
    case kMT5Row: return p_openPath("/app/mt5");
    case kVersionRow:
      return OVApplicationVersionUpdateManager::checkVersionUpdateOnController(
          std::static_pointer_cast<ui::ViewController>(shared_from_this()), 0, true,
          OVLocalizedString("Setting_Version_Already_Latest"));
    case kAboutRow: return p_openPath("/app/aboutus");
    case kServiceRow: return gotoDefaultCustomServiceController(*this);
    default: return;
  }
}

void OVApplicationSettingController::p_openPath(const char* path) {
  OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", path),
                          std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

void OVApplicationSettingController::p_push(ui::ViewControllerPtr screen) {
  if (auto* navigation = navigationController()) navigation->pushViewController(std::move(screen), true);
}
