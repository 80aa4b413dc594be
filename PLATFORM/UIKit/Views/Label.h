#pragma once
// A read-only text view: plain or attributed text with a font, colour, alignment, line limit,
// line break mode and shrink-to-fit down to a minimum scale. It keeps its laid-out text until
// the text, a text property or the width changes, so redraws and size queries are cheap; out of
// the window (a hidden tab, a screen under a pushed one) it lets the layout go and lays out again
// when drawn.
// Subclasses inset the text through textInsets(). Main thread only.

#include "UIKit/Text/AttributedString.h"
#include "UIKit/Text/TextLayout.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

class Label : public View {
 public:
  Label();
  explicit Label(const Rect& frame);
  ~Label() override;

  // Text ------------------------------------------------------------------------------------
  // Setting plain text drops attributed text and the other way round.
  const std::string& text() const;
  void setText(const std::string& text);
  const std::optional<AttributedString>& attributedText() const { return attributed_; }
  void setAttributedText(std::optional<AttributedString> text);
  const Font& font() const { return style_.font; }
  void setFont(const Font& font);
  const Color& textColor() const { return style_.color; }
  void setTextColor(const Color& color);
  TextAlignment textAlignment() const { return style_.alignment; }
  void setTextAlignment(TextAlignment a);
  int numberOfLines() const { return style_.numberOfLines; }
  void setNumberOfLines(int lines);  // 0: no limit
  LineBreakMode lineBreakMode() const { return style_.lineBreakMode; }
  void setLineBreakMode(LineBreakMode mode);
  // What ends text cut at the line limit, in place of "…" (none: "…"). The text is cut at a
  // character so that the token still fits on the last line shown.
  const std::optional<AttributedString>& truncationToken() const { return token_; }
  void setTruncationToken(std::optional<AttributedString> token);

  // Shrink-to-fit (one-line labels): the font scales down until the text fits the width, but
  // not below minimumScaleFactor (0: as far as needed).
  bool adjustsFontSizeToFitWidth() const { return shrink_; }
  void setAdjustsFontSizeToFitWidth(bool on);
  double minimumScaleFactor() const { return minimumScale_; }
  void setMinimumScaleFactor(double scale);
  // The scale the last layout used (1 when nothing shrank).
  double actualScaleFactor() const;

  // Measuring -------------------------------------------------------------------------------
  Size sizeThatFits(Size size) const override;
  Size intrinsicContentSize() const override;
  Size intrinsicContentSizeForWidth(double width) const override;
  // Lines shown at the current width.
  int lineCount() const;
  // The text as laid out at the current width: cut to end in the truncation token when it is.
  std::string shownText() const;
  // Where the text goes within `bounds`; the default applies textInsets().
  virtual Rect textRectForBounds(const Rect& bounds) const;
  // The byte index of the character drawn under `p` (in bounds), or none.
  std::optional<size_t> characterIndexAtPoint(Point p) const;
  // Every character of the text is drawn: no ellipsis or token cut, no line past the limit.
  bool showsWholeText() const;
  // Where the laid-out text lies, in bounds coordinates; it may reach past the bounds, which clip it.
  Rect textBox() const;
  // The room a first-line indent leaves before the first line, in bounds coordinates (a sender's
  // name is laid there); empty without an indent.
  Rect firstLineIndentBox() const;

  void draw(Canvas& canvas, const Rect& rect) override;

  // How many times the text was laid out (benchmarks and tests watch the cache with it).
  int layoutCount() const { return layoutCount_; }

 protected:
  virtual EdgeInsets textInsets() const { return {}; }
  // The text as laid out; subclasses may style parts of it (links).
  virtual AttributedString content() const;
  // Subclasses call this when their insets change.
  void textGeometryChanged();
  // Whether content() is the text as set, so a change of digits in it keeps the size; false for
  // a subclass that styles or adds to the text by what it says.
  virtual bool contentIsText() const { return true; }
  void boundsSizeChanged() override;
  void didMoveToWindow() override;

 private:
  // Where `layout` starts within the text rectangle `r`.
  Point textOrigin(const TextLayout& layout, const Rect& r) const;
  // The layout for `width` (cached), shrunk when asked.
  const TextLayout& layoutFor(double width) const;
  std::shared_ptr<TextLayout> makeLayout(double width, double* scaleOut) const;
  // The text cut to end in the token within the line limit at `width`, or none when it fits.
  std::optional<AttributedString> tokenTruncated(const AttributedString& text, double width) const;
  void changed();
  // A new text that measures as the old one: the sizes stay, only drawing starts over (with the
  // layout kept when it was respelled).
  void digitsChanged(bool respelled);
  // Writes the new digits into the kept layout's glyphs; false when it cannot be done exactly.
  bool respellLayout(const std::string& after);
  bool keepsSizeOnDigitChange() const;
  Size naturalSize() const;

  std::string text_;
  std::optional<AttributedString> attributed_;
  std::optional<AttributedString> token_;
  TextStyle style_;
  bool shrink_ = false;
  double minimumScale_ = 0;

  // Ours alone (respelling writes into it).
  mutable std::shared_ptr<TextLayout> layout_;
  mutable double layoutWidth_ = -2;
  // The width the last drawn text was laid out for, whole; kept across text changes, since a
  // changed price usually draws at the width the old one had.
  mutable double lastWholeWidth_ = -1;
  mutable double layoutScale_ = 1;
  mutable int layoutCount_ = 0;
  // Constraint layout asks for these on every pass; they change only with the text.
  mutable std::optional<Size> intrinsic_;
  mutable std::optional<std::pair<double, Size>> intrinsicForWidth_;
  // The text's size on one unbroken line at its own font, which both measuring and shrinking need.
  mutable std::optional<Size> naturalSize_;
  // When the text measured at lastWholeWidth_ fit there whole: that layout, which is the one
  // drawing at that width needs, so a changed text is shaped once.
  mutable std::shared_ptr<TextLayout> measured_;
  mutable double measuredWidth_ = -1;
};

}  // namespace ui
