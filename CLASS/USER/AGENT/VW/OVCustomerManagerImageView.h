#pragma once
// The optional photo grid of the evaluation and feedback screen: three places holding picked
// pictures or stored pictures' addresses, the add sign after the last one (up to three), a delete
// sign on each, and a counter. The screen reads `images` when it submits; nothing here uploads.
// Owned by its screen's card; main thread only.

#include "UIKit/Lists/CollectionViewProtocols.h"
#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"
#include "USER/ME/VW/OVApplicationFeedbackImageCell.h"

#include <memory>
#include <vector>

class OVCustomerManagerImageView : public ui::View,
                                   public ui::CollectionViewDataSource,
                                   public ui::CollectionViewDelegateFlowLayout {
 public:
  static constexpr size_t kMaxImages = 3;
  static std::shared_ptr<OVCustomerManagerImageView> init();

  const std::vector<OVApplicationFeedbackImageEntry>& images() const { return images_; }
  // A longer list is kept; the grid shows its first three.
  void setImages(std::vector<OVApplicationFeedbackImageEntry> images);

  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override { return int64_t(kMaxImages); }
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView&, const ui::IndexPath&) override;
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath&) override;

  std::shared_ptr<ui::Label> imageNumLabel;
  std::shared_ptr<ui::CollectionView> collection;

 private:
  void build();
  void p_reload();
  std::vector<OVApplicationFeedbackImageEntry> images_;
};
