#include "LIVE/VC/OVLiveStreamingMarketViewController.h"

#include "HOME/VW/OVHomeQuickTranscationView.h"
#include "Foundation/WeakSelf.h"
#include "LIVE/VC/OVLiveStreamingTabCollection.h"
#include "LIVE/VW/OVLiveStreamingListCollectionViewCell.h"
#include "LIVE/VW/OVLiveStreamingQuotationCollectionViewCell.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"

void OVLiveStreamingMarketViewController::viewDidLoad() {
  OVApplicationCommonPagerChildViewController::viewDidLoad();
  collection = OVLiveMakeTabCollection(*this, 0, 0, {10, 15, 0, 15}, OVApplicationThemeManager::sharedManager().backgroundColor_new);
  collection->registerClass<OVLiveStreamingQuotationCollectionViewCell>(OVLiveStreamingQuotationCollectionViewCell::cellID());
  collection->registerClass<OVLiveStreamingListEmptyCell>(OVLiveStreamingListEmptyCell::cellID());
  auto self = std::static_pointer_cast<OVLiveStreamingMarketViewController>(shared_from_this());
  collection->setDataSource(self);
  collection->setDelegate(self);
}

void OVLiveStreamingMarketViewController::setModel(std::shared_ptr<OVLiveStreamingPlaybackModel> detail) {
  model = std::move(detail);
  if (collection) collection->reloadData();
}

int64_t OVLiveStreamingMarketViewController::numberOfItemsInSection(ui::CollectionView&, int64_t) {
  const size_t n = model ? model->categoryModelList.size() : 0;
  return n == 0 ? 1 : int64_t(n);
}

ui::CollectionViewCellPtr OVLiveStreamingMarketViewController::cellForItemAtIndexPath(ui::CollectionView& view,
                                                                                     const ui::IndexPath& path) {
  if (!model || model->categoryModelList.empty())
    return view.dequeueReusableCellWithReuseIdentifier(OVLiveStreamingListEmptyCell::cellID(), path);
  auto cell = std::static_pointer_cast<OVLiveStreamingQuotationCollectionViewCell>(
      view.dequeueReusableCellWithReuseIdentifier(OVLiveStreamingQuotationCollectionViewCell::cellID(), path));
  auto symbol = model->categoryModelList[size_t(path.item())];
  cell->setSymbolModel(symbol);
  auto weak = foundation::weakSelf(this);
  cell->actionBlock = [weak, symbol](int64_t action) {
    if (auto self = weak.lock()) self->p_trade(symbol, action);
  };
  return cell;
}

std::optional<ui::Size> OVLiveStreamingMarketViewController::sizeForItemAtIndexPath(ui::CollectionView&,
                                                                                   ui::CollectionViewLayout&,
                                                                                   const ui::IndexPath&) {
  if (!model || model->categoryModelList.empty()) return OVLiveStreamingListEmptyCell::itemSize();
  return OVLiveStreamingQuotationCollectionViewCell::itemSize();
}

void OVLiveStreamingMarketViewController::p_trade(const std::shared_ptr<OVMarketsSymbolModel>& symbol, int64_t action) {
  auto ticket = OVHomeQuickTranscationView::viewWithSymbol(symbol, action == 2 ? 1 : 0, "0.01", std::nullopt,
                                                           std::nullopt, action == 0, "living");
  auto self = std::static_pointer_cast<ui::ViewController>(shared_from_this());
  ticket->setWeakSuperVC(self);
  ticket->ov_showSheetPopupOn(self);
}
