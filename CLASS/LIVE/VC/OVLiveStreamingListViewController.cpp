#include "LIVE/VC/OVLiveStreamingListViewController.h"

#include "BASE/OVDispatchGroup.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "HOME/VW/OVLivingCell.h"
#include "LIVE/API/OVLiveStreamingNetService.h"
#include "LIVE/OVLiveStreamingManager.h"
#include "LIVE/VW/OVLiveStreamingBannerCollectionViewCell.h"
#include "LIVE/VW/OVLiveStreamingListCollectionViewCell.h"
#include "LIVE/VW/OVLiveStreamingListFilterHeader.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"
#include "UIKit/Views/SkeletonPlaceholder.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {

const std::string kPlainHeader = "UICollectionReusableView";

}  // namespace

void OVLiveStreamingListViewController::viewDidLoad() {
  OVApplicationCommonPagerChildViewController::viewDidLoad();
  // The inherited table stays out of sight under the collection.
  tableView()->setHidden(true);
  pageNo = 1;
  OVTradeAccountManager::shardManager().addDelegate(
      std::static_pointer_cast<OVLiveStreamingListViewController>(shared_from_this()));
  p_setupViews();
}

void OVLiveStreamingListViewController::viewDidLayoutSubviews() {
  OVApplicationCommonPagerChildViewController::viewDidLayoutSubviews();
  // The skeleton covers the list's laid-out area, so it starts once the list has one.
  if (skeletonShown_ || collection->bounds().size.height <= 0) return;
  skeletonShown_ = true;
  if (!loaded_) showSkeleton();
}

void OVLiveStreamingListViewController::viewWillAppear(bool animated) {
  OVApplicationCommonPagerChildViewController::viewWillAppear(animated);
  p_request();
}

void OVLiveStreamingListViewController::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  setTitle(OVLocalizedString("Living_Live_Stream"));
  auto weak = foundation::weakSelf(this);
  keepObservation(foundation::NotificationCenter::defaultCenter().addObserver(
      kLivingSubscribeStatedChangedNotification, [weak](const foundation::Notification&) {
        if (auto self = weak.lock()) self->p_request();
      }));
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->setMinimumLineSpacing(0);
  layout->setMinimumInteritemSpacing(0);
  collection = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
  collection->setBackgroundColor(theme.backgroundColor);
  collection->setShowsVerticalScrollIndicator(false);
  collection->registerClass<OVLiveStreamingBannerCollectionViewCell>(OVLiveStreamingBannerCollectionViewCell::cellID());
  collection->registerClass<OVLiveStreamingListCollectionViewCell>(OVLiveStreamingListCollectionViewCell::cellID());
  collection->registerClass<OVLiveStreamingListEmptyCell>(OVLiveStreamingListEmptyCell::cellID());
  collection->registerSupplementaryClass<OVLiveStreamingListFilterHeader>(ui::kCollectionElementKindSectionHeader,
                                                                          OVLiveStreamingListFilterHeader::viewID());
  collection->registerSupplementaryClass<ui::CollectionReusableView>(ui::kCollectionElementKindSectionHeader,
                                                                     kPlainHeader);
  auto root = view();
  root->addSubview(collection);
  ui::makeConstraints(*collection, [&](ui::ConstraintMaker& make) { make.edges().equalTo(root); });
  auto self = std::static_pointer_cast<OVLiveStreamingListViewController>(shared_from_this());
  collection->setDataSource(self);
  collection->setDelegate(self);
  // The skeleton: rows of the list cell's shape under the carousel and the switch.
  const auto rowSize = OVLiveStreamingListCollectionViewCell::itemSize();
  auto sample = ui::ReusableView::create<OVLiveStreamingListCollectionViewCell>(ui::Rect{{0, 0}, rowSize});
  auto shape = ui::skeletonRowShapeOf(*sample, rowSize);
  // The rows sit inside the section's side insets.
  for (auto& block : shape.blocks) block.origin.x += theme.xPadding;
  const auto banner = OVLiveStreamingBannerCollectionViewCell::itemSize();
  shape.top = banner.height + 48;
  ui::setSkeletonRowShape(*collection, std::move(shape));
  ov_addPullDownRefresh(collection, [weak] {
    auto me = weak.lock();
    if (!me) return;
    me->pageNo = 1;
    me->p_request();
  });
  ov_addPullInfinite(collection, [weak] {
    if (auto me = weak.lock()) me->p_loadMore();
  });
}

// Refresh ---

void OVLiveStreamingListViewController::p_request() {
  netError = false;
  // Every full refresh starts the recordings again from their first page.
  pageNo = 1;
  auto group = OVDispatchGroup::create();
  p_requestLivingList(group);
  p_requestBroadcastList(group);
  auto weak = foundation::weakSelf(this);
  group->notify([weak] {
    auto self = weak.lock();
    if (!self) return;
    // The indicator stops whichever request failed.
    ov_stopPullDown(*self->collection);
    if (self->netError) {
      ov_displayPageLoading(self->view(), PageLoadConfig::netErrorConfig([weak] {
                              if (auto again = weak.lock()) again->p_request();
                            }));
      return;
    }
    self->loaded_ = true;
    self->hiddenSkeleton();
    ui::performWithoutAnimation([&] { self->collection->reloadData(); });
  });
}

void OVLiveStreamingListViewController::p_requestLivingList(const std::shared_ptr<OVDispatchGroup>& group) {
  group->enter();
  auto weak = foundation::weakSelf(this);
  OVLiveStreamingNetService::livingListWithModelClass(
      OVModelClass::of<OVLiveStreamingListModel>(), [weak, group](const OVResponse& response) {
        if (auto self = weak.lock()) {
          if (response.responseCode == 200) self->livingList = response.models<OVLiveStreamingListModel>();
          else self->netError = true;
        }
        group->leave();
      });
}

void OVLiveStreamingListViewController::p_requestBroadcastList(const std::shared_ptr<OVDispatchGroup>& group) {
  group->enter();
  auto weak = foundation::weakSelf(this);
  OVLiveStreamingNetService::broadcastWithModelClass(
      OVModelClass::of<OVLiveStreamingBroadcastModel>(), [weak, group](const OVResponse& response) {
        auto self = weak.lock();
        if (self && response.responseCode == 200) {
          self->broadcasts = response.models<OVLiveStreamingBroadcastModel>();
          self->p_requestPlaybackListWithGroup(group);
        } else if (self) {
          self->netError = true;
        }
        group->leave();
      });
}

void OVLiveStreamingListViewController::p_loadMore() {
  ++pageNo;
  p_requestPlaybackListWithGroup(nullptr);
}

void OVLiveStreamingListViewController::p_requestPlaybackListWithGroup(const std::shared_ptr<OVDispatchGroup>& group) {
  if (pageNo == 1) ov_enableInfinite(*collection, true);
  if (!group) ov_showHUDLoading(view());
  if (group) group->enter();
  const auto page = pageNo;
  auto weak = foundation::weakSelf(this);
  OVLiveStreamingNetService::playbackListWithModelClass(
      OVModelClass::of<OVLiveStreamingPlaybackModel>(), std::int64_t(page), kPageSize, std::nullopt,
      [weak, group, page](const OVResponse& response) {
        auto self = weak.lock();
        if (!self) {
          if (group) group->leave();
          return;
        }
        ov_stopPullDown(*self->collection);
        if (!group) ov_dismissHUDLoading(self->view());
        if (response.responseCode == 200) {
          auto rows = response.models<OVLiveStreamingPlaybackModel>();
          ov_stopInfinite(*self->collection);
          ov_enableInfinite(*self->collection, std::int64_t(rows.size()) >= kPageSize);
          if (page == 1) self->playbacks = std::move(rows);
          else self->playbacks.insert(self->playbacks.end(), rows.begin(), rows.end());
        } else {
          self->netError = true;
          ov_stopRefreshAndInfinite(*self->collection);
          // The page that failed is asked for again by the next load-more.
          if (!group && page > 1 && self->pageNo == page) --self->pageNo;
        }
        if (group) group->leave();
        else ui::performWithoutAnimation([&] { self->collection->reloadSections({1}); });
      });
}

void OVLiveStreamingListViewController::p_subscribeRequestWithId(std::int64_t columnId, bool flag) {
  auto weak = foundation::weakSelf(this);
  OVLiveStreamingManager::subscribeWithId(columnId, flag, [weak] {
    if (auto self = weak.lock()) self->p_request();
  });
}

void OVLiveStreamingListViewController::p_openRoom(std::int64_t recordId) {
  OVRouter::openURLString("vuvuz://orv/app/living?recordId=" + std::to_string(recordId));
}

// Collection ---

int64_t OVLiveStreamingListViewController::numberOfItemsInSection(ui::CollectionView&, int64_t section) {
  if (section == 0) return 1;
  const std::size_t count = showsBroadcasts() ? broadcasts.size() : playbacks.size();
  return count == 0 ? 1 : int64_t(count);
}

ui::CollectionViewCellPtr OVLiveStreamingListViewController::cellForItemAtIndexPath(ui::CollectionView& view,
                                                                                   const ui::IndexPath& path) {
  auto weak = foundation::weakSelf(this);
  if (path.section == 0) {
    auto banner = std::static_pointer_cast<OVLiveStreamingBannerCollectionViewCell>(
        view.dequeueReusableCellWithReuseIdentifier(OVLiveStreamingBannerCollectionViewCell::cellID(), path));
    using Entry = OVLiveStreamingBannerCollectionViewCell::Entry;
    if (!livingList.empty()) banner->setDatasource(std::vector<Entry>(livingList.begin(), livingList.end()));
    else if (!broadcasts.empty()) banner->setDatasource(std::vector<Entry>{broadcasts.front()});
    banner->selectBlock = [weak](std::int64_t index) {
      auto self = weak.lock();
      if (!self) return;
      if (!self->livingList.empty()) {
        if (index >= 0 && index < std::int64_t(self->livingList.size())) p_openRoom(self->livingList[std::size_t(index)]->id);
      } else if (!self->broadcasts.empty()) {
        p_openRoom(self->broadcasts.front()->id);
      }
    };
    return banner;
  }
  const std::size_t i = std::size_t(path.item());
  const bool empty = showsBroadcasts() ? broadcasts.empty() : playbacks.empty();
  if (empty) return view.dequeueReusableCellWithReuseIdentifier(OVLiveStreamingListEmptyCell::cellID(), path);
  auto cell = std::static_pointer_cast<OVLiveStreamingListCollectionViewCell>(
      view.dequeueReusableCellWithReuseIdentifier(OVLiveStreamingListCollectionViewCell::cellID(), path));
  if (showsBroadcasts()) {
    const auto broadcast = broadcasts[i];
    cell->setBroadcast(broadcast);
    cell->subscirbeBlock = [weak, column = broadcast->columnId](bool flag) {
      if (auto self = weak.lock()) self->p_subscribeRequestWithId(column, flag);
    };
  } else {
    cell->setPlayback(playbacks[i]);
    cell->subscirbeBlock = nullptr;
  }
  return cell;
}

std::shared_ptr<ui::CollectionReusableView> OVLiveStreamingListViewController::viewForSupplementaryElementOfKind(
    ui::CollectionView& view, const std::string& kind, const ui::IndexPath& path) {
  if (path.section != 1) return view.dequeueReusableSupplementaryViewOfKind(kind, kPlainHeader, path);
  if (!filterHeader)
    filterHeader = std::static_pointer_cast<OVLiveStreamingListFilterHeader>(
        view.dequeueReusableSupplementaryViewOfKind(kind, OVLiveStreamingListFilterHeader::viewID(), path));
  auto weak = foundation::weakSelf(this);
  // A switch shows the list already held; the paging stays as it is.
  filterHeader->selectBlock = [weak](std::int64_t index) {
    auto self = weak.lock();
    if (!self) return;
    self->selectIndex = index;
    self->collection->reloadData();
  };
  return filterHeader;
}

std::optional<ui::Size> OVLiveStreamingListViewController::sizeForItemAtIndexPath(ui::CollectionView&,
                                                                                  ui::CollectionViewLayout&,
                                                                                  const ui::IndexPath& path) {
  if (path.section == 0) return OVLiveStreamingBannerCollectionViewCell::itemSize();
  const bool empty = showsBroadcasts() ? broadcasts.empty() : playbacks.empty();
  return empty ? OVLiveStreamingListEmptyCell::itemSize() : OVLiveStreamingListCollectionViewCell::itemSize();
}

std::optional<ui::EdgeInsets> OVLiveStreamingListViewController::insetForSectionAtIndex(ui::CollectionView&,
                                                                                     ui::CollectionViewLayout&,
                                                                                     int64_t section) {
  const double side = OVApplicationThemeManager::sharedManager().xPadding;
  if (section == 0) return ui::EdgeInsets{0, 0, 0, 0};
  // The empty row is narrower than the rows: centred.
  const bool empty = showsBroadcasts() ? broadcasts.empty() : playbacks.empty();
  const double inset = empty ? 15 : side;
  return ui::EdgeInsets{0, inset, 0, inset};
}

std::optional<ui::Size> OVLiveStreamingListViewController::referenceSizeForHeaderInSection(ui::CollectionView&,
                                                                                          ui::CollectionViewLayout&,
                                                                                          int64_t section) {
  if (section == 0) return ui::Size{0, 0};
  return ui::Size{ui::Screen::mainScreen().shorterSide(), 48};
}

void OVLiveStreamingListViewController::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) {
  if (path.section != 1) return;
  const std::size_t i = std::size_t(path.item());
  if (showsBroadcasts() && i < broadcasts.size()) p_openRoom(broadcasts[i]->id);
  else if (!showsBroadcasts() && i < playbacks.size()) p_openRoom(playbacks[i]->id);
}
