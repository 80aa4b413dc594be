#pragma once
// The guides' text bubble: dark text centred on a pale blue rounded box, drawn 5 points in from
// each edge. Its fitted size is the bare text's, so users add the inset room when they size it.
// Main thread only.

#include "UIKit/Views/Label.h"

#include <memory>
#include <string>

class OVNewbieTextLabel : public ui::Label {
 public:
  static std::shared_ptr<OVNewbieTextLabel> labelWithText(const std::string& text);
  void initWithText(const std::string& text);

  const ui::EdgeInsets& contentEdgeInset() const { return contentEdgeInset_; }
  void setContentEdgeInset(const ui::EdgeInsets& inset);
  // The drawn text sits inside the bounds less the inset.
  ui::Rect textRectForBounds(const ui::Rect& bounds) const override;

 private:
  void p_setupViews();
  ui::EdgeInsets contentEdgeInset_;
};
