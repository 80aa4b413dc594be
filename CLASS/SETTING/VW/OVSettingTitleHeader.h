#pragma once
// The header of the settings lists and forms: a large title and a small wrapping subtitle below
// it, 20 points from the sides, as high as its content. Main thread only.

#include "UIKit/Views/View.h"

#include <string>

ui::ViewPtr ov_settingTitleHeader(double width, const std::string& title, const std::string& subtitle);
