#include "UIKit/Drawing/DamageTracker.h"

#include "UIKit/Drawing/FrameRenderer.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

using namespace ui;

namespace {

std::map<const View*, int> draws;

class CountingView : public View {
 public:
  using View::View;
  void draw(Canvas& canvas, const Rect& rect) override {
    ++draws[this];
    View::draw(canvas, rect);
  }
};

class CountingLabel : public Label {
 public:
  using Label::Label;
  void draw(Canvas& canvas, const Rect& rect) override {
    ++draws[this];
    Label::draw(canvas, rect);
  }
};

// A quote screen of 101 views: 20 rows of four prices under one root.
struct DamageScreen {
  std::shared_ptr<CountingView> root = std::make_shared<CountingView>(Rect{0, 0, 375, 812});
  std::vector<std::shared_ptr<CountingView>> rows;
  std::vector<std::vector<std::shared_ptr<CountingLabel>>> labels;

  DamageScreen() {
    root->setBackgroundColor(Color::whiteColor());
    for (int i = 0; i < 20; ++i) {
      auto row = std::make_shared<CountingView>(Rect{0, 40.0 * i, 375, 40});
      row->setBackgroundColor(i % 2 ? Color::rgb255(240, 244, 250) : Color::rgb255(250, 250, 250));
      root->addSubview(row);
      rows.push_back(row);
      labels.emplace_back();
      for (int j = 0; j < 4; ++j) {
        auto label = std::make_shared<CountingLabel>(Rect{10 + 90.0 * j, 10, 80, 20});
        label->setText("1.08" + std::to_string(500 + i * 4 + j));
        label->setTextColor(j % 2 ? Color::rgb255(230, 60, 60) : Color::rgb255(40, 170, 90));
        row->addSubview(label);
        labels.back().push_back(label);
      }
    }
  }
};

int differingPixels(const ImagePtr& a, const ImagePtr& b) {
  if (!a || !b || a->pixelWidth() != b->pixelWidth() || a->pixelHeight() != b->pixelHeight()) return -1;
  int n = 0;
  for (int y = 0; y < a->pixelHeight(); ++y)
    for (int x = 0; x < a->pixelWidth(); ++x) n += a->pixel(x, y) != b->pixel(x, y);
  return n;
}

bool covers(const DamageRegion& region, const Rect& r) {
  // Every corner region of `r` lies in some damaged rectangle.
  for (Point p : {Point{r.minX() + 0.5, r.minY() + 0.5}, Point{r.maxX() - 0.5, r.minY() + 0.5},
                  Point{r.minX() + 0.5, r.maxY() - 0.5}, Point{r.maxX() - 0.5, r.maxY() - 0.5}}) {
    bool in = false;
    for (const Rect& d : region.rects()) in = in || d.contains(p);
    if (!in) return false;
  }
  return true;
}

}  // namespace

TEST(DamageTracker, OneChangedLabelDrawsItselfAndWhatLiesUnderItOnly) {
  DamageScreen screen;
  FrameRenderer frames(*screen.root, 1);
  frames.renderFrame();
  EXPECT_EQ(draws.size(), 101u) << "the first frame draws everything";

  draws.clear();
  auto& changed = screen.labels[7][2];
  changed->setText("1.09999");
  DamageRegion damage = frames.renderFrame();

  std::set<const View*> drawn;
  for (auto& [v, n] : draws) drawn.insert(v);
  EXPECT_EQ(drawn, (std::set<const View*>{changed.get(), screen.rows[7].get(), screen.root.get()}));
  EXPECT_TRUE(covers(damage, {190, 290, 80, 20}));
  EXPECT_LE(damage.bounds().width() * damage.bounds().height(), 80.0 * 20);

  draws.clear();
  EXPECT_TRUE(frames.renderFrame().isEmpty()) << "nothing changed, nothing drawn";
  EXPECT_TRUE(draws.empty());
  EXPECT_EQ(differingPixels(frames.image(), renderView(*screen.root, 1)), 0);
}

// Each change, after a first full frame, redraws only part of the screen, and the picture is
// then the one a full redraw gives.
TEST(DamageTracker, PartialFramesMatchAFullRedrawAndDamageOldAndNewPlaces) {
  struct Case {
    const char* what;
    std::function<void(DamageScreen&)> prepare;
    std::function<void(DamageScreen&)> change;
    std::vector<Rect> damaged;  // in root coordinates
  };
  auto nothing = [](DamageScreen&) {};
  const Case cases[] = {
      {"text", nothing, [](DamageScreen& s) { s.labels[3][1]->setText("-"); }, {{100, 130, 80, 20}}},
      {"text colour", nothing, [](DamageScreen& s) { s.labels[3][1]->setTextColor(Color::rgba(0, 0, 1)); }, {{100, 130, 80, 20}}},
      {"move", nothing, [](DamageScreen& s) { s.labels[5][0]->setFrame({200, 15, 80, 20}); },
       {{10, 210, 80, 20}, {200, 215, 80, 20}}},
      {"move a row over another", nothing, [](DamageScreen& s) { s.rows[2]->setFrame({0, 500, 375, 40}); },
       {{0, 80, 375, 40}, {0, 500, 375, 40}}},
      {"hide", nothing, [](DamageScreen& s) { s.labels[9][3]->setHidden(true); }, {{280, 370, 80, 20}}},
      {"show", [](DamageScreen& s) { s.rows[4]->setHidden(true); }, [](DamageScreen& s) { s.rows[4]->setHidden(false); },
       {{0, 160, 375, 40}}},
      {"remove", nothing, [](DamageScreen& s) { s.labels[11][2]->removeFromSuperview(); }, {{190, 450, 80, 20}}},
      {"add", nothing,
       [](DamageScreen& s) {
         auto dot = std::make_shared<View>(Rect{360, 5, 10, 10});
         dot->setBackgroundColor(Color::rgba(1, 0, 0));
         s.rows[12]->addSubview(dot);
       },
       {{360, 485, 10, 10}}},
      {"transform", nothing,
       [](DamageScreen& s) { s.labels[6][1]->setTransform(AffineTransform::rotation(3.14159265358979 / 2)); },
       {{100, 250, 80, 20}, {130, 220, 20, 80}}},
      {"alpha", nothing, [](DamageScreen& s) { s.rows[8]->setAlpha(0.4); }, {{0, 320, 375, 40}}},
      {"background", nothing, [](DamageScreen& s) { s.rows[13]->setBackgroundColor(Color::rgba(0, 0, 1)); },
       {{0, 520, 375, 40}}},
      {"to the front", [](DamageScreen& s) { s.rows[14]->setFrame({0, 580, 375, 40}); },
       [](DamageScreen& s) { s.root->bringSubviewToFront(*s.rows[14]); }, {{0, 580, 375, 40}}},
      {"layer", [](DamageScreen& s) {
         auto shape = std::make_shared<ShapeLayer>();
         shape->setPath(Path::rect({0, 0, 30, 30}));
         shape->setFillColor(Color::rgba(0, 0.5, 0));
         s.rows[15]->addSublayer(shape);
       },
       [](DamageScreen& s) {
         std::static_pointer_cast<ShapeLayer>(s.rows[15]->sublayers()[0])->setPath(Path::rect({300, 0, 30, 30}));
       },
       {{0, 600, 30, 30}, {300, 600, 30, 30}}},
      {"shadow", nothing,
       [](DamageScreen& s) {
         View::Shadow shadow;
         shadow.opacity = 0.6;
         shadow.radius = 4;
         s.labels[16][0]->setBackgroundColor(Color::whiteColor());
         s.labels[16][0]->setShadow(shadow);
       },
       {{7, 647, 86, 24}}},
      {"scroll a clipping row", [](DamageScreen& s) { s.rows[17]->setClipsToBounds(true); },
       [](DamageScreen& s) { s.rows[17]->setBounds({40, 0, 375, 40}); }, {{0, 680, 375, 40}}},
      {"a part of a view", nothing, [](DamageScreen& s) { s.rows[18]->setNeedsDisplayInRect({100, 0, 20, 40}); },
       {{100, 720, 20, 40}}},
  };
  for (const Case& c : cases) {
    DamageScreen screen;
    c.prepare(screen);
    FrameRenderer frames(*screen.root, 2);
    frames.renderFrame();
    c.change(screen);
    DamageRegion damage = frames.renderFrame();
    EXPECT_FALSE(damage.isEmpty()) << c.what;
    for (const Rect& r : c.damaged) EXPECT_TRUE(covers(damage, r)) << c.what;
    EXPECT_LT(damage.area(), 375.0 * 812 / 4) << c.what << ": a part, not the screen";
    EXPECT_EQ(differingPixels(frames.image(), renderView(*screen.root, 2)), 0) << c.what;
  }
}

TEST(DamageTracker, ARootRenderedWholeTakesTheDamageAndAPartOfATreeLeavesIt) {
  DamageScreen screen;
  renderView(*screen.root, 1);
  EXPECT_TRUE(DamageTracker::collect(*screen.root).isEmpty());
  screen.labels[0][0]->setText("x");
  renderView(*screen.rows[0], 1);  // a snapshot of a part, not a frame of the tree
  EXPECT_TRUE(screen.root->subtreeNeedsDisplay());
  EXPECT_TRUE(covers(DamageTracker::collect(*screen.root), {10, 10, 80, 20}));
}

TEST(DamageTracker, APictureLargerThanItsViewDamagesAllItCoveredWhenTheViewMoves) {
  auto root = std::make_shared<View>(Rect{0, 0, 100, 100});
  auto picture = std::make_shared<ImageView>(Image::filled({30, 30}, Color::rgba(0, 1, 0)));
  picture->setFrame({20, 20, 10, 10});
  picture->setContentMode(ContentMode::Center);  // the picture covers 10..40, the view 20..30
  root->addSubview(picture);
  root->layoutIfNeeded();
  DamageTracker::collect(*root);
  picture->setFrame({60, 60, 10, 10});
  const DamageRegion moved = DamageTracker::collect(*root);
  EXPECT_TRUE(moved.intersects({12, 12, 1, 1})) << "where the picture was";
  EXPECT_TRUE(moved.intersects({52, 52, 1, 1})) << "where it is now";
  EXPECT_FALSE(moved.intersects({45, 5, 1, 1}));
}

TEST(DamageRegion, RoundsOutToWholePointsAndStaysSmall) {
  DamageRegion region;
  region.add({0.5, 0.25, 10, 10});
  ASSERT_EQ(region.rects().size(), 1u);
  EXPECT_EQ(region.rects()[0], (Rect{0, 0, 11, 11}));
  region.add({2, 2, 3, 3});  // inside: nothing new
  region.add(Rect{});        // empty: ignored
  EXPECT_EQ(region.rects().size(), 1u);
  for (int i = 0; i < 20; ++i) region.add({40.0 * i, 100, 10, 10});
  EXPECT_LE(region.rects().size(), DamageRegion::kMaxRects);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(region.intersects({40.0 * i + 5, 105, 1, 1})) << i;
  EXPECT_TRUE(region.intersects({1, 1, 1, 1}));
  EXPECT_FALSE(region.intersects({0, 50, 800, 10}));
}
