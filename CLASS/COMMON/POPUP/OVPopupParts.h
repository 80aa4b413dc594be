#pragma once
// Pieces the popups share: fixed colours given as hex text, the hairline in black at 10 %, text
// heights measured the way labels lay text out, and the centred alerts' width and card. No state;
// main thread only.

#include "UIKit/Text/AttributedString.h"
#include "UIKit/Drawing/Color.h"
#include "UIKit/Text/Font.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <string_view>

namespace ovpopup {

// A colour written "RRGGBB"; the text is a constant of ours, so a bad one is our bug (white).
ui::Color hexColor(std::string_view hex);
// A line view in black at alpha 0.1.
std::shared_ptr<ui::View> hairline(const ui::Rect& frame);
// The height of `text` wrapped at `width`, runs without a font drawn in `font`.
double textHeight(const ui::AttributedString& text, const ui::Font& font, double width);
double textHeight(std::string_view text, const ui::Font& font, double width);

// Centred alerts ---
// The width share that leaves a centred alert 60 points narrower than the screen's shorter side.
double alertWidthPercent(double shorterSide);
// The alert card: the theme's background, corners of 13, content clipped to them.
void styleAlertCard(ui::View& card);

}  // namespace ovpopup
