#include "USER/ME/VC/OVCustomerInfoViewController.h"

#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/ROWITEM/OVRowItem.h"
#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "SETTING/VC/OVApplicationRegionUpdateController.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ME/VC/OVApplicationEditUserNameController.h"
#include "USER/ME/VC/OVApplicationEmailEditController.h"
#include "USER/ME/VC/OVApplicationVerifyOriginEmailController.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"
#include "UTIL/UPLOAD/OVUploadImageHelper.h"
#include "WebImage/ImageCache.h"

namespace {
constexpr const char* kAvatarIdentifier = "identifer-avatar";
constexpr int64_t kAvatarTag = 2501;
constexpr std::uint64_t kProfilePhotoUpload = 0;
}  // namespace

void OVCustomerInfoViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  avatarPlaceHolderImage = ui::Image::named("icon_avatar_default");
  setTitle(OVLocalizedString("Me_Edit_Title"));
  tableView()->setSeparatorStyle(ui::TableViewSeparatorStyle::SingleLine);
  onInitDataSource();
  tableView()->reloadData();
  auto weak = foundation::weakSelf(this);
  keepObservation(foundation::NotificationCenter::defaultCenter().addObserver(
      "kUserInfoChangeNotification", [weak](const foundation::Notification&) {
        if (auto self = weak.lock()) self->tableView()->reloadData();
      }));
}

void OVCustomerInfoViewController::viewWillAppear(bool animated) {
  OVApplicationBaseTableViewController::viewWillAppear(animated);
  if (auto* navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
  OVCustomerManager::updateUserInfoOnCompletionBlock([](std::shared_ptr<const OVCustomerModel>, bool) {});
}

void OVCustomerInfoViewController::onInitDataSource() {
  auto row = [](int64_t type, std::string title) {
    auto item = std::make_shared<OVTitleValueRowItem>(type, OVApplicationBaseTableViewCell::cellID(), std::move(title), "");
    item->cellStyle = ui::TableViewCellStyle::Value1;
    if (type == kAvatarRow) item->setReuseIdentifer(std::string(kAvatarIdentifier));
    return item;
  };
  rows.clear();
  rows.push_back(row(kAvatarRow, OVLocalizedString("Me_Edit_Avatar")));
  rows.push_back(row(kNicknameRow, OVLocalizedString("Me_Edit_UserName")));
  const auto& openInfo = OVTradeAccountManager::shardManager().openInfo;
  if (openInfo && !openInfo->name.empty()) rows.push_back(row(kRealNameRow, OVLocalizedString("Open_Data_RealName")));
  rows.push_back(row(kPhoneRow, OVLocalizedString("Me_Edit_ChangePhone")));
  rows.push_back(row(kEmailRow, OVLocalizedString("Me_Edit_ChangeEmail")));
  rows.push_back(row(kRegionRow, OVLocalizedString("Setting_Region")));
  rows.push_back(row(kUserIdRow, "User ID"));
}

std::optional<int64_t> OVCustomerInfoViewController::rowIndexOfType(int64_t type) const {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i]->type == type) return static_cast<int64_t>(i);
  return std::nullopt;
}

ui::TableViewCellPtr OVCustomerInfoViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                         const ui::IndexPath& indexPath) {
  if (indexPath.row < 0 || indexPath.row >= static_cast<int64_t>(rows.size()))
    return OVApplicationBaseTableViewController::cellForRowAtIndexPath(table, indexPath);
  const auto& item = rows[static_cast<std::size_t>(indexPath.row)];
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto cell = table.dequeueReusableCellWithIdentifier(item->reuseIdentifer());
  if (!cell) {
    cell = ui::ReusableView::create<OVApplicationBaseTableViewCell>(ui::TableViewCellStyle::Value1, item->reuseIdentifer());
    cell->setBackgroundColor(theme.backgroundColor);
    cell->contentView()->setBackgroundColor(theme.backgroundColor);
    cell->textLabel()->setFont(ui::Font::systemFont(16));
    cell->textLabel()->setTextColor(theme.titleColor);
    cell->detailTextLabel()->setFont(ui::Font::systemFont(13));
    cell->detailTextLabel()->setTextColor(theme.subTitleColor);
    if (item->type == kAvatarRow) {
      auto avatar = std::make_shared<ui::ImageView>();
      avatar->setTag(kAvatarTag);
      avatar->setCornerRadius(25);
      avatar->setClipsToBounds(true);
      avatar->setBackgroundColor(theme.darkBackgroundColor);
      cell->contentView()->addSubview(avatar);
      ui::makeConstraints(*avatar, [](ui::ConstraintMaker& m) {
        m.size().equalTo(ui::Size{50, 50});
        m.right().equalTo(-15);
        m.centerY().equalTo(0);
      });
    }
  }
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->textLabel()->setText(item->title);
  const auto user = OVCustomerManager::sharedManager().user();
  std::string detail;
  switch (item->type) {
    case kNicknameRow: detail = user ? user->nickname : ""; break;
    case kRealNameRow: {
      const auto& openInfo = OVTradeAccountManager::shardManager().openInfo;
      detail = openInfo ? openInfo->name : "";
      break;
    }
    case kPhoneRow: detail = user ? user->mobile : ""; break;
    case kEmailRow: detail = user ? user->email : ""; break;
    case kRegionRow: {
      const auto region = OVApplicationRunInfo::sharedManager().regionModel();
      detail = region ? region->desc : "";
      break;
    }
    case kUserIdRow: detail = user ? user->userId : ""; break;
    default: break;
  }
  cell->detailTextLabel()->setText(detail);
  // A reused row keeps the detail frame of its last text: the new text is measured again.
  cell->setNeedsLayout();
  if (item->type == kAvatarRow) {
    if (auto avatar = std::dynamic_pointer_cast<ui::ImageView>(cell->contentView()->viewWithTag(kAvatarTag)))
      ov_setImageWithURL(avatar, user ? user->profilePhoto : "", avatarPlaceHolderImage);
  }
  return cell;
}

std::optional<double> OVCustomerInfoViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  if (indexPath.row >= 0 && indexPath.row < static_cast<int64_t>(rows.size()) &&
      rows[static_cast<std::size_t>(indexPath.row)]->type == kAvatarRow)
    return 60;
  return 44;
}

void OVCustomerInfoViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  if (indexPath.row < 0 || indexPath.row >= static_cast<int64_t>(rows.size())) return;
  const auto user = OVCustomerManager::sharedManager().user();
  switch (rows[static_cast<std::size_t>(indexPath.row)]->type) {
    case kAvatarRow: return p_changeAvatar();
    case kNicknameRow: return p_push(OVApplicationEditUserNameController::initWithUserName(user ? user->nickname : ""));
    case kEmailRow:
      if (!user || user->email.empty()) return p_push(std::make_shared<OVApplicationEmailEditController>());
      return p_push(std::make_shared<OVApplicationVerifyOriginEmailController>());
    case kRegionRow: {
      auto screen = std::make_shared<OVApplicationRegionUpdateController>();
      auto weak = foundation::weakSelf(this);
      screen->onUpdateSuccessBlock = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->onInitDataSource();
        self->setTitle(OVLocalizedString("Me_Edit_Title"));
        self->tableView()->reloadData();
      };
      return p_push(screen);
    }
    default: return;
  }
}

void OVCustomerInfoViewController::p_push(const ui::ViewControllerPtr& screen) {
  screen->setHidesBottomBarWhenPushed(true);
  if (auto* navigation = navigationController()) navigation->pushViewController(screen, true);
}

void OVCustomerInfoViewController::p_changeAvatar() {
  auto weak = foundation::weakSelf(this);
  OVUploadImageHelper::selectAndUploadImageWithType(
      kProfilePhotoUpload, std::static_pointer_cast<ui::ViewController>(shared_from_this()), nullptr,
      [weak](const ui::ImagePtr& image, const std::optional<std::string>& url, const std::optional<std::string>& message) {
        auto self = weak.lock();
        if (!self) return;
        if (!url) {
          if (message) ov_showHUDMessage(self->view(), *message);
          return;
        }
        // The picture is at hand: the header and rows show it without fetching it back.
        if (image) webimage::ImageCache::sharedImageCache().storeImage(image, *url, true);
        self->updateUserInfoWithProfilePhoto(*url);
      });
}

void OVCustomerInfoViewController::updateUserInfoWithProfilePhoto(const std::string& url) {
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVCustomerNetService::updateUserInfoWithLocal(std::nullopt, std::nullopt, url, std::nullopt,
                                                [weak, url](const OVResponse& response) {
    auto self = weak.lock();
    if (!self) return;
    ov_dismissHUDLoading(self->view());
    if (response.responseCode != 200) {
      ov_showHUDMessage(self->view(), response.responseMessage);
      return;
    }
    auto& session = OVCustomerManager::sharedManager();
    if (auto current = session.user()) {
      auto updated = std::make_shared<OVCustomerModel>(*current);
      updated->profilePhoto = url;
      session.updateUserInfo(updated);
    }
    self->tableView()->reloadData();
    ov_showHUDMessage(self->view(), OVLocalizedString("Avatar_Updated_Toast"));
    OVApplicationAnalytics::ov_logEvent("editsUserPhoto");
  });
}
