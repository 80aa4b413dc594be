#include "FOLLOW/VW/OVMasterFollowTableViewHeader.h"

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "FOLLOW/ML/OVMasterFilterModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"
#include "UIKit/Lists/CollectionViewStrip.h"
#include "UIKit/Views/SkeletonPlaceholder.h"

std::shared_ptr<OVMasterFollowTableViewHeader> OVMasterFollowTableViewHeader::init(
    OVMasterFilterCell::TextMeasurer measure) {
  auto header = std::shared_ptr<OVMasterFollowTableViewHeader>(new OVMasterFollowTableViewHeader());
  header->measure_ = std::move(measure);
  header->dataSource = {OVMasterFilterModel::all(), OVMasterFilterModel::recommend(), OVMasterFilterModel::time(),
                        OVMasterFilterModel::profit(), OVMasterFilterModel::follows()};
  header->p_setupViews();
  return header;
}

std::string OVMasterFollowTableViewHeader::filterType(uint64_t type) {
  switch (type) {
    case 0: return "TIME";
    case 1: return "PROFIT";
    case 2: return "PEOPLE";
    case 3: return "SCORE";
    default: return "";
  }
}

void OVMasterFollowTableViewHeader::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double width = OVBasePopup::shorterScreenSide();
  setFrame({{0, 0}, {width, kHeight}});
  setBackgroundColor(theme.darkBackgroundColor);
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->setScrollDirection(ui::CollectionViewScrollDirection::Horizontal);
  layout->setMinimumInteritemSpacing(12);
  layout->setMinimumLineSpacing(12);
  // The chips sit on the bar's middle line, xPadding in from either end.
  layout->setSectionInset({(kHeight - 24) / 2, theme.xPadding, (kHeight - 24) / 2, theme.xPadding});
  collection = std::make_shared<ui::CollectionView>(ui::Rect{{0, 0}, {width, kHeight}}, layout);
  collection->setBackgroundColor(theme.darkBackgroundColor);
  collection->setShowsHorizontalScrollIndicator(false);
  // A chip running past the edge fades out rather than reading as a cut word.
  collection->setFadesTrailingEdge(true);
  collection->registerClass<OVMasterFilterCell>(OVMasterFilterCell::cellID());
  collection->registerClass<OVMasterFilterArrowCell>(OVMasterFilterArrowCell::cellID());
  addSubview(collection);
  auto self = std::static_pointer_cast<OVMasterFollowTableViewHeader>(shared_from_this());
  ui::makeConstraints(*collection, [&](ui::ConstraintMaker& m) { m.edges().equalTo(self); });
  collection->setDataSource(self);
  collection->setDelegate(self);
  ui::SkeletonRowShape chips;
  chips.rowHeight = kHeight;
  chips.cornerRadius = 12;
  for (int i = 0; i < 4; ++i) chips.blocks.push_back({{theme.xPadding + i * (80 + 12), 10}, {80, 24}});
  ui::setSkeletonRowShape(*collection, chips);
}

void OVMasterFollowTableViewHeader::updateModel(const std::shared_ptr<OVMasterFilterModel>& model) {
  if (!model || dataSource.empty()) return;
  dataSource.front() = model;
  reloadChips();
  // The category's name changes the chips' widths: the selected one is placed again.
  revealedWidth_ = 0;
  setNeedsLayout();
}

void OVMasterFollowTableViewHeader::reloadChips() {
  collection->reloadData();
  // The strip's selection is the selected sort chip's (a reload forgets it).
  if (auto chip = p_selectedSortChip()) collection->selectItemAtIndexPath(ui::IndexPath::forItem(*chip, 0));
}

std::optional<int64_t> OVMasterFollowTableViewHeader::p_selectedSortChip() const {
  for (size_t i = 0; i < dataSource.size(); ++i)
    if (!dataSource[i]->showArrow && dataSource[i]->selected) return int64_t(i);
  return std::nullopt;
}

void OVMasterFollowTableViewHeader::layoutSubviews() {
  ui::View::layoutSubviews();
  const double width = collection->bounds().width();
  if (width <= 0 || width == revealedWidth_) return;
  revealedWidth_ = width;
  if (auto chip = p_selectedSortChip()) ui::revealStripItem(*collection, *chip, ui::StripReveal::WhereCut, false);
}

void OVMasterFollowTableViewHeader::p_selectChip(int64_t index) {
  if (index < 0 || size_t(index) >= dataSource.size()) return;
  const auto chip = dataSource[size_t(index)];
  if (chip->showArrow) {
    chip->selected = true;
    if (catBlock) catBlock(chip);
  } else if (chip->selected) {
    // Sorting by nothing is sorting by time.
    chip->selected = false;
    reloadChips();
    if (block) block(filterType(0));
    return;
  } else {
    for (const auto& other : dataSource)
      if (!other->showArrow) other->selected = false;
    chip->selected = true;
    if (block) block(filterType(chip->type));
  }
  reloadChips();
  ui::revealStripItem(*collection, index, ui::StripReveal::Centre, true);
}

void OVMasterFollowTableViewHeader::showSkeleton() { ui::startSkeleton(*collection); }
void OVMasterFollowTableViewHeader::hiddenSkeleton() { ui::endSkeleton(*collection); }

ui::CollectionViewCellPtr OVMasterFollowTableViewHeader::cellForItemAtIndexPath(ui::CollectionView& view,
                                                                                const ui::IndexPath& path) {
  const size_t i = size_t(path.item());
  const auto model = i < dataSource.size() ? dataSource[i] : nullptr;
  const bool arrow = model && model->showArrow;
  auto cell = std::static_pointer_cast<OVMasterFilterCell>(view.dequeueReusableCellWithReuseIdentifier(
      arrow ? OVMasterFilterArrowCell::cellID() : OVMasterFilterCell::cellID(), path));
  cell->setModel(model);
  return cell;
}

void OVMasterFollowTableViewHeader::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) {
  p_selectChip(path.item());
}

std::optional<ui::Size> OVMasterFollowTableViewHeader::sizeForItemAtIndexPath(ui::CollectionView&,
                                                                             ui::CollectionViewLayout&,
                                                                             const ui::IndexPath& path) {
  const size_t i = size_t(path.item());
  if (i >= dataSource.size()) return ui::Size{0, 24};
  return OVMasterFilterCell::itemSizeWithModel(*dataSource[i], measure_);
}
