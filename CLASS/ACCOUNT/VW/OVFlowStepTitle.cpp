#include "ACCOUNT/VW/OVFlowStepTitle.h"

#include "CATEGORY/OVCommon.h"
#include "UIKit/Layout/Constraint.h"

std::shared_ptr<ui::Label> ov_flowStepTitle(const std::string& text, const ui::Color& color) {
  auto label = std::make_shared<ui::Label>();
  label->setText(text);
  label->setFont(OVCommon::numberFontWithFontName("FZDHTJW--GB1-0", 23));
  label->setTextColor(color);
  label->setTextAlignment(ui::TextAlignment::Left);
  return label;
}

std::shared_ptr<ui::Label> ov_addFlowStepTitle(ui::View& page, const std::string& text, const ui::Color& color) {
  auto label = ov_flowStepTitle(text, color);
  page.addSubview(label);
  ui::makeConstraints(*label, [](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.top().equalTo(0);
    m.height().equalTo(27);
  });
  return label;
}
