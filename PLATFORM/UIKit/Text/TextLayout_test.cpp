#include "UIKit/Text/TextLayout.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <thread>

using namespace ui;

namespace {

const char* kEnglish =
    "Quotes arrive many times a second for dozens of symbols, and every tick may touch the models, "
    "the trading account and the screen, so the work must follow what changed.";
const char* kChinese = "行情每秒多次到达，涉及数十个品种，每一次跳动都可能影响模型、交易账户和屏幕，因此工作必须只跟随变化的部分。";

// Lowest row (in points, at scale `scale`) that holds any ink.
double inkBottom(const TextLayout& layout, double width, double height, double scale) {
  int w = int(std::ceil(width * scale)), h = int(std::ceil(height * scale));
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, scale, scale);
  layout.draw(cr, {0, 0});
  cairo_surface_flush(s);
  int bottom = -1;
  auto* data = cairo_image_surface_get_data(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (reinterpret_cast<uint32_t*>(data + y * cairo_image_surface_get_stride(s))[x] >> 24) bottom = y;
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return (bottom + 1) / scale;
}

}  // namespace

TEST(TextLayout, WrappedTextMeasuresWhatItDraws) {
  TextStyle style;
  style.font = Font::systemFont(16);
  style.numberOfLines = 0;
  double lineHeight = style.font.lineHeight();
  for (const char* text : {kEnglish, kChinese}) {
    TextLayout layout(AttributedString(text), style, 300);
    SCOPED_TRACE(text);
    EXPECT_GE(layout.lineCount(), 2);
    EXPECT_LE(layout.size().width, 300);
    EXPECT_GE(layout.size().height, layout.lineCount() * lineHeight - 1);  // CJK lines run taller
    // Ink of the last line lies inside the measured box, at 1x and 3x alike.
    for (double scale : {1.0, 3.0}) {
      double bottom = inkBottom(layout, 300, layout.size().height + 40, scale);
      EXPECT_LE(bottom, layout.size().height + 1 / scale);
      EXPECT_GT(bottom, layout.size().height - lineHeight);
    }
  }
}

TEST(TextLayout, LineLimitAndBreakModes) {
  TextStyle style;
  style.font = Font::systemFont(16);
  struct Case {
    int lines;
    LineBreakMode mode;
    int shown;
    bool fitsWidth;
  } cases[] = {
      {1, LineBreakMode::TruncateTail, 1, true},  {2, LineBreakMode::TruncateTail, 2, true},
      {2, LineBreakMode::WordWrap, 2, true},      {1, LineBreakMode::Clip, 1, false},
      {0, LineBreakMode::CharWrap, -1, true},
  };
  AttributedString text(kEnglish);
  for (const auto& c : cases) {
    style.numberOfLines = c.lines;
    style.lineBreakMode = c.mode;
    TextLayout layout(text, style, 200);
    SCOPED_TRACE(c.lines);
    if (c.shown > 0) EXPECT_EQ(layout.lineCount(), c.shown);
    else EXPECT_GT(layout.lineCount(), 2);
    EXPECT_EQ(layout.size().width <= 200, c.fitsWidth);
  }
  // A shown line limit also caps the height.
  style.numberOfLines = 2;
  style.lineBreakMode = LineBreakMode::WordWrap;
  EXPECT_NEAR(TextLayout(text, style, 200).size().height, 2 * style.font.lineHeight(), 2);
}

// Words stay whole in both wrapping modes: a line starts after a space unless one word alone is
// wider than the line, and a break inside a word shows no hyphen.
TEST(TextLayout, WrappingBreaksBetweenWordsAndNeverAddsAHyphen) {
  TextStyle style;
  style.font = Font::systemFont(14);
  style.numberOfLines = 0;
  const std::string sentence = "Prices kept falling all the week as the analysis of the resistance says";
  for (LineBreakMode mode : {LineBreakMode::WordWrap, LineBreakMode::CharWrap}) {
    for (double width : {90.0, 120.0, 161.0, 230.0}) {
      SCOPED_TRACE(testing::Message() << "width " << width << (mode == LineBreakMode::CharWrap ? ", by characters" : ""));
      style.lineBreakMode = mode;
      TextLayout layout{AttributedString(sentence), style, width};
      ASSERT_GE(layout.lineCount(), 2);
      for (const auto& line : layout.lines()) {
        if (line.start > 0) {
          EXPECT_EQ(sentence[line.start - 1], ' ') << sentence.substr(line.start);
        }
        EXPECT_LE(line.width, width + 0.5);
      }
    }
  }
  // One word wider than the line is cut inside, and the pieces measure what the word does.
  const std::string word = "Superinternationalisation";
  style.lineBreakMode = LineBreakMode::WordWrap;
  const double whole = TextLayout(AttributedString(word), style, -1).size().width;
  for (LineBreakMode mode : {LineBreakMode::WordWrap, LineBreakMode::CharWrap}) {
    style.lineBreakMode = mode;
    TextLayout layout{AttributedString(word), style, whole / 3};
    ASSERT_GE(layout.lineCount(), 3);
    double sum = 0;
    for (const auto& line : layout.lines()) sum += line.width;
    EXPECT_NEAR(sum, whole, 1.0) << "a hyphen was drawn at a break";
  }
}

// Justified lines fill the width only while no gap between words opens wider than two spaces;
// a line left short by a long next word would show a hole, so such a text stays left-aligned.
TEST(TextLayout, JustifiedTextNeverOpensGapsWiderThanTwoSpaces) {
  TextStyle style;
  style.font = Font::systemFont(14);
  style.numberOfLines = 0;
  const auto natural = [&](const std::string& t) { return TextLayout(AttributedString(t), style, -1).size().width; };
  TextAttributes justified;
  justified.paragraphStyle = ParagraphStyle{TextAlignment::Justified, 0, LineBreakMode::WordWrap};

  // Ten short words a line, with less than one spare space for the nine gaps: every full line is stretched.
  std::string tight;
  for (int i = 0; i < 30; ++i) tight += i ? " ab" : "ab";
  const double lineWidth = natural("ab ab ab ab ab ab ab ab ab ab") + natural(" ") / 2;
  TextLayout filled(AttributedString(tight, justified), style, lineWidth);
  ASSERT_EQ(filled.lineCount(), 3);
  const auto lines = filled.lines();
  for (size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_NEAR(lines[i].width, lineWidth, 0.5) << "line " << i;
  EXPECT_LT(lines.back().width, lineWidth - 1) << "a paragraph's last line keeps its own width";

  // "Go to" alone on a line as wide as the long word after it: one gap would take the whole rest.
  const double wide = natural("Superinternationalisation") + 2;
  TextLayout holed(AttributedString("Go to Superinternationalisation today", justified), style, wide);
  ASSERT_GE(holed.lineCount(), 2);
  EXPECT_NEAR(holed.lines()[0].width, natural("Go to"), 0.5) << "the first line was stretched";
}

TEST(TextLayout, AttributesChangeTheMeasure) {
  TextStyle style;
  style.font = Font::systemFont(14);
  double plain = TextLayout::measure(AttributedString("Spread"), style, -1).width;

  TextAttributes kerned;
  kerned.kern = 2;
  // Two points between each pair of letters.
  EXPECT_NEAR(TextLayout::measure(AttributedString("Spread", kerned), style, -1).width, plain + 10, 1);

  TextAttributes big;
  big.font = Font::systemFont(28);
  EXPECT_NEAR(TextLayout::measure(AttributedString("Spread", big), style, -1).width, 2 * plain, 2);

  // A 20x20 attachment adds its width and, being taller than the text, its height.
  AttributedString withIcon("Spread");
  withIcon.append(AttributedString::withAttachment({Image::filled({4, 4}, Color::black()), {0, -4, 20, 30}}));
  Size s = TextLayout::measure(withIcon, style, -1);
  EXPECT_NEAR(s.width, plain + 20, 1);
  EXPECT_GE(s.height, 30);

  EXPECT_EQ(TextLayout::measure(AttributedString(), style, 100), (Size{0, 0}));
}

TEST(TextLayout, FirstLineIndentMovesOnlyTheFirstLine) {
  TextStyle style;
  style.font = Font::systemFont(13);
  style.numberOfLines = 0;
  const double plain = TextLayout::measure(AttributedString("Spread"), style, -1).width;
  TextAttributes indented;
  indented.paragraphStyle = ParagraphStyle{.firstLineHeadIndent = plain + 10};
  // Two words fit one line until the first line starts further in; the second line does not.
  const double width = 2.5 * plain;
  EXPECT_EQ(TextLayout(AttributedString("Spread Spread"), style, width).lineCount(), 1);
  TextLayout wrapped(AttributedString("Spread Spread", indented), style, width);
  EXPECT_EQ(wrapped.lineCount(), 2);
}

TEST(TextLayout, DrawsAttachmentImagesInPlace) {
  AttributedString text = AttributedString::withAttachment({Image::filled({10, 10}, Color::rgba(1, 0, 0)), {0, 0, 10, 10}});
  TextStyle style;
  TextLayout layout(text, style, -1);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 40);
  cairo_t* cr = cairo_create(s);
  layout.draw(cr, {0, 0});
  cairo_surface_flush(s);
  auto img = Image::fromSurface(s);
  // The image sits on the baseline: some red somewhere inside the first line.
  bool red = false;
  for (int y = 0; y < 40; ++y) red = red || img->pixel(5, y) == 0xFFFF0000u;
  EXPECT_TRUE(red);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
}

// Pango sorts fonts on threads of its own that keep the font map; a thread that ends (or a process
// that exits) right after laying out text must leave the map to them. The ctest entry
// "text_ends_while_pango_sorts_fonts" runs this with those threads held back on purpose.
TEST(TextLayout, AThreadMayEndRightAfterLayingOutText) {
  TextStyle style;
  style.font = Font::systemFont(15);
  Size onThread;
  std::thread([&] { onThread = TextLayout::measure(AttributedString("Deposit"), style, 200); }).join();
  EXPECT_GT(onThread.width, 0);
  EXPECT_EQ(TextLayout::measure(AttributedString("Deposit"), style, 200), onThread) << "the same text measures alike";
}

TEST(TextLayout, AParagraphTakesItsDirectionFromTheFirstLetterOutsideEveryIsolate) {
  // A name from outside, then the fixed text a line puts after it. Drawn left to right, the name
  // must come first and the fixed text last.
  const std::string fsi = "\xE2\x81\xA8", pdi = "\xE2\x81\xA9", rlo = "\xE2\x80\xAE";
  const std::string hebrew = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D";
  struct Case {
    const char* what;
    std::string line;
    bool inOrder;
  } cases[] = {
      {"an override in an isolate", fsi + rlo + "evil" + pdi + ": hi", true},
      {"a right-to-left name in an isolate", fsi + hebrew + pdi + ": hi", true},
      {"a plain line", "evil: hi", true},
      {"an override left open runs on over the rest", rlo + "evil: hi", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ui::TextLayout layout(ui::AttributedString(c.line), ui::TextStyle{}, -1);
    const double y = layout.size().height / 2;
    const auto rightmost = layout.characterIndexAtPoint({layout.size().width - 1, y});
    const auto leftmost = layout.characterIndexAtPoint({1, y});
    ASSERT_TRUE(rightmost && leftmost);
    const std::size_t fixed = c.line.find(": hi");
    EXPECT_EQ(*rightmost >= fixed, c.inOrder) << *rightmost;
    EXPECT_EQ(*leftmost < fixed, c.inOrder) << *leftmost;
  }
}

// A chart's axis labels shrink to their margin; a size that still measures a little wide would be
// drawn cut with an ellipsis ("0.77…").
TEST(TextLayoutFit, TheFittedSizeKeepsTheTextOnOneLineInsideTheWidth) {
  struct Case {
    const char* text;
    double width;
  };
  const Case cases[] = {{"0.77%", 23},  {"-0.25%", 23},     {"12.50K", 23}, {"1,234.56%", 23},
                        {"0.7%", 40},   {"-1,234,567.89", 30}, {"W", 3}};
  TextStyle style;
  style.font = Font::systemFont(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const AttributedString text(c.text);
    TextStyle fitted = style;
    fitted.font.pointSize = TextLayout::pointSizeToFit(text, style, c.width);
    EXPECT_LE(fitted.font.pointSize, 10);
    EXPECT_LE(TextLayout::measure(text, fitted, -1).width, c.width);
    if (TextLayout::measure(text, style, -1).width <= c.width) {
      EXPECT_EQ(fitted.font.pointSize, 10) << "fits as it is";
    }
  }
}

// New digits written into a laid-out text give the glyphs, advances and size a fresh layout of
// the new text has; any other change is declined and leaves the layout as it was.
TEST(TextLayout, RespelledDigitsAreTheGlyphsOfAFreshLayoutAndOtherChangesAreDeclined) {
  struct Case {
    const char* before;
    const char* after;
    double width;  // < 0: unwrapped
    bool respelled;
  };
  const Case cases[] = {
      {"1.08531", "1.08547", -1, true},
      {"5:01:42 PM", "5:10:09 PM", 200, true},
      {"-1,204.50", "-9,876.03", -1, true},
      {"1.08531", "1.08531", -1, true},
      {"1.0853", "1.08531", -1, false},   // longer
      {"1.08531", "1.0853a", -1, false},  // a letter
      {"1.08531", "1.08-31", -1, false},  // a sign
      {"Balance 1,204.50 of the account", "Balance 9,204.57 of the account", 60, false},  // cut to "…"
      {"口座 1,204.50", "口座 1,204.57", -1, true},
  };
  TextStyle style;
  style.font = Font::numberFont(15);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    TextLayout layout(AttributedString(c.before), style, c.width);
    const auto glyphs = layout.glyphs();
    const Size size = layout.size();
    EXPECT_EQ(layout.respellDigits(c.after), c.respelled);
    const TextLayout fresh(AttributedString(c.respelled ? c.after : c.before), style, c.width);
    EXPECT_EQ(layout.glyphs(), fresh.glyphs());
    EXPECT_EQ(layout.size(), fresh.size());
    EXPECT_EQ(layout.text(), c.respelled ? c.after : c.before);
    if (!c.respelled) {
      EXPECT_EQ(layout.glyphs(), glyphs);
    }
    EXPECT_EQ(layout.size(), size);
  }
}
