#pragma once
// Paints an axis: its line, evenly spaced ticks at a right angle to it, and texts at the tick
// ends from three sources that combine: one text per tick (`aryString`), texts asked of
// `stringBlock` for every tick, and texts added at points along the axis (dates that follow the
// bars). Ticks and text places are worked out afresh at every pass. Owned by its chart; main
// thread only.

#include "CHART/KZGraphics/Canvas/BaseCanvas/KZRenderProtocol.h"
#include "CHART/KZGraphics/Shape/KZShape.h"
#include "UIKit/Drawing/Color.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Text/Font.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {
struct TextAttributes;
}

class KZAxisRenderer : public KZRenderProtocol {
 public:
  // What to paint ---
  bool showLine = true;
  bool showSep = true;
  // The per-tick texts and the texts added at points.
  bool showText = true;
  // Each per-tick text half a spacing further along the axis (between two ticks).
  bool drawAxisCenter = false;
  // The first and last per-tick texts kept inside the axis span.
  bool isStringFirstLastindent = false;

  // Line and ticks ---
  double width = 0;
  std::optional<ui::Color> color;
  KZAxis axis;

  // Texts ---
  std::vector<std::string> aryString;
  // Text colour of tick i; ticks past its end take its last colour.
  std::vector<ui::Color> colorAry;
  const std::optional<ui::Color>& strColor() const { return strColor_; }
  void setStrColor(std::optional<ui::Color> color) { strColor_ = color; }
  const std::optional<ui::Font>& strFont() const { return strFont_; }
  void setStrFont(std::optional<ui::Font> font) { strFont_ = std::move(font); }
  // What the texts are measured and drawn with: the font and the colour.
  ui::TextAttributes paramStr() const;
  // Asked for the text of every tick (index, count, tick end) at every pass; empty draws nothing.
  std::function<std::string(std::int64_t index, std::int64_t count, ui::Point tickEnd)> stringBlock;
  // Places every text around its anchor point.
  ui::Point offSetRatio = KZRatioBottomRight;
  // Tick texts (listed or asked of `stringBlock`) whose box meets one of these are left out: what the chart draws over them
  // there (a price tag) would hide them or let them peek out.
  std::vector<ui::Rect> clearOf;

  // Texts at points closer than this to the one before are left out.
  static constexpr double kPointTextGap = 8;
  void addString(const std::optional<std::string>& string, ui::Point point);
  void removeAllPointString();
  const std::vector<std::string>& stringArray() const { return stringArray_; }
  const std::vector<ui::Point>& stringPoints() const { return stringPoints_; }

  // Ticks: n = trunc(length / sep + 0.1) + 1, none when sep is 0 ---
  std::int64_t tickCount() const;
  ui::Point tickFoot(std::int64_t i) const;
  ui::Point tickEnd(std::int64_t i) const;

  // What one pass strokes: the line and the ticks, as shown.
  ui::Path axisPath() const;

  // A text where it is drawn: its top-left corner and its colour.
  struct PlacedText {
    std::string text;
    ui::Point origin;
    std::optional<ui::Color> color;
  };
  using Measure = std::function<ui::Size(const std::string&)>;
  // Every text of one pass, in drawing order (per-tick, at points, then the block's), measured by
  // `measure` (the drawing font's sizes when empty). Calls `stringBlock`.
  std::vector<PlacedText> placedTexts(const Measure& measure = {}) const;

  void drawInContext(ui::Canvas& context) override;

 private:
  bool meetsClearOf(const ui::Rect& box) const;
  std::optional<ui::Color> strColor_;
  std::optional<ui::Font> strFont_;
  std::vector<std::string> stringArray_;
  std::vector<ui::Point> stringPoints_;
};
