// A quote row built from constraints only, as the quote list lays it out: the ask cell at the
// right, the spread badge overlapping it, the bid cell left of the badge, a small line view, and
// a name block that may not reach the line view. Checked on two screen widths.

#include "UIKit/Layout/Constraint.h"
#include "support/BuildPaths.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Drawing/Render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace ui;
using A = LayoutAttribute;

namespace {

class EdgeLabel : public Label {
 public:
  EdgeInsets insets{0, 5, 0, 5};

 protected:
  EdgeInsets textInsets() const override { return insets; }
};

class LineView : public View {
 public:
  explicit LineView(double scale) : scale_(scale) {}
  Size intrinsicContentSize() const override { return {70 * scale_, 38 * scale_}; }

 private:
  double scale_;
};

std::shared_ptr<EdgeLabel> priceCell(const std::string& text, FontWeight weight, double size) {
  auto l = std::make_shared<EdgeLabel>();
  l->setText(text);
  l->setFont(Font::systemFont(size, weight));
  l->setTextAlignment(TextAlignment::Center);
  l->setAdjustsFontSizeToFitWidth(true);
  return l;
}

struct QuoteRow {
  double s;
  ViewPtr container = std::make_shared<View>();
  ViewPtr leftView = std::make_shared<View>();
  std::shared_ptr<Label> nameLabel = std::make_shared<Label>(), descLabel = std::make_shared<Label>();
  std::shared_ptr<ImageView> closedMark;
  std::shared_ptr<EdgeLabel> ask = priceCell("1.08512", FontWeight::Medium, 20);
  std::shared_ptr<EdgeLabel> bid = priceCell("1.08497", FontWeight::Regular, 20);
  std::shared_ptr<EdgeLabel> spread = priceCell("15", FontWeight::Medium, 11);
  std::shared_ptr<EdgeLabel> dayLow = priceCell("Low 1.08011", FontWeight::Medium, 10);
  std::shared_ptr<EdgeLabel> dayHigh = priceCell("High 1.09120", FontWeight::Medium, 10);
  std::shared_ptr<LineView> lineView;
  std::shared_ptr<Label> changeLabel = std::make_shared<Label>();
  std::shared_ptr<ConstraintGroup> askLift;

  QuoteRow(double screenWidth, const std::string& name, const std::string& desc) : s(screenWidth / 375) {
    container->setFrame({0, 0, screenWidth, 60});
    container->setBackgroundColor(Color::whiteColor());
    lineView = std::make_shared<LineView>(s);
    lineView->setBackgroundColor(Color::hexOr("EEF1FA", Color::clear()));
    closedMark = std::make_shared<ImageView>(Image::filled({12, 12}, Color::hexOr("BEBEBE", Color::clear())));
    nameLabel->setText(name);
    nameLabel->setFont(Font::systemFont(16, FontWeight::Medium));
    descLabel->setText(desc);
    descLabel->setFont(Font::systemFont(12));
    spread->setBackgroundColor(Color::hexOr("EEF1FA", Color::clear()));
    spread->setTextColor(Color::hexOr("8E9DBC", Color::clear()));
    for (auto& cell : {ask, bid}) {
      cell->setCornerRadius(3);
      cell->setClipsToBounds(true);
      cell->setBackgroundColor(Color::hexOr("BEBEBE", Color::clear()));
      cell->setTextColor(Color::whiteColor());
    }
    spread->setCornerRadius(2);
    spread->setClipsToBounds(true);

    container->addSubview(leftView);
    for (ViewPtr v : {ViewPtr(nameLabel), ViewPtr(descLabel), ViewPtr(closedMark)}) leftView->addSubview(v);
    for (ViewPtr v : {ViewPtr(ask), ViewPtr(bid), ViewPtr(spread), ViewPtr(dayLow), ViewPtr(dayHigh),
                      ViewPtr(lineView), ViewPtr(changeLabel)})
      container->addSubview(v);

    makeConstraints(*ask, [&](ConstraintMaker& m) {
      m.right().equalTo(container).offset(-15 * s);
      m.size().equalTo(Size{75 * s, 30 * s});
      askLift = m.centerY().equalTo(container).offset(-5).group();
    });
    makeConstraints(*spread, [&](ConstraintMaker& m) {
      m.size().equalTo(Size{25 * s, 15 * s});
      m.right().equalTo(anchor(ask, A::Left)).offset(5 * s);
      m.centerY().equalTo(ask);
    });
    container->bringSubviewToFront(*spread);
    makeConstraints(*bid, [&](ConstraintMaker& m) {
      m.size().equalTo(ask);
      m.right().equalTo(anchor(spread, A::Left)).offset(5 * s);
      m.centerY().equalTo(ask);
    });
    makeConstraints(*dayLow, [&](ConstraintMaker& m) {
      m.top().equalTo(anchor(ask, A::Bottom));
      m.width().centerX().equalTo(ask);
    });
    makeConstraints(*dayHigh, [&](ConstraintMaker& m) {
      m.top().equalTo(anchor(bid, A::Bottom));
      m.width().centerX().equalTo(bid);
    });
    makeConstraints(*lineView, [&](ConstraintMaker& m) {
      m.centerY().equalTo(container);
      m.right().equalTo(anchor(bid, A::Left)).offset(-20 * s);
    });
    makeConstraints(*changeLabel, [&](ConstraintMaker& m) { m.edges().equalTo(lineView); });
    makeConstraints(*leftView, [&](ConstraintMaker& m) {
      m.centerY().equalTo(container);
      m.left().equalTo(container).offset(15 * s);
      m.right().lessThanOrEqualTo(anchor(lineView, A::Left)).offset(-15 * s);
    });
    makeConstraints(*nameLabel, [&](ConstraintMaker& m) {
      m.top().left().right().equalTo(leftView);
      m.height().equalTo(20);
    });
    makeConstraints(*descLabel, [&](ConstraintMaker& m) {
      m.top().equalTo(anchor(nameLabel, A::Bottom)).offset(2);
      m.left().right().equalTo(nameLabel);
      m.height().equalTo(16);
      m.bottom().equalTo(leftView);
    });
    makeConstraints(*closedMark, [&](ConstraintMaker& m) {
      m.centerY().equalTo(nameLabel);
      m.left().equalTo(anchor(nameLabel, A::Right)).offset(10);
    });
    container->layoutIfNeeded();
  }
};

void expectRect(const Rect& actual, const Rect& expected, const char* what) {
  EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-6) << what;
  EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-6) << what;
  EXPECT_NEAR(actual.size.width, expected.size.width, 1e-6) << what;
  EXPECT_NEAR(actual.size.height, expected.size.height, 1e-6) << what;
}

}  // namespace

TEST(QuoteRowLayout, FramesOnBothScreenWidths) {
  struct Case {
    double width;
    Rect ask, spread, bid, line;
    double nameBlockLimit;  // the name block ends at most here
  } cases[] = {
      {375, {285, 10, 75, 30}, {265, 17.5, 25, 15}, {195, 10, 75, 30}, {105, 11, 70, 38}, 90},
      {414, {314.64, 8.44, 82.8, 33.12}, {292.56, 16.72, 27.6, 16.56}, {215.28, 8.44, 82.8, 33.12},
       {115.92, 9.024, 77.28, 41.952}, 99.36},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    QuoteRow row(c.width, "EURUSD", "Euro against the US Dollar");
    expectRect(row.ask->frame(), c.ask, "ask");
    expectRect(row.spread->frame(), c.spread, "spread");
    expectRect(row.bid->frame(), c.bid, "bid");
    expectRect(row.lineView->frame(), c.line, "line");
    expectRect(row.changeLabel->frame(), c.line, "change label");
    // Day range directly under the price cells, as wide and centred.
    EXPECT_NEAR(row.dayLow->frame().minY(), c.ask.maxY(), 1e-6);
    EXPECT_NEAR(row.dayLow->frame().midX(), c.ask.midX(), 1e-6);
    EXPECT_NEAR(row.dayHigh->frame().size.width, c.bid.size.width, 1e-6);
    EXPECT_GT(row.dayLow->frame().size.height, 10);  // its text decides the height
    // The long description pushes the name block to its limit; it is 38 high and centred.
    Rect block = row.leftView->frame();
    EXPECT_NEAR(block.minX(), 15 * c.width / 375, 1e-6);
    EXPECT_NEAR(block.maxX(), c.nameBlockLimit, 1e-6);
    EXPECT_NEAR(block.size.height, 38, 1e-6);
    EXPECT_NEAR(block.midY(), 30, 1e-6);
    EXPECT_EQ(row.descLabel->frame(), (Rect{0, 22, block.size.width, 16}));
    EXPECT_EQ(row.closedMark->frame().minX(), block.size.width + 10);
    EXPECT_EQ(row.closedMark->frame().midY(), 10);
  }
}

TEST(QuoteRowLayout, ShortNamesKeepTheirOwnWidth) {
  QuoteRow row(375, "XAU", "Gold");
  double text = std::max(row.nameLabel->intrinsicContentSize().width, row.descLabel->intrinsicContentSize().width);
  EXPECT_NEAR(row.leftView->frame().size.width, text, 1e-6);
  EXPECT_LT(row.leftView->frame().maxX(), 90);
}

TEST(QuoteRowLayout, VerticalOffsetSwitchesOffAndOn) {
  QuoteRow row(375, "EURUSD", "Euro");
  struct Step {
    double offset;
    double askY, spreadY;
  } steps[] = {{0, 15, 22.5}, {-5, 10, 17.5}, {0, 15, 22.5}};
  for (auto& st : steps) {
    row.askLift->setOffset(st.offset);
    row.container->layoutIfNeeded();
    EXPECT_EQ(row.ask->frame().minY(), st.askY) << st.offset;
    EXPECT_EQ(row.bid->frame().minY(), st.askY) << st.offset;
    EXPECT_EQ(row.spread->frame().minY(), st.spreadY) << st.offset;
    EXPECT_EQ(row.dayLow->frame().minY(), st.askY + 30) << st.offset;
  }
}

TEST(QuoteRowLayout, RendersTheRow) {
  QuoteRow row(375, "EURUSD", "Euro against the US Dollar");
  auto img = renderView(*row.container, 2);
  ASSERT_TRUE(img);
  // The badge is drawn above both price cells.
  Rect badge = row.spread->frame();
  EXPECT_EQ(img->pixel(int(badge.minX() * 2 + 2), int(badge.midY() * 2)), Color::hexOr("EEF1FA", {}).argb32());
  if (const char* dir = std::getenv("VUVUZ_SHOT_DIR"))
    img->writePng((std::filesystem::path(dir) / "quote_row.png").string());

  // Same fonts, same pixels: compared decoded, so a different PNG encoder does not matter.
  auto golden = Image::fromFile((std::filesystem::path(testsupport::sourceDir()) / "PLATFORM/UIKit/Drawing/testdata/quote_row.png").string(), 2);
  ASSERT_TRUE(golden);
  ASSERT_EQ(golden->pixelWidth(), img->pixelWidth());
  ASSERT_EQ(golden->pixelHeight(), img->pixelHeight());
  int differing = 0;
  for (int y = 0; y < img->pixelHeight(); ++y)
    for (int x = 0; x < img->pixelWidth(); ++x) differing += golden->pixel(x, y) != img->pixel(x, y);
  EXPECT_EQ(differing, 0) << "set VUVUZ_SHOT_DIR to look at the new rendering";
}
