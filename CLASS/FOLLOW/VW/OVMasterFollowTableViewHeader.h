#pragma once
// The copy-trading sort bar: the category chip (opens the category panel), then Recommended,
// Time, Profit and Followers. At most one sort chip is selected; tapping the selected one
// deselects it and sorts by time. The selected chip stands whole in the strip when chosen or
// shown. The feed owns it and gets the choices through the two blocks. Main thread only.

#include "FOLLOW/VW/OVMasterFilterCell.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Lists/CollectionViewProtocols.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct OVMasterFilterModel;

class OVMasterFollowTableViewHeader : public ui::View, public ui::CollectionViewDataSource,
                                      public ui::CollectionViewDelegateFlowLayout {
 public:
  static constexpr double kHeight = 44;
  static std::shared_ptr<OVMasterFollowTableViewHeader> init(
      OVMasterFilterCell::TextMeasurer measure = OVMasterFilterCell::systemMeasurer());

  // The sort value a chip type sends: "TIME", "PROFIT", "PEOPLE", "SCORE"; "" for others.
  static std::string filterType(uint64_t type);
  // Puts `model` in place of the category chip and redraws.
  void updateModel(const std::shared_ptr<OVMasterFilterModel>& model);
  // Draws the chips again from their models.
  void reloadChips();
  // What a tap on chip `index` does.
  void p_selectChip(int64_t index);
  // Placeholder chips while the feed loads.
  void showSkeleton();
  void hiddenSkeleton();

  std::function<void(const std::shared_ptr<OVMasterFilterModel>&)> catBlock;
  std::function<void(const std::string&)> block;
  // [category, recommend, time, profit, follows].
  std::vector<std::shared_ptr<OVMasterFilterModel>> dataSource;
  std::shared_ptr<ui::CollectionView> collection;

  // Chips ---
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override { return int64_t(dataSource.size()); }
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView& view, const ui::IndexPath& path) override;
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) override;
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                 const ui::IndexPath& path) override;

  void layoutSubviews() override;

 private:
  OVMasterFollowTableViewHeader() = default;
  void p_setupViews();
  // The selected sort chip, if any.
  std::optional<int64_t> p_selectedSortChip() const;
  OVMasterFilterCell::TextMeasurer measure_;
  double revealedWidth_ = 0;  // the strip's width when its selected chip was last brought in
};
