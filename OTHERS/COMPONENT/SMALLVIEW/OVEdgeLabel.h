#pragma once
// A label with room around its text: the insets pad the text on every side, so the fitted size is
// the text's size plus the insets. Main thread only.

#include "UIKit/Views/Label.h"

#include <memory>
#include <string>

class OVEdgeLabel : public ui::Label {
 public:
  using ui::Label::Label;
  // Insets first, then text, colour, font and alignment; size it afterwards (the insets' fit saw no text).
  static std::shared_ptr<OVEdgeLabel> ov_createEdgeLabelWith(const ui::EdgeInsets& insets, const std::string& text,
                                                             const ui::Color& textColor, const ui::Font& font,
                                                             ui::TextAlignment align);
  const ui::EdgeInsets& u_edgeInset() const { return u_edgeInset_; }
  // Stores the insets and fits the label to its text.
  void setU_edgeInset(const ui::EdgeInsets& insets);

 protected:
  ui::EdgeInsets textInsets() const override { return u_edgeInset_; }

 private:
  ui::EdgeInsets u_edgeInset_;
};
