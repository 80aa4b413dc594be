#pragma once
// One page of a guide pager: a full-screen screenshot with its coach-mark cover above it. The
// cover keeps the frame it was made with. The pager's collection owns its pages; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"

#include <memory>
#include <string>

namespace ui {
class ImageView;
}

class OVNewbieCell : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "OVNewbieCell"; }
  // The main screen's bounds size, as it stands.
  static ui::Size itemSize();

  void qrn_onInitViews() override;
  // Takes the previous cover off the page.
  void setCoverView(const ui::ViewPtr& cover);

  std::shared_ptr<ui::ImageView> imageView;
  ui::ViewPtr coverView;
};
