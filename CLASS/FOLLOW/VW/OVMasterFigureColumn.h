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
#include <vector>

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

  // The values of one row in one size: `font` shrunk as far as the widest text of them needs to fit
  // `width`, never grown, so a long figure does not stand smaller than its neighbours.
  static void fitRow(const std::vector<std::shared_ptr<ui::Label>>& values, const ui::Font& font, double width);
};
