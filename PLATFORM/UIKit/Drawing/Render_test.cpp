#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/View.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace ui;

namespace {

ViewPtr box(Rect frame, Color color) {
  auto v = std::make_shared<View>(frame);
  v->setBackgroundColor(color);
  return v;
}

const Color kRedFill = Color::rgba(1, 0, 0), kBlueFill = Color::rgba(0, 0, 1), kWhiteFill = Color::whiteColor();

// Pixel at a point (scale 2: the middle of the 2x2 pixel block).
uint32_t at(const ImagePtr& img, double x, double y) { return img->pixel(int(x * 2), int(y * 2)); }

class ContentView : public View {
 public:
  using View::View;
  void draw(Canvas& canvas, const Rect&) override {
    canvas.setFillColor(kBlueFill);
    canvas.fillRect({0, 0, 5, 5});
  }
};

}  // namespace

TEST(Render, HonoursOrderVisibilityAlphaClippingAndCorners) {
  auto root = box({0, 0, 100, 60}, kWhiteFill);
  auto under = box({0, 0, 20, 20}, kRedFill);
  auto over = box({10, 0, 20, 20}, kBlueFill);  // later subviews draw on top
  auto hidden = box({40, 0, 20, 20}, kRedFill);
  hidden->setHidden(true);
  auto faded = box({70, 0, 20, 20}, Color::black());
  faded->setAlpha(0.5);
  auto clipper = box({0, 30, 20, 20}, kWhiteFill);
  clipper->setClipsToBounds(true);
  clipper->addSubview(box({10, 10, 30, 30}, kRedFill));  // sticks out, clipped at 20
  auto rounded = box({40, 30, 20, 20}, kRedFill);
  rounded->setCornerRadius(10);
  rounded->setMaskedCorners(CornerTopLeft);
  auto turned = box({70, 30, 20, 10}, kBlueFill);
  turned->setTransform(AffineTransform::rotation(3.14159265358979 / 2));  // now 10 wide, 20 high
  for (auto& v : {under, over, hidden, faded, clipper, rounded, turned}) root->addSubview(v);

  auto img = renderView(*root);
  ASSERT_TRUE(img);
  EXPECT_EQ(img->pixelWidth(), 200);
  EXPECT_EQ(at(img, 5, 5), 0xFFFF0000u);
  EXPECT_EQ(at(img, 15, 5), 0xFF0000FFu);
  EXPECT_EQ(at(img, 50, 5), 0xFFFFFFFFu);
  uint32_t grey = at(img, 80, 5);
  EXPECT_NEAR(int(grey & 0xFF), 128, 2);
  EXPECT_EQ(at(img, 15, 45), 0xFFFF0000u);  // inside the clip
  EXPECT_EQ(at(img, 25, 45), 0xFFFFFFFFu);  // outside it
  EXPECT_EQ(at(img, 40.5, 30.5), 0xFFFFFFFFu);  // the rounded corner is cut
  EXPECT_EQ(at(img, 59.5, 30.5), 0xFFFF0000u);  // a square one is not
  EXPECT_EQ(at(img, 80, 32), 0xFF0000FFu);      // rotated: tall now
  EXPECT_EQ(at(img, 72, 35), 0xFFFFFFFFu);
}

TEST(Render, DrawsContentLayersAndBorderInOrder) {
  auto root = std::make_shared<ContentView>(Rect{0, 0, 40, 40});
  root->setBackgroundColor(kWhiteFill);
  auto shape = std::make_shared<ShapeLayer>();
  shape->setPath(Path::rect({20, 20, 10, 10}));
  shape->setFillColor(kRedFill);
  root->addSublayer(shape);
  root->setBorderWidth(2);
  root->setBorderColor(Color::black());

  auto img = renderView(*root);
  EXPECT_EQ(at(img, 3, 3), 0xFF0000FFu);   // draw()
  EXPECT_EQ(at(img, 25, 25), 0xFFFF0000u);  // the layer
  EXPECT_EQ(at(img, 0.5, 20), 0xFF000000u);  // border over everything
  EXPECT_FALSE(root->subtreeNeedsDisplay());
  shape->setFillColor(kBlueFill);
  EXPECT_TRUE(root->needsDisplay());  // a layer change marks its view

  std::string path = (std::filesystem::temp_directory_path() / "vuvuz_render_test.png").string();
  EXPECT_TRUE(renderViewToPng(*root, path, 3));
  EXPECT_EQ(Image::fromFile(path)->pixelWidth(), 120);
  std::filesystem::remove(path);
  EXPECT_FALSE(renderView(*std::make_shared<View>()));  // empty: nothing, not a crash
}
