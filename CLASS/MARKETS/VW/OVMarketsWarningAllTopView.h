#pragma once
// The strip above the all-alerts list: the master switch of price-alert notifications and a row
// of category chips (the all chip, then the catalogue's categories as they were when it was
// made). A chip tap reports its category; a flip of the switch reports the new state, and the
// screen sets it back with setOn. Owned by the all-alerts screen; main thread only.

#include "MARKETS/ML/OVMarketsCategorySymbolModel.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/Switch.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class OVMarketsWarningAllTopView : public ui::View, public ui::CollectionViewDataSource,
                                   public ui::CollectionViewDelegateFlowLayout {
 public:
  static constexpr double kHeight = 84;
  static std::shared_ptr<OVMarketsWarningAllTopView> create();

  // Sets the switch without reporting it.
  void setOn(bool on);
  bool on() const { return on_; }
  // What a tap on chip `index` does.
  void p_selectChip(int64_t index);

  std::vector<std::shared_ptr<OVMarketsCategorySymbolModel>> dataSource;
  int64_t selectIndex = 0;
  std::shared_ptr<OVMarketsCategorySymbolModel> currentModel;
  std::function<void(const std::shared_ptr<OVMarketsCategorySymbolModel>&)> block;
  std::function<void(bool)> statusBlock;

  std::shared_ptr<ui::Label> captionL;
  std::shared_ptr<ui::Switch> aSwitch;
  std::shared_ptr<ui::CollectionView> collectionView;

  // Chips ---
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override { return int64_t(dataSource.size()); }
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView& view, const ui::IndexPath& path) override;
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) override { p_selectChip(path.item()); }
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                 const ui::IndexPath& path) override;

 private:
  void p_setupViews();
  bool on_ = false;
};
