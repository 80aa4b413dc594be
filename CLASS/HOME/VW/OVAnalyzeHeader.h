#pragma once
// The bar of category chips above the analysis and news lists: one chip per category, one of them
// selected; a tap selects the chip, brings it whole into the strip and hands its category code to
// the host (again when the chip was already selected); shown, the strip rests on the selected chip.
// The host owns it; main thread only.

#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Lists/CollectionViewProtocols.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct OVMarketsCategoryModel;

class OVAnalyzeHeader : public ui::View, public ui::CollectionViewDataSource,
                        public ui::CollectionViewDelegateFlowLayout {
 public:
  static constexpr double kHeight = 74;
  static std::shared_ptr<OVAnalyzeHeader> init();

  // Stores the list; reloads the chips when one is given.
  void setDatas(std::vector<std::shared_ptr<OVMarketsCategoryModel>> datas);
  const std::vector<std::shared_ptr<OVMarketsCategoryModel>>& datas() const { return datas_; }
  void setFilterBlock(std::function<void(const std::string&)> block) { filterBlock_ = std::move(block); }
  // The host may set it before handing the data; beyond the list no chip shows selected.
  void setSelectIndex(int64_t index) { selectIndex_ = index; }
  int64_t selectIndex() const { return selectIndex_; }
  // What a tap on chip `index` does.
  void p_selectChip(int64_t index);

  // Chip row ---
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override { return int64_t(datas_.size()); }
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView& view, const ui::IndexPath& path) override;
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) override;
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                 const ui::IndexPath& path) override;

  ui::ViewPtr panel;
  std::shared_ptr<ui::CollectionView> collection;

  void layoutSubviews() override;

 private:
  OVAnalyzeHeader() = default;
  void p_build();
  // Draws the chips again, the selected one the strip's selection (a reload forgets it).
  void p_reloadChips();
  double revealedWidth_ = 0;  // the strip's width when its selected chip was last brought in
  std::vector<std::shared_ptr<OVMarketsCategoryModel>> datas_;
  int64_t selectIndex_ = 0;
  std::function<void(const std::string&)> filterBlock_;
};
