#include "MARKETS/VW/OVMarketsTrackingHeaderView.h"

#include "CATEGORY/NSString+TextSize.h"
#include "COMMON/POPUP/OVApplicationCommonTextSheetView.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/ML/OVMarketsCategoryModel.h"
#include "MARKETS/ML/OVMarketsTrackingTypeModel.h"
#include "MARKETS/OTHER/OVMarketsTrackingManager.h"
#include "MARKETS/VW/OVMarketsQuoteRowKit.h"
#include "MARKETS/VW/OVMarketsTitleBar.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {

using A = ui::LayoutAttribute;
const char* const kTrackingChipID = "OVMarketsTrackingHeaderCategoryCell";

bool trackingShowsChips(const std::string& type) { return type == "RISE_TOP" || type == "FALL_TOP"; }

}  // namespace

// Chip ------------------------------------------------------------------------------------------

ui::Size OVMarketsTrackingHeaderCategoryCell::itemSize(const OVMarketsCategoryModel* model) {
  const std::string name = model ? model->categoryName : std::string();
  const ui::Size text = mx_sizeWithFont(name, ui::Font::systemFont(13, ui::FontWeight::Medium), {1e6, 24});
  return {text.width + 30, 24};
}

void OVMarketsTrackingHeaderCategoryCell::qrn_onInitViews() {
  OVApplicationBaseCollectionViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(theme.backgroundColor);
  chip = std::make_shared<ui::View>();
  chip->setBackgroundColor(theme.backgroundColor_new);
  chip->setCornerRadius(12);
  chip->setClipsToBounds(true);
  contentView()->addSubview(chip);
  label = std::make_shared<ui::Label>();
  label->setTextAlignment(ui::TextAlignment::Center);
  chip->addSubview(label);
  ui::makeConstraints(*chip, [&](ui::ConstraintMaker& m) { m.edges().equalTo(0); });
  ui::makeConstraints(*label, [&](ui::ConstraintMaker& m) { m.edges().equalTo(0); });
  setSelectedFlag(false);
}

void OVMarketsTrackingHeaderCategoryCell::setModel(std::shared_ptr<OVMarketsCategoryModel> m) {
  model = std::move(m);
  label->setText(model ? model->categoryName : std::string());
}

void OVMarketsTrackingHeaderCategoryCell::setSelectedFlag(bool selected) {
  selectedFlag_ = selected;
  auto& theme = OVApplicationThemeManager::sharedManager();
  label->setTextColor(selected ? theme.mainTextColor : theme.subTitleColor_new);
  label->setFont(ui::Font::systemFont(13, selected ? ui::FontWeight::Medium : ui::FontWeight::Regular));
}

// Header ----------------------------------------------------------------------------------------

std::shared_ptr<OVMarketsTrackingHeaderView> OVMarketsTrackingHeaderView::create() {
  auto header = std::shared_ptr<OVMarketsTrackingHeaderView>(new OVMarketsTrackingHeaderView());
  header->p_build();
  return header;
}

void OVMarketsTrackingHeaderView::p_build() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  types_ = OVMarketsTrackingManager::typeModels();
  setFrame({0, 0, quoterow::shorterSide(), kHeight});
  setBackgroundColor(ui::Color::hexOr("F6F6F6", theme.backgroundColor));

  container = std::make_shared<ui::View>();
  container->setBackgroundColor(theme.backgroundColor);
  container->setCornerRadius(16);
  container->setMaskedCorners(ui::CornerTopLeft | ui::CornerTopRight);
  addSubview(container);
  ui::makeConstraints(*container, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(0).offset(12);
    m.left().right().bottom().equalTo(0);
  });

  titleView = OVMarketsTitleBar::create();
  titleView->titleColor = theme.subTitleColor_new_lighter;
  titleView->titleSelectedColor = theme.titleColor;
  titleView->titleFont = ui::Font::systemFont(13, ui::FontWeight::Medium);
  titleView->titleSelectedFont = ui::Font::systemFont(13, ui::FontWeight::Semibold);
  titleView->indicatorColor = theme.titleColor;
  titleView->indicatorWidth = 22;
  titleView->indicatorHeight = 3;
  titleView->dotColor = ui::Color::hexOr("EF3D3D", theme.increasePriceColor);
  titleView->setBackgroundColor(theme.backgroundColor);
  std::vector<std::string> titles;
  for (const auto& t : types_) titles.push_back(t->title);
  titleView->setTitles(titles);
  for (size_t i = 0; i < titleView->items().size() && i < titles.size(); ++i)
    titleView->items()[i]->setAccessibilityLabel(titles[i]);
  auto weak = foundation::weakSelf(this);
  titleView->didSelectItemAtIndex = [weak](int64_t index) {
    if (auto self = weak.lock()) self->p_selectTab(index);
  };
  container->addSubview(titleView);
  auto box = container;
  ui::makeConstraints(*titleView, [&](ui::ConstraintMaker& m) {
    m.top().left().right().equalTo(box);
    m.height().equalTo(40);
  });
  auto separator = std::make_shared<ui::View>();
  separator->setBackgroundColor(theme.separatorColor_new);
  container->addSubview(separator);
  auto tabs = titleView;
  ui::makeConstraints(*separator, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(box);
    m.top().equalTo(ui::anchor(tabs, A::Bottom));
    m.height().equalTo(theme.separatorHeight > 0 ? theme.separatorHeight : 0.5);
  });

  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->setScrollDirection(ui::CollectionViewScrollDirection::Horizontal);
  layout->setMinimumInteritemSpacing(12);
  layout->setMinimumLineSpacing(12);
  layout->setSectionInset({0, 20, 0, 20});
  collection = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
  collection->setBackgroundColor(theme.backgroundColor);
  collection->setScrollEnabled(false);
  collection->setShowsHorizontalScrollIndicator(false);
  collection->registerClass<OVMarketsTrackingHeaderCategoryCell>(kTrackingChipID);
  auto self = std::static_pointer_cast<OVMarketsTrackingHeaderView>(shared_from_this());
  collection->setDataSource(self);
  collection->setDelegate(self);
  collection->setHidden(true);
  container->addSubview(collection);
  ui::makeConstraints(*collection, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(tabs, A::Bottom)).offset(12);
    m.left().right().equalTo(box);
    m.height().equalTo(24);
  });

  const auto titleLabel = [&](ui::TextAlignment align) {
    auto l = std::make_shared<ui::Label>();
    l->setFont(ui::Font::systemFont(12, ui::FontWeight::Medium));
    l->setTextColor(theme.subTitleColor_new_lighter);
    l->setTextAlignment(align);
    container->addSubview(l);
    return l;
  };
  leftLabel = titleLabel(ui::TextAlignment::Left);
  centerLabel = titleLabel(ui::TextAlignment::Center);
  rightLabel = titleLabel(ui::TextAlignment::Right);
  ui::makeConstraints(*leftLabel, [&](ui::ConstraintMaker& m) {
    titlesTop_ = m.top().equalTo(ui::anchor(tabs, A::Bottom)).offset(12.5).group();
    m.left().equalTo(box).offset(20);
    m.height().equalTo(17);
  });
  auto left = leftLabel;
  ui::makeConstraints(*centerLabel, [&](ui::ConstraintMaker& m) {
    m.centerY().equalTo(left);
    m.right().equalTo(box).offset(-103);
    m.width().equalTo(65);
    m.height().equalTo(17);
  });
  ui::makeConstraints(*rightLabel, [&](ui::ConstraintMaker& m) {
    m.centerY().equalTo(left);
    m.right().equalTo(box).offset(-20);
    m.height().equalTo(17);
  });

  infoView = std::make_shared<ui::View>();
  container->addSubview(infoView);
  infoLine = std::make_shared<ui::View>();
  infoLine->setBackgroundColor(theme.separatorColor_new);
  infoView->addSubview(infoLine);
  infoImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_quotation_info"));
  infoImageView->setUserInteractionEnabled(true);
  infoView->addSubview(infoImageView);
  ui::makeConstraints(*infoView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(left, A::Right)).offset(6);
    m.centerY().equalTo(left);
    m.height().equalTo(17);
    m.width().equalTo(30);
  });
  auto info = infoView;
  ui::makeConstraints(*infoLine, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(info);
    m.centerY().equalTo(info);
    m.width().equalTo(theme.separatorHeight > 0 ? theme.separatorHeight : 0.5);
    m.height().equalTo(10);
  });
  ui::makeConstraints(*infoImageView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(info).offset(6);
    m.centerY().equalTo(info);
    m.size().equalTo(ui::Size{12, 12});
  });
  infoImageView->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->p_showInfo();
  }));

  setCurrent(types_.front());
}

void OVMarketsTrackingHeaderView::handleMarketVolatilityDotHidden(bool hidden) {
  titleView->setBadgeShownAtIndex(0, !hidden);
}

bool OVMarketsTrackingHeaderView::isDotShown() const { return titleView->badgeShownAtIndex(0); }

void OVMarketsTrackingHeaderView::handleCategory(bool shown) {
  collection->setHidden(!shown);
  titlesTop_->setOffset(shown ? 12 + 24 + 12.5 : 12.5);
  const double height = shown ? kHeightWithChips : kHeight;
  if (heightConstraint) heightConstraint->setOffset(height);
  setFrame({frame().origin, {frame().width(), height}});
  if (auto parent = superview()) {
    parent->setNeedsLayout();
    parent->layoutIfNeeded();
  }
}

void OVMarketsTrackingHeaderView::setCurrent(std::shared_ptr<OVMarketsTrackingTypeModel> current) {
  current_ = std::move(current);
  if (!current_) return;
  const auto titles =
      OVMarketsTrackingManager::headerTitlesWithType(OVMarketsTrackingManager::typeWithString(current_->type));
  leftLabel->setText(titles.size() > 0 ? titles[0] : std::string());
  centerLabel->setText(titles.size() > 1 ? titles[1] : std::string());
  rightLabel->setText(titles.size() > 2 ? titles[2] : std::string());
  infoView->setHidden(current_->type != "MARKET_FLUCTUATION");
}

void OVMarketsTrackingHeaderView::setCategoryDataSource(std::vector<std::shared_ptr<OVMarketsCategoryModel>> categories) {
  categories_ = std::move(categories);
  currentCategory_ = categories_.empty() ? nullptr : categories_.front();
  collection->reloadData();
}

void OVMarketsTrackingHeaderView::p_selectTab(int64_t index) {
  if (index < 0 || size_t(index) >= types_.size()) return;
  for (size_t i = 0; i < types_.size(); ++i) types_[i]->isSelected = i == size_t(index);
  titleView->selectItemAtIndex(index);
  setCurrent(types_[size_t(index)]);
  handleCategory(trackingShowsChips(current_->type));
  if (block) block(current_->type);
}

void OVMarketsTrackingHeaderView::p_selectChip(int64_t index) {
  if (index < 0 || size_t(index) >= categories_.size()) return;
  collection->scrollToItemAtIndexPath({0, index}, ui::CollectionViewScrollPosition::CenteredHorizontally, true);
  currentCategory_ = categories_[size_t(index)];
  collection->reloadData();
  if (categoryBlock) categoryBlock(currentCategory_->categoryCode);
}

void OVMarketsTrackingHeaderView::p_showInfo() {
  auto top = OVRouter::currentViewController();
  if (!top) return;
  OVApplicationCommonTextSheetView::viewWithTitle(OVLocalizedString("Market_Fluctuation"),
                                                  OVLocalizedString("Market_Fluctuation_Tip"))
      ->ov_showSheetPopupOn(top);
}

int64_t OVMarketsTrackingHeaderView::numberOfItemsInSection(ui::CollectionView&, int64_t) {
  return int64_t(categories_.size());
}

ui::CollectionViewCellPtr OVMarketsTrackingHeaderView::cellForItemAtIndexPath(ui::CollectionView& view,
                                                                              const ui::IndexPath& path) {
  auto cell = std::static_pointer_cast<OVMarketsTrackingHeaderCategoryCell>(
      view.dequeueReusableCellWithReuseIdentifier(kTrackingChipID, path));
  auto model = size_t(path.item()) < categories_.size() ? categories_[size_t(path.item())] : nullptr;
  cell->setModel(model);
  // Chips are told apart by name, so two of one name are chosen together.
  cell->setSelectedFlag(model && currentCategory_ && model->categoryName == currentCategory_->categoryName);
  return cell;
}

void OVMarketsTrackingHeaderView::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) {
  p_selectChip(path.item());
}

std::optional<ui::Size> OVMarketsTrackingHeaderView::sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                                           const ui::IndexPath& path) {
  const auto* model = size_t(path.item()) < categories_.size() ? categories_[size_t(path.item())].get() : nullptr;
  return OVMarketsTrackingHeaderCategoryCell::itemSize(model);
}
