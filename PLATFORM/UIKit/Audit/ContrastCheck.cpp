// Contrast: every visible text against what is drawn under it, measured on the window as
// rendered. Within a text's box the commonest colour is its ground and the pixel farthest from it
// is the ink; their ratio must reach what the text's size needs. What an opaque view drawn later
// or a picture drawn later hides of the box is not sampled: those pixels are the cover's, and the cover
// check reports it.
// A box that shows no ink at all while the text's colour would read is hidden text, not faint text.
// A label holding only attached pictures is an icon and keeps its colours. A disabled control's text
// is let off only where the control says its faint look is meant. Text under a panel's dim (the page
// below a dropped-down picker) is not measured: it is dimmed on purpose.
// A text fading in or out (it or an ancestor mid-way in an opacity animation) is not measured, and
// what a fading view drawn later shows is the fade's: the pixels are caught between two looks.
// A text of which less than half the height shows (scrolled under a bar, at a list's clipped
// edge) shows slivers of glyphs, not text to read: the cut and cover checks speak for it.
// Of a text in a strip that fades its trailing edge, only what lies left of the fade is measured.
#include "UIKit/Audit/AuditChecks.h"

#include "UIKit/ColorContrast.h"
#include "UIKit/Views/Control.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <unordered_map>

namespace ui {

namespace {

constexpr int kMostSamples = 6000;
constexpr double kOpaque = 0.95;  // a fill this solid hides what is under it
constexpr double kNoInk = 1.05;   // a box this even shows no glyph at all
constexpr double kLeastDim = 0.3;  // a dark fill this solid dims what is under it
constexpr double kDarkest = 0.05;  // the luminance under which a fill is a dim's black
constexpr double kLeastOpenHeight = 0.5;  // the share of a text's height that must show to be read
constexpr double kSettled = 0.01;  // an opacity this close to where it is going has settled

Color colorOf(uint32_t argb) {
  const Color c = Color::rgb255(argb >> 16 & 255, argb >> 8 & 255, argb & 255, (argb >> 24) / 255.0);
  return compositeOver(c, Color::white(1));  // the window's own ground shows as white
}

bool excusedAsDisabled(const View& view) {
  for (const View* v = &view; v; v = v->superview().get()) {
    if (auto* control = dynamic_cast<const Control*>(v))
      return !control->isEnabled() && (auditExemptions(*control) & AuditDisabledLook);
  }
  return false;
}

// It or an ancestor is mid-way in a fade: what is drawn of it is neither its look nor the page's.
bool fading(const View& view) {
  for (const View* v = &view; v; v = v->superview().get())
    if (v->hasAnimations() && std::abs(v->presentationAlpha() - v->alpha()) > kSettled) return true;
  return false;
}

// What of `box` (window coordinates) lies left of the trailing fade of a strip around the view:
// text in the fade is faint on purpose, a sign that the strip runs on.
Rect leftOfTrailingFade(const View& view, Rect box) {
  for (const View* v = view.superview().get(); v; v = v->superview().get()) {
    if (v->trailingFade() <= 0) continue;
    const double fadeStart = v->convertRectTo(v->bounds(), nullptr).maxX() - v->trailingFade();
    box.size.width = std::max(0.0, std::min(box.maxX(), fadeStart) - box.minX());
  }
  return box;
}

struct Measured {
  Color ink, ground;
  double ratio = 21;
  double openRows = 1;  // the share of the box's sampled rows with a pixel left to measure
};

// A panel's dim: a dark see-through fill across the window's width and over much of its height, laid
// below a bar that stays lit (a day picker, a filter panel). What lies under it is dimmed on purpose.
bool isPanelDim(const AuditedView& v, const Rect& window) {
  const Color fill = v.view->presentationBackgroundColor();
  return fill.alpha >= kLeastDim && fill.alpha < kOpaque && relativeLuminance(fill) < kDarkest &&
         v.visible.size.width >= window.size.width - 1 && v.visible.size.height >= window.size.height / 3;
}

// The opaque views and panel dims drawn after the text at `index` over part of `box`: what they show
// (window coordinates).
std::vector<Rect> hiddenParts(const AuditTree& tree, size_t index, const Rect& box) {
  std::vector<Rect> out;
  const auto& views = tree.views();
  for (size_t j = views[index].subtreeEnd; j < views.size(); ++j) {
    const AuditedView& v = views[j];
    if (isPanelDim(v, tree.windowBounds()) || (v.draws && fading(*v.view))) {
      if (!v.visible.intersection(box).isEmpty()) out.push_back(v.visible);
      continue;
    }
    // A picture drawn later (a bar's hairline, a card's artwork) shows its own pixels, not the text's ink.
    auto* picture = dynamic_cast<const ImageView*>(v.view);
    if (picture && picture->image()) {
      if (!v.visible.intersection(box).isEmpty()) out.push_back(v.visible);
      continue;
    }
    if (v.view->presentationBackgroundColor().alpha < kOpaque) continue;
    // A rounded fill leaves its corners open: the part kept stays inside the curve.
    const double corner = std::min(v.view->cornerRadius(), std::min(v.frame.size.width, v.frame.size.height) / 2) * 0.3;
    const Rect part = v.visible.inset(EdgeInsets{corner, corner, corner, corner});
    if (!part.intersection(box).isEmpty()) out.push_back(part);
    // Its shadow's soft edge is the cover's too: a text all but hidden under a toast is not faint ink.
    const View::Shadow& shadow = v.view->shadow();
    if (shadow.opacity > 0 && !v.visible.isEmpty()) {
      const double dx = shadow.radius + std::abs(shadow.offset.width), dy = shadow.radius + std::abs(shadow.offset.height);
      const Rect spread = v.visible.inset(EdgeInsets{-dy, -dx, -dy, -dx});
      if (!spread.intersection(box).isEmpty()) out.push_back(spread);
    }
  }
  return out;
}

bool inAny(const std::vector<Rect>& rects, double x, double y) {
  for (const Rect& r : rects)
    if (x >= r.minX() && x < r.maxX() && y >= r.minY() && y < r.maxY()) return true;
  return false;
}

// The ground (commonest colour, on a 5-bit grid) and the ink (farthest from it) inside `box` (pixels),
// leaving out the pixels inside `hidden` (points, mapped by `toPoints`). No samples: ratio 0.
template <typename ToPoints>
Measured measure(const Image& image, int x0, int y0, int x1, int y1, const std::vector<Rect>& hidden,
                 ToPoints toPoints) {
  const long area = long(x1 - x0) * (y1 - y0);
  const int step = std::max(1, int(std::sqrt(double(area) / kMostSamples)));
  std::unordered_map<uint32_t, int> counts;
  std::vector<uint32_t> samples;
  int rows = 0, open = 0;
  for (int y = y0; y < y1; y += step) {
    ++rows;
    const size_t before = samples.size();
    for (int x = x0; x < x1; x += step) {
      if (!hidden.empty()) {
        const Point at = toPoints(x + 0.5, y + 0.5);
        if (inAny(hidden, at.x, at.y)) continue;
      }
      const uint32_t p = image.pixel(x, y);
      samples.push_back(p);
      const uint32_t key = (p >> 19 & 31) << 10 | (p >> 11 & 31) << 5 | (p >> 3 & 31);
      ++counts[key];
    }
    if (samples.size() > before) ++open;
  }
  Measured m;
  m.openRows = rows ? double(open) / rows : 0;
  if (samples.empty()) {
    m.ratio = 0;
    return m;
  }
  const auto common = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; })->first;
  for (uint32_t p : samples)
    if (((p >> 19 & 31) << 10 | (p >> 11 & 31) << 5 | (p >> 3 & 31)) == common) {
      m.ground = colorOf(p);
      break;
    }
  double farthest = 1;
  m.ink = m.ground;
  for (uint32_t p : samples) {
    const Color c = colorOf(p);
    const double r = contrastRatio(c, m.ground);
    if (r > farthest) {
      farthest = r;
      m.ink = c;
    }
  }
  m.ratio = farthest;
  return m;
}

// Every colour the label draws its text in, attributed runs included, would reach `needed` on `ground`.
bool everyInkWouldRead(const Label& label, const Color& ground, double needed) {
  const auto& attributed = label.attributedText();
  if (!attributed) return contrastRatio(label.textColor(), ground) >= needed;
  for (const auto& run : attributed->runs()) {
    const Color ink = run.attributes.foregroundColor.value_or(label.textColor());
    if (contrastRatio(ink, ground) < needed) return false;
  }
  return true;
}

// The colour of a run of words the label draws too faint for `ground` beside a darker run: the
// pixels give the darkest ink in the box, so a grey sentence around a dark figure would pass.
// Runs of spaces and attached pictures draw no letters and are left out.
struct FaintRun {
  Color ink;      // composited over the ground
  double needed;  // the ratio the run's own size and weight ask
};
std::optional<FaintRun> faintRun(const Label& label, const Color& ground) {
  const auto& attributed = label.attributedText();
  if (!attributed || attributed->runs().size() < 2) return std::nullopt;
  const std::string& text = attributed->string();
  for (const auto& run : attributed->runs()) {
    std::string_view words(text.data() + run.range.location, run.range.length);
    bool letters = false;
    while (!words.empty() && !letters) {
      if (words.starts_with(AttributedString::kAttachmentCharacter)) words.remove_prefix(AttributedString::kAttachmentCharacter.size());
      else if (std::isspace(static_cast<unsigned char>(words.front()))) words.remove_prefix(1);
      else letters = true;
    }
    if (!letters) continue;
    const Color ink = run.attributes.foregroundColor.value_or(label.textColor());
    const Font font = run.attributes.font.value_or(label.font());
    const bool bold = font.weight == FontWeight::Semibold || font.weight == FontWeight::Bold;
    const double needed = requiredTextContrast(font.pointSize * label.actualScaleFactor(), bold);
    if (contrastRatio(ink, ground) + 1e-9 < needed) return FaintRun{compositeOver(ink, ground), needed};
  }
  return std::nullopt;
}

// A label that shows nothing but attached pictures (a row of stars): its ink is an icon's, not text.
bool onlyPictures(const Label& label) {
  std::string_view rest = label.text();
  bool any = false;
  while (!rest.empty()) {
    if (rest.starts_with(AttributedString::kAttachmentCharacter)) {
      rest.remove_prefix(AttributedString::kAttachmentCharacter.size());
      any = true;
    } else if (rest.front() == ' ') {
      rest.remove_prefix(1);
    } else {
      return false;
    }
  }
  return any;
}

std::string hex(const Color& c) {
  char s[8];
  std::snprintf(s, sizeof s, "%02X%02X%02X", int(std::lround(c.red * 255)), int(std::lround(c.green * 255)),
                int(std::lround(c.blue * 255)));
  return s;
}

}  // namespace

void checkContrast(const AuditTree& tree, const Image& rendered, std::vector<AuditFinding>& out) {
  const Rect window = tree.windowBounds();
  if (window.size.width <= 0) return;
  const double scale = rendered.pixelWidth() / window.size.width;
  const auto& views = tree.views();
  for (size_t i = tree.firstShown(); i < views.size(); ++i) {
    const AuditedView& v = views[i];
    auto* label = dynamic_cast<const Label*>(v.view);
    if (!label || label->text().empty() || v.visible.isEmpty() || excusedAsDisabled(*label) || onlyPictures(*label) ||
        fading(*label))
      continue;
    const Rect whole = auditTextBox(v);
    const Rect box = leftOfTrailingFade(*label, whole.intersection(v.visible));
    const int x0 = int(std::floor((box.minX() - window.minX()) * scale)), y0 = int(std::floor((box.minY() - window.minY()) * scale));
    const int x1 = int(std::ceil((box.maxX() - window.minX()) * scale)), y1 = int(std::ceil((box.maxY() - window.minY()) * scale));
    if (x1 - x0 < 2 || y1 - y0 < 2) continue;
    const Font& font = label->font();
    const double size = font.pointSize * label->actualScaleFactor();
    const bool bold = font.weight == FontWeight::Semibold || font.weight == FontWeight::Bold;
    double needed = requiredTextContrast(size, bold);
    const auto toPoints = [&](double px, double py) { return Point{window.minX() + px / scale, window.minY() + py / scale}; };
    Measured m = measure(rendered, x0, y0, x1, y1, hiddenParts(tree, i, box), toPoints);
    if (m.ratio == 0) continue;
    if (m.ratio + 1e-9 >= needed) {
      const auto faint = faintRun(*label, m.ground);
      if (!faint) continue;
      m.ink = faint->ink;
      m.ratio = contrastRatio(faint->ink, m.ground);
      needed = faint->needed;
    }
    if (box.size.height * m.openRows < whole.size.height * kLeastOpenHeight) continue;
    // Not one pixel of a colour that would read: the glyphs are hidden by what the tree does not
    // show as a fill (a gradient, a picture drawn over them); that is a cover, not faint ink.
    if (m.ratio < kNoInk && everyInkWouldRead(*label, m.ground, needed)) continue;
    char figure[96];
    std::snprintf(figure, sizeof figure, "%.2f:1 (needs %.1f) %s on %s", m.ratio, needed, hex(m.ink).c_str(),
                  hex(m.ground).c_str());
    out.push_back(makeFinding(AuditKind::Contrast, v, figure));
  }
}

}  // namespace ui
