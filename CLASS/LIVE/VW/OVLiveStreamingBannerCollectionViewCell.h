#pragma once
// The carousel at the top of the live list: one card per entry (a room live now or a coming
// broadcast), turning every 5 seconds; a tap reports the page. Its list owns it; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "LIVE/ML/OVLiveStreamingBroadcastModel.h"
#include "LIVE/ML/OVLiveStreamingListModel.h"
#include "UIKit/Views/BannerCarouselView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class OVLiveStreamingBannerCollectionViewCell : public OVApplicationBaseCollectionViewCell {
 public:
  using Entry = std::variant<std::shared_ptr<OVLiveStreamingListModel>, std::shared_ptr<OVLiveStreamingBroadcastModel>>;

  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "OVLiveStreamingBannerCollectionViewCell"; }
  // The shorter screen side wide, (that side - 30) / 2 + 35 high.
  static ui::Size itemSize();

  // None leaves the pages as they are; a list sets one page per entry.
  void setDatasource(std::optional<std::vector<Entry>> datasource);
  const std::vector<Entry>& datasource() const { return datasource_; }

  std::function<void(std::int64_t)> selectBlock;
  std::shared_ptr<ui::BannerCarouselView> cycleView;

 protected:
  void qrn_onInitViews() override;

 private:
  std::vector<Entry> datasource_;
};
