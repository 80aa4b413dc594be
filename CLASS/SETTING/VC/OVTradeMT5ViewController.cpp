#include "SETTING/VC/OVTradeMT5ViewController.h"

#include "ACCOUNT/API/OVTradeAccountNetService.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/POPUP/OVPopup.h"
#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "COMPONENT/BUTTON/TransitionButton.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {

using A = ui::LayoutAttribute;

// Rows 1, 2 and 4 ask the back end to send something and carry the dot instead of the arrow.
bool mt5RowSends(int64_t row) { return row == 1 || row == 2 || row == 4; }

}  // namespace

std::string OVTradeMT5ViewController::shownPhone(const std::string& phone) {
  const size_t dash = phone.find('-');
  const std::string code = dash == std::string::npos ? "" : phone.substr(0, dash);
  const std::string number = dash == std::string::npos ? phone : phone.substr(dash + 1);
  std::string hidden;
  if (number.size() >= 8) hidden = number.substr(0, 3) + "****" + number.substr(number.size() - 4);
  else if (number.size() > 4) hidden = "****" + number.substr(number.size() - 4);
  else hidden = number;
  return code.empty() ? hidden : "+" + code + " " + hidden;
}

void OVTradeMT5ViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  setTitle(OVLocalizedString("Setting_MT5"));
  auto table = tableView();
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  const auto& manager = OVTradeAccountManager::shardManager();
  const OVTradeAccountModel* live = manager.liveAccount();
  const auto& info = manager.openInfo;
  rows_ = {
      {OVLocalizedString("MT5_AccountNumber"), live ? live->mtId : ""},
      {OVLocalizedString("MT5_GetPwdBySMS"), info ? shownPhone(info->mobile) : ""},
      {OVLocalizedString("MT5_GetPwdByEmail"), info ? info->email : ""},
      {OVLocalizedString("MT5_EditPwd"), ""},
      {OVLocalizedString("Setting_MT5"), ""},
  };
  table->setTableHeaderView(headView());
  auto& foot = footView();
  view()->addSubview(foot);
  ui::makeConstraints(*foot, [](ui::ConstraintMaker& m) {
    m.left().equalTo(0);
    m.right().equalTo(0);
    m.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(40));
  });
  table->setScrollEnabled(false);
  table->reloadData();
}

const ui::ViewPtr& OVTradeMT5ViewController::headView() {
  if (!headView_) {
    const double width = view()->bounds().width();
    headView_ = std::make_shared<ui::View>(ui::Rect{0, 0, width, width / 2});
    auto logo = std::make_shared<ui::ImageView>(ui::Image::named("mt5_icon"));
    auto name = std::make_shared<ui::ImageView>(ui::Image::named("mt5_name_icon"));
    headView_->addSubview(logo);
    headView_->addSubview(name);
    ui::makeConstraints(*logo, [](ui::ConstraintMaker& m) {
      m.width().height().equalTo(60);
      m.centerX().equalTo(0);
      m.top().equalTo(20);
    });
    ui::makeConstraints(*name, [&](ui::ConstraintMaker& m) {
      m.centerX().equalTo(0);
      m.top().equalTo(ui::anchor(logo, A::Bottom)).offset(10);
    });
  }
  return headView_;
}

const ui::ViewPtr& OVTradeMT5ViewController::footView() {
  if (!footView_) {
    auto& theme = OVApplicationThemeManager::sharedManager();
    footView_ = std::make_shared<ui::View>();
    auto hint = std::make_shared<ui::Label>();
    hint->setText(OVLocalizedString("MT5_Bottom_Tips"));
    hint->setFont(ui::Font::systemFont(11));
    hint->setTextColor(theme.subTitleColor);
    hint->setTextAlignment(ui::TextAlignment::Center);
    hint->setNumberOfLines(0);
    footView_->addSubview(hint);
    auto& button = nextButton();
    footView_->addSubview(button);
    ui::makeConstraints(*hint, [](ui::ConstraintMaker& m) {
      m.top().equalTo(0);
      m.left().equalTo(20);
      m.right().equalTo(-20);
      m.height().equalTo(36);
    });
    ui::makeConstraints(*button, [&](ui::ConstraintMaker& m) {
      m.left().right().equalTo(hint);
      m.top().equalTo(ui::anchor(hint, A::Bottom)).offset(5);
      m.height().equalTo(36);
      m.bottom().equalTo(0);
    });
  }
  return footView_;
}

const std::shared_ptr<TransitionButton>& OVTradeMT5ViewController::nextButton() {
  if (!nextButton_) {
    auto& theme = OVApplicationThemeManager::sharedManager();
    nextButton_ = std::make_shared<TransitionButton>();
    nextButton_->titleLabel()->setFont(ui::Font::boldSystemFont(16));
    nextButton_->setTitle(OVLocalizedString("Btn_Confirm"), ui::ControlStateNormal);
    nextButton_->setTitleColor(theme.themeTextColor, ui::ControlStateNormal);
    nextButton_->setBackgroundColor(theme.mainColor);
    nextButton_->setCornerRadius(18);
    nextButton_->setClipsToBounds(true);
    nextButton_->setAccessibilityIdentifier("confirm");
    auto weak = foundation::weakSelf(this);
    ov_addEvent(*nextButton_, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
      if (auto self = weak.lock()) self->p_onNextAction();
    });
  }
  return nextButton_;
}

void OVTradeMT5ViewController::p_onNextAction() {
  if (auto* navigation = navigationController()) navigation->popViewController(true);
}

ui::TableViewCellPtr OVTradeMT5ViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                    const ui::IndexPath& indexPath) {
  const int64_t row = indexPath.row;
  const std::string identifier = "identifer--" + std::to_string(row);
  auto cell = table.dequeueReusableCellWithIdentifier(identifier);
  if (!cell) {
    auto& theme = OVApplicationThemeManager::sharedManager();
    cell = ui::ReusableView::create<OVApplicationBaseTableViewCell>(ui::TableViewCellStyle::Value1, identifier);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
    cell->textLabel()->setFont(ui::Font::systemFont(16));
    cell->textLabel()->setTextColor(theme.titleColor);
    cell->detailTextLabel()->setFont(ui::Font::systemFont(13));
    cell->detailTextLabel()->setTextColor(theme.subTitleColor);
    if (mt5RowSends(row)) {
      auto dot = std::make_shared<ui::ImageView>(ui::Image::named("mt5_dot"));
      dot->setFrame({0, 0, 12, 12});
      cell->setAccessoryView(dot);
    }
  }
  if (row == 0) cell->setAccessoryType(ui::TableViewCellAccessoryType::None);
  if (row == 3) cell->setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
  if (row >= 0 && row < static_cast<int64_t>(rows_.size())) {
    cell->textLabel()->setText(rows_[row].first);
    cell->detailTextLabel()->setText(rows_[row].second);
  }
  return cell;
}

void OVTradeMT5ViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  auto self = std::static_pointer_cast<OVTradeMT5ViewController>(shared_from_this());
  auto weak = foundation::weakSelf(this);
  switch (indexPath.row) {
    case 1:
    case 2: {
      const bool mobile = indexPath.row == 1;
      OVPopup::viewWithTitle(std::nullopt,
                             OVLocalizedString(mobile ? "MT5_Alert_SMS_Content" : "MT5_Alert_Email_Content"),
                             {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Confirm"), 1, [self, mobile] {
                               self->getMT5PwdWityMobileType(mobile);
                             })})
          ->ov_showAlertPopupOn(self);
      break;
    }
    case 3:
      OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/mt5/setpwd"), self);
      break;
    case 4:
      OVPopup::viewWithTitle(std::nullopt, OVLocalizedString("MT5_Alert_Download_Content"),
                             {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, nullptr),
                              ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Send"), 1, [weak] {
                                if (auto screen = weak.lock()) screen->getMT5DownloadLink();
                              })})
          ->ov_showAlertPopupOn(self);
      break;
    default:
      break;
  }
}

std::optional<std::string> OVTradeMT5ViewController::p_liveAccountIdOrTell() {
  const OVTradeAccountModel* live = OVTradeAccountManager::shardManager().liveAccount();
  if (live && !live->accountId.empty()) return live->accountId;
  // An empty id would leave the back end to pick an account for us.
  ov_showHUDMessage(view(), OVLocalizedString("MT5_Msg_NoLiveAccount"));
  return std::nullopt;
}

void OVTradeMT5ViewController::getMT5PwdWityMobileType(bool mobile) {
  const auto accountId = p_liveAccountIdOrTell();
  if (!accountId) return;
  ov_showHUDLoading(view());
  auto self = std::static_pointer_cast<OVTradeMT5ViewController>(shared_from_this());
  auto answered = [self](const OVResponse& response) {
    if (response.responseCode == 200) ov_showHUDSuccess(self->view(), response.responseMessage);
    else ov_showHUDMessage(self->view(), response.responseMessage);
  };
  if (mobile) OVTradeAccountNetService::getMTAccountPwdByPhoneWithAccountID(*accountId, std::nullopt, answered);
  else OVTradeAccountNetService::getMTAccountPwdByEmailWithAccountID(*accountId, std::nullopt, answered);
}

void OVTradeMT5ViewController::getMT5DownloadLink() {
  const auto accountId = p_liveAccountIdOrTell();
  if (!accountId) return;
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVTradeAccountNetService::sendDownloadLinkToEmailWithAccountID(*accountId, [weak](const OVResponse& response) {
    if (auto self = weak.lock()) ov_showHUDMessage(self->view(), response.responseMessage);
  });
}
