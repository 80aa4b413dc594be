#pragma once
// The Home tab's notice ticker row: one line of announcement titles beside a notice icon, rolling
// up from one title to the next every 5 seconds; a tap opens the announcement's link through the
// router with no source screen. The header table owns it. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "HOME/ML/OVHomeNotice.h"
#include "UIKit/Views/BannerCarouselView.h"
#include "UIKit/Views/ImageView.h"

#include <memory>
#include <vector>

class OVNoticeCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVNoticeCell)

  static double rowHeight() { return 37; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  void setNotices(std::vector<std::shared_ptr<OVHomeNotice>> notices);
  const std::vector<std::shared_ptr<OVHomeNotice>>& notices() const { return notices_; }
  // Puts the ticker back on its current title without animation (after the screen was covered).
  void adjustWhenControllerViewWillAppera();

  std::shared_ptr<ui::BannerCarouselView> noticeView;
  ui::ViewPtr container;
  std::shared_ptr<ui::ImageView> iconView;

 private:
  std::vector<std::shared_ptr<OVHomeNotice>> notices_;
};
