#pragma once
// One figure of a published-order card or row: a value over its caption, both centred and
// shrinking to fit, in a box of the given width whose height is the two lines and the gap. The
// caller places the box. Main thread only.

#include "UIKit/Drawing/Color.h"
#include "UIKit/Text/Font.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <string>

struct OVMasterFigureStyle {
  ui::Font valueFont;
  ui::Color valueColor;
  double valueHeight = 20;
  ui::Font captionFont;
  ui::Color captionColor;
  double captionHeight = 17;
  double gap = 0;  // between value and caption
};

struct OVMasterFigureColumn {
  ui::ViewPtr box;
  std::shared_ptr<ui::Label> value;
  std::shared_ptr<ui::Label> caption;

  // The caption is the text of `captionKey`.
  static OVMasterFigureColumn make(const std::string& captionKey, const OVMasterFigureStyle& style, double width);
};
