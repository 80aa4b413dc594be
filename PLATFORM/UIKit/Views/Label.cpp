#include "UIKit/Views/Label.h"

#include "UIKit/Text/DigitChange.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// Sizes on the device are rounded up to whole points so text is never cut by a fraction.
double ceilPoint(double v) { return std::ceil(v - 1e-9); }

AttributedString scaledFonts(const AttributedString& text, const Font& base, double scale) {
  AttributedString out;
  for (const auto& run : text.runs()) {
    TextAttributes a = run.attributes;
    a.font = a.font.value_or(base).withSize(a.font.value_or(base).pointSize * scale);
    out.append(text.string().substr(run.range.location, run.range.length), a);
  }
  return out;
}

}  // namespace

Label::Label() { setUserInteractionEnabled(false); }

Label::Label(const Rect& frame) : View(frame) { setUserInteractionEnabled(false); }

Label::~Label() = default;

const std::string& Label::text() const { return attributed_ ? attributed_->string() : text_; }

void Label::setText(const std::string& text) {
  if (!attributed_ && text == text_) return;
  const bool sameSize = !attributed_ && keepsSizeOnDigitChange() && digitChangeKeepsSize(text_, text, style_.font);
  const bool respelled = sameSize && respellLayout(text);
  text_ = text;
  attributed_.reset();
  sameSize ? digitsChanged(respelled) : changed();
}

void Label::setAttributedText(std::optional<AttributedString> text) {
  if (text == attributed_) return;
  const bool sameSize = text && attributed_ && keepsSizeOnDigitChange() &&
                        digitChangeKeepsSize(*attributed_, *text, style_.font);
  // Runs alike in all but their digits keep their colours too, which the layout holds.
  const bool respelled = sameSize && attributed_->runs() == text->runs() && respellLayout(text->string());
  attributed_ = std::move(text);
  text_.clear();
  sameSize ? digitsChanged(respelled) : changed();
}

void Label::setFont(const Font& font) {
  if (font == style_.font) return;
  style_.font = font;
  changed();
}

void Label::setTextColor(const Color& color) {
  if (color == style_.color) return;
  style_.color = color;
  // Drawn in at draw time: the layout and the size stay.
  setNeedsDisplay();
}

void Label::setTextAlignment(TextAlignment a) {
  if (a == style_.alignment) return;
  style_.alignment = a;
  changed();
}

void Label::setNumberOfLines(int lines) {
  lines = std::max(lines, 0);
  if (lines == style_.numberOfLines) return;
  style_.numberOfLines = lines;
  changed();
}

void Label::setLineBreakMode(LineBreakMode mode) {
  if (mode == style_.lineBreakMode) return;
  style_.lineBreakMode = mode;
  changed();
}

void Label::setTruncationToken(std::optional<AttributedString> token) {
  if (token == token_) return;
  token_ = std::move(token);
  changed();
}

void Label::setAdjustsFontSizeToFitWidth(bool on) {
  if (on == shrink_) return;
  shrink_ = on;
  changed();
}

void Label::setMinimumScaleFactor(double scale) {
  scale = std::clamp(scale, 0.0, 1.0);
  if (scale == minimumScale_) return;
  minimumScale_ = scale;
  changed();
}

void Label::changed() {
  layout_.reset();
  measured_.reset();
  intrinsic_.reset();
  intrinsicForWidth_.reset();
  naturalSize_.reset();
  layoutWidth_ = -2;
  invalidateIntrinsicContentSize();
  setNeedsDisplay();
}

bool Label::keepsSizeOnDigitChange() const {
  // Only a measured one-line text has a size to keep; a cut to the token depends on the glyphs.
  return style_.numberOfLines == 1 && !token_ && naturalSize_ && contentIsText();
}

bool Label::respellLayout(const std::string& after) {
  // Only a layout of the text as set holds the glyphs the new text respells. A shrunk one shrinks
  // the new text alike: its natural width, from which the scale is found, stays, and the fonts
  // at that scale are probed as they are.
  if (!layout_ || layout_->text() != text()) return false;
  return layout_->respellDigits(after);
}

void Label::digitsChanged(bool respelled) {
  // The sizes stay, so nothing is laid out again or solved; the drawing is shaped when drawn,
  // unless the layout took the new digits into its glyphs.
  if (measured_ != layout_ || !respelled) measured_.reset();
  if (!respelled) {
    layout_.reset();
    layoutWidth_ = -2;
  }
  setNeedsDisplay();
}

void Label::textGeometryChanged() { changed(); }

void Label::boundsSizeChanged() {
  // The cached layout is keyed by width; nothing else to do here.
  setNeedsDisplay();
}

void Label::didMoveToWindow() {
  View::didMoveToWindow();
  if (window()) return;
  // Sizes stay (constraints ask for them off screen too); only what drawing needs goes.
  layout_.reset();
  measured_.reset();
  layoutWidth_ = -2;
}

AttributedString Label::content() const { return attributed_ ? *attributed_ : AttributedString(text_); }

std::optional<AttributedString> Label::tokenTruncated(const AttributedString& text, double width) const {
  if (!token_ || width < 0 || style_.numberOfLines == 0) return std::nullopt;
  TextStyle open = style_;
  open.numberOfLines = 0;
  const auto linesOf = [&](const AttributedString& t) { return TextLayout(t, open, width).lineCount(); };
  const TextLayout full(text, open, width);
  const int limit = style_.numberOfLines;
  if (full.lineCount() <= limit) return std::nullopt;
  const auto shown = full.lines();
  // Character starts up to the end of the last line shown; the longest cut that still fits wins.
  const size_t end = std::min(text.length(), shown[limit - 1].start + shown[limit - 1].length);
  std::vector<size_t> cuts;
  for (size_t i = 0; i <= end; ++i)
    if (i == end || (static_cast<unsigned char>(text.string()[i]) & 0xC0) != 0x80) cuts.push_back(i);
  const auto cutAt = [&](size_t n) {
    AttributedString t = text.substring({0, n});
    t.append(*token_);
    return t;
  };
  size_t lo = 0, hi = cuts.size() - 1;  // cuts[lo] fits (an empty cut is taken as fitting)
  while (lo < hi) {
    const size_t mid = (lo + hi + 1) / 2;
    if (linesOf(cutAt(cuts[mid])) <= limit) lo = mid;
    else hi = mid - 1;
  }
  return cutAt(cuts[lo]);
}

std::shared_ptr<TextLayout> Label::makeLayout(double width, double* scaleOut) const {
  ++layoutCount_;
  *scaleOut = 1;
  // A shrinking label draws the measured layout only where its text fits unshrunk.
  if (measured_ && measuredWidth_ == width && (!shrink_ || naturalSize().width <= width)) return measured_;
  AttributedString text = content();
  if (auto cut = tokenTruncated(text, width)) return std::make_shared<TextLayout>(*cut, style_, width);
  if (!shrink_ || style_.numberOfLines != 1 || width < 0) return std::make_shared<TextLayout>(text, style_, width);
  // The natural width of the text at a scale of its fonts.
  auto naturalWidth = [&](const AttributedString& t, const Font& font) {
    TextStyle natural = style_;
    natural.font = font;
    natural.lineBreakMode = LineBreakMode::Clip;
    return TextLayout(t, natural, -1).size().width;
  };
  double full = naturalSize().width;
  if (full <= width || full <= 0) return std::make_shared<TextLayout>(text, style_, width);
  // Fonts scale about linearly; a few corrections absorb kerning and rounding.
  double floor = minimumScale_ > 0 ? minimumScale_ : 0.05;
  double scale = std::max(floor, width / full);
  for (int i = 0; i < 4; ++i) {
    double w = naturalWidth(scaledFonts(text, style_.font, scale), style_.font.withSize(style_.font.pointSize * scale));
    if (w <= width + 1e-6 || scale <= floor) break;
    scale = std::max(floor, scale * width / w * 0.999);
  }
  TextStyle s = style_;
  s.font = style_.font.withSize(style_.font.pointSize * scale);
  *scaleOut = scale;
  return std::make_shared<TextLayout>(scaledFonts(text, style_.font, scale), s, width);
}

Size Label::naturalSize() const {
  if (!naturalSize_ && style_.numberOfLines == 1 && lastWholeWidth_ >= 0 && !token_) {
    // One line that fits is shaped alike with or without a width: laid out for the width the
    // label last drew at, it gives the natural size and, at that width, the drawing too.
    auto layout = std::make_shared<TextLayout>(content(), style_, lastWholeWidth_);
    if (layout->showsWholeText()) {
      measured_ = layout;
      measuredWidth_ = lastWholeWidth_;
      naturalSize_ = layout->size();
    }
  }
  if (!naturalSize_) {
    TextStyle natural = style_;
    natural.lineBreakMode = LineBreakMode::Clip;
    naturalSize_ = TextLayout(content(), natural, -1).size();
  }
  return *naturalSize_;
}

const TextLayout& Label::layoutFor(double width) const {
  if (!layout_ || std::abs(layoutWidth_ - width) > 1e-9) {
    layout_ = makeLayout(width, &layoutScale_);
    layoutWidth_ = width;
    const bool whole = layoutScale_ == 1 && layout_->showsWholeText();
    lastWholeWidth_ = whole ? width : -1;
    if (layout_ != measured_) measured_.reset();
  }
  return *layout_;
}

double Label::actualScaleFactor() const {
  layoutFor(textRectForBounds(bounds()).size.width);
  return layoutScale_;
}

Rect Label::textRectForBounds(const Rect& b) const { return b.inset(textInsets()); }

Size Label::sizeThatFits(Size size) const {
  EdgeInsets in = textInsets();
  double available = size.width > 0 ? std::max(0.0, size.width - in.horizontal()) : -1;
  // Measuring for a width must not replace the layout drawing uses, unless it is the same width.
  Size s;
  if (style_.numberOfLines == 1 || available < 0) {
    s = naturalSize();
    if (available >= 0) s.width = std::min(s.width, available);
  } else if (std::abs(available - layoutWidth_) <= 1e-9 && layout_) {
    s = layout_->size();
  } else {
    s = TextLayout(content(), style_, available).size();
  }
  if (s.width <= 0 && s.height <= 0) return {0, 0};
  return {ceilPoint(s.width) + in.horizontal(), ceilPoint(s.height) + in.vertical()};
}

Size Label::intrinsicContentSize() const {
  if (!intrinsic_) intrinsic_ = sizeThatFits({0, 0});
  return *intrinsic_;
}

Size Label::intrinsicContentSizeForWidth(double width) const {
  if (style_.numberOfLines == 1 || width <= 0) return intrinsicContentSize();
  if (!intrinsicForWidth_ || intrinsicForWidth_->first != width)
    intrinsicForWidth_ = std::pair{width, Size{intrinsicContentSize().width, sizeThatFits({width, 0}).height}};
  return intrinsicForWidth_->second;
}

std::string Label::shownText() const {
  const double width = textRectForBounds(bounds()).size.width;
  const AttributedString text = content();
  if (auto cut = tokenTruncated(text, width)) return cut->string();
  return text.string();
}

bool Label::showsWholeText() const {
  const double width = textRectForBounds(bounds()).size.width;
  if (text().empty()) return true;
  if (width <= 0) return false;
  return !tokenTruncated(content(), width) && layoutFor(width).showsWholeText();
}

Rect Label::textBox() const {
  const Rect r = textRectForBounds(bounds());
  if (r.size.width <= 0 || text().empty()) return {r.origin, {0, 0}};
  const TextLayout& layout = layoutFor(r.size.width);
  Point origin = textOrigin(layout, r);
  if (layout.alignedInWidth()) {
    // The layout aligns such text within the width itself: its lines start where the alignment puts them.
    TextAlignment alignment = style_.alignment;
    if (const AttributedString text = content(); !text.runs().empty() && text.runs().front().attributes.paragraphStyle)
      alignment = text.runs().front().attributes.paragraphStyle->alignment;
    const double free = std::max(0.0, r.size.width - layout.size().width);
    if (alignment == TextAlignment::Center) origin.x += free / 2;
    else if (alignment == TextAlignment::Right) origin.x += free;
  }
  return {origin, layout.size()};
}

Rect Label::firstLineIndentBox() const {
  const AttributedString text = content();
  if (text.runs().empty() || !text.runs().front().attributes.paragraphStyle) return {};
  const double indent = text.runs().front().attributes.paragraphStyle->firstLineHeadIndent;
  const Rect box = textBox();
  const int lines = lineCount();
  if (indent <= 0 || box.isEmpty() || lines <= 0) return {};
  return {box.origin, {std::min(indent, box.size.width), box.size.height / lines}};
}

int Label::lineCount() const { return layoutFor(textRectForBounds(bounds()).size.width).lineCount(); }

void Label::draw(Canvas& canvas, const Rect&) {
  Rect r = textRectForBounds(bounds());
  if (r.size.width <= 0 || text().empty()) return;
  const TextLayout& layout = layoutFor(r.size.width);
  canvas.save();
  canvas.clipToRect(bounds());
  canvas.drawTextLayout(layout, textOrigin(layout, r), style_.color);
  canvas.restore();
}

Point Label::textOrigin(const TextLayout& layout, const Rect& r) const {
  Size s = layout.size();
  double x = r.origin.x;
  if (!layout.alignedInWidth()) {
    // Unwrapped text is aligned here; wrapped text is aligned by the layout itself.
    double free = r.size.width - s.width;
    if (style_.alignment == TextAlignment::Center) x += free / 2;
    else if (style_.alignment == TextAlignment::Right) x += free;
  }
  return {x, r.origin.y + (r.size.height - s.height) / 2};  // vertically centred, as on the device
}

std::optional<size_t> Label::characterIndexAtPoint(Point p) const {
  Rect r = textRectForBounds(bounds());
  if (r.size.width <= 0 || text().empty()) return std::nullopt;
  const TextLayout& layout = layoutFor(r.size.width);
  Point origin = textOrigin(layout, r);
  return layout.characterIndexAtPoint({p.x - origin.x, p.y - origin.y});
}

}  // namespace ui
