#include "MARKETS/VW/OVMarketsSettingCells.h"

#include "CATEGORY/UIImage+TintColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+Common.h"
#include "CATEGORY/UIView+Style.h"
#include "COMMON/ROWITEM/OVItemCells.h"
#include "COMMON/ROWITEM/OVRowItem.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/OTHER/OVMaketsSettingManager.h"
#include "MARKETS/VW/OVMarketsQuoteRowKit.h"
#include "MARKETS/VW/OVMarketsSettingExampleView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

using A = ui::LayoutAttribute;

namespace {

const ui::Color& tileBorder() {
  static const ui::Color c = ui::Color::hexOr("B2B7CA", ui::Color::black());
  return c;
}

double m() { return quoterow::shorterSide(); }

std::shared_ptr<ui::Switch> smallSwitch() {
  auto s = std::make_shared<ui::Switch>();
  s->sizeToFit();
  s->setTransform(ui::AffineTransform::scale(0.6, 0.6));
  s->setOnTintColor(OVApplicationThemeManager::sharedManager().mainColor);
  return s;
}

}  // namespace

// Tiles ---

ui::Size OVMarketsSettingTileCell::itemSize() { return {(m() - 30 - 10) / 2, 56}; }

void OVMarketsSettingTileCell::qrn_onInitViews() {
  auto content = contentView();
  content->setBorderColor(tileBorder());
  content->setBorderWidth(OVApplicationThemeManager::sharedManager().separatorHeight);
  setCorner(*content, 5);
  selectedImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_quotation_setting_selected"));
}

void OVMarketsSettingTileCell::p_addTick() {
  auto content = contentView();
  content->addSubview(selectedImageView);
  ui::makeConstraints(*selectedImageView, [&](ui::ConstraintMaker& mk) {
    mk.size().equalTo(ui::Size{19, 13});
    mk.right().bottom().equalTo(content);
  });
}

void OVMarketsSettingTileCell::setSelectedFlag(bool flag) {
  selectedFlag = flag;
  selectedImageView->setHidden(!flag);
  contentView()->setBorderColor(flag ? OVApplicationThemeManager::sharedManager().mainColor : tileBorder());
}

ui::Size OVMarketsSettingUpDownCell::itemSize() { return {(m() - 30 - 10) / 2, 56}; }

void OVMarketsSettingUpDownCell::qrn_onInitViews() {
  OVMarketsSettingTileCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  riseLabel = labelWithText(OVLocalizedString("Setting_Rise"), ui::Font::systemFont(13), theme.titleColor_new, ui::TextAlignment::Left);
  fallLabel = labelWithText(OVLocalizedString("Setting_Fallen"), ui::Font::systemFont(13), theme.titleColor_new, ui::TextAlignment::Left);
  riseImageView = std::make_shared<ui::ImageView>();
  fallImageView = std::make_shared<ui::ImageView>();
  for (const ui::ViewPtr& v : {ui::ViewPtr(riseLabel), ui::ViewPtr(fallLabel), ui::ViewPtr(riseImageView), ui::ViewPtr(fallImageView)})
    content->addSubview(v);
  p_addTick();
  ui::makeConstraints(*riseLabel, [&](ui::ConstraintMaker& mk) {
    mk.left().top().equalTo(content).offset(10);
  });
  ui::makeConstraints(*fallLabel, [&](ui::ConstraintMaker& mk) {
    mk.left().equalTo(riseLabel);
    mk.top().equalTo(ui::anchor(riseLabel, A::Bottom)).offset(4);
  });
  for (const auto& [arrow, label] : {std::pair{riseImageView, riseLabel}, std::pair{fallImageView, fallLabel}}) {
    ui::makeConstraints(*arrow, [&](ui::ConstraintMaker& mk) {
      mk.size().equalTo(ui::Size{14, 9});
      mk.right().equalTo(content).offset(-15);
      mk.centerY().equalTo(label);
    });
  }
}

void OVMarketsSettingUpDownCell::setRiseColor(const ui::Color& rise, const ui::Color& fall) {
  riseImageView->setImage(mx_imageTintedWithColor(ui::Image::named("icon_quotation_setting_rise"), rise));
  fallImageView->setImage(mx_imageTintedWithColor(ui::Image::named("icon_quotation_setting_fall"), fall));
}

ui::Size OVMarketsSettingStyleCell::itemSize() { return {(m() - 30 - 10) / 2, 110}; }

void OVMarketsSettingStyleCell::qrn_onInitViews() {
  OVMarketsSettingTileCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  titleLabel = labelWithText("", ui::Font::systemFont(12, ui::FontWeight::Medium), theme.titleColor_new, ui::TextAlignment::Left);
  styleImageView = std::make_shared<ui::ImageView>();
  styleImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
  content->addSubview(titleLabel);
  content->addSubview(styleImageView);
  p_addTick();
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& mk) {
    mk.left().equalTo(content).offset(9);
    mk.top().equalTo(content).offset(8);
    mk.height().equalTo(16);
  });
  ui::makeConstraints(*styleImageView, [&](ui::ConstraintMaker& mk) {
    mk.left().equalTo(content).offset(7);
    mk.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(2);
    mk.centerX().equalTo(content);
    mk.bottom().equalTo(content).offset(-7);
  });
}

void OVMarketsSettingStyleCell::setTitle(const std::string& title, const ui::ImagePtr& styleImage) {
  titleLabel->setText(title);
  styleImageView->setImage(styleImage);
}

// Headers ---

void OVMarketsSettingTitleHeader::setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(theme.backgroundColor);
  label = labelWithText("", ui::Font::systemFont(14, ui::FontWeight::Medium), theme.titleColor_new, ui::TextAlignment::Left);
  addSubview(label);
  auto self = std::static_pointer_cast<ui::View>(shared_from_this());
  ui::makeConstraints(*label, [&](ui::ConstraintMaker& mk) {
    mk.left().equalTo(self).offset(15);
    mk.centerY().equalTo(self);
  });
}

void OVMarketsSettingTitleHeader::setTitle(const std::string& text) {
  title = text;
  label->setText(text);
}

void OVMarketsSettingTitleSwitchHeader::setupViews() {
  OVMarketsSettingTitleHeader::setupViews();
  aSwitch = smallSwitch();
  auto weak = foundation::weakSelf(this);
  aSwitch->addTarget([weak](ui::Control&, ui::ControlEvent) {
    if (auto me = weak.lock()) me->p_onSwitchValueChanged();
  }, ui::ControlEventValueChanged);
  addSubview(aSwitch);
  auto self = std::static_pointer_cast<ui::View>(shared_from_this());
  const ui::Size size = aSwitch->frame().size;
  ui::makeConstraints(*aSwitch, [&](ui::ConstraintMaker& mk) {
    mk.size().equalTo(size);
    mk.centerY().equalTo(self);
    mk.right().equalTo(self).offset(-28);
  });
}

void OVMarketsSettingTitleSwitchHeader::setOn(bool value) {
  on = value;
  aSwitch->setOn(value);
}

void OVMarketsSettingTitleSwitchHeader::p_onSwitchValueChanged() {
  setOn(aSwitch->isOn());
  if (onSwitchValueChangeBlock) onSwitchValueChangeBlock(aSwitch->isOn());
}

// Price flash ---

ui::Size OVMarketsSettingPriceShiningCell::itemSize() { return {m() - 30, 56}; }

ui::Color OVMarketsSettingPriceShiningCell::gradientColorWithColor(const std::optional<ui::Color>& color) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  if (!color) return theme.backgroundColor;
  static const std::pair<const char*, const char*> tints[] = {{"00B15F", "DDFFEE"}, {"F9453F", "FFE2E1"}, {"4479FC", "D9E3FF"}};
  for (const auto& [rise, tint] : tints)
    if (*color == ui::Color::hexOr(rise, ui::Color::clear())) return ui::Color::hexOr(tint, theme.backgroundColor);
  return theme.backgroundColor;
}

void OVMarketsSettingPriceShiningCell::qrn_onInitViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  increaseColor = theme.increasePriceColor;
  auto content = contentView();
  content->setBackgroundColor(theme.backgroundColor);
  setCorner(*content, 5);
  content->setBorderWidth(theme.separatorHeight);
  content->setBorderColor(tileBorder());
  const double w = itemSize().width;
  gradientLayer = std::make_shared<ui::View>(ui::Rect{13, 10, w - 13 - 95, 36});
  titleLabel = labelWithText("AUDUSD", ui::Font::systemFont(13, ui::FontWeight::Medium), theme.titleColor_new, ui::TextAlignment::Left);
  aSwitch = smallSwitch();
  auto weak = foundation::weakSelf(this);
  aSwitch->addTarget([weak](ui::Control&, ui::ControlEvent) {
    if (auto me = weak.lock()) me->p_onSwitchValueChanged();
  }, ui::ControlEventValueChanged);
  content->addSubview(gradientLayer);
  content->addSubview(titleLabel);
  content->addSubview(aSwitch);
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& mk) {
    mk.left().equalTo(content).offset(23);
    mk.centerY().equalTo(content);
  });
  const ui::Size size = aSwitch->frame().size;
  ui::makeConstraints(*aSwitch, [&](ui::ConstraintMaker& mk) {
    mk.size().equalTo(size);
    mk.centerY().equalTo(content);
    mk.right().equalTo(content).offset(-13);
  });
  setIncreaseColor(increaseColor);
}

void OVMarketsSettingPriceShiningCell::setOn(bool value) {
  on = value;
  aSwitch->setOn(value);
  gradientLayer->setHidden(!value);
}

void OVMarketsSettingPriceShiningCell::p_onSwitchValueChanged() {
  setOn(aSwitch->isOn());
  if (onSwitchValueChangeBlock) onSwitchValueChangeBlock(aSwitch->isOn());
}

void OVMarketsSettingPriceShiningCell::setIncreaseColor(const std::optional<ui::Color>& color) {
  increaseColor = color;
  gradientLayer->removeAllSublayers();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  ov_makeLayerGrandientWithFrame(*gradientLayer, gradientLayer->bounds(), 0, theme.backgroundColor, gradientColorWithColor(color));
}

// Custom-style panel ---

ui::Size OVMarketsSettingCustomStyleSettingCell::itemSize() { return {m() - 30, 65 + m() * 82 / 375 + 170}; }

void OVMarketsSettingCustomStyleSettingCell::qrn_onInitViews() {
  p_setupViews();
  p_handleDataSource();
}

void OVMarketsSettingCustomStyleSettingCell::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  setCorner(*content, 6);
  tableView = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::Plain);
  tableView->setBackgroundColor(ui::Color::hexOr("F6F8FA", theme.backgroundColor));
  tableView->setScrollEnabled(false);
  tableView->registerClass<OVItemSwitchCell>(OVItemSwitchCell::cellID());
  tableView->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  tableView->setRowHeight(34);
  content->addSubview(tableView);
  ui::makeConstraints(*tableView, [&](ui::ConstraintMaker& mk) { mk.edges().equalTo(content); });
  exampleView = OVMarketsSettingExampleView::init();
  tableView->setTableFooterView(exampleView);
  auto header = std::make_shared<ui::View>(ui::Rect{0, 0, m() - 30, 40});
  header->setBackgroundColor(theme.backgroundColor_new);
  titleLabel = labelWithText(OVLocalizedString("Market_Setting_Style_Custom"), ui::Font::systemFont(13, ui::FontWeight::Medium),
                             theme.subTitleColor_new_lighter, ui::TextAlignment::Left);
  titleLabel->setFrame({7, 15, m() - 44, 18});
  header->addSubview(titleLabel);
  tableView->setTableHeaderView(header);
}

void OVMarketsSettingCustomStyleSettingCell::p_handleDataSource() {
  dataSourceArray.clear();
  const char* keys[] = {"Deal_Setting_Spread_Show", "Deal_Setting_ColorView_Show", "Deal_Setting_Price_Show",
                        "Deal_Setting_Detail_RiseFall_Show", "Deal_Setting_Update_Time_Show"};
  for (int64_t type = 0; type < 5; ++type)
    dataSourceArray.push_back(std::make_shared<OVTitleValueRowItem>(type, "OVItemSwitchCell", OVLocalizedString(keys[type]), ""));
  auto self = std::static_pointer_cast<OVMarketsSettingCustomStyleSettingCell>(shared_from_this());
  tableView->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
  tableView->setDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
  tableView->reloadData();
}

void OVMarketsSettingCustomStyleSettingCell::setPanelEnabled(bool enabled) {
  setUserInteractionEnabled(enabled);
  const auto& theme = OVApplicationThemeManager::sharedManager();
  titleLabel->setTextColor(enabled ? theme.titleColor_new : theme.subTitleColor_new_lighter);
  tableView->reloadData();
}

ui::TableViewCellPtr OVMarketsSettingCustomStyleSettingCell::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto cell = std::static_pointer_cast<OVItemSwitchCell>(table.dequeueReusableCellWithIdentifier(OVItemSwitchCell::cellID(), path));
  auto item = size_t(path.row) < dataSourceArray.size() ? dataSourceArray[size_t(path.row)] : nullptr;
  cell->contentView()->setBackgroundColor(ui::Color::hexOr("F6F8FA", theme.backgroundColor));
  cell->textLabel()->setFont(ui::Font::systemFont(13));
  const bool enabled = isUserInteractionEnabled();
  cell->aSwitch->setOnTintColor(enabled ? theme.mainColor : ui::Color::hexOr("E5E5E5", theme.mainColor));
  cell->textLabel()->setTextColor(enabled ? theme.titleColor_new : theme.subTitleColor_new_lighter);
  if (!item) return cell;
  cell->textLabel()->setText(item->title);
  auto& store = OVMaketsSettingManager::shared();
  bool* field = nullptr;
  switch (item->type) {
    case 0: field = &store.showSpread; break;
    case 1: field = &store.showColor; break;
    case 2: field = &store.showPrice; break;
    case 3: field = &store.showDesc; break;
    default: field = &store.showUpdateTime; break;
  }
  cell->aSwitch->setOn(*field);
  const int64_t type = item->type;
  auto weak = foundation::weakSelf(this);
  cell->onSwitchValueChangeBlock = [field, type, weak](bool value) {
    auto& s = OVMaketsSettingManager::shared();
    *field = value;
    // The second line shows either the change or the update time, never both.
    if (type == 3 && value) s.showUpdateTime = false;
    if (type == 4 && value) s.showDesc = false;
    s.save();
    if (type >= 3)
      if (auto me = weak.lock()) me->tableView->reloadData();
  };
  return cell;
}
