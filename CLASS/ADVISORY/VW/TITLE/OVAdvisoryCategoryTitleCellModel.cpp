#include "ADVISORY/VW/TITLE/OVAdvisoryCategoryTitleCellModel.h"

#include "CATEGORY/NSString+TextSize.h"

void OVAdvisoryCategoryTitleCellModel::setNumberString(std::string text) {
  numberString_ = std::move(text);
  measure();
}

void OVAdvisoryCategoryTitleCellModel::setNumberLabelHeight(double height) {
  numberLabelHeight_ = height;
  measure();
}

void OVAdvisoryCategoryTitleCellModel::setNumberLabelFont(std::optional<ui::Font> font) {
  numberLabelFont_ = std::move(font);
  measure();
}

void OVAdvisoryCategoryTitleCellModel::measure() {
  if (!numberLabelFont_) return;
  numberStringWidth_ = mx_sizeWithFont(numberString_, numberLabelFont_, {1e6, numberLabelHeight_}).width;
}
