#pragma once
// The titled band above a section of a settings list: 30 points high, the title in small grey
// text on the light band, or an empty view for an untitled section. Main thread only.

#include "UIKit/Views/View.h"

#include <string>

inline constexpr double kSettingSectionHeaderHeight = 30;

// Made anew for each call; empty `title`: a plain empty view.
ui::ViewPtr ov_settingSectionHeader(const std::string& title);
