#pragma once
// The headline the pages of the live-account opening flow start with: the 23-point display face,
// left aligned. Main thread only.

#include "UIKit/Views/Label.h"

#include <memory>
#include <string>

std::shared_ptr<ui::Label> ov_flowStepTitle(const std::string& text, const ui::Color& color);
// Adds it to `page`, 20 in from the left at the top, 27 high.
std::shared_ptr<ui::Label> ov_addFlowStepTitle(ui::View& page, const std::string& text, const ui::Color& color);
