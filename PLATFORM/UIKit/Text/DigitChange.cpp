#include "UIKit/Text/DigitChange.h"

#include "UIKit/Text/TextContext.h"
#include "UIKit/Text/TextLayout.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ui {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isPrintableAscii(char c) { return c >= 0x20 && c < 0x7F; }

TextStyle probeStyle(const Font& font) {
  TextStyle style;
  style.font = font;
  style.lineBreakMode = LineBreakMode::Clip;
  style.numberOfLines = 1;
  return style;
}

// Each printable character laid out alone, then beside every digit: digits beside digits, every
// other character between two digits, and an attachment between two digits. Any pair adjustment
// (kerning, a mark moved) shows as an advance or offset unlike the character's own.
bool probeDigits(const Font& font) {
  const TextStyle style = probeStyle(font);
  std::array<double, 128> alone{};
  for (char c = 0x20; c < 0x7F; ++c) {
    const TextLayout layout(AttributedString(std::string(1, c)), style, -1);
    const auto glyphs = layout.glyphs();
    if (glyphs.size() != 1 || layout.unknownGlyphCount() > 0) return false;
    if (glyphs[0].xOffset != 0 || glyphs[0].yOffset != 0) return false;
    alone[size_t(c)] = glyphs[0].advance;
  }
  for (char d = '1'; d <= '9'; ++d)
    if (alone[size_t(d)] != alone['0']) return false;

  AttributedString probe;
  std::string plain;
  for (char a = '0'; a <= '9'; ++a)
    for (char b = '0'; b <= '9'; ++b) plain += {a, b};
  for (char c = 0x20; c < 0x7F; ++c) {
    if (isDigit(c)) continue;
    for (char d = '0'; d <= '9'; ++d) plain += {d, c};
  }
  plain += '0';
  probe.append(plain);
  TextAttachment attachment;
  attachment.bounds = {{0, -2}, {12, 12}};
  for (char d = '0'; d <= '9'; ++d) {
    probe.append(std::string(1, d));
    probe.append(AttributedString::withAttachment(attachment));
  }
  probe.append("0");

  const TextLayout layout(probe, style, -1);
  const auto glyphs = layout.glyphs();
  const std::string& text = probe.string();
  const size_t characters = plain.size() + 11 + 10;
  if (glyphs.size() != characters || layout.unknownGlyphCount() > 0) return false;
  for (const auto& g : glyphs) {
    const char c = g.index < text.size() ? text[g.index] : 0;
    if (!isPrintableAscii(c)) continue;  // the attachment takes the room it is given
    if (g.advance != alone[size_t(c)] || g.xOffset != 0 || g.yOffset != 0) return false;
  }
  return true;
}

// Attributes as far as they decide a size: colours and an attachment's picture (where its room
// is given) do not.
TextAttributes measuredPart(TextAttributes a) {
  a.foregroundColor.reset();
  a.backgroundColor.reset();
  a.underlineColor.reset();
  a.strikethroughColor.reset();
  if (a.attachment && (a.attachment->bounds.size.width > 0 || a.attachment->bounds.size.height > 0))
    a.attachment->image.reset();
  return a;
}

// Equal lengths, differing only where both hold a digit; whether anything differs at all.
std::optional<bool> digitsSwapped(std::string_view before, std::string_view after) {
  if (before.size() != after.size()) return std::nullopt;
  bool changed = false;
  for (size_t i = 0; i < after.size(); ++i) {
    if (before[i] == after[i]) continue;
    if (!isDigit(before[i]) || !isDigit(after[i])) return std::nullopt;
    changed = true;
  }
  return changed;
}

bool printable(std::string_view text) { return std::all_of(text.begin(), text.end(), isPrintableAscii); }

}  // namespace

bool digitsSwapFreely(const Font& font) {
  constexpr size_t kKept = 64;
  struct Known {
    unsigned generation = 0;
    std::vector<std::pair<Font, bool>> fonts;  // most recent first
  };
  thread_local Known known;
  if (known.generation != textContext::fontsGeneration()) {
    known.fonts.clear();
    known.generation = textContext::fontsGeneration();
  }
  auto it = std::find_if(known.fonts.begin(), known.fonts.end(), [&](const auto& k) { return k.first == font; });
  if (it == known.fonts.end()) {
    if (known.fonts.size() == kKept) known.fonts.pop_back();
    known.fonts.insert(known.fonts.begin(), {font, probeDigits(font)});
    return known.fonts.front().second;
  }
  std::rotate(known.fonts.begin(), it, it + 1);
  return known.fonts.front().second;
}

bool digitChangeKeepsSize(std::string_view before, std::string_view after, const Font& font) {
  const auto changed = digitsSwapped(before, after);
  if (!changed || !printable(after)) return false;
  return !*changed || digitsSwapFreely(font);
}

bool digitChangeKeepsSize(const AttributedString& before, const AttributedString& after, const Font& base) {
  const auto changed = digitsSwapped(before.string(), after.string());
  if (!changed) return false;
  const auto& was = before.runs();
  const auto& is = after.runs();
  if (was.size() != is.size()) return false;
  const std::string& text = after.string();
  for (size_t i = 0; i < is.size(); ++i) {
    const auto& run = is[i];
    if (run.range != was[i].range) return false;
    if (measuredPart(run.attributes) != measuredPart(was[i].attributes)) return false;
    const std::string_view part = std::string_view(text).substr(run.range.location, run.range.length);
    if (run.attributes.attachment) {
      if (part != AttributedString::kAttachmentCharacter) return false;
      continue;
    }
    if (!printable(part)) return false;
    if (part == std::string_view(before.string()).substr(run.range.location, run.range.length)) continue;
    if (run.attributes.kern != 0 || !digitsSwapFreely(run.attributes.font.value_or(base))) return false;
  }
  // Text without runs is plain text in the base font.
  if (is.empty() && *changed) return printable(text) && digitsSwapFreely(base);
  return true;
}

}  // namespace ui
