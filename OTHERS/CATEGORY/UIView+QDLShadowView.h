#pragma once
// A drop shadow for a rounded card: a plain view of the card's colour and corner radius with the
// shadow, put right below the card and pinned to its edges. No state; main thread.

#include "UIKit/Drawing/Color.h"
#include "UIKit/Views/View.h"

#include <optional>

// `mx_setCornerAndShadow(view, color, 1)`.
void mx_setCornerAndShadow(ui::View& view, const std::optional<ui::Color>& color);
// Only for a view in a superview with a background colour, and with a colour given: adds a shadow
// view (offset (0, 3), radius 5, fully opaque shadow; `opacity` is not used). Each call adds one.
void mx_setCornerAndShadow(ui::View& view, const std::optional<ui::Color>& color, double opacity);
