#include "LIVE/VW/OVLiveStreamingBannerCollectionViewCell.h"

#include "Foundation/WeakSelf.h"
#include "HOME/VW/OVLivingCell.h"
#include "UIKit/Application/Screen.h"

ui::Size OVLiveStreamingBannerCollectionViewCell::itemSize() {
  const double side = ui::Screen::mainScreen().shorterSide();
  return {side, (side - 30) * 0.5 + 35};
}

void OVLiveStreamingBannerCollectionViewCell::qrn_onInitViews() {
  OVApplicationBaseCollectionViewCell::qrn_onInitViews();
  const double side = ui::Screen::mainScreen().shorterSide();
  contentView()->setBackgroundColor(ui::Color::hexOr("F6F6F6", ui::Color::whiteColor()));
  cycleView = ui::BannerCarouselView::create({15, 15, side - 30, (side - 30) / 2});
  cycleView->setCornerRadius(6);
  cycleView->setClipsToBounds(true);
  cycleView->setAutoScrollInterval(5);
  cycleView->setShowsPageControl(false);
  auto weak = foundation::weakSelf(this);
  cycleView->setPageFactory([] { return ui::ReusableView::create<OVLivingCell>(ui::Rect{}); },
                            [weak](ui::View& page, int64_t index) {
                              auto self = weak.lock();
                              auto* card = dynamic_cast<OVLivingCell*>(&page);
                              if (!self || !card || index < 0 || index >= int64_t(self->datasource_.size())) return;
                              const auto& entry = self->datasource_[std::size_t(index)];
                              if (const auto* room = std::get_if<std::shared_ptr<OVLiveStreamingListModel>>(&entry))
                                card->setModel(*room);
                              else
                                card->setBroadcastModel(std::get<std::shared_ptr<OVLiveStreamingBroadcastModel>>(entry));
                            });
  cycleView->pageTapHandler = [weak](int64_t index) {
    auto self = weak.lock();
    if (self && self->selectBlock) self->selectBlock(index);
  };
  contentView()->addSubview(cycleView);
}

void OVLiveStreamingBannerCollectionViewCell::setDatasource(std::optional<std::vector<Entry>> datasource) {
  if (!datasource) return;
  datasource_ = std::move(*datasource);
  cycleView->reloadPages(int64_t(datasource_.size()));
}
