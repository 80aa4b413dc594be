#pragma once
// The header of the market-movers page: the five tracking types as tabs (the fluctuation tab can
// carry a red dot), a row of category chips while a rise or fall ranking is chosen, and the
// chosen type's three column titles, with an explanation icon on the fluctuation type. Owned by
// the page; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Lists/CollectionViewProtocols.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class OVMarketsTitleBar;
struct OVMarketsCategoryModel;
struct OVMarketsTrackingTypeModel;

class OVMarketsTrackingHeaderCategoryCell : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "OVMarketsTrackingHeaderCategoryCell"; }
  // Name width in the 13-point medium font, plus 30; 24 high.
  static ui::Size itemSize(const OVMarketsCategoryModel* model);
  void qrn_onInitViews() override;
  void setModel(std::shared_ptr<OVMarketsCategoryModel> model);
  void setSelectedFlag(bool selected);
  bool selectedFlag() const { return selectedFlag_; }

  std::shared_ptr<OVMarketsCategoryModel> model;
  std::shared_ptr<ui::Label> label;
  ui::ViewPtr chip;

 private:
  bool selectedFlag_ = false;
};

class OVMarketsTrackingHeaderView : public ui::View, public ui::CollectionViewDataSource,
                                    public ui::CollectionViewDelegateFlowLayout {
 public:
  static constexpr double kHeight = 92;
  static constexpr double kHeightWithChips = 128;

  static std::shared_ptr<OVMarketsTrackingHeaderView> create();

  // The page sets these: the type string of a chosen tab, the code of a chosen chip.
  std::function<void(const std::string&)> block;
  std::function<void(const std::string&)> categoryBlock;
  // The header's height, which the chips change; the page installs it.
  std::shared_ptr<ui::ConstraintGroup> heightConstraint;

  // YES removes the fluctuation tab's dot, NO shows it.
  void handleMarketVolatilityDotHidden(bool hidden);
  bool isDotShown() const;
  void handleCategory(bool shown);
  void setCurrent(std::shared_ptr<OVMarketsTrackingTypeModel> current);
  const std::shared_ptr<OVMarketsTrackingTypeModel>& current() const { return current_; }
  // Stores the chips and chooses the first, without telling the page.
  void setCategoryDataSource(std::vector<std::shared_ptr<OVMarketsCategoryModel>> categories);
  const std::vector<std::shared_ptr<OVMarketsCategoryModel>>& categoryDataSource() const { return categories_; }
  const std::shared_ptr<OVMarketsCategoryModel>& currentCategory() const { return currentCategory_; }
  const std::vector<std::shared_ptr<OVMarketsTrackingTypeModel>>& dataSource() const { return types_; }

  // A tab was chosen (the tab bar's callback); a chip was chosen.
  void p_selectTab(int64_t index);
  void p_selectChip(int64_t index);
  // The explanation sheet of the information icon.
  void p_showInfo();

  // Chip row ---
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override;
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView& view, const ui::IndexPath& path) override;
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) override;
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                 const ui::IndexPath& path) override;

  ui::ViewPtr container;
  std::shared_ptr<OVMarketsTitleBar> titleView;
  std::shared_ptr<ui::CollectionView> collection;
  std::shared_ptr<ui::Label> leftLabel, centerLabel, rightLabel;
  ui::ViewPtr infoView, infoLine;
  std::shared_ptr<ui::ImageView> infoImageView;

 private:
  OVMarketsTrackingHeaderView() = default;
  void p_build();
  std::vector<std::shared_ptr<OVMarketsTrackingTypeModel>> types_;
  std::vector<std::shared_ptr<OVMarketsCategoryModel>> categories_;
  std::shared_ptr<OVMarketsTrackingTypeModel> current_;
  std::shared_ptr<OVMarketsCategoryModel> currentCategory_;
  std::shared_ptr<ui::ConstraintGroup> titlesTop_;
};
