#pragma once
// The trade guide: four full-screen screenshots of the Trade tab with their covers, paged
// sideways; a tap moves on except on the last page, skip or close ends it, see-again returns to
// page 1. Presented over the trade settings screen without animation; stores nothing. Main
// thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Lists/CollectionViewProtocols.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class OVTradeNewbieCoverView1;
class OVTradeNewbieCoverView2;
class OVTradeNewbieCoverView3;
class OVTradeNewbieCoverView4;
namespace ui {
class CollectionView;
}

class OVTradeNewbieController : public OVApplicationBaseViewController, public ui::CollectionViewDataSource,
                                public ui::CollectionViewDelegateFlowLayout {
 public:
  static constexpr int kPageCount = 4;
  OVTradeNewbieController();
  void viewDidLoad() override;
  bool zud_navigationBarHidden() const override { return true; }

  std::shared_ptr<ui::CollectionView> collection;
  // Built on first use ---
  const std::vector<ui::ImagePtr>& images();
  const std::vector<ui::ViewPtr>& covers();
  const std::function<void()>& skipBlock();
  const std::shared_ptr<OVTradeNewbieCoverView4>& cover4();

  // Pages ---
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override;
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView&, const ui::IndexPath&) override;
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath&) override;

 private:
  void p_setupViews();
  template <class T>
  std::shared_ptr<T> makeCover();
  std::optional<std::vector<ui::ImagePtr>> images_;
  std::optional<std::vector<ui::ViewPtr>> covers_;
  std::shared_ptr<OVTradeNewbieCoverView4> cover4_;
  std::function<void()> skipBlock_;
};
