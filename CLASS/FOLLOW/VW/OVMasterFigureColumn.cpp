#include "FOLLOW/VW/OVMasterFigureColumn.h"

#include "CATEGORY/NSString+TextSize.h"
#include "UIKit/Layout/Constraint.h"

#include <algorithm>
#include "UTIL/LOCALIZED/OVLocalizedString.h"

using A = ui::LayoutAttribute;

namespace {

std::shared_ptr<ui::Label> centred(const ui::Font& font, const ui::Color& color) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(font);
  label->setTextColor(color);
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setAdjustsFontSizeToFitWidth(true);
  return label;
}

}  // namespace

OVMasterFigureColumn OVMasterFigureColumn::make(const std::string& captionKey, const OVMasterFigureStyle& style,
                                                double width) {
  OVMasterFigureColumn column;
  column.box = std::make_shared<ui::View>();
  column.value = centred(style.valueFont, style.valueColor);
  column.caption = centred(style.captionFont, style.captionColor);
  column.caption->setText(OVLocalizedString(captionKey));
  column.box->addSubview(column.value);
  column.box->addSubview(column.caption);
  auto box = column.box;
  auto value = column.value;
  ui::makeConstraints(*column.box, [&](ui::ConstraintMaker& m) {
    m.width().equalTo(width);
    m.height().equalTo(style.valueHeight + style.gap + style.captionHeight);
  });
  ui::makeConstraints(*column.value, [&](ui::ConstraintMaker& m) {
    m.top().left().right().equalTo(box);
    m.height().equalTo(style.valueHeight);
  });
  ui::makeConstraints(*column.caption, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(value, A::Bottom)).offset(style.gap);
    m.left().right().equalTo(box);
    m.height().equalTo(style.captionHeight);
  });
  return column;
}

void OVMasterFigureColumn::fitRow(const std::vector<std::shared_ptr<ui::Label>>& values, const ui::Font& font,
                                  double width) {
  double scale = 1;
  for (const auto& label : values) {
    const double needed = mx_sizeWithFont(label->text(), font).width;
    if (needed > width && needed > 0) scale = std::min(scale, width / needed);
  }
  for (const auto& label : values) label->setFont(font.withSize(font.pointSize * scale));
}
