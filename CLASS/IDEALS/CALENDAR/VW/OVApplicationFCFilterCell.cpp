#include "IDEALS/CALENDAR/VW/OVApplicationFCFilterCell.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"

namespace {

ui::Color chipGrey() { return colorWithHexStringOrClear("F6F8FA"); }

}  // namespace

ui::Size OVApplicationFCFilterCell::itemSize() { return {(OVBasePopup::shorterScreenSide() - 40 - 15) / 2 - 1, 36}; }

void OVApplicationFCFilterCell::qrn_onInitViews() {
  OVApplicationBaseCollectionViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  label = OVEdgeLabel::ov_createEdgeLabelWith({0, 5, 0, 5}, "", theme.subTitleColor_new,
                                              ui::Font::systemFont(14, ui::FontWeight::Medium), ui::TextAlignment::Center);
  label->setBackgroundColor(chipGrey());
  label->setBorderWidth(1);
  label->setBorderColor(chipGrey());
  label->setCornerRadius(4);
  label->setClipsToBounds(true);
  auto content = contentView();
  content->addSubview(label);
  ui::makeConstraints(*label, [&](ui::ConstraintMaker& m) { m.edges().equalTo(content); });
}

void OVApplicationFCFilterCell::setModel(std::shared_ptr<OVApplicationFCFilterModel> m) {
  model = std::move(m);
  if (!model) return;
  auto& theme = OVApplicationThemeManager::sharedManager();
  label->setText(model->categoryName.value_or(""));
  const ui::Color colour = model->u_selected ? theme.titleColor : theme.subTitleColor_new;
  label->setTextColor(colour);
  label->setBorderColor(model->u_selected ? theme.titleColor : chipGrey());
}
