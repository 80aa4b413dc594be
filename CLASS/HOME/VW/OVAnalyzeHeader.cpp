#include "HOME/VW/OVAnalyzeHeader.h"

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "HOME/VW/OVAnalyzeFilterCell.h"
#include "MARKETS/ML/OVMarketsCategoryModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"
#include "UIKit/Lists/CollectionViewStrip.h"

std::shared_ptr<OVAnalyzeHeader> OVAnalyzeHeader::init() {
  auto header = std::shared_ptr<OVAnalyzeHeader>(new OVAnalyzeHeader());
  header->p_build();
  return header;
}

void OVAnalyzeHeader::p_build() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  setFrame({{0, 0}, {OVBasePopup::shorterScreenSide(), kHeight}});
  setBackgroundColor(ui::Color::hexOr("F6F6F6", theme.backgroundColor_new));
  panel = std::make_shared<ui::View>();
  panel->setBackgroundColor(theme.backgroundColor);
  panel->setCornerRadius(16);
  panel->setMaskedCorners(ui::CornerTopLeft | ui::CornerTopRight);
  addSubview(panel);
  auto self = std::static_pointer_cast<OVAnalyzeHeader>(shared_from_this());
  ui::makeConstraints(*panel, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(self).offset(15);
    m.left().right().equalTo(self);
    m.height().equalTo(kHeight - 15);
  });

  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->setScrollDirection(ui::CollectionViewScrollDirection::Horizontal);
  layout->setMinimumInteritemSpacing(12);
  layout->setMinimumLineSpacing(12);
  layout->setSectionInset({20, 20, 0, 20});
  collection = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
  collection->setBackgroundColor(ui::Color::clear());
  collection->setShowsHorizontalScrollIndicator(false);
  collection->setFadesTrailingEdge(true);
  collection->registerClass<OVAnalyzeFilterCell>(OVAnalyzeFilterCell::cellID());
  panel->addSubview(collection);
  auto box = panel;
  ui::makeConstraints(*collection, [&](ui::ConstraintMaker& m) { m.edges().equalTo(box); });
  collection->setDataSource(self);
  collection->setDelegate(self);
}

void OVAnalyzeHeader::setDatas(std::vector<std::shared_ptr<OVMarketsCategoryModel>> datas) {
  datas_ = std::move(datas);
  p_reloadChips();
  // New chips: the selected one is placed again at the next layout.
  revealedWidth_ = 0;
  setNeedsLayout();
}

void OVAnalyzeHeader::p_reloadChips() {
  collection->reloadData();
  if (selectIndex_ >= 0 && size_t(selectIndex_) < datas_.size())
    collection->selectItemAtIndexPath(ui::IndexPath::forItem(selectIndex_, 0));
}

void OVAnalyzeHeader::p_selectChip(int64_t index) {
  if (index < 0 || size_t(index) >= datas_.size()) return;
  selectIndex_ = index;
  p_reloadChips();
  ui::revealStripItem(*collection, index, ui::StripReveal::Centre, true);
  if (filterBlock_) filterBlock_(datas_[size_t(index)]->categoryCode);
}

void OVAnalyzeHeader::layoutSubviews() {
  ui::View::layoutSubviews();
  panel->layoutIfNeeded();
  const double width = collection->bounds().width();
  if (width <= 0 || width == revealedWidth_ || size_t(selectIndex_) >= datas_.size()) return;
  revealedWidth_ = width;
  ui::revealStripItem(*collection, selectIndex_, ui::StripReveal::WhereCut, false);
}

ui::CollectionViewCellPtr OVAnalyzeHeader::cellForItemAtIndexPath(ui::CollectionView& view,
                                                                  const ui::IndexPath& path) {
  auto cell = std::static_pointer_cast<OVAnalyzeFilterCell>(
      view.dequeueReusableCellWithReuseIdentifier(OVAnalyzeFilterCell::cellID(), path));
  const size_t i = size_t(path.item());
  cell->setModel(i < datas_.size() ? datas_[i] : nullptr);
  cell->setSelectFlag(path.item() == selectIndex_);
  return cell;
}

void OVAnalyzeHeader::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) {
  p_selectChip(path.item());
}

std::optional<ui::Size> OVAnalyzeHeader::sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                                const ui::IndexPath& path) {
  const size_t i = size_t(path.item());
  return OVAnalyzeFilterCell::itemSizeWithModel(i < datas_.size() ? datas_[i].get() : nullptr);
}
