#include "UIKit/Views/Label.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Drawing/Render.h"

#include "support/CutLabels.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ui;

namespace {

const char* kEnglishText =
    "Quotes arrive many times a second for dozens of symbols, and every tick may touch the models, the trading "
    "account and the screen, so the work must follow what changed and never what merely exists.";
const char* kChineseText = "行情每秒多次到达，涉及数十个品种，每一次跳动都可能影响模型、交易账户和屏幕，因此工作必须只跟随变化的部分，而不是所有存在的部分。";

// Bottom-most and right-most inked point of a rendered view, in points.
struct Ink {
  double right = 0, bottom = 0;
};
Ink inkOf(View& v, double scale) {
  auto img = renderView(v, scale);
  Ink ink;
  for (int y = 0; y < img->pixelHeight(); ++y)
    for (int x = 0; x < img->pixelWidth(); ++x)
      if (img->pixel(x, y) >> 24) {
        ink.right = std::max(ink.right, (x + 1) / scale);
        ink.bottom = std::max(ink.bottom, (y + 1) / scale);
      }
  return ink;
}

// A label with text insets, the way screens make badge-like price cells.
class InsetLabel : public Label {
 public:
  EdgeInsets insets;
  void setInsets(EdgeInsets e) {
    insets = e;
    textGeometryChanged();
  }

 protected:
  EdgeInsets textInsets() const override { return insets; }
};

}  // namespace

TEST(Label, WrappedTextMeasuresTheHeightItRenders) {
  for (const char* text : {kEnglishText, kChineseText}) {
    SCOPED_TRACE(text);
    auto label = std::make_shared<Label>();
    label->setNumberOfLines(0);
    label->setFont(Font::systemFont(15));
    label->setText(text);
    Size fit = label->sizeThatFits({300, 10000});
    EXPECT_LE(fit.width, 300);
    label->setFrame({0, 0, 300, fit.height});
    EXPECT_GE(label->lineCount(), 3);
    // Inside a taller view, ink below the measured height would show.
    auto tall = std::make_shared<View>(Rect{0, 0, 300, fit.height + 40});
    tall->addSubview(label);
    label->setFrame({0, 0, 300, fit.height});
    for (double scale : {2.0, 3.0}) {
      Ink ink = inkOf(*tall, scale);
      EXPECT_LE(ink.bottom, fit.height + 0.5);
      EXPECT_GT(ink.bottom, fit.height - 15);  // the last line is inside, not lost below
    }
    // Constraint layout asks the same height for the width.
    EXPECT_EQ(label->intrinsicContentSizeForWidth(300).height, fit.height);
  }
}

TEST(Label, ShrinksToFitTheWidthDownToTheMinimumScale) {
  auto label = std::make_shared<Label>(Rect{0, 0, 75, 30});
  label->setFont(Font::systemFont(20, FontWeight::Medium));
  label->setText("1.234567");
  label->setAdjustsFontSizeToFitWidth(true);
  label->setTextAlignment(TextAlignment::Center);

  struct Case {
    double minimumScale;
    bool fits;
  } cases[] = {{0, true}, {0.5, true}, {0.95, false}};
  for (const auto& c : cases) {
    label->setMinimumScaleFactor(c.minimumScale);
    double scale = label->actualScaleFactor();
    EXPECT_LT(scale, 1) << c.minimumScale;
    EXPECT_GE(scale, c.minimumScale);
    Ink ink = inkOf(*label, 2);
    EXPECT_LE(ink.right, 75) << c.minimumScale;  // clipped or fitted, never spilling
    if (c.fits) EXPECT_LT(ink.right, 75) << c.minimumScale;
    else EXPECT_EQ(scale, c.minimumScale);
  }
  label->setText("1.2");
  EXPECT_EQ(label->actualScaleFactor(), 1);  // short text keeps its size
}

// A price label is measured by constraint layout and then drawn shrunk; after each change its size and
// its scale are those of a label made afresh with the same settings, never of the text it had.
TEST(Label, AShrinkingLabelMeasuredOnceFollowsEachLaterChange) {
  const auto configure = [](Label& l, const std::string& text, double size) {
    l.setFont(Font::systemFont(size, FontWeight::Medium));
    l.setText(text);
    l.setAdjustsFontSizeToFitWidth(true);
    l.setMinimumScaleFactor(0.5);
  };
  auto label = std::make_shared<Label>(Rect{0, 0, 75, 30});
  configure(*label, "1.2", 20);
  EXPECT_EQ(label->actualScaleFactor(), 1);
  label->intrinsicContentSize();
  struct Step {
    const char* text;
    double size;
  } steps[] = {{"1.234567", 20}, {"1.23456789", 20}, {"1.2", 20}, {"1.234567", 14}, {"1.234567", 26}};
  for (const auto& s : steps) {
    configure(*label, s.text, s.size);
    auto fresh = std::make_shared<Label>(Rect{0, 0, 75, 30});
    configure(*fresh, s.text, s.size);
    EXPECT_EQ(label->intrinsicContentSize(), fresh->intrinsicContentSize()) << s.text << " at " << s.size;
    EXPECT_EQ(label->actualScaleFactor(), fresh->actualScaleFactor()) << s.text << " at " << s.size;
  }
}

TEST(Label, KeepsItsLayoutUntilTextFontOrWidthChanges) {
  auto label = std::make_shared<Label>(Rect{0, 0, 100, 20});
  label->setText("EURUSD");
  renderView(*label);
  int made = label->layoutCount();
  renderView(*label);
  label->setTextColor(Color::black());
  label->setText("EURUSD");
  label->setFrame({10, 10, 100, 20});  // moved, same width
  EXPECT_EQ(label->lineCount(), 1);
  EXPECT_EQ(label->layoutCount(), made);

  struct Change {
    const char* what;
    std::function<void()> apply;
  } changes[] = {
      {"text", [&] { label->setText("GBPUSD"); }},
      {"font", [&] { label->setFont(Font::systemFont(12)); }},
      {"width", [&] { label->setFrame({0, 0, 80, 20}); }},
  };
  for (auto& c : changes) {
    int before = label->layoutCount();
    c.apply();
    renderView(*label);
    EXPECT_GT(label->layoutCount(), before) << c.what;
  }
}

TEST(Label, InsetsInSubclassesShapeSizeAndDrawing) {
  auto label = std::make_shared<InsetLabel>();
  label->setText("--");
  Size plain = label->intrinsicContentSize();
  label->setInsets({0, 5, 0, 5});
  EXPECT_EQ(label->intrinsicContentSize().width, plain.width + 10);
  label->setFrame({0, 0, plain.width + 10, plain.height});
  label->setTextAlignment(TextAlignment::Left);
  auto img = renderView(*label, 2);
  for (int y = 0; y < img->pixelHeight(); ++y)
    for (int x = 0; x < 9; ++x) EXPECT_EQ(img->pixel(x, y) >> 24, 0u) << "ink inside the left inset";
  EXPECT_EQ(label->textRectForBounds(label->bounds()).origin.x, 5);
}

TEST(Label, AttributedTextReplacesPlainTextAndBack) {
  auto label = std::make_shared<Label>();
  label->setText("plain");
  TextAttributes big;
  big.font = Font::systemFont(40);
  label->setAttributedText(AttributedString("styled", big));
  EXPECT_EQ(label->text(), "styled");
  EXPECT_GT(label->intrinsicContentSize().height, 40);
  label->setText("plain");
  EXPECT_FALSE(label->attributedText());
  EXPECT_EQ(label->sizeThatFits({0, 0}).height, label->intrinsicContentSize().height);
  label->setText("");
  EXPECT_EQ(label->intrinsicContentSize(), (Size{0, 0}));
}

TEST(Label, ATruncationTokenEndsTheLastLineShownOnlyWhenTheTextIsCut) {
  AttributedString token("... ");
  token.append("Unfold", TextAttributes{.underline = UnderlineStyle::Single});
  struct Case {
    const char* name;
    std::string text;
    int lines;
    bool cut;
  } cases[] = {
      {"a short text stays whole", "Ann,Ben,Chen", 3, false},
      {"a long text ends in the token", kEnglishText, 2, true},
      {"CJK text is cut at a character", kChineseText, 1, true},
      {"no line limit never cuts", kEnglishText, 0, false},
  };
  for (const auto& c : cases) {
    Label label;
    label.setFont(Font::systemFont(14));
    label.setNumberOfLines(c.lines);
    label.setText(c.text);
    label.setTruncationToken(token);
    label.setFrame({0, 0, 200, 300});
    const std::string shown = label.shownText();
    if (!c.cut) {
      EXPECT_EQ(shown, c.text) << c.name;
      continue;
    }
    EXPECT_EQ(label.lineCount(), c.lines) << c.name;
    ASSERT_TRUE(shown.ends_with("... Unfold")) << c.name << ": " << shown;
    const std::string kept = shown.substr(0, shown.size() - 10);
    EXPECT_TRUE(c.text.starts_with(kept)) << c.name;
    EXPECT_GT(kept.size(), 0u) << c.name;
    // One more character would not fit: the cut is the longest that does.
    const size_t next = kept.size() + 3 > c.text.size() ? c.text.size() : kept.size() + 3;
    Label longer;
    longer.setFont(Font::systemFont(14));
    longer.setNumberOfLines(0);
    longer.setText(c.text.substr(0, next) + "... Unfold");
    longer.setFrame({0, 0, 200, 300});
    EXPECT_GT(longer.lineCount(), c.lines) << c.name;
  }
}

// The screens' check for cut text: a label shows all of its text, ends what it cannot show in
// "…", or shrinks; anything else is cut without saying so.
TEST(Label, TheCutTextCheckFindsOnlyTextCutWithoutAMark) {
  const std::string sentence = "Open an account in minutes and start trading today";
  struct Case {
    const char* name;
    int lines;
    LineBreakMode mode;
    bool shrinks;
    Size box;
    bool cut;
  } cases[] = {
      {"wraps into its height", 0, LineBreakMode::WordWrap, false, {120, 200}, false},
      {"wraps past its height", 0, LineBreakMode::WordWrap, false, {120, 18}, true},
      {"one line clipped", 1, LineBreakMode::Clip, false, {120, 20}, true},
      {"one line ending in an ellipsis", 1, LineBreakMode::TruncateTail, false, {120, 20}, false},
      {"one line shrinking", 1, LineBreakMode::Clip, true, {120, 20}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto root = std::make_shared<View>(Rect(0, 0, 320, 300));
    auto label = std::make_shared<Label>(Rect({10, 10}, c.box));
    label->setFont(Font::systemFont(14));
    label->setNumberOfLines(c.lines);
    label->setLineBreakMode(c.mode);
    label->setAdjustsFontSizeToFitWidth(c.shrinks);
    label->setText(sentence);
    root->addSubview(label);
    EXPECT_EQ(testsupport::cutLabels(*root).size(), c.cut ? 1u : 0u);
    label->setHidden(true);
    EXPECT_TRUE(testsupport::cutLabels(*root).empty()) << "a hidden label shows nothing to cut";
  }
}

// A label out of the window (a hidden tab) lets its laid-out text go: it keeps its sizes, lays
// out once when it is drawn again and draws the same pixels as before it left; a text changed
// while it was away draws as a label that only ever held the new text.
TEST(Label, OutOfTheWindowItLetsItsLayoutGoAndDrawsAsBeforeOnReturn) {
  auto window = std::make_shared<Window>(Rect{0, 0, 200, 60});
  auto tab = std::make_shared<View>(Rect{0, 0, 200, 60});
  window->addSubview(tab);
  struct Case {
    const char* what;
    std::function<void(Label&)> configure;
  } cases[] = {
      {"one line", [](Label& l) { l.setText("EURUSD 1.08512"); }},
      {"wrapped", [](Label& l) {
         l.setNumberOfLines(0);
         l.setText(kEnglishText);
       }},
      {"shrunk", [](Label& l) {
         l.setAdjustsFontSizeToFitWidth(true);
         l.setMinimumScaleFactor(0.5);
         l.setText("A name far too long for its place");
       }},
      {"cut with a token", [](Label& l) {
         l.setNumberOfLines(2);
         l.setTruncationToken(AttributedString("… more"));
         l.setText(kChineseText);
       }},
  };
  for (auto& c : cases) {
    auto label = std::make_shared<Label>(Rect{0, 0, 180, 60});
    c.configure(*label);
    tab->addSubview(label);
    const auto before = renderViewPngData(*label);
    const Size size = label->intrinsicContentSize();
    const int made = label->layoutCount();

    tab->removeFromSuperview();
    EXPECT_EQ(label->intrinsicContentSize(), size) << c.what;
    EXPECT_EQ(label->layoutCount(), made) << c.what << ": leaving lays nothing out";
    window->addSubview(tab);
    EXPECT_EQ(renderViewPngData(*label), before) << c.what;
    EXPECT_EQ(label->layoutCount(), made + 1) << c.what << ": laid out again once, for the first draw";
    renderViewPngData(*label);
    EXPECT_EQ(label->layoutCount(), made + 1) << c.what;

    tab->removeFromSuperview();
    label->setText("GBPUSD");
    window->addSubview(tab);
    auto fresh = std::make_shared<Label>(Rect{0, 0, 180, 60});
    c.configure(*fresh);
    fresh->setText("GBPUSD");
    EXPECT_EQ(renderViewPngData(*label), renderViewPngData(*fresh)) << c.what;
    label->removeFromSuperview();
  }
}
