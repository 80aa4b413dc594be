#include "CHAT/VW/CELL/OVIMAdvisorySyeCell.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CHAT/TOOL/NSString+emotion.h"
#include "CHAT/VW/CELL/OVIMAdvisoryCells.h"
#include "UIKit/Application/Screen.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kCaptionFontSize = 11;
}

std::shared_ptr<OVIMAdvisorySyeCell> OVIMAdvisorySyeCell::cellWithTableView(ui::TableView& /*table*/,
                                                                            const std::string& reusableId) {
  return newUnqueuedChatCell<OVIMAdvisorySyeCell>(reusableId);
}

void OVIMAdvisorySyeCell::buildViews() {
  ui::TableViewCell::buildViews();
  setBackgroundColor(ui::Color::rgb255(52, 199, 89));  // the platform's system green, as this row always had
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  const auto& label = textLabel();
  label->setBackgroundColor(colorWithHexStringOrClear("d3d2d2"));
  label->setTextColor(ui::Color::whiteColor());
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setFont(ui::Font::systemFont(kCaptionFontSize));
  label->setCornerRadius(5);
  label->setClipsToBounds(true);
  label->setNumberOfLines(0);
  label->setFrame({0, 0, std::max(0.0, frame().size.width - 40), 0});
}

void OVIMAdvisorySyeCell::setMessageF(std::shared_ptr<OVAdvisoryFrame> frame) {
  messageF_ = std::move(frame);
  const bool has = messageF_ && messageF_->model() && messageF_->model()->message;
  textLabel()->setText(has ? messageF_->model()->message->content : std::string());
  setNeedsLayout();
}

void OVIMAdvisorySyeCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const double D = ui::Screen::mainScreen().bounds().width();
  const auto& label = textLabel();
  ui::Size size = sizeWithMaxWidth(label->text(), D - 40, ui::Font::systemFont(kCaptionFontSize));
  size.width = std::min(size.width, D - 40);
  const double w = std::floor(size.width) + 20, h = std::floor(size.height);
  // Centred on the screen, not on the cell.
  label->setFrame({D / 2 - w / 2, (size.height + 10) / 2 - h / 2, w, h});
}
