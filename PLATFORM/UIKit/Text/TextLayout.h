#pragma once
// Attributed text laid out by Pango for one width: its size, its line count, and drawing it
// onto a Cairo context. A label keeps one until its text, font, width or attributes change (the
// colour is applied when drawing), since laying out is the expensive part. Main thread only (shares the view layer's Pango context).

#include "UIKit/Text/AttributedString.h"
#include "UIKit/Drawing/Geometry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

typedef struct _PangoLayout PangoLayout;
typedef struct _cairo cairo_t;

namespace ui {

// Defaults for whatever the attributed text leaves unset, and the box it is laid out in.
struct TextStyle {
  Font font = Font::systemFont(17);
  Color color = Color::black();
  TextAlignment alignment = TextAlignment::Natural;
  LineBreakMode lineBreakMode = LineBreakMode::TruncateTail;
  int numberOfLines = 1;  // 0: as many as the text needs
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

class TextLayout {
 public:
  // `width` < 0 lays out without wrapping (the natural size).
  TextLayout(const AttributedString& text, const TextStyle& style, double width);
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  // Size of the shown lines in points (not rounded): at most `numberOfLines` of them.
  Size size() const { return size_; }
  // Lines shown, after the line limit.
  int lineCount() const { return lines_; }
  // Lines the text would need without the limit.
  int totalLineCount() const;
  // The shown lines: where each starts in the text (bytes), its length and its drawn width.
  struct Line {
    size_t start = 0, length = 0;
    double width = 0;
  };
  std::vector<Line> lines() const;
  double width() const { return width_; }
  // Whether alignment was applied within the width (false for unwrapped, unclipped text).
  bool alignedInWidth() const { return aligned_; }
  // Every line of the text shown, nothing cut to an ellipsis.
  bool showsWholeText() const;
  // Glyphs no installed font could show (drawn as boxes); 0 when fallback found them all.
  int unknownGlyphCount() const;
  // Top-left of the text at `origin`; clips lines past the limit. Text without a colour of its
  // own takes `color`, else the style's colour the layout was made with.
  void draw(cairo_t* cr, Point origin) const;
  void draw(cairo_t* cr, Point origin, const Color& color) const;
  // The byte index of the character under `p` (relative to the text's top-left), or none when
  // `p` lies beside every shown line's glyphs.
  std::optional<size_t> characterIndexAtPoint(Point p) const;
  // Every glyph laid out, in visual order: the byte its character starts at, its advance and
  // offsets in points, and its number in its font.
  struct Glyph {
    size_t index = 0;
    double advance = 0, xOffset = 0, yOffset = 0;
    unsigned id = 0;
    friend bool operator==(const Glyph&, const Glyph&) = default;
  };
  std::vector<Glyph> glyphs() const;

  // Respelling digits ---------------------------------------------------------------------
  // The text as the layout shows it now.
  const std::string& text() const { return text_; }
  // Puts `after`'s digits in place of the text's (one line shown whole) without shaping again,
  // where `after` is the text with digits changed and every changed digit is a glyph of its own
  // in a font whose digits, shaped beside any ASCII character, keep one glyph each and one
  // advance (probed once per font). The size and every glyph's place stay. False, with nothing
  // changed, where any of that does not hold; the caller then lays the new text out.
  bool respellDigits(std::string_view after);

  // One-call measurement for views that do not keep a layout.
  static Size measure(const AttributedString& text, const TextStyle& style, double width);
  // The largest point size up to the style's own at which `text` fits `width` on one line. Glyph
  // widths do not scale evenly with the size (hinting, kerning), so one proportional step can
  // still come out a little wide: the size is corrected until it fits.
  static double pointSizeToFit(const AttributedString& text, const TextStyle& style, double width);

 private:
  PangoLayout* layout_ = nullptr;
  std::string text_;
  double width_;
  Color color_;
  Size size_;
  int lines_ = 0;
  bool clipLines_ = false;
  bool aligned_ = false;
};

}  // namespace ui
