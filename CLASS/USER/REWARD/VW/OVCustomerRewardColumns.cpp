#include "USER/REWARD/VW/OVCustomerRewardColumns.h"

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"

std::array<std::shared_ptr<ui::Label>, 3> ovRewardAddColumns(ui::View& holder, double inset, const ui::Font& font,
                                                             const ui::Color& colour, bool shrinkToFit) {
  const double width = OVBasePopup::shorterScreenSide() - 2 * inset;
  const double widths[] = {0.3 * width, 0.3 * width, 0.4 * width};
  const ui::TextAlignment alignments[] = {ui::TextAlignment::Left, ui::TextAlignment::Center, ui::TextAlignment::Right};
  std::array<std::shared_ptr<ui::Label>, 3> labels;
  double x = inset;
  for (size_t i = 0; i < 3; ++i) {
    auto label = std::make_shared<ui::Label>();
    label->setFont(font);
    label->setTextColor(colour);
    label->setTextAlignment(alignments[i]);
    label->setAdjustsFontSizeToFitWidth(shrinkToFit);
    holder.addSubview(label);
    ui::makeConstraints(*label, [&](ui::ConstraintMaker& m) {
      m.left().equalTo(x);
      m.width().equalTo(widths[i]);
      m.top().bottom().equalTo(0);
    });
    x += widths[i];
    labels[i] = label;
  }
  return labels;
}
