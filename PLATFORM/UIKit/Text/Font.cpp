#include "UIKit/Text/Font.h"

#include "UIKit/Text/TextContext.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <unordered_map>

namespace ui {
namespace {

// Latin first, then the scripts the Latin faces lack, so fallback does not depend on what
// else the machine happens to have installed. Emoji come in colour from the emoji font through
// fontconfig's fallback; named here it would also take the spaces next to an emoji, at its width.
constexpr const char* kSystemFamilies =
    "Noto Sans, Noto Sans CJK SC, Noto Sans Thai, Noto Sans Arabic, DejaVu Sans";
constexpr const char* kNumberFamilies = "DejaVu Sans, Noto Sans, Noto Sans CJK SC";

PangoWeight pangoWeight(FontWeight w) {
  switch (w) {
    case FontWeight::Regular: return PANGO_WEIGHT_NORMAL;
    case FontWeight::Medium: return PANGO_WEIGHT_MEDIUM;
    case FontWeight::Semibold: return PANGO_WEIGHT_SEMIBOLD;
    case FontWeight::Bold: return PANGO_WEIGHT_BOLD;
  }
  return PANGO_WEIGHT_NORMAL;
}

FontWeight weightFromFc(int fcWeight) {
  if (fcWeight >= FC_WEIGHT_BOLD) return FontWeight::Bold;
  if (fcWeight >= FC_WEIGHT_DEMIBOLD) return FontWeight::Semibold;
  if (fcWeight >= FC_WEIGHT_MEDIUM) return FontWeight::Medium;
  return FontWeight::Regular;
}

// Looks `name` up as a PostScript name, then as a full name, then as a family.
std::optional<Font> findFace(const std::string& name, double size) {
  FcConfig* config = FcConfigGetCurrent();
  const char* keys[] = {FC_POSTSCRIPT_NAME, FC_FULLNAME, FC_FAMILY};
  for (const char* key : keys) {
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), key, reinterpret_cast<const FcChar8*>(name.c_str()));
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FAMILY, FC_WEIGHT, FC_SLANT, nullptr), FcObjectSetDestroy);
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> set(
        FcFontList(config, pattern.get(), objects.get()), FcFontSetDestroy);
    if (!set || set->nfont == 0) continue;
    FcChar8* family = nullptr;
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    if (FcPatternGetString(set->fonts[0], FC_FAMILY, 0, &family) != FcResultMatch) continue;
    FcPatternGetInteger(set->fonts[0], FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(set->fonts[0], FC_SLANT, 0, &slant);
    Font f;
    f.family = std::string(reinterpret_cast<const char*>(family)) + ", " + kSystemFamilies;
    f.pointSize = size;
    f.weight = key == keys[2] ? FontWeight::Regular : weightFromFc(weight);
    f.italic = key != keys[2] && slant != FC_SLANT_ROMAN;
    return f;
  }
  return std::nullopt;
}

}  // namespace

Font Font::systemFont(double size, FontWeight weight) { return {kSystemFamilies, size, weight, false}; }

Font Font::numberFont(double size, FontWeight weight) { return {kNumberFamilies, size, weight, false}; }

std::optional<Font> Font::named(const std::string& name, double size) {
  if (name.empty()) return std::nullopt;
  return findFace(name, size);
}

bool Font::registerFontFile(const std::string& path) {
  bool ok = FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(path.c_str()));
  if (ok) textContext::fontsChanged();
  return ok;
}

Font Font::withSize(double size) const {
  Font f = *this;
  f.pointSize = size;
  return f;
}

Font Font::withWeight(FontWeight w) const {
  Font f = *this;
  f.weight = w;
  return f;
}

PangoFontDescription* Font::newPangoDescription() const {
  textContext::fontDescribed(family + '\n' + std::to_string(pointSize) + '\n' + std::to_string(int(weight)) + (italic ? "i" : ""));
  PangoFontDescription* d = pango_font_description_new();
  pango_font_description_set_family(d, family.c_str());
  // Pango's "absolute size" is in device units; our layouts use one unit per point.
  pango_font_description_set_absolute_size(d, std::max(pointSize, 0.01) * PANGO_SCALE);
  pango_font_description_set_weight(d, pangoWeight(weight));
  pango_font_description_set_style(d, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return d;
}

namespace {
PangoFontMetrics* metricsFor(const Font& f) {
  PangoFontDescription* d = f.newPangoDescription();
  PangoFontMetrics* m = pango_context_get_metrics(textContext::pango(), d, nullptr);
  pango_font_description_free(d);
  return m;
}
}  // namespace

namespace {
double measuredLineHeight(const Font& f) {
  PangoFontMetrics* m = metricsFor(f);
  int h = pango_font_metrics_get_height(m);
  if (h <= 0) h = pango_font_metrics_get_ascent(m) + pango_font_metrics_get_descent(m);
  pango_font_metrics_unref(m);
  return double(h) / PANGO_SCALE;
}

struct FontHash {
  size_t operator()(const Font& f) const {
    return std::hash<std::string>()(f.family) ^ (std::hash<double>()(f.pointSize) * 31) ^
           (size_t(f.weight) << 1) ^ size_t(f.italic);
  }
};
}  // namespace

double Font::lineHeight() const {
  // Asking Pango for metrics costs microseconds, and every text layout and row estimate asks:
  // kept per thread (the text context is per thread) until fonts are registered again.
  struct Heights {
    unsigned generation = 0;
    std::unordered_map<Font, double, FontHash> byFont;
  };
  static thread_local Heights heights;
  constexpr size_t kKept = 256;  // labels shrunk to fit make a size for almost every text
  if (heights.generation != textContext::fontsGeneration() || heights.byFont.size() >= kKept) {
    heights.byFont.clear();
    heights.generation = textContext::fontsGeneration();
  }
  auto it = heights.byFont.find(*this);
  if (it == heights.byFont.end()) it = heights.byFont.emplace(*this, measuredLineHeight(*this)).first;
  return it->second;
}

double Font::ascender() const {
  PangoFontMetrics* m = metricsFor(*this);
  double a = double(pango_font_metrics_get_ascent(m)) / PANGO_SCALE;
  pango_font_metrics_unref(m);
  return a;
}

}  // namespace ui
