#pragma once
// The Trade tab's small pictures, read and tinted once: rows and the capital card set them on every
// tick, and a bundle read is a file decode. Held for the process's life; main thread only.

#include "UIKit/Drawing/Color.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Text/AttributedString.h"

#include <string>

// The bundle image of that name (none when missing), read on first use.
const ui::ImagePtr& tradeImage(const std::string& name);
// The same image tinted with `color`, made on first use of the pair.
const ui::ImagePtr& tradeTintedImage(const std::string& name, const ui::Color& color);
// A picture set inline in a line of text, at `bounds` on the baseline.
ui::AttributedString tradeInlineImage(const ui::ImagePtr& image, const ui::Rect& bounds);
// The arrow between an open and a current price, set inline in a line of text.
ui::AttributedString tradePriceArrow();
