#pragma once
// The Home tab's banner carousel row: a horizontal, endlessly looping row of banner pictures, each
// with its position ("2/5") in its bottom-right corner; a tap opens the banner's link through the
// router with no source screen. The header table owns it; it keeps only the list it was last
// given. Main thread only.

#include "COMMON/LAUNCH/OVApplicationBannerModel.h"
#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Views/BannerCarouselView.h"

#include <memory>
#include <vector>

class OVBannerCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVBannerCell)

  // The height of a page: (W - 36) / 3.35 in single precision, W the shorter screen side.
  static double bannerHeight();
  static double rowHeight() { return 8 + bannerHeight(); }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  void setBanners(std::vector<std::shared_ptr<OVApplicationBannerModel>> banners);
  const std::vector<std::shared_ptr<OVApplicationBannerModel>>& banners() const { return banners_; }

  std::shared_ptr<ui::BannerCarouselView> bannerView;

 private:
  ui::ViewPtr p_makePage();
  void p_fillPage(ui::View& page, int64_t index);

  std::vector<std::shared_ptr<OVApplicationBannerModel>> banners_;
};
