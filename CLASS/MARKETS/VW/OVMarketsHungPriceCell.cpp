#include "MARKETS/VW/OVMarketsHungPriceCell.h"

#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVMarketsHungPriceCell);

void OVMarketsHungPriceCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& content = contentView();
  nameLabel = std::make_shared<ui::Label>();
  nameLabel->setText(OVLocalizedString("Deal_Price_Pending"));
  nameLabel->setTextAlignment(ui::TextAlignment::Center);
  nameLabel->setFont(ui::Font::systemFont(14, ui::FontWeight::Medium));
  nameLabel->setTextColor(OVApplicationThemeManager::sharedManager().subTitleColor);
  limitView = OVPendingNumberEditView::create();
  auto weak = foundation::weakSelf(this);
  limitView->setValueChangeBlock([weak](const std::string& text) {
    auto self = weak.lock();
    if (self && self->onValueChangeBlock) self->onValueChangeBlock(text);
  });
  content->addSubview(nameLabel);
  content->addSubview(limitView);
  ui::makeConstraints(*nameLabel, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(10);
    make.centerX().equalTo(content);
    make.height().equalTo(20);
  });
  ui::makeConstraints(*limitView, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(nameLabel, ui::LayoutAttribute::Bottom)).offset(5);
    make.centerX().equalTo(content);
    make.width().equalTo(content).multipliedBy(0.8);
    make.bottom().equalTo(content).offset(-5);
  });
}

void OVMarketsHungPriceCell::updateAsk(const std::string& ask, const std::string& bid, int64_t side) {
  limitView->setLatestPrice(side == 0 ? ask : bid);
}
