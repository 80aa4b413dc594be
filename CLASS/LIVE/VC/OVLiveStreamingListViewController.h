#pragma once
// The live page of the Community tab: a carousel of the rooms live now (the next broadcast when
// none is), then under a two-segment switch the coming broadcasts of the live columns, each with
// a subscribe button, or the recordings, 20 a page. A skeleton until the first full load, pull to
// refresh, load-more, and a tap opens the room through its route. A child page of the tab's
// paged container; main thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "LIVE/ML/OVLiveStreamingBroadcastModel.h"
#include "LIVE/ML/OVLiveStreamingListModel.h"
#include "LIVE/ML/OVLiveStreamingPlaybackModel.h"
#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"
#include "UIKit/Lists/CollectionView.h"

#include <cstdint>
#include <memory>
#include <vector>

class OVDispatchGroup;
class OVLiveStreamingListFilterHeader;

class OVLiveStreamingListViewController : public OVApplicationCommonPagerChildViewController,
                                          public ui::CollectionViewDataSource,
                                          public ui::CollectionViewDelegateFlowLayout,
                                          public OVTradeAccountManagerProtocol {
 public:
  static constexpr std::int64_t kPageSize = 20;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidLayoutSubviews() override;
  std::shared_ptr<ui::ScrollView> listScrollView() override { return collection; }
  void onMTAccountManagerCurrentAccountChanged() override { p_request(); }

  // A full refresh: the rooms and the column list together, the recordings' first page after the
  // column list; redrawn only when all three answered 200, else the network-error state.
  void p_request();
  // One recordings page (`pageNo`): inside a refresh's group, or alone (load-more) with the HUD.
  void p_requestPlaybackListWithGroup(const std::shared_ptr<OVDispatchGroup>& group);
  void p_subscribeRequestWithId(std::int64_t columnId, bool flag);
  // Load-more: the next recordings page.
  void p_loadMore();
  // The room of a record.
  static void p_openRoom(std::int64_t recordId);

  std::shared_ptr<ui::CollectionView> collection;
  std::shared_ptr<OVLiveStreamingListFilterHeader> filterHeader;
  std::vector<std::shared_ptr<OVLiveStreamingListModel>> livingList;
  std::vector<std::shared_ptr<OVLiveStreamingBroadcastModel>> broadcasts;
  std::vector<std::shared_ptr<OVLiveStreamingPlaybackModel>> playbacks;
  std::int64_t selectIndex = 0;
  bool netError = false;

  // Collection ---
  int64_t numberOfSectionsInCollectionView(ui::CollectionView&) override { return 2; }
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t section) override;
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView&, const ui::IndexPath&) override;
  std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElementOfKind(ui::CollectionView&,
                                                                               const std::string& kind,
                                                                               const ui::IndexPath&) override;
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                 const ui::IndexPath&) override;
  std::optional<ui::EdgeInsets> insetForSectionAtIndex(ui::CollectionView&, ui::CollectionViewLayout&,
                                                       int64_t section) override;
  std::optional<ui::Size> referenceSizeForHeaderInSection(ui::CollectionView&, ui::CollectionViewLayout&,
                                                          int64_t section) override;
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath&) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override {
    OVApplicationCommonPagerChildViewController::scrollViewDidScroll(scrollView);
  }

 private:
  void p_setupViews();
  void p_requestLivingList(const std::shared_ptr<OVDispatchGroup>& group);
  void p_requestBroadcastList(const std::shared_ptr<OVDispatchGroup>& group);
  bool showsBroadcasts() const { return selectIndex == 0; }
  bool skeletonShown_ = false, loaded_ = false;
};
