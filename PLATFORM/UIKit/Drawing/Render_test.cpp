#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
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

// Gradients, curves and a scaled picture: what a band edge could cut unevenly.
class BandCrossingView : public View {
 public:
  using View::View;
  void draw(Canvas& canvas, const Rect& rect) override {
    cairo_t* cr = canvas.cairo();
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, rect.size.width, rect.size.height);
    cairo_pattern_add_color_stop_rgba(gradient, 0, 1, 0.2, 0, 0.9);
    cairo_pattern_add_color_stop_rgba(gradient, 1, 0, 0.3, 1, 0.4);
    cairo_set_source(cr, gradient);
    cairo_arc(cr, rect.size.width / 2, rect.size.height / 2, rect.size.width / 2.3, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    cairo_set_line_width(cr, 1.3);
    cairo_move_to(cr, 0.3, 0.7);
    cairo_curve_to(cr, rect.size.width, 10, 0, rect.size.height - 10, rect.size.width - 0.4, rect.size.height);
    cairo_stroke(cr);
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 7, 9);
    cairo_t* p = cairo_create(picture);
    cairo_set_source_rgba(p, 0.1, 0.8, 0.3, 0.7);
    cairo_rectangle(p, 1, 1, 4, 6);
    cairo_fill(p);
    cairo_destroy(p);
    cairo_save(cr);
    cairo_translate(cr, 5.25, 40.5);
    cairo_scale(cr, 3.3, 11.1);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(picture);
  }
};

std::string renderTempPng(const std::string& name) {
  return (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()) + ".png")).string();
}

// The file's pixels as gdk-pixbuf reads them back (RGBA, as stored), with its size.
std::vector<unsigned char> filePixels(const std::string& path, int& width, int& height) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(path.c_str(), nullptr);
  if (!pixbuf) return {};
  width = gdk_pixbuf_get_width(pixbuf);
  height = gdk_pixbuf_get_height(pixbuf);
  const int stride = gdk_pixbuf_get_rowstride(pixbuf), rowBytes = width * gdk_pixbuf_get_n_channels(pixbuf);
  std::vector<unsigned char> pixels;
  const guint8* data = gdk_pixbuf_read_pixels(pixbuf);
  for (int y = 0; y < height; ++y) pixels.insert(pixels.end(), data + y * stride, data + y * stride + rowBytes);
  g_object_unref(pixbuf);
  return pixels;
}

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

// Screenshots are drawn a band of rows at a time; the file must read back exactly as a picture of
// the whole view written in one go, whatever crosses a band's edge (at 512 device rows).
TEST(Render, AScreenshotWrittenInBandsReadsBackAsTheWholePicture) {
  auto root = box({0, 0, 150, 560.25}, Color::rgba(0.9, 0.95, 1, 1));
  auto faded = box({10, 230, 120, 60}, kRedFill);  // across an edge, translucent
  faded->setAlpha(0.55);
  faded->setCornerRadius(14);
  faded->setShadow({Color::black(), 0.4, 6, {2, 3}, std::nullopt});
  root->addSubview(faded);
  auto drawn = std::make_shared<BandCrossingView>(Rect{3.5, 440.25, 140, 120});  //
  root->addSubview(drawn);
  auto label = std::make_shared<Label>(Rect{8, 248, 130, 20});
  label->setText("Band edge 1.23456");
  label->setTextColor(Color::black());
  root->addSubview(label);
  auto turned = box({60, 505, 40, 12}, kBlueFill);
  turned->setTransform(AffineTransform::rotation(0.7));
  root->addSubview(turned);

  const std::string banded = renderTempPng("vuvuz_render_banded"), whole = renderTempPng("vuvuz_render_whole");
  ASSERT_TRUE(renderViewToPng(*root, banded, 2));
  ASSERT_TRUE(renderView(*root, 2)->writePng(whole));
  int bandedWidth = 0, bandedHeight = 0, wholeWidth = 0, wholeHeight = 0;
  const auto bandedPixels = filePixels(banded, bandedWidth, bandedHeight);
  const auto wholePixels = filePixels(whole, wholeWidth, wholeHeight);
  std::filesystem::remove(banded);
  std::filesystem::remove(whole);
  EXPECT_EQ(bandedWidth, 300);
  EXPECT_EQ(bandedHeight, 1121);  // a last band shorter than the others
  EXPECT_EQ(bandedHeight, wholeHeight);
  ASSERT_EQ(bandedPixels.size(), wholePixels.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < bandedPixels.size(); ++i) differing += bandedPixels[i] != wholePixels[i];
  EXPECT_EQ(differing, 0u);
}

TEST(Render, AScreenshotThatCannotBeWrittenReportsIt) {
  auto root = box({0, 0, 40, 40}, kWhiteFill);
  const auto missingFolder = std::filesystem::temp_directory_path() / ("vuvuz-no-folder-" + std::to_string(getpid()));
  EXPECT_FALSE(renderViewToPng(*root, (missingFolder / "shot.png").string(), 2));
  EXPECT_FALSE(std::filesystem::exists(missingFolder));
  const std::string path = renderTempPng("vuvuz_render_empty");
  EXPECT_FALSE(renderViewToPng(*std::make_shared<View>(), path, 2));  // nothing to draw
  EXPECT_FALSE(std::filesystem::exists(path));
}
