#include "FOLLOW/VW/OVMasterFollowFilterView.h"

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "FOLLOW/ML/OVMasterFilterModel.h"
#include "FOLLOW/VW/OVMasterFilterCell.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"

using A = ui::LayoutAttribute;

std::shared_ptr<OVMasterFollowFilterView> OVMasterFollowFilterView::init() {
  auto panel = std::shared_ptr<OVMasterFollowFilterView>(new OVMasterFollowFilterView());
  panel->p_setupViews();
  return panel;
}

void OVMasterFollowFilterView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setFrame({{0, 0}, {OVBasePopup::shorterScreenSide(), kHeight}});
  setBackgroundColor(theme.darkBackgroundColor);
  auto self = std::static_pointer_cast<OVMasterFollowFilterView>(shared_from_this());
  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(theme.separatorColor_new);
  addSubview(line);
  ui::makeConstraints(*line, [&](ui::ConstraintMaker& m) {
    m.top().left().right().equalTo(self);
    m.height().equalTo(theme.separatorHeight);
  });
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->setScrollDirection(ui::CollectionViewScrollDirection::Vertical);
  layout->setMinimumLineSpacing(20);
  layout->setMinimumInteritemSpacing(12);
  layout->setSectionInset({15, 20, 0, 20});
  collection = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
  collection->setBackgroundColor(theme.darkBackgroundColor);
  collection->registerClass<OVMasterFilterViewCell>(OVMasterFilterViewCell::cellID());
  addSubview(collection);
  ui::makeConstraints(*collection, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(line, A::Bottom));
    m.left().right().bottom().equalTo(self);
  });
  collection->setDataSource(self);
  collection->setDelegate(self);
}

void OVMasterFollowFilterView::setModels(std::vector<std::shared_ptr<OVMasterCategoryFilterModel>> models) {
  models_ = std::move(models);
  collection->reloadData();
}

void OVMasterFollowFilterView::p_selectEntry(int64_t index) {
  if (index < 0 || size_t(index) >= models_.size()) return;
  for (const auto& entry : models_) entry->selected = false;
  const auto chosen = models_[size_t(index)];
  chosen->selected = true;
  collection->reloadData();
  if (block) block(chosen);
}

ui::CollectionViewCellPtr OVMasterFollowFilterView::cellForItemAtIndexPath(ui::CollectionView& view,
                                                                           const ui::IndexPath& path) {
  auto cell = std::static_pointer_cast<OVMasterFilterViewCell>(
      view.dequeueReusableCellWithReuseIdentifier(OVMasterFilterViewCell::cellID(), path));
  const size_t i = size_t(path.item());
  cell->setModel(i < models_.size() ? models_[i] : nullptr);
  return cell;
}

std::optional<ui::Size> OVMasterFollowFilterView::sizeForItemAtIndexPath(ui::CollectionView&,
                                                                         ui::CollectionViewLayout&,
                                                                         const ui::IndexPath&) {
  return OVMasterFilterViewCell::itemSize();
}
