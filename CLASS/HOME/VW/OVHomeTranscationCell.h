#pragma once
// The Home tab's profit ticker rows. OVHomeTranscationCell shows recent profitable trades one at a
// time in a bordered box, sliding up to the next every 5 seconds; OVHomeTranscationWithLivingCell
// adds below it a strip for the first live room on air. Taps are reported through the blocks; the
// cells open nothing. The header table owns them. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "HOME/ML/OVHomeProfitPost.h"
#include "LIVE/ML/OVLiveStreamingListModel.h"
#include "UIKit/Views/BannerCarouselView.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class OVHomeTranscationCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVHomeTranscationCell)

  static constexpr double kItemHeight = 68;
  static double rowHeight() { return 88; }
  static double bottomMargin() { return 20; }
  double classRowHeight() const override { return rowHeight(); }
  virtual double classBottomMargin() const { return bottomMargin(); }

  void qrn_onInitViews() override;
  // An empty list leaves the carousel as it was.
  void setProfits(std::vector<std::shared_ptr<OVHomeProfitPost>> profits);
  const std::vector<std::shared_ptr<OVHomeProfitPost>>& profits() const { return profits_; }
  void adjustWhenControllerViewWillAppera();

  std::function<void(int64_t index)> block;
  ui::ViewPtr backgroundContentView;
  std::shared_ptr<ui::BannerCarouselView> cycle;

 private:
  std::vector<std::shared_ptr<OVHomeProfitPost>> profits_;
};

class OVHomeTranscationWithLivingCell : public OVHomeTranscationCell {
 public:
  using OVHomeTranscationCell::OVHomeTranscationCell;
  OV_CELL_CLASS(OVHomeTranscationWithLivingCell)

  static double rowHeight() { return 149; }
  static double bottomMargin() { return 15; }
  double classRowHeight() const override { return rowHeight(); }
  double classBottomMargin() const override { return bottomMargin(); }

  void qrn_onInitViews() override;
  // Shows the first room only; an empty list changes nothing.
  void setDatasource(std::vector<std::shared_ptr<OVLiveStreamingListModel>> datasource);
  const std::vector<std::shared_ptr<OVLiveStreamingListModel>>& datasource() const { return datasource_; }

  // Always called with 0.
  std::function<void(int64_t index)> livingBlock;
  ui::ViewPtr container, livingContainer;
  std::shared_ptr<ui::ImageView> leftGifImageView, leftImageView, rightImageView, arrowImageView;
  std::shared_ptr<ui::Label> titleLabel;

 private:
  std::vector<std::shared_ptr<OVLiveStreamingListModel>> datasource_;
};
