// A picture kept as PNG bytes drawn in strips: the same pixels as the image view's draw of its
// whole decode, under every scale, place and clip the posters meet, and no decode held after.
#include "UIKit/Drawing/ImageJPEG.h"
#include "UIKit/Drawing/ImageSource.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/PngStripImageView.h"
#include "support/TestImages.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace ui {
namespace {

// Busy pixels, so any sampling slip shows: stripes, a diagonal and a checker of two greys.
uint32_t busyPixel(int x, int y, bool translucent) {
  const uint32_t r = (x * 7 + y * 3) & 255, g = (x ^ y) * 5 & 255, b = ((x / 3 + y / 5) & 1) ? 40 : 210;
  const uint32_t a = translucent ? 255 - ((x + 2 * y) % 200) : 255;
  return a << 24 | r << 16 | g << 8 | b;
}

// The picture as PNG bytes at `scale`, decoded (when at all) at its own size.
ImagePtr pngPicture(int width, int height, bool translucent, double scale) {
  auto bitmap = testsupport::imageWithPixels(width, height, [&](int x, int y) { return busyPixel(x, y, translucent); }, scale);
  auto source = ImageSource::fromBytes(bitmap->pngData(), scale, DecodeSize::Whole);
  return source ? std::make_shared<Image>(std::move(source)) : nullptr;
}

// The picture in a view at `frame` inside a 200 x 300 root, optionally under a clipping, rounded
// parent: the root's tree, drawn at `scale` by `draw`.
template <typename Draw>
auto drawn(const std::shared_ptr<ImageView>& view, const Rect& frame, bool clipped, const Draw& draw) {
  auto root = std::make_shared<View>(Rect{0, 0, 200, 300});
  root->setBackgroundColor(Color::whiteColor());
  auto parent = std::make_shared<View>(clipped ? Rect{12.5, 30.25, 150, 200} : root->bounds());
  parent->setClipsToBounds(clipped);
  if (clipped) parent->setCornerRadius(9);
  root->addSubview(parent);
  view->setFrame(frame);
  parent->addSubview(view);
  return draw(*root);
}

// The PNG bytes of the tree, written a strip at a time as screenshots and saved pictures are.
auto pngAt(double scale) {
  return [scale](View& root) { return renderViewPngData(root, scale); };
}

// The tree drawn whole into one bitmap, as a window's full frame is.
auto pixelsAt(double scale) {
  return [scale](View& root) {
    const auto picture = renderView(root, scale);
    cairo_surface_t* s = picture->surface();
    cairo_surface_flush(s);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < cairo_image_surface_get_height(s); ++y) {
      const auto* line = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + std::size_t(y) * cairo_image_surface_get_stride(s));
      pixels.insert(pixels.end(), line, line + cairo_image_surface_get_width(s));
    }
    return pixels;
  };
}

// The largest difference of one channel between two bitmaps of one size.
int largestDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    for (int shift = 0; shift < 32; shift += 8)
      largest = std::max(largest, std::abs(int(a[i] >> shift & 255) - int(b[i] >> shift & 255)));
  return largest;
}

TEST(PngStripDraw, DrawsTheSamePixelsAsTheWholeDecodeAndHoldsNoneOfIt) {
  struct Case {
    const char* what;
    int width, height;
    bool translucent;
    double pictureScale, drawScale;
    Rect frame;
    bool clipped;
  } cases[] = {
      {"shrunk at 2, as the tour's pictures", 375 * 3 / 4, 650 * 3 / 4, false, 3, 2, {0, 38.13, 110, 190}, false},
      {"shrunk a little at 3, as the saved poster", 375 * 3 / 4, 650 * 3 / 4, false, 3, 3, {0, 38.13, 162.5, 280}, false},
      {"shown at its size", 300, 600, false, 3, 3, {10, 20, 100, 200}, false},
      {"enlarged", 60, 90, false, 1, 3, {5.5, 7.25, 120, 180}, false},
      {"under a rounded clip, scrolled half out", 375 * 3 / 4, 650 * 3 / 4, false, 3, 2, {-4, -60.6, 162.5, 280}, true},
      {"translucent", 200, 420, true, 3, 2, {3, 11, 100, 210}, false},
      {"one row", 120, 1, false, 3, 3, {0, 50.5, 40, 0.4}, false},
  };
  for (const auto& c : cases) {
    auto picture = pngPicture(c.width, c.height, c.translucent, c.pictureScale);
    ASSERT_TRUE(picture && picture->encodedBytes()) << c.what;
    DecodedImageCache::shared().clear();
    const auto strips = drawn(std::make_shared<PngStripImageView>(picture), c.frame, c.clipped, pngAt(c.drawScale));
    EXPECT_EQ(DecodedImageCache::shared().bytesHeld(), 0u) << c.what << ": drawn without a decode";
    ASSERT_FALSE(strips.empty()) << c.what;
    EXPECT_TRUE(strips == drawn(std::make_shared<ImageView>(picture), c.frame, c.clipped, pngAt(c.drawScale))) << c.what;
    const auto whole = drawn(std::make_shared<PngStripImageView>(picture), c.frame, c.clipped, pixelsAt(c.drawScale));
    EXPECT_LE(largestDifference(whole, drawn(std::make_shared<ImageView>(picture), c.frame, c.clipped, pixelsAt(c.drawScale))), 2)
        << c.what << ", drawn whole";
  }
}

TEST(PngStripDraw, PicturesItCannotReadInStripsDrawAsTheImageViewDrawsThem) {
  // A bitmap, a JPEG and a template have no strips to read: the decode draws them.
  auto bitmap = testsupport::imageWithPixels(64, 64, [](int x, int y) { return busyPixel(x, y, false); });
  const auto jpeg = jpegRepresentation(*bitmap, 0.9);
  ASSERT_TRUE(jpeg);
  const struct {
    const char* what;
    ImagePtr picture;
  } cases[] = {
      {"bitmap", bitmap},
      {"jpeg", Image::fromEncoded({jpeg->begin(), jpeg->end()}, 2)},
      {"template", pngPicture(64, 64, true, 2)->withRenderingMode(ImageRenderingMode::AlwaysTemplate)},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(c.picture) << c.what;
    auto plain = std::make_shared<ImageView>(c.picture);
    auto strips = std::make_shared<PngStripImageView>(c.picture);
    plain->setTintColor(Color::rgba(0, 0.5, 1)), strips->setTintColor(Color::rgba(0, 0.5, 1));
    EXPECT_TRUE(drawn(plain, {10, 10, 50, 70}, false, pixelsAt(2)) == drawn(strips, {10, 10, 50, 70}, false, pixelsAt(2))) << c.what;
  }
}

TEST(PngStripDraw, APngCutShortDrawsTheRowsItHasAndNothingPast) {
  // Noise, so the bytes run to many compressed chunks and a cut leaves whole rows before it.
  auto noise = testsupport::imageWithPixels(200, 300, [](int x, int y) {
    const uint32_t h = (uint32_t(x) * 2654435761u) ^ (uint32_t(y) * 2246822519u);
    return 0xFF000000u | ((h ^ (h >> 13)) * 3266489917u >> 8);
  });
  auto bytes = noise->pngData();
  bytes.resize(bytes.size() / 3);
  auto source = ImageSource::fromBytes(bytes, 1, DecodeSize::Whole);
  ASSERT_TRUE(source);
  auto view = std::make_shared<PngStripImageView>(std::make_shared<Image>(std::move(source)));
  const auto pixels = drawn(view, {0, 0, 200, 300}, false, pixelsAt(1));
  ASSERT_EQ(pixels.size(), 200u * 300u);
  EXPECT_EQ(pixels[1 * 200 + 5], noise->pixel(5, 1)) << "a row the bytes hold is drawn";
  EXPECT_EQ(pixels[299 * 200 + 5], 0xFFFFFFFFu) << "the white page shows where the bytes run out";
}

// Written a strip at a time, each picture is read on from the strip before: a picture shown twice,
// or a page written again because it is not opaque, still draws as the whole decode does.
TEST(PngStripDraw, PicturesReadOnFromStripToStripDrawAsTheWholeDecode) {
  const auto picture = pngPicture(375 * 3 / 4, 650 * 3 / 4, false, 3);
  ASSERT_TRUE(picture && picture->encodedBytes());
  const struct {
    const char* what;
    std::vector<Rect> frames;
    bool opaqueRoot;
  } cases[] = {
      {"twice, side by side and shifted", {{0, 10.5, 90, 160}, {95, 60.25, 100, 180}}, true},
      {"twice at one place", {{5, 20, 110, 190}, {5, 20, 110, 190}}, true},
      {"over a page clear at its foot, written again with alpha", {{0, 0, 200, 250}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto page = [&](bool strips) {
      auto root = std::make_shared<View>(Rect{0, 0, 200, 300});
      if (c.opaqueRoot) root->setBackgroundColor(Color::whiteColor());
      for (const auto& frame : c.frames) {
        auto view = strips ? std::make_shared<PngStripImageView>(picture) : std::make_shared<ImageView>(picture);
        view->setFrame(frame);
        root->addSubview(view);
      }
      return renderViewPngData(*root, 2);
    };
    const auto strips = page(true);
    ASSERT_FALSE(strips.empty());
    EXPECT_TRUE(strips == page(false));
  }
}

}  // namespace
}  // namespace ui
