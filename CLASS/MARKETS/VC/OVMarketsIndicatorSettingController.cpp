#include "MARKETS/VC/OVMarketsIndicatorSettingController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "CHART/StockChart/Charts/KLineSettingManager/KLineSettingManager.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/VW/OVMarketsIndicatorCell.h"
#include "MARKETS/VW/OVMarketsIndicatorSettingCell.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/BarButtonItem.h"
#include "UIKit/Views/Button.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVMarketsIndicatorSettingController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  p_handleDatas();
  p_setupViews();
}

void OVMarketsIndicatorSettingController::p_handleDatas() {
  auto& store = KLineSettingManager::sharedManager();
  // Edits never confirmed with the back button do not come back.
  store.resetPendingEdits();
  leftDataSource_ = store.indicatorsArray();
}

void OVMarketsIndicatorSettingController::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setTitle(OVLocalizedString("Deal_Indicator_Settings"));
  auto weak = foundation::weakSelf(this);

  backButton_ = std::make_shared<ui::Button>();
  backButton_->setImage(mx_imageTintedWithColor(ui::Image::named("icon_back"), ui::Color::black()));
  backButton_->setImageEdgeInsets({0, -5, 0, 0});
  backButton_->setAccessibilityLabel(OVLocalizedString("Btn_Back"));
  backButton_->sizeToFit();
  ov_addEvent(*backButton_, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_commitAndClose();
  });
  navigationItem()->setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>(backButton_));

  const auto dataSource = std::shared_ptr<ui::TableViewDataSource>(shared_from_this(), this);
  const auto delegate = std::shared_ptr<ui::TableViewDelegate>(shared_from_this(), this);
  leftTable_ = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::Plain);
  leftTable_->setBackgroundColor(ui::Color::whiteColor());
  leftTable_->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  leftTable_->setBounces(false);
  leftTable_->setRowHeight(OVMarketsIndicatorCell::rowHeight());
  leftTable_->registerClass<OVMarketsIndicatorCell>(OVMarketsIndicatorCell::cellID());
  rightTable_ = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::Plain);
  rightTable_->setBackgroundColor(ui::Color::hexOr("EEF1FA", ui::Color::whiteColor()));
  rightTable_->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  rightTable_->setBounces(false);
  rightTable_->setRowHeight(OVMarketsIndicatorSettingCell::rowHeight());
  rightTable_->registerClass<OVMarketsIndicatorSettingCell>(OVMarketsIndicatorSettingCell::cellID());
  view()->addSubview(leftTable_);
  view()->addSubview(rightTable_);
  ui::makeConstraints(*leftTable_, [&](ui::ConstraintMaker& make) {
    make.top().left().bottom().equalTo(view());
    make.width().equalTo(90);
  });
  ui::makeConstraints(*rightTable_, [&](ui::ConstraintMaker& make) {
    make.top().right().bottom().equalTo(view());
    make.left().equalTo(ui::anchor(leftTable_, ui::LayoutAttribute::Right));
  });

  const auto screen = ui::Screen::mainScreen().bounds().size;
  auto footer = std::make_shared<ui::View>(ui::Rect{0, 0, std::min(screen.width, screen.height) - 90, 40});
  resetButton_ = std::make_shared<ui::Button>();
  resetButton_->setTitle(OVLocalizedString("Deal_Indicator_Reset"));
  resetButton_->setTitleColor(theme.mainTextColorOn(ui::Color::hexOr("EEF1FA", ui::Color::whiteColor())));
  resetButton_->titleLabel()->setFont(ui::Font::systemFont(13, ui::FontWeight::Medium));
  ov_addEvent(*resetButton_, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_resetAction();
  });
  footer->addSubview(resetButton_);
  ui::makeConstraints(*resetButton_, [&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(footer);
    make.right().equalTo(footer).offset(-15);
  });
  rightTable_->setTableFooterView(footer);

  leftTable_->setDataSource(dataSource);
  leftTable_->setDelegate(delegate);
  rightTable_->setDataSource(dataSource);
  rightTable_->setDelegate(delegate);
}

int64_t OVMarketsIndicatorSettingController::numberOfRowsInSection(ui::TableView& table, int64_t) {
  if (isLeftTable(table)) return static_cast<int64_t>(leftDataSource_.size());
  if (leftIndex < 0 || leftIndex >= static_cast<int64_t>(leftDataSource_.size())) return 0;
  return static_cast<int64_t>(leftDataSource_[static_cast<std::size_t>(leftIndex)]->items.size());
}

ui::TableViewCellPtr OVMarketsIndicatorSettingController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  const auto row = static_cast<std::size_t>(indexPath.row);
  if (isLeftTable(table)) {
    auto cell = std::static_pointer_cast<OVMarketsIndicatorCell>(
        table.dequeueReusableCellWithIdentifier(OVMarketsIndicatorCell::cellID(), indexPath));
    cell->setText(leftDataSource_[row]->code);
    cell->setSelectFlag(indexPath.row == leftIndex);
    return cell;
  }
  auto cell = std::static_pointer_cast<OVMarketsIndicatorSettingCell>(
      table.dequeueReusableCellWithIdentifier(OVMarketsIndicatorSettingCell::cellID(), indexPath));
  const auto& indicator = leftDataSource_[static_cast<std::size_t>(leftIndex)];
  cell->indicator = indicator;
  cell->setItem(indicator->items[row]);
  return cell;
}

void OVMarketsIndicatorSettingController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  if (!isLeftTable(table)) return;
  leftIndex = indexPath.row;
  leftTable_->reloadData();
  rightTable_->reloadData();
}

void OVMarketsIndicatorSettingController::p_resetAction() {
  view()->endEditing(true);
  if (leftIndex < 0 || leftIndex >= static_cast<int64_t>(leftDataSource_.size())) return;
  leftDataSource_[static_cast<std::size_t>(leftIndex)]->resetAllItems();
  rightTable_->reloadData();
}

void OVMarketsIndicatorSettingController::p_commitAndClose() {
  view()->endEditing(true);
  for (const auto& indicator : leftDataSource_) indicator->saveAllItemsSet();
  if (saveBlock) saveBlock();
  if (auto* navigation = navigationController()) navigation->dismissViewController(true);
  else dismissViewController(true);
}
