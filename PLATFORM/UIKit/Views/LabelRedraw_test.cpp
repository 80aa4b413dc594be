#include "UIKit/Drawing/Render.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"

#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ui;

namespace {

class CountingContainer : public View {
 public:
  using View::View;
  int layouts = 0;
  void layoutSubviews() override {
    ++layouts;
    View::layoutSubviews();
  }
};

// The reddest pixel of an image's part, as (red - green) of it.
int reddest(const ImagePtr& img, int x0, int y0, int x1, int y1) {
  int best = -255;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      uint32_t p = img->pixel(x, y);
      best = std::max(best, int((p >> 16) & 0xFF) - int((p >> 8) & 0xFF));
    }
  return best;
}

}  // namespace

TEST(LabelRedraw, ColourAndAlphaChangesRedrawWithoutLayout) {
  auto root = std::make_shared<CountingContainer>(Rect{0, 0, 200, 40});
  root->setBackgroundColor(Color::whiteColor());
  auto label = std::make_shared<Label>();
  label->setText("1.08512");
  root->addSubview(label);
  makeConstraints(*label, [&](ConstraintMaker& m) {
    m.left().equalTo(root).offset(10);
    m.centerY().equalTo(root);
  });
  renderView(*root, 1);
  const int layouts = root->layouts, made = label->layoutCount();

  struct Change {
    const char* what;
    std::function<void()> apply;
  } changes[] = {
      {"text colour", [&] { label->setTextColor(Color::rgba(1, 0, 0)); }},
      {"alpha", [&] { label->setAlpha(0.5); }},
      {"background colour", [&] { label->setBackgroundColor(Color::rgba(0, 0, 1, 0.2)); }},
  };
  for (auto& c : changes) {
    c.apply();
    EXPECT_TRUE(label->subtreeNeedsDisplay()) << c.what;
    EXPECT_FALSE(root->needsLayout()) << c.what;
    renderView(*root, 1);
    EXPECT_EQ(root->layouts, layouts) << c.what;
    EXPECT_EQ(label->layoutCount(), made) << c.what;
  }
}

TEST(LabelRedraw, AKeptLayoutDrawsInTheNewColour) {
  auto label = std::make_shared<Label>(Rect{0, 0, 100, 20});
  label->setBackgroundColor(Color::whiteColor());
  label->setText("EURUSD");
  EXPECT_LT(reddest(renderView(*label, 1), 0, 0, 100, 20), 10);
  label->setTextColor(Color::rgba(1, 0, 0));
  EXPECT_GT(reddest(renderView(*label, 1), 0, 0, 100, 20), 200);
}

// A label that drew one text measures the next on the width it drew at and, at that width, draws
// with that layout: its sizes and pixels must be those of a label that only ever held the new
// text. Cases: prices that grow and shrink, texts that no longer fit (cut, or shrunk), scripts
// with their own shaping, each alignment, and a line break mode that never cuts.
TEST(LabelRedraw, ANewTextMeasuredAtTheDrawnWidthSizesAndDrawsAsAFreshLabel) {
  struct Texts {
    const char* before;
    const char* after;
  };
  const Texts texts[] = {{"1.23456", "1.23461"},           {"-12,345.67", "+9,345.60"},
                         {"+$1,204.50", "Gewinn und Verlust des Tages"},
                         {"損益 0.50 ロット", "損益 0.55 ロット"},  {"กำไร 10", "กำไรขาดทุน 12"},
                         {"الربح 1", "الربح 12"}};
  const TextAlignment alignments[] = {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right};
  const double widths[] = {90, 90.3, 131.5};
  struct Mode {
    bool shrink;
    LineBreakMode lineBreak;
  };
  const Mode modes[] = {{false, LineBreakMode::TruncateTail}, {true, LineBreakMode::TruncateTail},
                        {true, LineBreakMode::Clip}};
  auto makeLabel = [](const char* text, TextAlignment alignment, double width, Mode mode) {
    auto label = std::make_shared<Label>(Rect{7.25, 2, width, 20});
    label->setFont(Font::systemFont(15.5, FontWeight::Medium));
    label->setTextAlignment(alignment);
    label->setAdjustsFontSizeToFitWidth(mode.shrink);
    label->setMinimumScaleFactor(0.5);
    label->setLineBreakMode(mode.lineBreak);
    label->setText(text);
    return label;
  };
  auto inParent = [](const std::shared_ptr<Label>& label) {
    auto parent = std::make_shared<View>(Rect{0, 0, 150, 24});
    parent->addSubview(label);
    return parent;
  };
  for (const Texts& t : texts)
    for (TextAlignment alignment : alignments)
      for (double width : widths)
        for (const Mode& mode : modes) {
          SCOPED_TRACE(testing::Message() << t.before << " -> " << t.after << " alignment " << int(alignment)
                                          << " width " << width << " shrink " << mode.shrink << " break "
                                          << int(mode.lineBreak));
          auto changed = makeLabel(t.before, alignment, width, mode);
          auto changedView = inParent(changed);
          changed->intrinsicContentSize();
          renderView(*changedView);
          changed->setText(t.after);
          auto fresh = makeLabel(t.after, alignment, width, mode);
          auto freshView = inParent(fresh);
          EXPECT_EQ(changed->intrinsicContentSize(), fresh->intrinsicContentSize());
          EXPECT_EQ(changed->sizeThatFits({width, 20}), fresh->sizeThatFits({width, 20}));
          for (double scale : {2.0, 3.0})
            EXPECT_TRUE(testsupport::samePixels(renderView(*changedView, scale), renderView(*freshView, scale)))
                << "at scale " << scale;
          EXPECT_EQ(changed->actualScaleFactor(), fresh->actualScaleFactor());
          EXPECT_EQ(changed->shownText(), fresh->shownText());
          // A width of its own afterwards lays the text out for that width.
          changed->setFrame({7.25, 2, width + 11.5, 20});
          fresh->setFrame({7.25, 2, width + 11.5, 20});
          EXPECT_TRUE(testsupport::samePixels(renderView(*changedView, 3), renderView(*freshView, 3)));
        }
}

// A price row's label on a tick: digits that change keep the label's size, so nothing is solved
// again, and the row draws as a label that only ever held the new text; a change that can move a
// glyph (a sign appearing, a letter, another font) is measured afresh.
TEST(LabelRedraw, ADigitChangeKeepsTheSizeWithoutLayoutAndAnyOtherChangeMeasuresAfresh) {
  TextAttachment up, down;
  up.bounds = down.bounds = {{0, -1}, {12, 12}};
  up.image = Image::filled({12, 12}, Color::rgba(0, 0.6, 0));
  down.image = Image::filled({12, 12}, Color::rgba(0.8, 0, 0));
  auto price = [&](const std::string& now, bool rising) {
    AttributedString s("1.10000 ");
    TextAttributes rise;
    rise.foregroundColor = rising ? Color::rgba(0, 0.6, 0) : Color::rgba(0.8, 0, 0);
    s.append(now, rise);
    s.append(AttributedString::withAttachment(rising ? up : down));
    return s;
  };
  struct Tick {
    const char* what;
    bool plain;  // the label starts with plain text, else with a styled price
    std::function<void(Label&)> apply;
    bool keepsSize;
  } ticks[] = {
      {"digits and colour", false, [&](Label& l) { l.setAttributedText(price("1.09987", false)); }, true},
      {"a sign appears", false, [&](Label& l) { l.setAttributedText(price("-1.0998", false)); }, false},
      {"plain digits", true, [&](Label& l) { l.setText("+$7.58"); }, true},
      {"a letter", true, [&](Label& l) { l.setText("+$7.5K"); }, false},
      {"another font", true, [&](Label& l) { l.setFont(Font::systemFont(16, FontWeight::Bold)); }, false},
  };
  auto makeLabel = [&](bool plain) {
    auto label = std::make_shared<Label>();
    label->setFont(Font::numberFont(14));
    if (plain) label->setText("+$7.50");
    else label->setAttributedText(price("1.10012", true));
    return label;
  };
  auto inRow = [](const std::shared_ptr<Label>& label) {
    auto row = std::make_shared<CountingContainer>(Rect{0, 0, 200, 30});
    row->setBackgroundColor(Color::whiteColor());
    row->addSubview(label);
    makeConstraints(*label, [&](ConstraintMaker& m) {
      m.left().equalTo(row).offset(10);
      m.centerY().equalTo(row);
    });
    row->layoutIfNeeded();
    return row;
  };
  for (const Tick& t : ticks) {
    SCOPED_TRACE(t.what);
    auto label = makeLabel(t.plain);
    auto row = inRow(label);
    renderView(*row, 2);
    const int layouts = row->layouts;
    t.apply(*label);
    EXPECT_EQ(row->needsLayout(), !t.keepsSize);
    row->layoutIfNeeded();
    EXPECT_EQ(row->layouts > layouts, !t.keepsSize);

    auto fresh = std::make_shared<Label>();
    fresh->setFont(label->font());
    if (label->attributedText()) fresh->setAttributedText(label->attributedText());
    else fresh->setText(label->text());
    auto freshRow = inRow(fresh);
    EXPECT_EQ(label->intrinsicContentSize(), fresh->intrinsicContentSize());
    EXPECT_EQ(label->frame(), fresh->frame());
    for (double scale : {2.0, 3.0})
      EXPECT_TRUE(testsupport::samePixels(renderView(*row, scale), renderView(*freshRow, scale))) << "at scale " << scale;
  }
}

// A ticking price whose digits alone change keeps its laid-out glyphs and takes the new digits
// into them, so the text is not shaped again, and draws as a label that only ever held the new
// text, drawn shrunk too; where the kept glyphs cannot simply take the new digits (a run's colour
// changes with them) it is laid out afresh, and still draws as a fresh label.
TEST(LabelRedraw, DigitsTakenIntoTheKeptGlyphsDrawAsAFreshLabel) {
  const Color white = Color::whiteColor(), green = Color::rgba(0, 0.6, 0);
  // A quote box's price: small leading digits, two large ones and a raised last one.
  auto quote = [](const std::string& price, const Color& colour) {
    std::vector<AttributedString::Run> runs;
    const auto run = [&](size_t from, size_t to, double size, double raise = 0) {
      auto& r = runs.emplace_back();
      r.range = {from, to - from};
      r.attributes.font = Font::boldSystemFont(size);
      r.attributes.foregroundColor = colour;
      r.attributes.baselineOffset = raise;
    };
    run(0, price.size() - 3, 13);
    run(price.size() - 3, price.size() - 1, 20);
    run(price.size() - 1, price.size(), 12, 5);
    return AttributedString::withRuns(price, std::move(runs));
  };
  TextAttachment arrow;
  arrow.bounds = {{0, -1}, {10, 10}};
  arrow.image = Image::filled({10, 10}, green);
  struct Case {
    const char* name;
    double width;  // of the label; a narrow one shrinks its text
    std::vector<std::function<void(Label&)>> ticks;
    bool respelled;
  };
  const auto plain = [](const char* t) { return [t](Label& l) { l.setText(t); }; };
  const auto styled = [&](const char* t, const Color& c) { return [&, t, c](Label& l) { l.setAttributedText(quote(t, c)); }; };
  const auto withArrow = [&](const char* t) {
    return [&, t](Label& l) {
      AttributedString s(t);
      s.append(AttributedString::withAttachment(arrow));
      l.setAttributedText(s);
    };
  };
  const Case cases[] = {
      {"plain price", 120, {plain("1.08531"), plain("1.08547"), plain("1.08529"), plain("1.99999")}, true},
      {"a clock", 120, {plain("5:01:42 PM"), plain("5:01:43 PM"), plain("5:10:00 PM")}, true},
      {"quote runs", 120, {styled("1.08531", white), styled("1.08547", white), styled("1.08609", white)}, true},
      {"digits beside a picture", 120, {withArrow("+12.40"), withArrow("+12.47"), withArrow("+19.07")}, true},
      {"quote runs turning colour", 120, {styled("1.08531", white), styled("1.08547", green)}, false},
      {"shrunk to fit", 30, {plain("67114.81"), plain("67119.23"), plain("67120.00")}, true},
      {"shrunk quote runs", 40, {styled("67114.81", white), styled("67119.23", white)}, true},
  };
  auto makeLabel = [](double width) {
    auto label = std::make_shared<Label>(Rect{4.5, 3, width, 26});
    label->setFont(Font::numberFont(16, FontWeight::Medium));
    label->setTextAlignment(TextAlignment::Center);
    label->setAdjustsFontSizeToFitWidth(true);
    return label;
  };
  auto inParent = [](const std::shared_ptr<Label>& label) {
    auto parent = std::make_shared<View>(Rect{0, 0, 140, 32});
    parent->setBackgroundColor(Color::rgba(0.2, 0.3, 0.4));
    parent->addSubview(label);
    return parent;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto ticking = makeLabel(c.width);
    auto view = inParent(ticking);
    c.ticks.front()(*ticking);
    ticking->intrinsicContentSize();
    renderView(*view, 2);
    for (size_t i = 1; i < c.ticks.size(); ++i) {
      SCOPED_TRACE(i);
      const int made = ticking->layoutCount();
      c.ticks[i](*ticking);
      auto fresh = makeLabel(c.width);
      auto freshView = inParent(fresh);
      c.ticks[i](*fresh);
      for (double scale : {2.0, 1.0, 3.0})
        EXPECT_TRUE(testsupport::samePixels(renderView(*view, scale), renderView(*freshView, scale))) << "at " << scale;
      EXPECT_EQ(ticking->layoutCount() == made, c.respelled);
      EXPECT_EQ(ticking->intrinsicContentSize(), fresh->intrinsicContentSize());
      EXPECT_EQ(ticking->characterIndexAtPoint({c.width / 2, 13}), fresh->characterIndexAtPoint({c.width / 2, 13}));
    }
  }
}
