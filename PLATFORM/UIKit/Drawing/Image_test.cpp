#include "UIKit/Application/Window.h"
#include "UIKit/Drawing/Canvas.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Drawing/ImageContext.h"
#include "UIKit/Drawing/ImageSource.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/ImageView.h"
#include "tests/support/BuildPaths.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace ui;

namespace {

// Two 1x1 frames, red then blue, looping forever.
const std::vector<uint8_t> kTwoFrameGif = {
    'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0,     // screen, 2-entry palette
    0xFF, 0, 0, 0, 0, 0xFF,                                     // red, blue
    0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0,
    0x21, 0xF9, 4, 0, 10, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0,
    0x21, 0xF9, 4, 0, 10, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x4C, 0x01, 0,
    0x3B};

std::string tempPath(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

// A surface to draw into and read back.
struct ImageTarget {
  cairo_surface_t* surface;
  cairo_t* cr;
  ImageTarget(int w, int h) : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr(cairo_create(surface)) {}
  ~ImageTarget() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  uint32_t at(int x, int y) { return Image::fromSurface(surface)->pixel(x, y); }
};

}  // namespace

TEST(Image, DecodesPngWithScaleAndRejectsGarbage) {
  auto written = Image::filled({4, 2}, Color::rgb255(10, 200, 30), 2);
  std::string path = tempPath("vuvuz_image_test.png");
  ASSERT_TRUE(written->writePng(path));
  auto read = Image::fromFile(path, 2);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->pixelWidth(), 8);
  EXPECT_EQ(read->size(), (Size{4, 2}));
  EXPECT_EQ(read->pixel(3, 1), 0xFF0AC81Eu);

  EXPECT_FALSE(Image::fromFile(tempPath("vuvuz_missing.png")));
  EXPECT_FALSE(Image::fromData({'n', 'o', 't', ' ', 'p', 'n', 'g'}));
  EXPECT_FALSE(Image::fromData({}));
  EXPECT_TRUE(Image::framesFromData({1, 2, 3}).empty());
  std::filesystem::remove(path);
}

TEST(Image, GifGivesEachFrameOnce) {
  auto frames = Image::framesFromData(kTwoFrameGif);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0]->pixel(0, 0), 0xFFFF0000u);
  EXPECT_EQ(frames[1]->pixel(0, 0), 0xFF0000FFu);
  EXPECT_TRUE(Image::fromData(kTwoFrameGif));  // a still decode takes the first frame
}

// An animation's frames are kept encoded, so a spinner on a screen not shown holds no pixels; a
// frame the cache has dropped decodes again to the same colour.
TEST(Image, GifFramesAreKeptEncodedAndDecodeAgainOnceDropped) {
  auto& cache = DecodedImageCache::shared();
  cache.clear();
  const auto frames = Image::framesFromData(kTwoFrameGif, 2);
  ASSERT_EQ(frames.size(), 2u);
  const std::pair<ImagePtr, uint32_t> cases[] = {{frames[0], 0xFFFF0000u}, {frames[1], 0xFF0000FFu}};
  for (const auto& [frame, colour] : cases) {
    EXPECT_TRUE(frame->encodedBytes());
    EXPECT_EQ(frame->scale(), 2);
    for (int pass = 0; pass < 2; ++pass) {
      SCOPED_TRACE(pass);
      cache.setByteBudget(0);  // drops every decode no one draws with
      ImageTarget dst(1, 1);
      Canvas canvas(dst.cr);
      canvas.drawImage(*frame, {0, 0, 1, 1});
      EXPECT_EQ(dst.at(0, 0), colour);
    }
  }
  cache.setByteBudget(DecodedImageCache::kDefaultByteBudget);
  cache.clear();
}

// Frames kept encoded draw exactly what their pixels drew before: at their own size, scaled by the
// drawing, never decoded smaller first. Shipped animations, drawn at 2 pixels a point as the
// phone screen is, from frames made at 2 and at 3.
TEST(Image, GifFramesDrawAsTheirOwnPixelsDo) {
  const std::string gifs[] = {"loading.gif", "gif_avatar_cycle.gif"};
  for (const auto& gif : gifs) {
    for (double frameScale : {2.0, 3.0}) {
      SCOPED_TRACE(gif + " at " + std::to_string(frameScale));
      const auto frames = Image::framesFromFile(std::string(testsupport::sourceDir()) + "/RESOURCES/" + gif, frameScale);
      ASSERT_GT(frames.size(), 1u);
      const auto& frame = frames[1];
      const auto whole = Image::fromSurface(frame->surface(), frameScale);
      const Size size = frame->size();
      auto drawn = [&](const Image& image) {
        ImageContext context(size, 2);
        context.canvas().drawImage(image, {0, 0, size.width, size.height});
        return context.image();
      };
      const auto lazy = drawn(*frame), eager = drawn(*whole);
      int differing = 0;
      for (int y = 0; y < lazy->pixelHeight(); ++y)
        for (int x = 0; x < lazy->pixelWidth(); ++x) differing += lazy->pixel(x, y) != eager->pixel(x, y);
      EXPECT_EQ(differing, 0);
    }
  }
}

// While it plays on screen an animation keeps every frame it has drawn, so a pass decodes nothing
// again; off screen it keeps none.
TEST(Image, AnAnimationOnScreenHoldsTheFramesItDrewAndOffScreenNone) {
  auto& cache = DecodedImageCache::shared();
  cache.clear();
  const std::size_t oneFrame = 4;  // 1 x 1 pixels
  auto window = std::make_shared<Window>(Rect{0, 0, 10, 10});
  auto spinner = std::make_shared<ImageView>();
  spinner->setFrame({0, 0, 1, 1});
  spinner->setAnimationImages(Image::framesFromData(kTwoFrameGif, 2));
  spinner->startAnimating();
  window->addSubview(spinner);
  ASSERT_TRUE(renderView(*window, 2));
  spinner->setAnimationElapsed(1.5 / 30);  // the second frame
  EXPECT_EQ(renderView(*window, 2)->pixel(0, 0), 0xFF0000FFu);
  cache.setByteBudget(0);  // drops every decode no one holds
  EXPECT_EQ(cache.bytesHeld(), 2 * oneFrame);

  spinner->removeFromSuperview();
  cache.setByteBudget(0);
  EXPECT_EQ(cache.bytesHeld(), 0u);
  cache.setByteBudget(DecodedImageCache::kDefaultByteBudget);
  cache.clear();
}

TEST(Image, ResizableCapsKeepTheirSizeWhenStretched) {
  // 6x6 image: a 2-point red frame around a white middle.
  auto red = Image::filled({6, 6}, Color::rgba(1, 0, 0));
  ImageTarget src(6, 6);
  cairo_set_source_surface(src.cr, red->surface(), 0, 0);
  cairo_paint(src.cr);
  cairo_set_source_rgb(src.cr, 1, 1, 1);
  cairo_rectangle(src.cr, 2, 2, 2, 2);
  cairo_fill(src.cr);
  auto framed = Image::fromSurface(src.surface)->resizableWithCapInsets({2, 2, 2, 2});

  ImageTarget dst(30, 10);
  Canvas canvas(dst.cr);
  canvas.drawImage(*framed, {0, 0, 30, 10});
  EXPECT_EQ(dst.at(1, 5), 0xFFFF0000u);   // left cap stays red
  EXPECT_EQ(dst.at(15, 5), 0xFFFFFFFFu);  // middle stretched white
  EXPECT_EQ(dst.at(28, 5), 0xFFFF0000u);  // right cap
  EXPECT_EQ(dst.at(15, 0), 0xFFFF0000u);  // top edge stretched
}

TEST(Image, TemplateImagesPaintInTheTintOnlyWhereOpaque) {
  ImageTarget src(2, 1);
  cairo_set_source_rgba(src.cr, 0, 0, 0, 1);
  cairo_rectangle(src.cr, 0, 0, 1, 1);
  cairo_fill(src.cr);
  auto glyph = Image::fromSurface(src.surface)->withRenderingMode(ImageRenderingMode::AlwaysTemplate);
  Color tint = Color::rgba(0, 0, 1);

  ImageTarget dst(2, 1);
  Canvas canvas(dst.cr);
  canvas.drawImage(*glyph, {0, 0, 2, 1}, &tint);
  EXPECT_EQ(dst.at(0, 0), 0xFF0000FFu);
  EXPECT_EQ(dst.at(1, 0), 0u);

  // An original image ignores the tint.
  ImageTarget plain(2, 1);
  Canvas c2(plain.cr);
  c2.drawImage(*glyph->withRenderingMode(ImageRenderingMode::AlwaysOriginal), {0, 0, 2, 1}, &tint);
  EXPECT_EQ(plain.at(0, 0), 0xFF000000u);
}

TEST(Image, NamedLooksUpScaleVariantsAndRefusesEscapes) {
  auto dir = std::filesystem::temp_directory_path() / "vuvuz_image_named";
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(Image::filled({3, 3}, Color::black(), 2)->writePng((dir / "icon@2x.png").string()));
  Image::setResourceDirectory(dir.string());
  auto icon = Image::named("icon");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->scale(), 2);
  EXPECT_EQ(icon->size(), (Size{3, 3}));
  EXPECT_FALSE(Image::named("missing"));
  EXPECT_FALSE(Image::named("../etc/passwd"));

  // Without the override the bundle's folder answers, whatever the working folder.
  Image::setResourceDirectory("");
  const auto here = std::filesystem::current_path();
  const char* resources = std::getenv("VUVUZ_RESOURCES");
  const std::string saved = resources ? resources : "";
  ::setenv("VUVUZ_RESOURCES", dir.string().c_str(), 1);
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  EXPECT_TRUE(Image::named("icon"));
  std::filesystem::current_path(here);
  if (resources) ::setenv("VUVUZ_RESOURCES", saved.c_str(), 1);
  else ::unsetenv("VUVUZ_RESOURCES");
  std::filesystem::remove_all(dir);
}
