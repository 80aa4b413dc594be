#include "SETTING/VW/OVApplicationTradeSettingLeverageCell.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "SETTING/VW/OVApplicationLeverageCollectionViewCell.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVApplicationTradeSettingLeverageCell);

double OVApplicationTradeSettingLeverageCell::calculateRowHeightWithItemCount(int64_t count) {
  const int64_t lines = (count - 1) / 4 + 1;
  return 44 + 25.0 * lines + 15.0 * (lines - 1) + 15;
}

void OVApplicationTradeSettingLeverageCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  datasource_.clear();
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString("Leverage_Adjust"));
  titleLabel->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
  titleLabel->setTextColor(theme.titleColor);
  titleLabel->setTextAlignment(ui::TextAlignment::Left);
  contentView()->addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.top().equalTo(12);
    m.height().equalTo(20);
  });

  const double width = OVScreenShortSide();
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->setItemSize({(width - 75) / 4, 25});
  layout->setMinimumLineSpacing(15);
  layout->setMinimumInteritemSpacing(15);
  // Fifteen on either side; as a section inset, since the list starts at the left of its content.
  layout->setSectionInset({0, 15, 0, 15});
  collection = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
  collection->setBackgroundColor(theme.backgroundColor);
  collection->registerClass<OVApplicationLeverageCollectionViewCell>(OVApplicationLeverageCollectionViewCell::cellID());
  auto self = std::static_pointer_cast<OVApplicationTradeSettingLeverageCell>(shared_from_this());
  collection->setDataSource(self);
  collection->setDelegate(self);
  contentView()->addSubview(collection);
  ui::makeConstraints(*collection, [](ui::ConstraintMaker& m) {
    m.left().equalTo(0);
    m.right().equalTo(0);
    m.top().equalTo(44);
    m.bottom().equalTo(-15);
  });
}

void OVApplicationTradeSettingLeverageCell::setDatasource(std::vector<OVApplicationLeverageModel> options) {
  datasource_ = std::move(options);
  collection->reloadData();
}

int64_t OVApplicationTradeSettingLeverageCell::numberOfItemsInSection(ui::CollectionView&, int64_t) {
  return static_cast<int64_t>(datasource_.size());
}

ui::CollectionViewCellPtr OVApplicationTradeSettingLeverageCell::cellForItemAtIndexPath(ui::CollectionView& view,
                                                                                       const ui::IndexPath& path) {
  auto tile = std::static_pointer_cast<OVApplicationLeverageCollectionViewCell>(
      view.dequeueReusableCellWithReuseIdentifier(OVApplicationLeverageCollectionViewCell::cellID(), path));
  const bool inRange = path.row >= 0 && path.row < static_cast<int64_t>(datasource_.size());
  tile->setModel(inRange ? std::optional(datasource_[path.row]) : std::nullopt);
  // The lavender of the unchosen ratios, dark enough to read on their tile.
  const ui::Color tileColour = colorWithHexStringOrClear("EEF1FA");
  tile->setNormalBackgroundColor(tileColour);
  tile->setNormalTextColor(ui::darkenedToContrast(colorWithHexStringOrClear("9296B9"), tileColour, ui::kTextContrast));
  tile->setBackgroundCornerRadius(5);
  return tile;
}

void OVApplicationTradeSettingLeverageCell::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) {
  if (path.row < 0 || path.row >= static_cast<int64_t>(datasource_.size())) return;
  // The screen may reload this cell from inside the block, so it gets its own copy.
  const OVApplicationLeverageModel option = datasource_[path.row];
  if (option.current || !leverageChangeBlock) return;
  auto block = leverageChangeBlock;
  block(option);
}
