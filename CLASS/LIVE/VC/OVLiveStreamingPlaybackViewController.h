#pragma once
// The "Living_Playback" tab of a room whose broadcast is not live: up to six recordings from one
// request when it loads; a tap opens that recording's room through the router. The room's paged
// container owns it; main thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "LIVE/ML/OVLiveStreamingPlaybackModel.h"
#include "UIKit/Lists/CollectionView.h"

#include <memory>
#include <vector>

class OVLiveStreamingPlaybackViewController : public OVApplicationCommonPagerChildViewController,
                                              public ui::CollectionViewDataSource,
                                              public ui::CollectionViewDelegateFlowLayout {
 public:
  static constexpr int kShownRecordings = 6;

  void viewDidLoad() override;
  std::shared_ptr<ui::ScrollView> listScrollView() override { return collection; }

  std::shared_ptr<ui::CollectionView> collection;
  // The recordings of the last successful answer.
  std::vector<std::shared_ptr<OVLiveStreamingPlaybackModel>> playbacks;

  // Collection ---
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override;
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView&, const ui::IndexPath&) override;
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                 const ui::IndexPath&) override;
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath&) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override {
    OVApplicationCommonPagerChildViewController::scrollViewDidScroll(scrollView);
  }

 private:
  void p_loadPlaybacks();
};
