#pragma once
// Arranging a button's image and title: image above or below the title, or side by side and
// centred as a pair, separated by a spacing in points (6 when not given). Each sets the title to
// clip instead of truncating. Sizes come from the normal state's image and title; the forms that
// read the current frames are right only after the button was laid out with its final content.
// No state; main thread.

#include "UIKit/Views/Button.h"

inline constexpr double kButtonImageTitleSpacing = 6;

void mx_verticalCenterImageAndTitle(ui::Button& button, double spacing);
void mx_verticalCenterTitleAndImage(ui::Button& button, double spacing);
void mx_horizontalCenterImageAndTitle(ui::Button& button, double spacing);
// Reads the current frames of the image view and the title label.
void mx_horizontalCenterTitleAndImage(ui::Button& button, double spacing);
void mx_horizontalCenterTitleAndImageLeft(ui::Button& button, double spacing);
// Reads the current frames of the image view and the title label.
void mx_horizontalCenterTitleAndImageRight(ui::Button& button, double spacing);

inline void mx_verticalCenterImageAndTitle(ui::Button& b) { mx_verticalCenterImageAndTitle(b, kButtonImageTitleSpacing); }
inline void mx_horizontalCenterImageAndTitle(ui::Button& b) { mx_horizontalCenterImageAndTitle(b, kButtonImageTitleSpacing); }
inline void mx_horizontalCenterTitleAndImage(ui::Button& b) { mx_horizontalCenterTitleAndImage(b, kButtonImageTitleSpacing); }
inline void mx_horizontalCenterTitleAndImageLeft(ui::Button& b) {
  mx_horizontalCenterTitleAndImageLeft(b, kButtonImageTitleSpacing);
}
inline void mx_horizontalCenterTitleAndImageRight(ui::Button& b) {
  mx_horizontalCenterTitleAndImageRight(b, kButtonImageTitleSpacing);
}
