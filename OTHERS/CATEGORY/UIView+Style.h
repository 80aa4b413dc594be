#pragma once
// One-line view styling: a drop shadow, a separate shadow carrier beneath a view, rounded clipped
// corners and a border. They keep no state of their own. Main thread only.

#include "UIKit/Views/View.h"

#include <memory>

// The shadow follows the current bounds as a plain rectangle; call it once the size is final.
void makeShadowWithColor(ui::View& view, const ui::Color& color, double radius, ui::Size offset, double opacity);
// A shadow carrier in `background` with corners of `radius` and a shadow of that radius, not yet
// placed: for a view that clips its content, so its shadow must come from a view beneath it.
std::shared_ptr<ui::View> makeShadowCarrier(const ui::Color& background, const ui::Color& color, double radius,
                                            ui::Size offset, double opacity);
// A carrier with the view's frame and background, carrying the shadow, placed right beneath the
// view in its superview (in none when the view has no superview).
std::shared_ptr<ui::View> makeBottomShadowWithColor(ui::View& view, const ui::Color& color, double radius,
                                                    ui::Size offset, double opacity);
// Corner radius with clipping (a shadow on the same view is clipped away).
void setCorner(ui::View& view, double radius);
void makeBorder(ui::View& view, const ui::Color& color, double width, double radius);
