#include "ADVISORY/VC/OVAdvisoryPagerController.h"

#include "ADVISORY/API/OVAdvisoryNetwork.h"
#include "ADVISORY/ML/OVAdvisoryTypeModel.h"
#include "ADVISORY/VC/NEW/OVAdvisoryBonusPagerController.h"
#include "ADVISORY/VC/NEW/OVAdvisoryManageGroupController.h"
#include "ADVISORY/VC/OVAdvisorySettingController.h"
#include "CHAT/VC/ACCOUNT/OVIMSwitchAccountViewController.h"
#include "ADVISORY/VC/OVAdvisoryChildController.h"
#include "ADVISORY/VC/OVAdvisoryListController.h"
#include "ADVISORY/VC/OVAdvisoryNoticeListController.h"
#include "ADVISORY/VC/OVAdvisoryQuotationController.h"
#include "ADVISORY/VW/OVAdvisoryFooterView.h"
#include "ADVISORY/VW/OVAdvisoryTableViewCell.h"
#include "ADVISORY/VW/TITLE/OVAdvisoryCategoryTitleView.h"
#include "BASE/OVDispatchGroup.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "CHAT/VC/GROUP/OVIMStartGroupChatViewController.h"
#include "COMMON/OPTIONS/OVApplicationOptionsView.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/BarButtonItem.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "CHAT/ML/DATA/OVIMImUserInfoModel.h"
#include "USER/MENU/OVApplicationOptionsDataModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

namespace {
constexpr std::uint64_t kSwitchImAccount = 3;
constexpr std::uint64_t kCreateGroupChat = 4;
constexpr double kTabBarHeight = 48;

}  // namespace

void OVAdvisoryPagerController::viewDidLoad() {
  OVApplicationCommonPagerListRefreshViewController::viewDidLoad();
  p_request();
  p_setupViews();
  p_setupTableView();
  auto weak = foundation::weakSelf(this);
  auto& center = foundation::NotificationCenter::defaultCenter();
  for (const char* name : {kMessageChatCategoryInfoUpdateNotification, kMessageChatCategorySortUpdateNotification})
    observers_.push_back(center.addObserver(name, [weak](const foundation::Notification&) {
      if (auto self = weak.lock()) self->p_request();
    }));
  observers_.push_back(center.addObserver(kMessageChatSwitchAccountNotification, [weak](const foundation::Notification&) {
    if (auto self = weak.lock()) self->p_switchAccountAction();
  }));
}

void OVAdvisoryPagerController::viewDidLayoutSubviews() {
  OVApplicationCommonPagerListRefreshViewController::viewDidLayoutSubviews();
  placePagerBelowTopInset();
}

void OVAdvisoryPagerController::p_setupViews() {
  setTitle(OVLocalizedString("Message"));
  // The two icons sit 44 points apart, so that each one's reach is a whole touch target.
  auto items = std::make_shared<ui::View>(ui::Rect{{0, 0}, {64, 20}});
  auto more = std::make_shared<ui::Button>(ui::Rect{{44, 0}, {20, 20}});
  more->setImage(ui::Image::named("icon_message_more"));
  more->setAccessibilityLabel(OVLocalizedString("Deal_Other"));
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*more, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_moreAction();
  });
  items->addSubview(more);
  auto readAll = std::make_shared<ui::Button>(ui::Rect{{0, 0}, {20, 20}});
  readAll->setImage(ui::Image::named("icon_message_readall"));
  readAll->setAccessibilityLabel(OVLocalizedString("Message_Mark_All_Read"));
  ov_addEvent(*readAll, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_clearAll();
  });
  items->addSubview(readAll);
  navigationItem()->setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(items));
}

void OVAdvisoryPagerController::p_setupTableView() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  tableView_ = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::Plain);
  tableView_->setBackgroundColor(theme.backgroundColor_new);
  tableView_->setSeparatorInset({0, 80, 0, 25});
  tableView_->setSeparatorColor(ui::Color::rgba(0, 0, 0, 0.1));
  tableView_->setRowHeight(OVAdvisoryTableViewCell::rowHeight());
  tableView_->setShowsVerticalScrollIndicator(false);
  tableView_->setScrollEnabled(false);
  ov_registeCellsWith(*tableView_, {OVAdvisoryTableViewCell::cellID(), OVAdvisoryCenterTableViewCell::cellID()});
  auto self = std::dynamic_pointer_cast<OVAdvisoryPagerController>(shared_from_this());
  tableView_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
  tableView_->setDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
}

std::shared_ptr<OVAdvisoryCategoryTitleView> OVAdvisoryPagerController::folderTabs() const {
  return std::dynamic_pointer_cast<OVAdvisoryCategoryTitleView>(categoryView);
}

void OVAdvisoryPagerController::p_request() {
  ov_displayPageLoadingView(view());
  auto group = OVDispatchGroup::create();
  auto weak = foundation::weakSelf(this);
  const std::string imUserId = OVCustomerManager::sharedManager().imUserId();
  p_requestTypes(group);
  group->enter();
  OVIMNetService::getChatCategoryListWithModelClass(OVModelClass::of<OVIMCategoryInfoModel>(), imUserId,
                                                    [weak, group](const OVResponse& response) {
                                                      auto self = weak.lock();
                                                      if (self && response.responseCode == 200) {
                                                        self->groups = OVModelClass::modelsOf<OVIMCategoryInfoModel>(response.responseModels);
                                                        self->groupsLoaded = true;
                                                      }
                                                      group->leave();
                                                    });
  group->enter();
  OVIMNetService::getAllChatsUnreadCountWithImUserId(imUserId, [weak, group](const OVResponse& response) {
    auto self = weak.lock();
    if (self && response.responseCode == 200 && response.responseData.is_int64())
      self->allChatUnreadCount_ = response.responseData.as_int64();
    group->leave();
  });
  auto strong = std::dynamic_pointer_cast<OVAdvisoryPagerController>(shared_from_this());
  group->notify([strong] {
    ov_dismissPageLoadingView(strong->view());
    strong->p_joinTypes();
    strong->handlePagerDatas();
    strong->p_setupCategoryView();
    strong->p_handleHeader();
  });
}

void OVAdvisoryPagerController::p_requestTypes(const std::shared_ptr<OVDispatchGroup>& group) {
  auto weak = foundation::weakSelf(this);
  group->enter();
  OVAdvisoryNetwork::getMessageTypeListWithModelClass(OVModelClass::of<OVAdvisoryTypeModel>(),
                                                      [weak, group](const OVResponse& response) {
                                                        auto self = weak.lock();
                                                        if (self && response.responseCode == 200)
                                                          self->messageTypes_ = OVModelClass::modelsOf<OVAdvisoryTypeModel>(response.responseModels);
                                                        group->leave();
                                                      });
  group->enter();
  OVAdvisoryNetwork::getNoticeInfoWithModelClass(
      OVModelClass::of<OVAdvisoryTypeModel>(), [weak, group](const OVResponse& response) {
        auto self = weak.lock();
        auto notice = OVModelClass::modelOf<OVAdvisoryTypeModel>(response.responseModels);
        if (self && response.responseCode == 200 && notice) {
          notice->typeCode = "NOTICE";
          notice->typeDesc = OVLocalizedString("Message_Type_Announcement");
          self->noticeTypes_ = {notice};
        }
        group->leave();
      });
}

void OVAdvisoryPagerController::p_joinTypes() {
  types_.clear();
  types_.insert(types_.end(), noticeTypes_.begin(), noticeTypes_.end());
  types_.insert(types_.end(), messageTypes_.begin(), messageTypes_.end());
}

void OVAdvisoryPagerController::viewWillAppear(bool animated) {
  OVApplicationCommonPagerListRefreshViewController::viewWillAppear(animated);
  // Back on top (a list read some notifications): the type card again, the tabs stay.
  if (!appeared_) {
    appeared_ = true;
    return;
  }
  auto group = OVDispatchGroup::create();
  p_requestTypes(group);
  auto strong = std::dynamic_pointer_cast<OVAdvisoryPagerController>(shared_from_this());
  group->notify([strong] {
    strong->p_joinTypes();
    strong->p_handleHeader();
  });
}

void OVAdvisoryPagerController::handlePagerDatas() {
  OVApplicationCommonPagerListRefreshViewController::handlePagerDatas();
  if (groups.empty() || !groups.front() || !groups.front()->u_isAll) {
    auto all = std::make_shared<OVIMCategoryInfoModel>();
    all->u_isAll = true;
    all->name = OVLocalizedString("Messages_All_Chats");
    all->unReadChatCount = allChatUnreadCount_;
    all->chatCategoryId = 0;
    groups.insert(groups.begin(), all);
  }
  for (const auto& folder : groups) {
    titleArray.push_back(folder ? folder->name : std::string());
    auto list = std::make_shared<OVAdvisoryChildController>();
    list->setGroupModel(folder);
    chidleArray.push_back(list);
  }
}

void OVAdvisoryPagerController::p_setupCategoryView() {
  for (const auto& child : childViewControllers()) {
    // The old lists go with their tabs.
    if (std::find(chidleArray.begin(), chidleArray.end(), child) == chidleArray.end()) child->removeFromParentViewController();
  }
  auto bar = OVAdvisoryCategoryTitleView::folderTabs({{0, 0}, {view()->bounds().width(), kTabBarHeight}}, groups,
                                                     ui::Font::systemFont(16, ui::FontWeight::Medium));
  auto weak = foundation::weakSelf(this);
  bar->block = [weak](OVAdvisoryCategoryTitleCell& cell) {
    if (auto self = weak.lock()) self->p_tabLongPress(cell);
  };
  if (line) line->setHidden(true);
  categoryView = bar;
  bar->setListContainer(pager->listContainerView());
  // The strip's top corners are curved on the bar, which does not scroll: a mask on the strip
  // itself would travel with its tabs when they scroll.
  mx_addRoundedCorners(*bar, 1 | 2, {8, 8}, {{0, 0}, {bar->bounds().width(), kTabBarHeight}});
  bar->reloadData();
  pager->listContainerView()->removeAllLists();
  pager->reloadData();
}

int64_t OVAdvisoryPagerController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return fold_ ? 0 : int64_t(types_.size());
}

ui::TableViewCellPtr OVAdvisoryPagerController::cellForRowAtIndexPath(ui::TableView& table,
                                                                     const ui::IndexPath& indexPath) {
  const auto& type = types_.at(size_t(indexPath.row));
  const bool content = type && !type->latestMessageContent.empty();
  auto cell = std::dynamic_pointer_cast<OVAdvisoryTableViewCell>(table.dequeueReusableCellWithIdentifier(
      content ? OVAdvisoryTableViewCell::cellID() : OVAdvisoryCenterTableViewCell::cellID(), indexPath));
  cell->setTypeModel(type);
  const auto frame = cell->container->frame();
  mx_addRoundedCorners(*cell->container, indexPath.row == 0 ? (1 | 2) : 0, {8, 8}, {{0, 0}, frame.size});
  return cell;
}

ui::ViewPtr OVAdvisoryPagerController::viewForFooterInSection(ui::TableView&, int64_t) {
  auto weak = foundation::weakSelf(this);
  auto flip = [weak] {
    if (auto self = weak.lock()) {
      self->fold_ = !self->fold_;
      self->p_handleHeader();
    }
  };
  if (fold_) {
    auto footer = OVAdvisoryFoldFooterView::init();
    int64_t unread = 0;
    for (const auto& t : types_) unread += t ? t->unreadCount : 0;
    footer->badgeView->setHidden(unread == 0);
    footer->block = flip;
    return footer;
  }
  auto footer = OVAdvisoryFooterView::init();
  footer->block = flip;
  return footer;
}

void OVAdvisoryPagerController::p_handleHeader() {
  const double height = fold_ ? 64 : 72 * double(types_.size()) + 55;
  tableView_->setFrame({{0, 0}, {OVBasePopup::shorterScreenSide(), height}});
  header = tableView_;
  tableView_->reloadData();
  pager->reloadData();
}

void OVAdvisoryPagerController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  table.deselectRowAtIndexPath(indexPath, true);
  if (indexPath.row < 0 || size_t(indexPath.row) >= types_.size() || !types_[size_t(indexPath.row)]) return;
  const auto& type = *types_[size_t(indexPath.row)];
  ui::ViewControllerPtr next;
  if (type.typeCode == "NOTICE") next = std::make_shared<OVAdvisoryNoticeListController>();
  else if (type.typeCode == "SYSTEM") next = OVAdvisoryListController::initWithMessageType(type.typeCode, type.typeDesc);
  else if (type.typeCode == "QUOTATION") next = std::make_shared<OVAdvisoryQuotationController>();
  else if (type.typeCode == "BONUS") next = std::make_shared<OVAdvisoryBonusPagerController>();
  if (next && navigationController()) navigationController()->pushViewController(next, true);
}

void OVAdvisoryPagerController::p_switchAccountAction() {
  menuView_.reset();
  p_request();
}

void OVAdvisoryPagerController::p_moreAction() {
  std::vector<std::shared_ptr<OVApplicationOptionsDataModel>> models;
  auto weak = foundation::weakSelf(this);
  auto push = [weak](std::function<ui::ViewControllerPtr(OVAdvisoryPagerController&)> make) {
    return [weak, make] {
      auto self = weak.lock();
      auto* navigation = self ? self->navigationController() : nullptr;
      if (!navigation) return;
      auto screen = make(*self);
      screen->setHidesBottomBarWhenPushed(true);
      navigation->pushViewController(screen, true);
    };
  };
  const auto& session = OVCustomerManager::sharedManager();
  if (session.support(kSwitchImAccount)) {
    auto switchItem = OVApplicationOptionsDataModel::modelWithTitle(
        OVLocalizedString("Message_Manage_Account"), ui::Image::named("icon_message_switch"),
        push([](auto&) { return std::make_shared<OVIMSwitchAccountViewController>(); }));
    // The item wears the current identity's photo, so the user sees who they speak as.
    if (const auto user = session.user(); user && user->imUserInfo) switchItem->avatarUrl = user->imUserInfo->profilePhoto;
    models.push_back(std::move(switchItem));
  }
  if (session.support(kCreateGroupChat))
    models.push_back(OVApplicationOptionsDataModel::modelWithTitle(
        OVLocalizedString("Message_Start_Group"), ui::Image::named("icon_message_add"),
        push([](auto&) { return std::make_shared<OVIMStartGroupChatViewController>(); })));
  models.push_back(OVApplicationOptionsDataModel::modelWithTitle(
      OVLocalizedString("Message_Manage_Group"), ui::Image::named("icon_message_group"),
      push([](OVAdvisoryPagerController& self) {
        auto manager = std::make_shared<OVAdvisoryManageGroupController>();
        if (!self.groups.empty()) {
          manager->allModel = self.groups.front();
          manager->dataSourceArray.assign(self.groups.begin() + 1, self.groups.end());
        }
        return manager;
      })));
  models.push_back(OVApplicationOptionsDataModel::modelWithTitle(
      OVLocalizedString("Message_Setting"), ui::Image::named("icon_message_setting"),
      push([](auto&) { return std::make_shared<OVAdvisorySettingController>(); })));
  menuView_ = OVApplicationOptionsView::initWithModels(std::move(models));
  auto frame = menuView_->table->ui::View::frame();
  frame.origin = {OVBasePopup::shorterScreenSide() - 15 - frame.size.width, QDLDeviceInfo::safeAreaTopAdapter(56)};
  menuView_->table->setFrame(frame);
  menuView_->show();
}
