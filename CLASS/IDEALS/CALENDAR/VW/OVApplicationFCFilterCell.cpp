#include "IDEALS/CALENDAR/VW/OVApplicationFCFilterCell.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"

namespace {

ui::Color chipGrey() { return colorWithHexStringOrClear("F6F8FA"); }
// The brand colour as a light tint: a chosen chip stands out while its dark text still reads.
ui::Color chosenGround() { return colorWithHexStringOrClear("FFF8DC"); }

}  // namespace

ui::Size OVApplicationFCFilterCell::itemSize() { return {(OVBasePopup::shorterScreenSide() - 40 - 15) / 2 - 1, 36}; }

void OVApplicationFCFilterCell::qrn_onInitViews() {
  OVApplicationBaseCollectionViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  label = OVEdgeLabel::ov_createEdgeLabelWith({0, 5, 0, 5}, "", theme.subTitleColor,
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
  const bool chosen = m && m->u_selected;
  setModel(std::move(m), chosen);
}

void OVApplicationFCFilterCell::setModel(std::shared_ptr<OVApplicationFCFilterModel> m, bool shownChosen) {
  model = std::move(m);
  if (!model) return;
  shownChosen_ = shownChosen;
  auto& theme = OVApplicationThemeManager::sharedManager();
  label->setText(model->categoryName.value_or(""));
  const ui::Color ground = shownChosen ? chosenGround() : chipGrey();
  label->setBackgroundColor(ground);
  label->setTextColor(shownChosen ? theme.titleColor : theme.subTitleColor);
  label->setBorderColor(shownChosen ? theme.mainColor : chipGrey());
}
