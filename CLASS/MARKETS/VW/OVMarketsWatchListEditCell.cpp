#include "MARKETS/VW/OVMarketsWatchListEditCell.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UILabel+Category.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/VW/OVMarketsQuoteRowKit.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVMarketsWatchListEditCell);

void OVMarketsWatchListEditCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double margin = quoterow::p(15);
  auto content = contentView();

  deleteB = std::make_shared<ui::Button>();
  deleteB->setImage(ui::Image::named("icon_add_star"), ui::ControlStateNormal);
  deleteB->setImage(ui::Image::named("icon_minus_star"), ui::ControlStateSelected);
  deleteB->setAccessibilityLabel(OVLocalizedString("Market_WatchList"));
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*deleteB, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    auto self = weak.lock();
    if (!self) return;
    self->deleteB->setSelected(!self->deleteB->isSelected());
    if (self->model) self->model->u_unWatchFlag = !self->deleteB->isSelected();
  });
  sortImageV = std::make_shared<ui::ImageView>(ui::Image::named("icon_sort"));
  nameLabel = labelWithText("", ui::Font::systemFont(16, ui::FontWeight::Medium), theme.titleColor, ui::TextAlignment::Left);
  descLabel = labelWithText("", ui::Font::systemFont(12), theme.subTitleColor, ui::TextAlignment::Left);
  for (const ui::ViewPtr& v : {ui::ViewPtr(deleteB), ui::ViewPtr(sortImageV), ui::ViewPtr(nameLabel), ui::ViewPtr(descLabel)})
    content->addSubview(v);

  ui::makeConstraints(*deleteB, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{20, 20});
    m.centerY().equalTo(content);
    m.left().equalTo(content).offset(margin);
  });
  ui::makeConstraints(*sortImageV, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{20, 11});
    m.centerY().equalTo(content);
    m.right().equalTo(content).offset(-margin);
  });
  ui::makeConstraints(*nameLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(deleteB, ui::LayoutAttribute::Right)).offset(18);
    m.top().equalTo(content).offset(quoterow::p(5));
    m.bottom().equalTo(ui::anchor(content, ui::LayoutAttribute::CenterY));
    m.right().lessThanOrEqualTo(ui::anchor(sortImageV, ui::LayoutAttribute::Left)).offset(-margin);
  });
  ui::makeConstraints(*descLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(nameLabel);
    m.top().equalTo(ui::anchor(nameLabel, ui::LayoutAttribute::Bottom)).offset(2);
    m.right().lessThanOrEqualTo(ui::anchor(sortImageV, ui::LayoutAttribute::Left)).offset(-margin);
  });
}

void OVMarketsWatchListEditCell::setModel(std::shared_ptr<OVMarketsSymbolModel> m) {
  model = std::move(m);
  if (!model) return;
  nameLabel->setText(model->symbolCode);
  descLabel->setText(model->desc);
  deleteB->setSelected(!model->u_unWatchFlag);
}
