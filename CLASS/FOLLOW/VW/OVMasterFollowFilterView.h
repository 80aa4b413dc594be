#pragma once
// The category panel under the copy-trading sort bar: all categories, then each catalogue
// category, four to a row; one choice at a time, and choosing the chosen entry again still
// reports it. The feed owns it; main thread only.

#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Lists/CollectionViewProtocols.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <vector>

struct OVMasterCategoryFilterModel;

class OVMasterFollowFilterView : public ui::View, public ui::CollectionViewDataSource,
                                 public ui::CollectionViewDelegateFlowLayout {
 public:
  static constexpr double kHeight = 106;
  static std::shared_ptr<OVMasterFollowFilterView> init();

  // Replaces the entries and redraws them.
  void setModels(std::vector<std::shared_ptr<OVMasterCategoryFilterModel>> models);
  const std::vector<std::shared_ptr<OVMasterCategoryFilterModel>>& models() const { return models_; }
  // What a tap on entry `index` does.
  void p_selectEntry(int64_t index);

  std::function<void(const std::shared_ptr<OVMasterCategoryFilterModel>&)> block;
  std::shared_ptr<ui::CollectionView> collection;

  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override { return int64_t(models_.size()); }
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView& view, const ui::IndexPath& path) override;
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) override { p_selectEntry(path.item()); }
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                 const ui::IndexPath&) override;

 private:
  OVMasterFollowFilterView() = default;
  void p_setupViews();
  std::vector<std::shared_ptr<OVMasterCategoryFilterModel>> models_;
};
