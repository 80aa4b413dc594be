#pragma once
// How the chart kit's renderers measure and draw their texts: one line, laid out once per text
// and font (the colour is given when drawing), with the platform's default font where a renderer
// has none. Main thread only (shares the view layer's Pango context).

#include "UIKit/Text/TextLayout.h"

#include <memory>
#include <optional>
#include <string>

ui::TextAttributes kzTextAttributes(const std::optional<ui::Font>& font, const std::optional<ui::Color>& color);
// The layout of `text` in `font` (the default font when none), unwrapped.
std::shared_ptr<const ui::TextLayout> kzTextLayout(const std::string& text, const std::optional<ui::Font>& font);
