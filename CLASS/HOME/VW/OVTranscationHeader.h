#pragma once
// The blue header of the profit plaza: its title, a line of tips and a picture, with a white
// rounded edge at the bottom that joins the list. Laid out once when made; the plaza owns it.
// Main thread only.

#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>

class OVTranscationHeader : public ui::View {
 public:
  static constexpr double kHeightBelowStatusBar = 154;
  // The picture's right inset and the texts' left inset on screens wider than 375 points.
  static constexpr double kImageInset = 33;
  static constexpr double kTextInset = 45;

  static std::shared_ptr<OVTranscationHeader> init();
  // Narrower screens scale both insets by shorter side / 375.
  static double scaledInset(double inset, double shorterSide);

  std::shared_ptr<ui::Label> titleLabel, contentLabel;
  std::shared_ptr<ui::ImageView> imageView;
  ui::ViewPtr bottomShapeView;

 private:
  void p_setupViews();
};
