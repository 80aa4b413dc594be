#include "MARKETS/VW/OVMarketsSymbolListSectionHeader.h"

#include "CATEGORY/UIView+LSCore.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "MARKETS/OTHER/OVMaketsSettingManager.h"
#include "MARKETS/VW/OVMarketsQuoteRowKit.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

using quoterow::p;
using A = ui::LayoutAttribute;

OV_REGISTER_HEADER_FOOTER(OVMarketsSymbolListSectionHeader);

namespace {

std::shared_ptr<ui::Label> columnTitle(const ui::Font& font, const ui::Color& color, ui::TextAlignment align) {
  auto l = std::make_shared<ui::Label>();
  l->setFont(font);
  l->setTextColor(color);
  l->setTextAlignment(align);
  return l;
}

}  // namespace

void OVMarketsSymbolListSectionHeader::p_setupViews() {
  p_buildColumns();
  reloadWhenSettingChanged();
}

void OVMarketsSymbolListSectionHeader::p_buildColumns() {
  OVApplicationBaseTableViewHeaderFooterView::p_setupViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  std::weak_ptr<OVMarketsSymbolListSectionHeader> weak =
      std::static_pointer_cast<OVMarketsSymbolListSectionHeader>(shared_from_this());
  settingsToken_ = foundation::NotificationCenter::defaultCenter().addObserver(
      kQuotationSettingChangedNotification, [weak](const auto&) {
        if (auto self = weak.lock()) self->reloadWhenSettingChanged();
      });

  const ui::Color band = ui::Color::hexOr("f6f6f6", ui::Color::clear());
  setBackgroundColor(band);
  contentView()->setBackgroundColor(band);

  const double S = quoterow::shorterSide();
  const ui::Rect frame{0, 12, S, classViewHeight() - 12};
  container = std::make_shared<ui::View>(frame);
  container->setBackgroundColor(theme.backgroundColor);
  contentView()->addSubview(container);
  mx_addRoundedCorners(*container, ui::CornerTopLeft | ui::CornerTopRight, {16, 16});
  ui::makeConstraints(*container, [&](ui::ConstraintMaker& m) {
    m.left().bottom().equalTo(contentView());
    m.size().equalTo(frame.size);
  });

  const ui::Color lighter = theme.subTitleColor_new_lighter;
  nameLabel = columnTitle(ui::Font::systemFont(11, ui::FontWeight::Medium), theme.subTitleColor, ui::TextAlignment::Left);
  askLabel = columnTitle(ui::Font::systemFont(12), lighter, ui::TextAlignment::Center);
  bidLabel = columnTitle(ui::Font::systemFont(12), lighter, ui::TextAlignment::Center);
  spreadLabel = columnTitle(ui::Font::systemFont(12), lighter, ui::TextAlignment::Center);
  changeLabel = columnTitle(ui::Font::systemFont(12), lighter, ui::TextAlignment::Center);
  for (const auto& l : {nameLabel, askLabel, bidLabel, spreadLabel, changeLabel}) container->addSubview(l);
  auto separator = std::make_shared<ui::View>();
  separator->setBackgroundColor(theme.separatorColor_new);
  container->addSubview(separator);
  ui::makeConstraints(*separator, [&](ui::ConstraintMaker& m) {
    m.left().right().bottom().equalTo(container);
    m.height().equalTo(theme.separatorHeight);
  });

  const auto column = [&](const std::shared_ptr<ui::Label>& l, const std::function<void(ui::ConstraintMaker&)>& place) {
    ui::makeConstraints(*l, [&](ui::ConstraintMaker& m) {
      m.height().equalTo(16);
      m.bottom().equalTo(container).offset(-10);
      place(m);
    });
  };
  column(nameLabel, [&](ui::ConstraintMaker& m) { m.left().equalTo(container).offset(p(15)); });
  column(askLabel, [&](ui::ConstraintMaker& m) {
    m.width().equalTo(p(75));
    m.right().equalTo(container).offset(-p(15));
  });
  column(spreadLabel, [&](ui::ConstraintMaker& m) {
    m.width().equalTo(p(25));
    m.right().equalTo(ui::anchor(askLabel, A::Left)).offset(p(5));
  });
  column(bidLabel, [&](ui::ConstraintMaker& m) {
    m.width().equalTo(askLabel);
    m.right().equalTo(ui::anchor(spreadLabel, A::Left)).offset(p(5));
  });
  column(changeLabel, [&](ui::ConstraintMaker& m) {
    m.width().equalTo(p(70));
    m.right().equalTo(ui::anchor(bidLabel, A::Left)).offset(-p(20));
  });

  askLabel->setText(OVLocalizedString("Market_Ask"));
  bidLabel->setText(OVLocalizedString("Market_Bid"));
  nameLabel->setText(OVLocalizedString("Market_Product"));
  spreadLabel->setText(OVLocalizedString("Market_Spread"));
  changeLabel->setText(OVLocalizedString("Deal_Change"));
  spreadLabel->setHidden(true);
}

void OVMarketsSymbolListSectionHeader::reloadWhenSettingChanged() {
  const auto& settings = OVMaketsSettingManager::shared();
  switch (settings.listStyle) {
    case 0:
      nameLabel->setText(OVLocalizedString("Market_Product"));
      bidLabel->setText(OVLocalizedString("Market_Bid"));
      bidLabel->setTextAlignment(ui::TextAlignment::Center);
      bidLabel->setHidden(false);
      askLabel->setText(OVLocalizedString("Market_Ask"));
      askLabel->setHidden(false);
      changeLabel->setHidden(!settings.showDesc);
      break;
    case 1:
      nameLabel->setText(OVLocalizedString("Market_Product"));
      bidLabel->setText(OVLocalizedString("Deal_Price"));
      bidLabel->setTextAlignment(ui::TextAlignment::Right);
      bidLabel->setHidden(false);
      askLabel->setText(OVLocalizedString("Deal_Setting_RiseFall"));
      askLabel->setHidden(false);
      changeLabel->setHidden(true);
      break;
    case 3:
      nameLabel->setText(OVLocalizedString("Market_Product") + "/" + OVLocalizedString("Deal_Setting_RiseFall"));
      bidLabel->setHidden(true);
      askLabel->setHidden(true);
      changeLabel->setHidden(true);
      break;
    default:  // the grid covers the titles; they stay as they were
      changeLabel->setHidden(true);
      break;
  }
  container->layoutIfNeeded();
}
