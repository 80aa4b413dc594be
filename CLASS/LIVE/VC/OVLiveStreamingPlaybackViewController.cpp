#include "LIVE/VC/OVLiveStreamingPlaybackViewController.h"

#include "CATEGORY/OVCommon.h"
#include "Foundation/WeakSelf.h"
#include "LIVE/API/OVLiveStreamingNetService.h"
#include "LIVE/VC/OVLiveStreamingTabCollection.h"
#include "LIVE/VW/OVLiveStreamingListCollectionViewCell.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <algorithm>

void OVLiveStreamingPlaybackViewController::viewDidLoad() {
  OVApplicationCommonPagerChildViewController::viewDidLoad();
  collection = OVLiveMakeTabCollection(*this, 16, 10, {10, 15, 0, 15}, ui::Color::whiteColor());
  collection->registerClass<OVLiveStreamingListCollectionViewCell>(OVLiveStreamingListCollectionViewCell::cellID());
  collection->registerClass<OVLiveStreamingListEmptyCell>(OVLiveStreamingListEmptyCell::cellID());
  auto self = std::static_pointer_cast<OVLiveStreamingPlaybackViewController>(shared_from_this());
  collection->setDataSource(self);
  collection->setDelegate(self);
  p_loadPlaybacks();
}

void OVLiveStreamingPlaybackViewController::p_loadPlaybacks() {
  auto weak = foundation::weakSelf(this);
  OVLiveStreamingNetService::playbackListWithModelClass(
      OVModelClass::of<OVLiveStreamingPlaybackModel>(), 1, 20, std::string(), [weak](const OVResponse& response) {
        auto self = weak.lock();
        if (!self || response.responseCode != 200) return;
        self->playbacks = response.models<OVLiveStreamingPlaybackModel>();
        self->collection->reloadData();
      });
}

int64_t OVLiveStreamingPlaybackViewController::numberOfItemsInSection(ui::CollectionView&, int64_t) {
  if (playbacks.empty()) return 1;
  return std::min<int64_t>(int64_t(playbacks.size()), kShownRecordings);
}

ui::CollectionViewCellPtr OVLiveStreamingPlaybackViewController::cellForItemAtIndexPath(ui::CollectionView& view,
                                                                                     const ui::IndexPath& path) {
  if (playbacks.empty()) return view.dequeueReusableCellWithReuseIdentifier(OVLiveStreamingListEmptyCell::cellID(), path);
  auto cell = std::static_pointer_cast<OVLiveStreamingListCollectionViewCell>(
      view.dequeueReusableCellWithReuseIdentifier(OVLiveStreamingListCollectionViewCell::cellID(), path));
  cell->setPlayback(playbacks[size_t(path.item())]);
  return cell;
}

std::optional<ui::Size> OVLiveStreamingPlaybackViewController::sizeForItemAtIndexPath(ui::CollectionView&,
                                                                                     ui::CollectionViewLayout&,
                                                                                     const ui::IndexPath&) {
  if (playbacks.empty()) return OVLiveStreamingListEmptyCell::itemSize();
  const auto size = OVLiveStreamingListCollectionViewCell::itemSize();
  return ui::Size{size.width, size.height - 30};
}

void OVLiveStreamingPlaybackViewController::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) {
  if (auto top = OVCommon::currentViewController()) top->view()->endEditing(true);
  if (playbacks.empty()) return;
  OVRouter::openURLString("vuvuz://orv/app/living?recordId=" + std::to_string(playbacks[size_t(path.item())]->id));
}
