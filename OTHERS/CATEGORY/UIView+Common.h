#pragma once
// One-line tools on any view: skeleton placeholders for every list inside it, a dashed rounded
// border, gradients and a shadow drawn beneath its content, and layout priorities. No state of
// their own; main thread.

#include "UIKit/Drawing/Canvas.h"
#include "UIKit/Drawing/Layer.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <memory>
#include <vector>

// Walks the subviews in order: a table or collection view gets the skeleton (lists are not searched
// further inside); any other view with subviews is searched the same way.
void findTableAndCollectionInSubViewsThenShowSkeleton(ui::View& view);
void findTableAndCollectionInSubViewsThenHideSkeleton(ui::View& view);

// A rounded-rectangle dashed border of the view's current bounds, beneath every other layer. Each
// call adds one; call it once the view has its final size.
std::shared_ptr<ui::ShapeLayer> makeDashBorder(ui::View& view, const ui::Color& strokeColor, const ui::Color& fillColor,
                                               double cornerRadius, double borderWith,
                                               const std::vector<double>& lineDashPattern);

// Style 1 top to bottom, 2 top-left to bottom-right, any other left to right; beneath every other layer.
std::shared_ptr<ui::GradientLayer> ov_makeLayerGrandientWithFrame(ui::View& view, const ui::Rect& frame, uint64_t style,
                                                                  const ui::Color& color1, const ui::Color& color2);
std::shared_ptr<ui::GradientLayer> ov_makeLayerGrandientWithFrame(ui::View& view, const ui::Rect& frame, uint64_t style,
                                                                  const std::vector<double>& locations,
                                                                  const std::vector<ui::Color>& colors);

// Shadow of the plain bounds rectangle; the second argument is the blur radius (no corner radius is set).
void ov_addShadowWithColor(ui::View& view, const ui::Color& color, double cornerRadius, ui::Size offset, double opacity);

// Content compression resistance or hugging on both axes: high is 750, low 250.
void ov_compressionHigh(ui::View& view);
void ov_compressionLow(ui::View& view);
void ov_huggingHigh(ui::View& view);
void ov_huggingLow(ui::View& view);
