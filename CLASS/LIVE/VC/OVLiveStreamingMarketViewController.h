#pragma once
// The live room's markets tab: the broadcast's symbols as cards with live Bid, Ask and spread and
// three buttons (pending, buy, sell) that open the order ticket for the symbol with 0.01 lots.
// The symbols are the room's first record, kept; prices come from the price service and the
// quote feed. The room owns it; main thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "LIVE/ML/OVLiveStreamingPlaybackModel.h"
#include "UIKit/Lists/CollectionView.h"

#include <memory>

class OVMarketsSymbolModel;

class OVLiveStreamingMarketViewController : public OVApplicationCommonPagerChildViewController,
                                            public ui::CollectionViewDataSource,
                                            public ui::CollectionViewDelegateFlowLayout {
 public:
  void viewDidLoad() override;
  std::shared_ptr<ui::ScrollView> listScrollView() override { return collection; }

  // Stores the record and reloads the list.
  void setModel(std::shared_ptr<OVLiveStreamingPlaybackModel> detail);
  // A card's button: 0 pending (buy side), 1 buy, 2 sell.
  void p_trade(const std::shared_ptr<OVMarketsSymbolModel>& symbol, int64_t action);

  std::shared_ptr<OVLiveStreamingPlaybackModel> model;
  std::shared_ptr<ui::CollectionView> collection;

  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override;
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView&, const ui::IndexPath&) override;
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                 const ui::IndexPath&) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override {
    OVApplicationCommonPagerChildViewController::scrollViewDidScroll(scrollView);
  }
};
