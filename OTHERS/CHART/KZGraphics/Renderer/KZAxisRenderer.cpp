#include "CHART/KZGraphics/Renderer/KZAxisRenderer.h"

#include "CHART/KZGraphics/Canvas/BaseCanvas/KZClip.h"

#include "CHART/KZGraphics/Renderer/KZTextDrawing.h"
#include "CHART/KZGraphics/Shape/KZPath.h"
#include "UIKit/Drawing/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

ui::TextAttributes KZAxisRenderer::paramStr() const { return kzTextAttributes(strFont_, strColor_); }

void KZAxisRenderer::addString(const std::optional<std::string>& string, ui::Point point) {
  if (!string) return;
  stringArray_.push_back(*string);
  stringPoints_.push_back(point);
}

void KZAxisRenderer::removeAllPointString() {
  stringArray_.clear();
  stringPoints_.clear();
}

std::int64_t KZAxisRenderer::tickCount() const {
  if (axis.sep == 0) return 0;
  return std::abs(static_cast<std::int64_t>(KZTruncToInt(KZLengthLine(axis.line) / axis.sep + 0.1))) + 1;
}

ui::Point KZAxisRenderer::tickFoot(std::int64_t i) const { return KZMoveStart(axis.line, axis.sep * static_cast<double>(i)); }

ui::Point KZAxisRenderer::tickEnd(std::int64_t i) const { return KZPerpendicularMake(axis.line, tickFoot(i), axis.over); }

bool KZAxisRenderer::meetsClearOf(const ui::Rect& box) const {
  return std::any_of(clearOf.begin(), clearOf.end(), [&](const ui::Rect& r) { return r.intersects(box); });
}

std::vector<KZAxisRenderer::PlacedText> KZAxisRenderer::placedTexts(const Measure& measure) const {
  const Measure sizeOf = measure ? measure : [this](const std::string& s) { return kzTextLayout(s, strFont_)->size(); };
  const ui::Point f = KZRatioFactors(offSetRatio);
  const std::int64_t n = tickCount();
  std::vector<PlacedText> out;
  if (showText) {
    const auto texts = static_cast<std::int64_t>(aryString.size());
    const std::int64_t count = std::min(n, texts);
    double theta = KZXCircular(axis.line);
    if (theta > std::numbers::pi / 2) theta -= std::numbers::pi / 2;
    const bool vertical = theta > std::numbers::pi / 8;
    for (std::int64_t i = 0; i < count; ++i) {
      const std::string& s = aryString[i];
      const ui::Size size = sizeOf(s);
      std::optional<ui::Color> textColor = strColor_;
      if (!colorAry.empty()) textColor = colorAry[std::min<std::size_t>(i, colorAry.size() - 1)];
      const ui::Point end = tickEnd(i);
      ui::Point p = end;
      if (drawAxisCenter) (vertical ? p.y : p.x) += axis.sep / 2;
      p = {p.x + size.width * f.x, p.y + size.height * f.y};
      if (isStringFirstLastindent && !drawAxisCenter) {
        if (i == 0) p = tickEnd(0);
        if (i + 1 == texts) p = vertical ? ui::Point{end.x, end.y - size.height} : ui::Point{end.x - size.width, end.y};
      }
      if (meetsClearOf({p, size})) continue;
      out.push_back({s, p, textColor});
    }
    // Texts at points come in axis order; one that would run into the last one drawn is left out
    // (a zoomed-out chart, a long time format), so none reads through another.
    std::optional<ui::Rect> lastAtPoint;
    for (std::size_t k = 0; k < stringArray_.size(); ++k) {
      const ui::Size size = sizeOf(stringArray_[k]);
      const ui::Point at = KZPerpendicularMake(axis.line, stringPoints_[k], axis.over);
      const ui::Rect box{{at.x + size.width * f.x, at.y + size.height * f.y}, size};
      if (lastAtPoint && lastAtPoint->inset({-kPointTextGap, -kPointTextGap, -kPointTextGap, -kPointTextGap}).intersects(box)) continue;
      lastAtPoint = box;
      out.push_back({stringArray_[k], box.origin, strColor_});
    }
  }
  if (stringBlock) {
    for (std::int64_t i = 0; i < n; ++i) {
      std::string s = stringBlock(i, n, tickEnd(i));
      if (s.empty()) continue;
      const ui::Size size = sizeOf(s);
      const ui::Point end = tickEnd(i);
      const ui::Point at{end.x + size.width * f.x, end.y + size.height * f.y};
      if (meetsClearOf({at, size})) continue;
      out.push_back({std::move(s), at, strColor_});
    }
  }
  return out;
}

ui::Path KZAxisRenderer::axisPath() const {
  ui::Path path;
  if (showLine) KZPathAddLine(path, axis.line);
  if (showSep) {
    const std::int64_t n = tickCount();
    for (std::int64_t i = 0; i < n; ++i) KZPathAddLine(path, {tickFoot(i), tickEnd(i)});
  }
  return path;
}

void KZAxisRenderer::drawInContext(ui::Canvas& context) {
  context.setLineWidth(width);
  if (color) context.setStrokeColor(*color);
  context.stroke(axisPath());
  // A partial frame draws only the texts it reaches (their ink may pass their boxes a little).
  const auto clip = kzClipRectangles(context.cairo());
  constexpr double kInkReach = 4;
  for (const PlacedText& t : placedTexts()) {
    const auto layout = kzTextLayout(t.text, strFont_);
    const ui::Rect box = ui::Rect{t.origin, layout->size()}.inset({-kInkReach, -kInkReach, -kInkReach, -kInkReach});
    if (clip && !kzMeetsAny(box, *clip)) continue;
    context.drawTextLayout(*layout, t.origin, t.color.value_or(ui::Color::black()));
  }
}
