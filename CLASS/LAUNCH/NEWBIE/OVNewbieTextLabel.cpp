#include "LAUNCH/NEWBIE/OVNewbieTextLabel.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "LAUNCH/NEWBIE/OVApplicationNewbieTool.h"

std::shared_ptr<OVNewbieTextLabel> OVNewbieTextLabel::labelWithText(const std::string& text) {
  auto label = std::make_shared<OVNewbieTextLabel>();
  label->initWithText(text);
  return label;
}

void OVNewbieTextLabel::initWithText(const std::string& text) {
  setText(text);
  contentEdgeInset_ = {5, 5, 5, 5};
  p_setupViews();
}

void OVNewbieTextLabel::setContentEdgeInset(const ui::EdgeInsets& inset) {
  contentEdgeInset_ = inset;
  setNeedsDisplay();
}

ui::Rect OVNewbieTextLabel::textRectForBounds(const ui::Rect& bounds) const { return bounds.inset(contentEdgeInset_); }

void OVNewbieTextLabel::p_setupViews() {
  setTextColor(colorWithHexStringOrClear("010101").withAlpha(0.9));
  setFont(ui::Font::systemFont(14 * OVApplicationNewbieTool::scale()));
  setNumberOfLines(0);
  setTextAlignment(ui::TextAlignment::Center);
  setBackgroundColor(colorWithHexStringOrClear("f1f5ff"));
  setCornerRadius(3);
  setClipsToBounds(true);
  sizeToFit();
}
