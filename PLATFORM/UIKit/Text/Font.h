#pragma once
// A font: family list, size in points and weight, turned into a Pango description when text
// is laid out. The system fonts are installed Noto and DejaVu families; fontconfig falls back
// for scripts they lack (CJK, Thai, Arabic). Plain value; any thread.

#include <optional>
#include <string>

typedef struct _PangoFontDescription PangoFontDescription;

namespace ui {

enum class FontWeight { Regular, Medium, Semibold, Bold };

struct Font {
  std::string family;  // a Pango family list: "Noto Sans, Noto Sans CJK SC"
  double pointSize = 17;
  FontWeight weight = FontWeight::Regular;
  bool italic = false;

  static Font systemFont(double size, FontWeight weight = FontWeight::Regular);
  static Font boldSystemFont(double size) { return systemFont(size, FontWeight::Bold); }
  // Figures of equal width, for prices and counters.
  static Font numberFont(double size, FontWeight weight = FontWeight::Regular);
  // A font by its face name ("Roboto-Medium", "DejaVu Sans Bold") or family name, only when
  // fontconfig has it; callers fall back to the system font.
  static std::optional<Font> named(const std::string& name, double size);
  // Makes a font file shipped with the application usable by `named`. False when unreadable.
  static bool registerFontFile(const std::string& path);

  Font withSize(double size) const;
  Font withWeight(FontWeight w) const;

  // Caller owns the result (pango_font_description_free).
  PangoFontDescription* newPangoDescription() const;
  // Typical line height and baseline of this font, in points.
  double lineHeight() const;
  double ascender() const;

  friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace ui
