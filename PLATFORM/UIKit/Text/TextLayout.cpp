#include "UIKit/Text/TextLayout.h"

#include "UIKit/Drawing/ImageSource.h"
#include "UIKit/Text/TextContext.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace ui {
namespace {

PangoAlignment pangoAlignment(TextAlignment a) {
  switch (a) {
    case TextAlignment::Center: return PANGO_ALIGN_CENTER;
    case TextAlignment::Right: return PANGO_ALIGN_RIGHT;
    default: return PANGO_ALIGN_LEFT;
  }
}

PangoUnderline pangoUnderline(UnderlineStyle u) {
  switch (u) {
    case UnderlineStyle::None: return PANGO_UNDERLINE_NONE;
    case UnderlineStyle::Double: return PANGO_UNDERLINE_DOUBLE;
    default: return PANGO_UNDERLINE_SINGLE;
  }
}

guint16 c16(double v) { return guint16(std::lround(std::clamp(v, 0.0, 1.0) * 65535)); }

// Pango takes a paragraph's direction from its first strong character even when that sits inside
// a direction isolate or is an override mark itself, so a right-to-left name isolated at the start
// of a line turned the whole line around. A text with such marks gets its direction as the bidi
// algorithm gives it: the first letter outside every isolate, marks not counted; none found, none.
PangoDirection isolatedBaseDirection(const std::string& text) {
  const auto formatting = [](gunichar c) { return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069); };
  bool marked = false;
  for (const char* p = text.c_str(); *p && !marked; p = g_utf8_next_char(p))
    marked = formatting(g_utf8_get_char(p));
  if (!marked || !g_utf8_validate(text.c_str(), gssize(text.size()), nullptr)) return PANGO_DIRECTION_NEUTRAL;
  int depth = 0;
  for (const char* p = text.c_str(); *p; p = g_utf8_next_char(p)) {
    const gunichar c = g_utf8_get_char(p);
    if (c >= 0x2066 && c <= 0x2068) ++depth;
    else if (c == 0x2069) depth = std::max(0, depth - 1);
    else if (c == '\n') break;  // the first paragraph decides, as for Pango's own choice
    else if (depth == 0 && !formatting(c)) {
      G_GNUC_BEGIN_IGNORE_DEPRECATIONS
      const PangoDirection d = pango_unichar_direction(c);
      G_GNUC_END_IGNORE_DEPRECATIONS
      if (d == PANGO_DIRECTION_LTR || d == PANGO_DIRECTION_RTL) return d;
    }
  }
  return PANGO_DIRECTION_NEUTRAL;
}

void insert(PangoAttrList* list, PangoAttribute* a, const TextRange& r) {
  a->start_index = guint(r.location);
  a->end_index = guint(r.end());
  pango_attr_list_insert(list, a);
}

void insertColor(PangoAttrList* list, const Color& c, const TextRange& r,
                 PangoAttribute* (*make)(guint16, guint16, guint16)) {
  insert(list, make(c16(c.red), c16(c.green), c16(c.blue)), r);
}

Size attachmentSize(const TextAttachment& a) {
  if (a.bounds.size.width > 0 || a.bounds.size.height > 0) return a.bounds.size;
  return a.image ? a.image->size() : Size{};
}

// Attachments are Pango shapes; the shape renderer draws their image in place.
void drawShape(cairo_t* cr, PangoAttrShape* shape, gboolean doPath, gpointer) {
  if (doPath || !shape->data) return;
  auto* attachment = static_cast<const TextAttachment*>(shape->data);
  if (!attachment->image) return;
  double x, y;
  cairo_get_current_point(cr, &x, &y);
  Size s = attachmentSize(*attachment);
  const DecodedPixels pixels = attachment->image->pixelsForScale(drawScaleOf(cr));
  if (!pixels.surface) return;
  cairo_save(cr);
  cairo_translate(cr, x, y + double(shape->logical_rect.y) / PANGO_SCALE);
  cairo_scale(cr, s.width / cairo_image_surface_get_width(pixels.surface.get()),
              s.height / cairo_image_surface_get_height(pixels.surface.get()));
  cairo_set_source_surface(cr, pixels.surface.get(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

gpointer copyAttachment(gconstpointer p) { return new TextAttachment(*static_cast<const TextAttachment*>(p)); }
void freeAttachment(gpointer p) { delete static_cast<TextAttachment*>(p); }

PangoAttrList* attributesFor(const AttributedString& text, const TextStyle& style) {
  PangoAttrList* list = pango_attr_list_new();
  // A line broken inside a word shows no hyphen, as the device's text never does.
  insert(list, pango_attr_insert_hyphens_new(FALSE), TextRange{0, text.length()});
  for (const auto& run : text.runs()) {
    const TextAttributes& a = run.attributes;
    const TextRange& r = run.range;
    if (a.font) {
      PangoFontDescription* d = a.font->newPangoDescription();
      insert(list, pango_attr_font_desc_new(d), r);
      pango_font_description_free(d);
    }
    if (a.foregroundColor) {
      insertColor(list, *a.foregroundColor, r, pango_attr_foreground_new);
      insert(list, pango_attr_foreground_alpha_new(c16(a.foregroundColor->alpha)), r);
    }
    if (a.backgroundColor && !a.backgroundColor->isClear()) {
      insertColor(list, *a.backgroundColor, r, pango_attr_background_new);
      insert(list, pango_attr_background_alpha_new(c16(a.backgroundColor->alpha)), r);
    }
    if (a.underline != UnderlineStyle::None) {
      insert(list, pango_attr_underline_new(pangoUnderline(a.underline)), r);
      if (a.underlineColor) insertColor(list, *a.underlineColor, r, pango_attr_underline_color_new);
    }
    if (a.strikethrough != UnderlineStyle::None) {
      insert(list, pango_attr_strikethrough_new(TRUE), r);
      if (a.strikethroughColor) insertColor(list, *a.strikethroughColor, r, pango_attr_strikethrough_color_new);
    }
    if (a.baselineOffset != 0) insert(list, pango_attr_rise_new(int(std::lround(a.baselineOffset * PANGO_SCALE))), r);
    if (a.kern != 0) insert(list, pango_attr_letter_spacing_new(int(std::lround(a.kern * PANGO_SCALE))), r);
    if (a.attachment) {
      Size s = attachmentSize(*a.attachment);
      // Pango measures from the baseline downwards; the attachment's y moves it up.
      PangoRectangle rect{0, int(std::lround(-(a.attachment->bounds.origin.y + s.height) * PANGO_SCALE)),
                          int(std::lround(s.width * PANGO_SCALE)), int(std::lround(s.height * PANGO_SCALE))};
      insert(list,
             pango_attr_shape_new_with_data(&rect, &rect, new TextAttachment(*a.attachment), copyAttachment,
                                            freeAttachment),
             r);
    }
  }
  (void)style;
  return list;
}

// Whether stretching every full line of the wrapped `layout` to `width` keeps each gap between
// words within two spaces; a line with no gap to stretch counts only when it is already full.
bool justifiesTightly(PangoLayout* layout, const char* text, double width) {
  PangoLayout* probe = pango_layout_new(pango_layout_get_context(layout));
  pango_layout_set_font_description(probe, pango_layout_get_font_description(layout));
  pango_layout_set_text(probe, " ", 1);
  int spaceUnits = 0;
  pango_layout_get_size(probe, &spaceUnits, nullptr);
  g_object_unref(probe);
  const double space = double(spaceUnits) / PANGO_SCALE;
  const int count = pango_layout_get_line_count(layout);
  for (int i = 0; i + 1 < count; ++i) {
    PangoLayoutLine* next = pango_layout_get_line_readonly(layout, i + 1);
    if (next->is_paragraph_start) continue;  // a paragraph's last line is never stretched
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, i);
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    const double free = width - double(logical.width) / PANGO_SCALE;
    int end = line->start_index + line->length;
    while (end > line->start_index && text[end - 1] == ' ') --end;
    int gaps = 0;
    for (int c = line->start_index; c < end; ++c) gaps += text[c] == ' ';
    if (gaps == 0 ? free > space : free / gaps > space) return false;
  }
  return true;
}

}  // namespace

TextLayout::TextLayout(const AttributedString& text, const TextStyle& style, double width)
    : text_(text.string()), width_(width) {
  static thread_local bool shapeRendererSet = false;  // one context per thread
  PangoContext* context = textContext::pango();
  if (!shapeRendererSet) {
    pango_cairo_context_set_shape_renderer(context, drawShape, nullptr, nullptr);
    shapeRendererSet = true;
  }
  if (const PangoDirection direction = isolatedBaseDirection(text.string()); direction != PANGO_DIRECTION_NEUTRAL) {
    PangoContext* own = textContext::newPangoWithBaseDirection(direction);
    pango_cairo_context_set_shape_renderer(own, drawShape, nullptr, nullptr);
    layout_ = pango_layout_new(own);
    g_object_unref(own);
    pango_layout_set_auto_dir(layout_, FALSE);
  } else {
    layout_ = pango_layout_new(context);
  }

  PangoFontDescription* d = style.font.newPangoDescription();
  pango_layout_set_font_description(layout_, d);
  pango_font_description_free(d);
  pango_layout_set_text(layout_, text.string().c_str(), int(text.length()));

  // The style's colour is the source at draw time (runs' own colours win), so a colour change
  // keeps the layout.
  color_ = style.color;
  PangoAttrList* list = attributesFor(text, style);
  pango_layout_set_attributes(layout_, list);
  pango_attr_list_unref(list);

  ParagraphStyle paragraph{style.alignment, 0, style.lineBreakMode};
  if (!text.runs().empty() && text.runs().front().attributes.paragraphStyle)
    paragraph = *text.runs().front().attributes.paragraphStyle;
  pango_layout_set_alignment(layout_, pangoAlignment(paragraph.alignment));
  pango_layout_set_spacing(layout_, int(std::lround(paragraph.lineSpacing * PANGO_SCALE)));
  pango_layout_set_indent(layout_, int(std::lround(paragraph.firstLineHeadIndent * PANGO_SCALE)));

  bool single = style.numberOfLines == 1;
  LineBreakMode mode = paragraph.lineBreakMode;
  bool truncates = mode == LineBreakMode::TruncateHead || mode == LineBreakMode::TruncateTail ||
                   mode == LineBreakMode::TruncateMiddle;
  bool wraps = width >= 0 && !(single && mode == LineBreakMode::Clip);
  aligned_ = width >= 0 && (wraps || truncates);
  if (aligned_) pango_layout_set_width(layout_, int(std::lround(width * PANGO_SCALE)));
  // Character wrapping too keeps words whole where the script has word breaks (a word cut at the
  // edge, "fallin" over "g", reads as a typo); only a word longer than the line, or text without
  // word breaks (ideographs), breaks between characters.
  pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
  // Justified lines whose word gaps would open wider than two spaces read as holes: such a text
  // stays left-aligned.
  if (paragraph.alignment == TextAlignment::Justified && width > 0 && justifiesTightly(layout_, text.string().c_str(), width))
    pango_layout_set_justify(layout_, TRUE);
  if (truncates && width >= 0 && style.numberOfLines > 0) {
    // Only the last shown line is shortened; head and middle truncation apply to one line.
    PangoEllipsizeMode e = mode == LineBreakMode::TruncateHead     ? PANGO_ELLIPSIZE_START
                           : mode == LineBreakMode::TruncateMiddle ? PANGO_ELLIPSIZE_MIDDLE
                                                                   : PANGO_ELLIPSIZE_END;
    pango_layout_set_ellipsize(layout_, single ? e : PANGO_ELLIPSIZE_END);
    pango_layout_set_height(layout_, -style.numberOfLines);
  }

  PangoRectangle logical;
  pango_layout_get_extents(layout_, nullptr, &logical);
  int total = pango_layout_get_line_count(layout_);
  lines_ = style.numberOfLines > 0 ? std::min(total, style.numberOfLines) : total;
  double height = double(logical.height) / PANGO_SCALE;
  double w = double(logical.width) / PANGO_SCALE;
  if (lines_ < total && lines_ > 0) {
    // Lines beyond the limit are not shown: measure up to the end of the last shown one.
    clipLines_ = true;
    PangoLayoutIter* it = pango_layout_get_iter(layout_);
    double maxWidth = 0;
    for (int i = 0; i < lines_; ++i) {
      int y0, y1;
      PangoRectangle lineRect;
      pango_layout_iter_get_line_yrange(it, &y0, &y1);
      pango_layout_iter_get_line_extents(it, nullptr, &lineRect);
      maxWidth = std::max(maxWidth, double(lineRect.width) / PANGO_SCALE);
      height = double(y1) / PANGO_SCALE;
      if (!pango_layout_iter_next_line(it)) break;
    }
    pango_layout_iter_free(it);
    w = maxWidth;
  }
  if (text.empty()) {
    w = 0;
    height = 0;
  }
  size_ = {w, height};
}

TextLayout::~TextLayout() {
  if (layout_) g_object_unref(layout_);
}

int TextLayout::unknownGlyphCount() const { return pango_layout_get_unknown_glyphs_count(layout_); }

bool TextLayout::showsWholeText() const {
  return lines_ == totalLineCount() && !pango_layout_is_ellipsized(layout_);
}

int TextLayout::totalLineCount() const { return pango_layout_get_line_count(layout_); }

std::vector<TextLayout::Line> TextLayout::lines() const {
  std::vector<Line> out;
  for (int i = 0; i < lines_; ++i) {
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout_, i);
    PangoRectangle ink, logical;
    pango_layout_line_get_extents(line, &ink, &logical);
    out.push_back({size_t(line->start_index), size_t(line->length), double(logical.width) / PANGO_SCALE});
  }
  return out;
}

void TextLayout::draw(cairo_t* cr, Point origin) const { draw(cr, origin, color_); }

void TextLayout::draw(cairo_t* cr, Point origin, const Color& color) const {
  cairo_save(cr);
  // In Pango's own 16-bit steps, as a colour attribute would give.
  auto unit = [](double v) { return double(c16(v)) / 65535.0; };
  cairo_set_source_rgba(cr, unit(color.red), unit(color.green), unit(color.blue), unit(color.alpha));
  if (clipLines_) {
    // Wrapped layouts place lines across the full width; clip only vertically.
    cairo_rectangle(cr, origin.x - 1e4, origin.y, 2e4 + std::max(0.0, width_), size_.height);
    cairo_clip(cr);
  }
  cairo_move_to(cr, origin.x, origin.y);
  pango_cairo_show_layout(cr, layout_);
  cairo_restore(cr);
}

std::optional<size_t> TextLayout::characterIndexAtPoint(Point p) const {
  if (p.y < 0 || p.y >= size_.height) return std::nullopt;
  int index = 0, trailing = 0;
  bool inside = pango_layout_xy_to_index(layout_, int(std::lround(p.x * PANGO_SCALE)),
                                         int(std::lround(p.y * PANGO_SCALE)), &index, &trailing);
  if (!inside || index < 0) return std::nullopt;
  return size_t(index);
}

std::vector<TextLayout::Glyph> TextLayout::glyphs() const {
  std::vector<Glyph> out;
  const auto points = [](int units) { return double(units) / PANGO_SCALE; };
  PangoLayoutIter* it = pango_layout_get_iter(layout_);
  do {
    const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
    if (!run) continue;  // a line's end
    const PangoGlyphString* g = run->glyphs;
    for (int i = 0; i < g->num_glyphs; ++i) {
      const PangoGlyphGeometry& at = g->glyphs[i].geometry;
      out.push_back({size_t(run->item->offset + g->log_clusters[i]), points(at.width), points(at.x_offset),
                     points(at.y_offset), g->glyphs[i].glyph});
    }
  } while (pango_layout_iter_next_run(it));
  pango_layout_iter_free(it);
  return out;
}

Size TextLayout::measure(const AttributedString& text, const TextStyle& style, double width) {
  return TextLayout(text, style, width).size();
}

double TextLayout::pointSizeToFit(const AttributedString& text, const TextStyle& style, double width) {
  TextStyle fitted = style;
  double natural = measure(text, fitted, -1).width;
  for (int step = 0; step < 6 && natural > width && natural > 0 && width > 0; ++step) {
    fitted.font.pointSize *= width / natural * (step == 0 ? 1 : 0.99);
    natural = measure(text, fitted, -1).width;
  }
  return fitted.font.pointSize;
}

}  // namespace ui
