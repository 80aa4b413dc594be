#pragma once
// A small grid of text cells for a given width (used for the reward table of the profit-ranking
// rules): every row as given, no header row of its own, a frame with corners of radius 4 and grid
// lines drawn underneath. Sized and drawn completely in its initialiser, so it can be rendered to
// a picture at once. Built once for one set of rows; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Lists/CollectionViewProtocols.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OVEdgeLabel;

// One text of the grid, centred with 15 points left and right and 8 above and below.
class ZUDFormCell : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "ZUDFormCell"; }
  void qrn_onInitViews() override;
  void setText(const std::string& text);

  std::string text;
  std::shared_ptr<OVEdgeLabel> textLabel;
};

class OVForm : public ui::View, public ui::CollectionViewDataSource, public ui::CollectionViewDelegateFlowLayout {
 public:
  static constexpr double kMinRowHeight = 50;

  static std::shared_ptr<OVForm> initWithViewWidth(double viewWidth, std::vector<std::vector<std::string>> datas);

  std::vector<std::vector<std::string>> datas;
  std::int32_t rows = 0;
  std::int32_t columns = 0;
  double viewWidth = 0;
  double itemWidth = 0;
  std::vector<double> itemHeights;
  std::shared_ptr<ui::ImageView> backgroundImageView;
  std::shared_ptr<ui::CollectionView> collection;

  // Collection data source and layout.
  int64_t numberOfSectionsInCollectionView(ui::CollectionView&) override { return rows; }
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t section) override;
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView& view, const ui::IndexPath& path) override;
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                 const ui::IndexPath& path) override;
  std::optional<double> minimumLineSpacingForSectionAtIndex(ui::CollectionView&, ui::CollectionViewLayout&,
                                                            int64_t) override {
    return 0;
  }
  std::optional<double> minimumInteritemSpacingForSectionAtIndex(ui::CollectionView&, ui::CollectionViewLayout&,
                                                                 int64_t) override {
    return 0;
  }

  void p_handleDatas();
  void p_setupViews();
  void p_draw();
  double totalHeight() const;
};
