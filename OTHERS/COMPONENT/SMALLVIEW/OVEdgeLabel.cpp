#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"

std::shared_ptr<OVEdgeLabel> OVEdgeLabel::ov_createEdgeLabelWith(const ui::EdgeInsets& insets, const std::string& text,
                                                                 const ui::Color& textColor, const ui::Font& font,
                                                                 ui::TextAlignment align) {
  auto label = std::make_shared<OVEdgeLabel>();
  label->setU_edgeInset(insets);
  label->setText(text);
  label->setTextColor(textColor);
  label->setFont(font);
  label->setTextAlignment(align);
  return label;
}

void OVEdgeLabel::setU_edgeInset(const ui::EdgeInsets& insets) {
  u_edgeInset_ = insets;
  textGeometryChanged();
  sizeToFit();
}
