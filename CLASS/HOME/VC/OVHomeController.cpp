#include "HOME/VC/OVHomeController.h"

#include "CATEGORY/NSString+Base64.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CHAT/VC/CHAT/OVIMViewController.h"
#include "COMMON/LAUNCH/OVApplicationBannerModel.h"
#include "COMMON/LAUNCH/OVApplicationLoadPageView.h"
#include "CATEGORY/OVCommon.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "COMMON/ROWITEM/OVRowItem.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "FOLLOW/API/OVMasterNetwork.h"
#include "FOLLOW/ML/OVMasterFollowListModel.h"
#include "FOLLOW/VC/OVMasterFollowController.h"
#include "Foundation/WeakSelf.h"
#include "HOME/API/OVHomeNetwork.h"
#include "HOME/ML/OVHomeAnalyze.h"
#include "HOME/ML/OVHomeCache.h"
#include "HOME/ML/OVHomeNotice.h"
#include "HOME/ML/OVHomeProfitPost.h"
#include "HOME/OTHER/OVHomeAlertManager.h"
#include "HOME/VC/OVHomeTranscationController.h"
#include "HOME/VW/OVBannerCell.h"
#include "HOME/VW/OVFunctionCell.h"
#include "HOME/VW/OVHomeTranscationCell.h"
#include "HOME/VW/OVNoticeCell.h"
#include "LIVE/API/OVLiveStreamingNetService.h"
#include "LIVE/ML/OVLiveStreamingListModel.h"
#include "BASE/OVDispatchGroup.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "NETWORK/OVCommonNetwork.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "USER/ME/MANAGER/OVIntroducerManager.h"
#include "USER/ME/VW/OVIntroducerView.h"
#include "USER/MENU/OVApplicationOptionsManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/NOTIFICATION/OVLocalNotification.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/SOCKET/OVChatSocket.h"

#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Gestures/PanGestureRecognizer.h"
#include "UIKit/Views/BarButtonItem.h"
#include "UIKit/Views/NavigationItem.h"
#include "UIKit/Views/SkeletonPlaceholder.h"
#include "UIKit/Views/TabBar.h"

#include <algorithm>

namespace {

constexpr int64_t kPageSize = 20;

template <class T>
std::vector<std::shared_ptr<T>> listOr(const OVHomeCache::List<T>& list) {
  return list ? *list : std::vector<std::shared_ptr<T>>{};
}

std::vector<std::shared_ptr<OVApplicationOptionsModel>> indexMenus() {
  const auto& menus = OVApplicationOptionsManager::sharedManager().indexMenus();
  return menus ? *menus : std::vector<std::shared_ptr<OVApplicationOptionsModel>>{};
}

std::shared_ptr<OVRowItem> row(int64_t type) {
  switch (type) {
    case OVHomeController::Banner: return std::make_shared<OVRowItem>(type, OVBannerCell::cellID());
    case OVHomeController::Notice: return std::make_shared<OVRowItem>(type, OVNoticeCell::cellID());
    case OVHomeController::Function: return std::make_shared<OVRowItem>(type, OVFunctionCell::cellID());
    case OVHomeController::Transcation: return std::make_shared<OVRowItem>(type, OVHomeTranscationCell::cellID());
    case OVHomeController::TranscationWithLiving:
      return std::make_shared<OVRowItem>(type, OVHomeTranscationWithLivingCell::cellID());
    default: return std::make_shared<OVRowItem>(type, "UITableViewCell");
  }
}

// A 20 by 20 navigation-bar button with its hidden red dot in the top-right corner.
std::shared_ptr<ui::Button> barButton(const char* image, const char* nameKey, const std::shared_ptr<ui::BadgeView>& dot,
                                      double x) {
  auto button = std::make_shared<ui::Button>(ui::Rect{{x, 0}, {20, 20}});
  button->setImage(ui::Image::named(image));
  button->setAccessibilityLabel(OVLocalizedString(nameKey));
  dot->setBadgeHeight(6);
  dot->setCount(0);
  dot->setFrame(ui::Rect{{16, -2}, {6, 6}});
  button->addSubview(dot);
  return button;
}

}  // namespace

OVHomeController::~OVHomeController() = default;

// Life cycle ---

void OVHomeController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  view()->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor);
  auto self = std::static_pointer_cast<OVHomeController>(shared_from_this());
  OVTradeAccountManager::shardManager().addDelegate(std::static_pointer_cast<OVTradeAccountManagerProtocol>(self));
  OVCustomerManager::sharedManager().addDelegate(std::static_pointer_cast<OVCustomerManagerDelegate>(self));
  OVChatSocket::sharedInstance().addDelegate(std::static_pointer_cast<OVChatSocketDelegate>(self));
  // Popups show over this screen, which lives as long as the process: never over one that went.
  OVHomeAlertManager::sharedManager().setParentViewController(self);
  auto weak = foundation::weakSelf(this);
  auto& center = foundation::NotificationCenter::defaultCenter();
  keepObservation(center.addObserver("kUserLoginStateChangeNotification", [weak](const foundation::Notification&) {
    if (auto me = weak.lock()) me->showRedpacketOrGeniusAlert = true;
  }));
  keepObservation(center.addObserver(kLaunchAdDisappearNotification, [](const foundation::Notification&) {
    OVHomeAlertManager::sharedManager().checkAll();
  }));
  p_readCache();
  p_menuGate();
}

// The tab bar shows whenever this screen does. The safe area counts the bar only while it is not
// hidden under a pushed screen, so the bar is counted by its height over the screen's own inset:
// both together floated the card a bar's height above it over a blank band.
double OVHomeController::p_introducerBottomInset() const {
  if (!tabBarController()) return safeAreaInsets().bottom;
  return ui::Screen::mainScreen().safeAreaInsets().bottom + ui::kTabBarHeight;
}

void OVHomeController::viewDidLayoutSubviews() {
  OVApplicationBaseViewController::viewDidLayoutSubviews();
  // The tab bar lies over the bottom of the view; the banner sits above it.
  if (introducerBottom) introducerBottom->setOffset(-15 - p_introducerBottomInset());
  p_keepListsClearOfIntroducer();
}

// The guide card floats at the foot of the screen: the pages end above it, so neither the
// copy-trading heading, its chips nor a card lies under it; the lists' own bottom insets take
// what still reaches under it.
void OVHomeController::p_keepListsClearOfIntroducer() {
  if (!pager || !introducerView) return;
  if (pagerBottom) {
    const double bottom = view()->bounds().height();
    const double offset = introducerView->isHidden() ? 0 : std::min(0.0, introducerView->frame().minY() - 10 - bottom);
    if (pagerBottom->constraints().front()->constant() != offset) pagerBottom->setOffset(offset);
  }
  for (const auto& [index, list] : pager->validListDict()) {
    (void)index;
    auto scroll = list->listScrollView();
    if (!scroll) continue;
    // Scrolled up to the pinned header, the list ends where the outer list's insets end.
    double covered = 0;
    if (!introducerView->isHidden()) {
      const auto& outer = *pager->mainTableView();
      const double listBottom = outer.bounds().size.height - outer.adjustedContentInset().bottom;
      covered = std::max(0.0, listBottom - introducerView->frame().origin.y + 15);
    }
    ui::EdgeInsets inset = scroll->contentInset();
    if (inset.bottom == covered) continue;
    inset.bottom = covered;
    scroll->setContentInset(inset);
  }
}

void OVHomeController::viewWillAppear(bool animated) {
  OVApplicationBaseViewController::viewWillAppear(animated);
  OVCustomerManager::sharedManager().checkHasUnReadMessageAndNotice();
  if (showRedpacketOrGeniusAlert) {
    showRedpacketOrGeniusAlert = false;
    OVHomeAlertManager::sharedManager().check(OVHomeAlertManager::Genius);
    OVHomeAlertManager::sharedManager().check(OVHomeAlertManager::RedPackage);
  }
  if (auto cell = noticeCell.lock()) cell->adjustWhenControllerViewWillAppera();
  if (auto cell = transcationCell.lock()) cell->adjustWhenControllerViewWillAppera();
  if (auto cell = livingCell.lock()) cell->adjustWhenControllerViewWillAppera();
}

// Content ---

void OVHomeController::p_readCache() {
  auto cache = OVHomeCache::getCache();
  hadCache_ = cache != nullptr;
  banners = cache ? listOr(cache->banners) : decltype(banners){};
  notices = cache ? listOr(cache->notices) : decltype(notices){};
  profits = cache ? listOr(cache->profits) : decltype(profits){};
  follows = cache ? listOr(cache->follows) : decltype(follows){};
}

void OVHomeController::p_menuGate() {
  auto weak = foundation::weakSelf(this);
  OVApplicationOptionsManager::sharedManager().request([weak] {
    auto self = weak.lock();
    if (!self || self->viewsBuilt_) return;
    // Cached content is worth showing without the menus (the grid fills in at the next load).
    if (!OVApplicationOptionsManager::sharedManager().indexMenus() && !self->hadCache_) {
      ov_displayPageLoading(self->view(), PageLoadConfig::netErrorConfig([weak] {
                              if (auto me = weak.lock()) me->p_menuGate();
                            }));
      return;
    }
    ov_dismissPageLoadingView(self->view());
    self->p_setupViews();
    self->showSkeleton();
    self->p_request();
  });
}

void OVHomeController::p_request() {
  auto group = OVDispatchGroup::create();
  auto weak = foundation::weakSelf(this);
  group->enter();
  OVHomeNetwork::getNoticeListWithModelClass(OVModelClass::of<OVHomeNotice>(), [weak, group](const OVResponse& r) {
    auto self = weak.lock();
    if (self && r.responseCode == 200 && !r.responseData.is_null()) self->notices = r.models<OVHomeNotice>();
    group->leave();
  });
  group->enter();
  OVCommonNetwork::requestBannerWithType("INDEX", OVModelClass::of<OVApplicationBannerModel>(),
                                         [weak, group](const OVResponse& r) {
                                           auto self = weak.lock();
                                           if (self && r.responseCode == 200 && !r.responseData.is_null())
                                             self->banners = r.models<OVApplicationBannerModel>();
                                           group->leave();
                                         });
  group->enter();
  OVCommonNetwork::profitPostList(1, kPageSize, OVModelClass::of<OVHomeProfitPost>(), [weak, group](const OVResponse& r) {
    auto self = weak.lock();
    if (self && r.responseCode == 200 && !r.responseData.is_null()) self->profits = r.models<OVHomeProfitPost>();
    group->leave();
  });
  group->enter();
  const auto& list = follow();
  OVMasterNetwork::followListWithModelClass(OVModelClass::of<OVMasterFollowListModel>(), list->category.value_or(""),
                                            list->orderCondition.value_or(""), 1, kPageSize,
                                            [weak, group](const OVResponse& r) {
                                              auto self = weak.lock();
                                              if (self && r.responseCode == 200)
                                                self->follows = r.models<OVMasterFollowListModel>();
                                              group->leave();
                                            });
  group->enter();
  OVLiveStreamingNetService::livingListWithModelClass(OVModelClass::of<OVLiveStreamingListModel>(),
                                                      [weak, group](const OVResponse& r) {
                                                        auto self = weak.lock();
                                                        if (self && r.responseCode == 200)
                                                          self->livings = r.models<OVLiveStreamingListModel>();
                                                        group->leave();
                                                      });
  // Started from the cache without menus: the grid waits for them with the content.
  if (!OVApplicationOptionsManager::sharedManager().indexMenus()) {
    group->enter();
    OVApplicationOptionsManager::sharedManager().request([group] { group->leave(); });
  }
  group->notify([weak] {
    auto self = weak.lock();
    if (!self) return;
    if (self->pager) ov_stopPullDown(*self->pager->mainTableView());
    self->p_writeCache();
    self->p_handleDataSource();
    self->hiddenSkeleton();
    const auto& list = self->follow();
    list->setPageNo(1);
    list->setDataSourceArray(self->follows);
    list->reloadData();
    list->hiddenSkeleton();
  });
}

void OVHomeController::p_writeCache() const {
  OVHomeCache(banners, notices, profits, follows, analyzes.empty() ? std::nullopt : OVHomeCache::List<OVHomeAnalyze>(analyzes))
      .cache();
}

void OVHomeController::p_handleDataSource() {
  dataSourceArray.clear();
  dataSourceArray.push_back(row(Banner));
  if (!notices.empty()) dataSourceArray.push_back(row(Notice));
  dataSourceArray.push_back(row(Function));
  if (!profits.empty()) dataSourceArray.push_back(row(livings && !livings->empty() ? TranscationWithLiving : Transcation));
  if (!topTableView) return;
  topTableView->setFrame(ui::Rect{topTableView->ui::View::frame().origin, {OVBasePopup::shorterScreenSide(), headerHeight()}});
  topTableView->reloadData();
  if (pager) pager->reloadData();
}

double OVHomeController::headerHeight() const {
  double height = 0;
  const auto& rows = shownRows();
  for (size_t section = 0; section < rows.size(); ++section) {
    height += rowHeightOf(rows[section]->type);
    if (footerGapShown(int64_t(section))) height += kFooterGap;
  }
  return height;
}

const std::shared_ptr<OVMasterFollowController>& OVHomeController::follow() {
  if (!follow_) {
    follow_ = std::make_shared<OVMasterFollowController>();
    follow_->setWeakSuperVC(shared_from_this());
    follow_->setDataSourceArray(follows);
  }
  return follow_;
}

// Views ---

void OVHomeController::p_setupViews() {
  viewsBuilt_ = true;
  p_setupNavigationBar();
  p_setupTopTableView();
  p_setupPagerView();
  p_setupIntroducer();
  userManagerOnUnReadMessageCountChanged();
}

void OVHomeController::p_setupNavigationBar() {
  // The logo only shows: a picture, not a button without an action.
  auto logo = std::make_shared<ui::ImageView>(ui::Image::named("icon_home_logo"));
  logo->setFrame(ui::Rect{{0, 0}, {120, 20}});
  navigationItem()->setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>(logo));

  redpackageDot = std::make_shared<ui::BadgeView>(ui::BadgeView::Style::Dot);
  messageDot = std::make_shared<ui::BadgeView>(ui::BadgeView::Style::Dot);
  redpackageB = barButton("home_redpackage", "Coupons_Status_Init", redpackageDot, 0);
  messageB = barButton("icon_message_home", "Message", messageDot, 44);  // 44 apart: whole touch targets
  ov_addEvent(*redpackageB, ui::ControlEventTouchUpInside, [](ui::Button&) {
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/account/redpackage"));
  });
  ov_addEvent(*messageB, ui::ControlEventTouchUpInside, [](ui::Button&) {
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/message/center"));
  });
  rightItemsView = std::make_shared<ui::View>(ui::Rect{{0, 0}, {64, 20}});
  rightItemsView->addSubview(redpackageB);
  rightItemsView->addSubview(messageB);
  navigationItem()->setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(rightItemsView));
}

void OVHomeController::p_setupTopTableView() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  topTableView = std::make_shared<ui::TableView>(ui::Rect{{0, 0}, {OVBasePopup::shorterScreenSide(), 0}});
  topTableView->setBackgroundColor(theme.backgroundColor);
  topTableView->setScrollEnabled(false);
  topTableView->setBounces(false);
  topTableView->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  auto self = std::static_pointer_cast<OVHomeController>(shared_from_this());
  topTableView->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
  topTableView->setDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
  ov_registeAllWith(*topTableView, {OVBannerCell::cellID(), OVNoticeCell::cellID(), OVFunctionCell::cellID(),
                                    OVHomeTranscationCell::cellID(), OVHomeTranscationWithLivingCell::cellID()});
  skeletonRows_ = {row(Banner), row(Notice), row(Function), row(Transcation)};
  p_handleDataSource();
}

void OVHomeController::p_setupPagerView() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  titleArray = {OVLocalizedString("Home_Genius_Follow")};
  chidleArray = {follow()};
  const double w = OVBasePopup::shorterScreenSide();
  pinHeader_ = std::make_shared<ui::View>(ui::Rect{{0, 0}, {w, kPinHeaderHeight}});
  pinHeader_->setBackgroundColor(theme.backgroundColor);
  auto card = std::make_shared<ui::View>(pinHeader_->bounds());
  card->setBackgroundColor(theme.darkBackgroundColor);
  pinHeader_->addSubview(card);
  mx_addRoundedCorners(*card, ui::CornerTopLeft | ui::CornerTopRight, {24, 24});
  auto title = std::make_shared<ui::Label>(ui::Rect{{20, 20}, {w - 40, 26}});
  title->setText(titleArray.front());
  title->setFont(ui::Font::boldSystemFont(18));
  title->setTextColor(theme.titleColor);
  card->addSubview(title);

  auto self = std::static_pointer_cast<OVHomeController>(shared_from_this());
  pager = ui::PagerView::create(std::static_pointer_cast<ui::PagerViewDataSource>(self));
  pager->setFrame(view()->bounds());
  pager->setBackgroundColor(theme.backgroundColor);
  pager->mainTableView()->setBackgroundColor(theme.backgroundColor);
  pager->mainTableView()->gestureDelegate = std::static_pointer_cast<ui::GestureRecognizerDelegate>(self);
  pager->automaticallyDisplayListVerticalScrollIndicator = false;
  view()->addSubview(pager);
  auto root = view();
  ui::makeConstraints(*pager, [&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(root);
    pagerBottom = make.bottom().equalTo(root).group();
  });
  auto weak = foundation::weakSelf(this);
  ov_addPullDownRefresh(pager->mainTableView(), [weak] {
    if (auto me = weak.lock()) me->p_request();
  });
  pager->reloadData();
}

void OVHomeController::p_setupIntroducer() {
  introducerView = OVIntroducerView::create();
  view()->addSubview(introducerView);
  OVIntroducerManager::addView(introducerView);
  auto root = view();
  // The card's texts set its height.
  ui::makeConstraints(*introducerView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(root).offset(15);
    make.right().equalTo(root).offset(-15);
    introducerBottom = make.bottom().equalTo(root).offset(-15 - p_introducerBottomInset()).group();
  });
}

void OVHomeController::showSkeleton() {
  if (!topTableView) return;
  skeleton_ = true;
  p_handleDataSource();
  ui::startSkeleton(*topTableView);
}

void OVHomeController::hiddenSkeleton() {
  if (!topTableView) return;
  ui::endSkeleton(*topTableView);
  if (!skeleton_) return;
  skeleton_ = false;
  p_handleDataSource();
}

void OVHomeController::scrollToCopyMasterTop() {
  if (pager) pager->mainTableView()->setContentOffset({0, headerHeight()});
}

// Listeners ---

void OVHomeController::userManagerOnUnReadMessageCountChanged() {
  const auto& session = OVCustomerManager::sharedManager();
  const auto unread = session.unReadNoticeCount() + session.unReadMessageCount() + session.unReadImMessageCount();
  if (messageDot) messageDot->setCount(unread > 0 ? 1 : 0);
  if (redpackageDot) redpackageDot->setCount(session.unReceivedCouponsCount() > 0 ? 1 : 0);
}

void OVHomeController::socket_onReceiveNewMessage(const OVIMMessageDataModel& message) {
  if (auto chat = std::dynamic_pointer_cast<OVIMViewController>(OVCommon::currentViewController())) {
    if (chat->chatListModel && chat->chatListModel->chatId == message.chatId) return;
  }
  // The link names the conversation only: what another user wrote never comes back as a route's values.
  const std::string jsonParam = boost::json::serialize(boost::json::object{{"chatId", message.chatId}});
  const std::string link = "vuvuz://orv/app/im/chat/detail?jsonParam=" + mx_stringByURLEncode(jsonParam);
  OVPushLocalNotification(message.imUserFromNickname, message.u_quote_content(),
                          {{"aps", {{"link", link}}}, {"isLocal", "1"}});
  if (messageDot) messageDot->setCount(1);
}

// Pager ---

std::shared_ptr<ui::PagerListView> OVHomeController::pagerView(ui::PagerView&, int64_t index) {
  if (index < 0 || size_t(index) >= chidleArray.size()) return nullptr;
  const auto& child = chidleArray[size_t(index)];
  if (!child->parentViewController()) addChildViewController(child);
  return std::dynamic_pointer_cast<ui::PagerListView>(child);
}

bool OVHomeController::gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(ui::GestureRecognizer& a,
                                                                                         ui::GestureRecognizer& b) {
  if (pager) {
    for (const auto& [index, list] : pager->validListDict()) {
      (void)index;
      auto nested = list->nestContentScrollView();
      if (nested && (nested.get() == a.view() || nested.get() == b.view())) return false;
    }
  }
  return dynamic_cast<ui::PanGestureRecognizer*>(&a) && dynamic_cast<ui::PanGestureRecognizer*>(&b);
}

// Header table ---

const std::vector<std::shared_ptr<OVRowItem>>& OVHomeController::shownRows() const {
  return skeleton_ ? skeletonRows_ : dataSourceArray;
}

bool OVHomeController::footerGapShown(int64_t section) const { return section == 0 && !skeleton_ && notices.empty(); }

int64_t OVHomeController::numberOfSectionsInTableView(ui::TableView&) { return int64_t(shownRows().size()); }

std::optional<double> OVHomeController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  const auto& rows = shownRows();
  if (indexPath.section < 0 || size_t(indexPath.section) >= rows.size()) return 0;
  return rowHeightOf(rows[size_t(indexPath.section)]->type);
}

double OVHomeController::rowHeightOf(int64_t type) const {
  switch (type) {
    case Banner: return OVBannerCell::rowHeight();
    case Notice: return OVNoticeCell::rowHeight();
    case Function:
      return OVFunctionCell::rowHeightWithItemsCount(skeleton_ ? 4 : std::int32_t(indexMenus().size()));
    case Transcation: return OVHomeTranscationCell::rowHeight();
    case TranscationWithLiving: return OVHomeTranscationWithLivingCell::rowHeight();
    default: return 0;
  }
}

std::optional<double> OVHomeController::heightForFooterInSection(ui::TableView&, int64_t section) {
  return footerGapShown(section) ? kFooterGap : 0;
}

ui::ViewPtr OVHomeController::viewForFooterInSection(ui::TableView&, int64_t section) {
  if (!footerGapShown(section)) return nullptr;
  auto gap = std::make_shared<ui::View>();
  gap->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor);
  return gap;
}

ui::TableViewCellPtr OVHomeController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  const auto& rows = shownRows();
  if (indexPath.section < 0 || size_t(indexPath.section) >= rows.size())
    return ui::ReusableView::create<ui::TableViewCell>();
  const auto& item = rows[size_t(indexPath.section)];
  auto cell = item->reuseCellInTableView(table);
  auto weak = foundation::weakSelf(this);
  switch (item->type) {
    case Banner:
      if (auto banner = std::dynamic_pointer_cast<OVBannerCell>(cell)) banner->setBanners(skeleton_ ? decltype(banners){} : banners);
      break;
    case Notice:
      if (auto notice = std::dynamic_pointer_cast<OVNoticeCell>(cell)) {
        notice->setNotices(skeleton_ ? decltype(notices){} : notices);
        notice->container->setCornerRadius(skeleton_ ? 4 : 0);
        noticeCell = notice;
      }
      break;
    case Function:
      if (auto grid = std::dynamic_pointer_cast<OVFunctionCell>(cell); grid && !skeleton_) grid->setDatas(indexMenus());
      break;
    case Transcation:
    case TranscationWithLiving:
      if (auto ticker = std::dynamic_pointer_cast<OVHomeTranscationCell>(cell)) {
        ticker->setProfits(skeleton_ ? decltype(profits){} : profits);
        ticker->block = [weak](int64_t) {
          if (auto self = weak.lock()) self->p_openTranscation();
        };
        transcationCell = ticker;
      }
      if (auto living = std::dynamic_pointer_cast<OVHomeTranscationWithLivingCell>(cell)) {
        if (livings) living->setDatasource(*livings);
        living->livingBlock = [weak](int64_t) {
          auto self = weak.lock();
          if (!self || !self->livings || self->livings->empty() || !self->livings->front()) return;
          OVRouter::openURLString("vuvuz://orv/app/living?recordId=" + std::to_string(self->livings->front()->id));
        };
        livingCell = living;
      }
      break;
    default: break;
  }
  return cell;
}

void OVHomeController::p_openTranscation() {
  auto plaza = std::make_shared<OVHomeTranscationController>();
  plaza->setHidesBottomBarWhenPushed(true);
  if (auto* nav = navigationController()) nav->pushViewController(plaza, true);
}
