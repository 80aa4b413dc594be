#pragma once
// The first-run guide: a full-screen pager of annotated screenshots, here one page (the current
// screen shape's first screenshot under the quotation-detail cover) that I-know closes. Presented
// over the screen on top; remembers nothing. Main thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Lists/CollectionViewProtocols.h"

#include <functional>
#include <memory>
#include <vector>

class OVNewbieCoverViewNew;
namespace ui {
class CollectionView;
}

class OVNewbieController : public OVApplicationBaseViewController, public ui::CollectionViewDataSource,
                           public ui::CollectionViewDelegateFlowLayout {
 public:
  OVNewbieController();
  void viewDidLoad() override;
  bool zud_navigationBarHidden() const override { return true; }

  std::shared_ptr<ui::CollectionView> collection;
  // Built on first use ---
  const std::vector<ui::ImagePtr>& images();
  const std::vector<ui::ViewPtr>& covers();
  const std::shared_ptr<OVNewbieCoverViewNew>& coverNew();
  const std::function<void()>& skipBlock();

  // Pages ---
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override;
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView&, const ui::IndexPath&) override;
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath&) override;

 private:
  void p_setupViews();
  std::optional<std::vector<ui::ImagePtr>> images_;
  std::optional<std::vector<ui::ViewPtr>> covers_;
  std::shared_ptr<OVNewbieCoverViewNew> coverNew_;
  std::function<void()> skipBlock_;
};
