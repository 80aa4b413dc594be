#include "CATEGORY/UIView+Common.h"

#include "CATEGORY/UIView+Style.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Views/SkeletonPlaceholder.h"
#include "UIKit/Lists/TableView.h"

namespace {

bool isList(const ui::View& v) {
  return dynamic_cast<const ui::TableView*>(&v) || dynamic_cast<const ui::CollectionView*>(&v);
}

void walk(ui::View& view, void (*apply)(ui::View&)) {
  for (const auto& sub : view.subviews()) {
    if (isList(*sub)) {
      apply(*sub);
    } else if (!sub->subviews().empty()) {
      walk(*sub, apply);
    }
  }
}

// Our views keep sublayers in drawing order; putting one first draws it beneath the others.
void insertBeneath(ui::View& view, std::shared_ptr<ui::Layer> layer) {
  auto others = view.sublayers();
  view.removeAllSublayers();
  view.addSublayer(std::move(layer));
  for (auto& other : others) view.addSublayer(other);
}

void setCompression(ui::View& view, double priority) {
  view.setContentCompressionResistancePriority(priority, ui::LayoutAxis::Horizontal);
  view.setContentCompressionResistancePriority(priority, ui::LayoutAxis::Vertical);
}

void setHugging(ui::View& view, double priority) {
  view.setContentHuggingPriority(priority, ui::LayoutAxis::Horizontal);
  view.setContentHuggingPriority(priority, ui::LayoutAxis::Vertical);
}

ui::Point endPointFor(uint64_t style) {
  switch (style) {
    case 1: return {0, 1};
    case 2: return {1, 1};
    default: return {1, 0};
  }
}

}  // namespace

void findTableAndCollectionInSubViewsThenShowSkeleton(ui::View& view) { walk(view, ui::startSkeleton); }
void findTableAndCollectionInSubViewsThenHideSkeleton(ui::View& view) { walk(view, ui::endSkeleton); }

std::shared_ptr<ui::ShapeLayer> makeDashBorder(ui::View& view, const ui::Color& strokeColor, const ui::Color& fillColor,
                                               double cornerRadius, double borderWith,
                                               const std::vector<double>& lineDashPattern) {
  auto layer = std::make_shared<ui::ShapeLayer>();
  const ui::Rect bounds{{0, 0}, view.bounds().size};
  layer->setFrame(bounds);
  layer->setPath(ui::Path::roundedRect(bounds, cornerRadius));
  layer->setStrokeColor(strokeColor);
  layer->setFillColor(fillColor);
  layer->setLineWidth(borderWith);
  layer->setLineDashPattern(lineDashPattern);
  insertBeneath(view, layer);
  return layer;
}

std::shared_ptr<ui::GradientLayer> ov_makeLayerGrandientWithFrame(ui::View& view, const ui::Rect& frame, uint64_t style,
                                                                  const ui::Color& color1, const ui::Color& color2) {
  return ov_makeLayerGrandientWithFrame(view, frame, style, {0, 1}, {color1, color2});
}

std::shared_ptr<ui::GradientLayer> ov_makeLayerGrandientWithFrame(ui::View& view, const ui::Rect& frame, uint64_t style,
                                                                  const std::vector<double>& locations,
                                                                  const std::vector<ui::Color>& colors) {
  auto layer = std::make_shared<ui::GradientLayer>();
  layer->setStartPoint({0, 0});
  layer->setEndPoint(endPointFor(style));
  layer->setGradient({colors, locations});
  layer->setFrame(frame);
  insertBeneath(view, layer);
  return layer;
}

void ov_addShadowWithColor(ui::View& view, const ui::Color& color, double cornerRadius, ui::Size offset, double opacity) {
  makeShadowWithColor(view, color, cornerRadius, offset, opacity);
}

void ov_compressionHigh(ui::View& view) { setCompression(view, ui::kPriorityHigh); }
void ov_compressionLow(ui::View& view) { setCompression(view, ui::kPriorityLow); }
void ov_huggingHigh(ui::View& view) { setHugging(view, ui::kPriorityHigh); }
void ov_huggingLow(ui::View& view) { setHugging(view, ui::kPriorityLow); }
