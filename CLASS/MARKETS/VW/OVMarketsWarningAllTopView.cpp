#include "MARKETS/VW/OVMarketsWarningAllTopView.h"

#include "CATEGORY/UILabel+Category.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVMarketsManager.h"
#include "MARKETS/VW/OVMarketsChangeCategoryCell.h"
#include "MARKETS/VW/OVMarketsWarningMetrics.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVMarketsWarningAllTopView> OVMarketsWarningAllTopView::create() {
  auto view = std::make_shared<OVMarketsWarningAllTopView>();
  auto all = std::make_shared<OVMarketsCategorySymbolModel>();
  all->categoryName = OVLocalizedString("Home_Genius_Filter_All");
  view->dataSource.push_back(all);
  for (const auto& category : OVMarketsManager::sharedInstance().categorySymbolList()) view->dataSource.push_back(category);
  view->currentModel = all;
  view->p_setupViews();
  return view;
}

void OVMarketsWarningAllTopView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double w = warningScreenWidth();
  setFrame({0, 0, w, kHeight});
  setBackgroundColor(ui::Color::whiteColor());

  captionL = labelWithText(OVLocalizedString("Deal_Warning_Switch"), ui::Font::systemFont(13), theme.titleColor,
                           ui::Color::clear(), ui::TextAlignment::Left);
  captionL->setFrame({15, 12, w - 100, 16});
  addSubview(captionL);
  aSwitch = std::make_shared<ui::Switch>();
  aSwitch->setOnTintColor(theme.mainColor);
  aSwitch->setTransform(ui::AffineTransform::scale(0.6, 0.6));
  const ui::Size natural = aSwitch->intrinsicContentSize();
  aSwitch->setFrame({w - 15 - natural.width * 0.8, 20 - natural.height / 2, natural.width, natural.height});
  auto weak = foundation::weakSelf(this);
  aSwitch->addTarget(
      [weak](ui::Control&, ui::ControlEvent) {
        auto self = weak.lock();
        if (!self) return;
        if (self->statusBlock) self->statusBlock(self->aSwitch->isOn());
      },
      ui::ControlEventValueChanged);
  addSubview(aSwitch);

  auto band = std::make_shared<ui::View>(ui::Rect{0, 40, w, 5});
  band->setBackgroundColor(warningBandColor());
  addSubview(band);

  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->setScrollDirection(ui::CollectionViewScrollDirection::Horizontal);
  layout->setMinimumInteritemSpacing(20);
  layout->setMinimumLineSpacing(20);
  layout->setSectionInset({7, 15, 7, 15});
  collectionView = std::make_shared<ui::CollectionView>(ui::Rect{0, 45, w, 38}, layout);
  collectionView->setBackgroundColor(ui::Color::whiteColor());
  collectionView->setShowsHorizontalScrollIndicator(false);
  collectionView->setShowsVerticalScrollIndicator(false);
  collectionView->registerClass<OVMarketsChangeCategoryCell>(OVMarketsChangeCategoryCell::cellID());
  auto self = std::static_pointer_cast<OVMarketsWarningAllTopView>(shared_from_this());
  collectionView->setDataSource(self);
  collectionView->setDelegate(self);
  addSubview(collectionView);

  auto rule = std::make_shared<ui::View>(ui::Rect{0, 83, w, warningHairline()});
  rule->setBackgroundColor(theme.separatorColor);
  addSubview(rule);
}

void OVMarketsWarningAllTopView::setOn(bool on) {
  on_ = on;
  aSwitch->setOn(on);
}

void OVMarketsWarningAllTopView::p_selectChip(int64_t index) {
  if (index < 0 || size_t(index) >= dataSource.size()) return;
  selectIndex = index;
  currentModel = dataSource[size_t(index)];
  collectionView->reloadData();
  if (block) block(currentModel);
  collectionView->scrollToItemAtIndexPath({0, index}, ui::CollectionViewScrollPosition::CenteredHorizontally, true);
}

ui::CollectionViewCellPtr OVMarketsWarningAllTopView::cellForItemAtIndexPath(ui::CollectionView& view,
                                                                             const ui::IndexPath& path) {
  auto cell = std::static_pointer_cast<OVMarketsChangeCategoryCell>(
      view.dequeueReusableCellWithReuseIdentifier(OVMarketsChangeCategoryCell::cellID(), path));
  const size_t i = size_t(path.item());
  if (i < dataSource.size()) {
    dataSource[i]->selectFlag = path.item() == selectIndex;
    cell->setNormalModel(dataSource[i]);
  }
  return cell;
}

std::optional<ui::Size> OVMarketsWarningAllTopView::sizeForItemAtIndexPath(ui::CollectionView&,
                                                                           ui::CollectionViewLayout&,
                                                                           const ui::IndexPath& path) {
  const size_t i = size_t(path.item());
  if (i >= dataSource.size()) return std::nullopt;
  return OVMarketsChangeCategoryCell::calculateNormalSizeWithModel(*dataSource[i]);
}
