// TextLayout::respellDigits: a price's new digits written into its laid-out glyphs, and the
// probe that says in which fonts that gives exactly what shaping the new text would.

#include "UIKit/Text/TextContext.h"
#include "UIKit/Text/TextLayout.h"

#include <pango/pango.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ui {
namespace {

bool respellDigit(char c) { return c >= '0' && c <= '9'; }

// A font as one item of a layout was shaped in it: the font object, the script and language
// (which choose the font's substitutions) and whether positions were rounded.
struct ShapedIn {
  PangoFont* font;
  PangoScript script;
  PangoLanguage* language;
  bool rounded;
  bool operator==(const ShapedIn&) const = default;
};

PangoShapeFlags flagsOf(bool rounded) { return rounded ? PANGO_SHAPE_ROUND_POSITIONS : PANGO_SHAPE_NONE; }

// The digits' glyphs in a font where each digit, alone and beside every printable ASCII
// character, is one glyph, always the same one, of one advance shared by all ten and never
// moved; none where any of that fails.
std::optional<std::array<PangoGlyph, 10>> probeDigitGlyphs(const PangoAnalysis& analysis, bool rounded) {
  PangoAnalysis plain = analysis;
  plain.extra_attrs = nullptr;
  std::string text;
  for (char a = '0'; a <= '9'; ++a)
    for (char b = 0x20; b < 0x7F; ++b) text += {a, b, a};
  PangoGlyphString* g = pango_glyph_string_new();
  pango_shape_with_flags(text.c_str(), int(text.size()), text.c_str(), int(text.size()), &plain, g, flagsOf(rounded));
  std::optional<std::array<PangoGlyph, 10>> glyphs;
  if (g->num_glyphs == int(text.size())) {
    std::array<PangoGlyph, 10> ids{};
    int advance = -1;
    bool ok = true;
    for (int i = 0; i < g->num_glyphs && ok; ++i) {
      const int at = g->log_clusters[i];
      ok = at == i;  // one glyph a character, in order (digits and ASCII run left to right)
      if (!ok || !respellDigit(text[size_t(at)])) continue;
      const PangoGlyphInfo& info = g->glyphs[i];
      PangoGlyph& id = ids[size_t(text[size_t(at)] - '0')];
      if (advance < 0) advance = info.geometry.width;
      ok = !(info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) && info.geometry.width == advance &&
           info.geometry.x_offset == 0 && info.geometry.y_offset == 0 && (id == 0 || id == info.glyph);
      id = info.glyph;
    }
    if (ok && std::none_of(ids.begin(), ids.end(), [](PangoGlyph id) { return id == 0; })) glyphs = ids;
  }
  pango_glyph_string_free(g);
  return glyphs;
}

// What was probed, most recent first, holding each font so that its object (by which items name
// it) is not freed and another font made at its address while it is known.
class DigitGlyphs {
 public:
  static DigitGlyphs& current() {
    thread_local DigitGlyphs known;
    if (known.generation_ != textContext::fontsGeneration()) {
      known.clear();
      known.generation_ = textContext::fontsGeneration();
    }
    return known;
  }
  ~DigitGlyphs() { clear(); }

  const std::optional<std::array<PangoGlyph, 10>>& of(const PangoAnalysis& analysis, bool rounded) {
    const ShapedIn key{analysis.font, PangoScript(analysis.script), analysis.language, rounded};
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
    if (it == entries_.end()) {
      if (entries_.size() == kKept) {
        g_object_unref(entries_.back().key.font);
        entries_.pop_back();
      }
      g_object_ref(key.font);
      entries_.insert(entries_.begin(), Entry{key, probeDigitGlyphs(analysis, rounded)});
    } else {
      std::rotate(entries_.begin(), it, it + 1);
    }
    return entries_.front().glyphs;
  }

 private:
  static constexpr size_t kKept = 32;
  struct Entry {
    ShapedIn key;
    std::optional<std::array<PangoGlyph, 10>> glyphs;
  };
  void clear() {
    for (const Entry& e : entries_) g_object_unref(e.key.font);
    entries_.clear();
  }
  unsigned generation_ = 0;
  std::vector<Entry> entries_;
};

// Whether glyph `i` is its cluster's only glyph and the cluster one byte long.
bool aloneOnOneByte(const PangoItem& item, const PangoGlyphString& g, int i) {
  const int start = g.log_clusters[i];
  int next = item.length;
  for (int j = 0; j < g.num_glyphs; ++j) {
    if (j != i && g.log_clusters[j] == start) return false;
    if (g.log_clusters[j] > start) next = std::min(next, g.log_clusters[j]);
  }
  return next == start + 1;
}

}  // namespace

bool TextLayout::respellDigits(std::string_view after) {
  const std::string_view before = text_;
  if (before.size() != after.size() || pango_layout_get_line_count(layout_) != 1 || lines_ != 1 ||
      pango_layout_is_ellipsized(layout_))
    return false;
  size_t changed = 0;
  for (size_t i = 0; i < after.size(); ++i) {
    if (before[i] == after[i]) continue;
    if (!respellDigit(before[i]) || !respellDigit(after[i])) return false;
    ++changed;
  }
  const bool rounded = pango_context_get_round_glyph_positions(pango_layout_get_context(layout_));
  // Every changed byte must be met as a digit's own glyph; all is checked before anything is written.
  struct Swap {
    PangoGlyphInfo* glyph;
    PangoGlyph id;
  };
  std::vector<Swap> swaps;
  swaps.reserve(changed);
  DigitGlyphs& known = DigitGlyphs::current();
  for (GSList* l = pango_layout_get_lines_readonly(layout_); l; l = l->next)
    for (GSList* r = static_cast<PangoLayoutLine*>(l->data)->runs; r; r = r->next) {
      auto* run = static_cast<PangoGlyphItem*>(r->data);
      const PangoItem& item = *run->item;
      PangoGlyphString& g = *run->glyphs;
      for (int i = 0; i < g.num_glyphs; ++i) {
        const size_t byte = size_t(item.offset + g.log_clusters[i]);
        if (byte >= after.size() || before[byte] == after[byte]) continue;
        const auto& digits = known.of(item.analysis, rounded);
        if (!digits || !aloneOnOneByte(item, g, i) || g.glyphs[i].glyph != (*digits)[size_t(before[byte] - '0')])
          return false;
        swaps.push_back({&g.glyphs[i], (*digits)[size_t(after[byte] - '0')]});
      }
    }
  if (swaps.size() != changed) return false;
  // Pango keeps its own copy of the old text, which drawing does not read (glyphs are drawn by
  // number); ours is what the layout shows.
  for (const Swap& s : swaps) s.glyph->glyph = s.id;
  text_ = after;
  return true;
}

}  // namespace ui
