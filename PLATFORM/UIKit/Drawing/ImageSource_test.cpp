#include "UIKit/Drawing/ImageSource.h"

#include "UIKit/Drawing/Canvas.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Drawing/ImageContext.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

using namespace ui;

namespace {

// A resource folder of its own with solid pictures in it; the shared cache starts empty.
class BundlePictures : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vuvuz-image-source-XXXXXX";
    dir_ = ::mkdtemp(pattern);
    Image::setResourceDirectory(dir_.string());
    DecodedImageCache::shared().clear();
  }
  void TearDown() override {
    Image::setResourceDirectory("");
    DecodedImageCache::shared().setByteBudget(DecodedImageCache::kDefaultByteBudget);
    DecodedImageCache::shared().clear();
    std::filesystem::remove_all(dir_);
  }
  // A picture of `points` x `points` at `scale`, in one colour.
  void write(const std::string& file, double points, double scale, Color colour) {
    ASSERT_TRUE(Image::filled({points, points}, colour, scale)->writePng((dir_ / file).string()));
  }
  // The colour drawn at the middle of a 10-point square at `scale` pixels per point.
  static uint32_t drawnAt(const Image& image, double scale) {
    ImageContext context({10, 10}, scale);
    context.canvas().drawImage(image, {0, 0, 10, 10});
    return context.image()->pixel(int(5 * scale), int(5 * scale));
  }
  // Two 400 x 800 quarter photos picked from files: one as taken, one a camera's tagged as turned.
  std::pair<ImagePtr, ImagePtr> pickedQuarterPhotos() {
    const auto quarters = testsupport::quartersJpeg(400, 800);
    if (!testsupport::writeBytes(dir_ / "photo.jpg", quarters) ||
        !testsupport::writeBytes(dir_ / "camera.jpg", testsupport::withOrientationTag(quarters)))
      return {};
    return {Image::photoFromFile((dir_ / "photo.jpg").string()), Image::photoFromFile((dir_ / "camera.jpg").string())};
  }
  std::filesystem::path dir_;
};

TEST_F(BundlePictures, DrawsTheCoarsestVariantAtLeastAsFineAsTheDrawing) {
  write("mark@3x.png", 10, 3, Color::rgb255(0, 0, 255));
  write("mark@2x.png", 10, 2, Color::rgb255(255, 0, 0));
  write("mark.png", 10, 1, Color::rgb255(0, 255, 0));
  const auto mark = Image::named("mark");
  ASSERT_TRUE(mark);
  // The picture reports its finest variant, read from the file's header alone.
  EXPECT_EQ(mark->scale(), 3);
  EXPECT_EQ(mark->size(), (Size{10, 10}));
  EXPECT_EQ(DecodedImageCache::shared().bytesHeld(), 0u);

  struct Case {
    double drawScale;
    uint32_t colour;
  };
  for (const Case& c : {Case{1, 0xFF00FF00u}, Case{2, 0xFFFF0000u}, Case{3, 0xFF0000FFu}, Case{4, 0xFF0000FFu}}) {
    SCOPED_TRACE(c.drawScale);
    EXPECT_EQ(drawnAt(*mark, c.drawScale), c.colour);
  }
}

TEST_F(BundlePictures, AFinerVariantIsDecodedAtThePixelsTheDrawingUses) {
  write("poster@3x.png", 100, 3, Color::rgb255(0, 0, 255));
  const auto poster = Image::named("poster");
  ASSERT_TRUE(poster);
  const DecodedPixels pixels = poster->pixelsForScale(2);
  ASSERT_TRUE(pixels.surface);
  EXPECT_EQ(cairo_image_surface_get_width(pixels.surface.get()), 200);
  EXPECT_DOUBLE_EQ(pixels.scale, 2);
  EXPECT_EQ(drawnAt(*poster, 2), 0xFF0000FFu);
  // Reading pixels still sees the whole picture.
  EXPECT_EQ(poster->pixelWidth(), 300);
  EXPECT_EQ(poster->pixel(299, 299), 0xFF0000FFu);
}

TEST_F(BundlePictures, DecodesAreSharedAndTheLeastRecentlyDrawnGoPastTheBudget) {
  write("a@2x.png", 50, 2, Color::rgb255(255, 0, 0));
  write("b@2x.png", 50, 2, Color::rgb255(0, 255, 0));
  const std::size_t onePicture = 100 * 100 * 4;
  auto& cache = DecodedImageCache::shared();
  const auto a = Image::named("a"), alsoA = Image::named("a"), b = Image::named("b");
  ASSERT_TRUE(a && alsoA && b);
  EXPECT_EQ(a->pixelsForScale(2).surface, alsoA->pixelsForScale(2).surface);
  EXPECT_EQ(cache.bytesHeld(), onePicture);

  cache.setByteBudget(onePicture);
  a->pixelsForScale(2);  // drawn, and held by no view
  b->pixelsForScale(2);
  EXPECT_EQ(cache.bytesHeld(), onePicture);  // only b's
  EXPECT_EQ(drawnAt(*a, 2), 0xFFFF0000u);     // decoded again
  EXPECT_EQ(cache.bytesHeld(), onePicture);  // and b's went
  // A picture larger than the whole budget is still drawn.
  cache.setByteBudget(1);
  EXPECT_EQ(drawnAt(*b, 2), 0xFF00FF00u);
}

TEST_F(BundlePictures, DecodesViewsOnScreenHoldStayPastTheBudgetUntilTheViewsLeave) {
  for (const char* name : {"shown@2x.png", "backdrop@2x.png", "other@2x.png", "next@2x.png"})
    write(name, 50, 2, Color::rgb255(0, 0, 255));
  const std::size_t onePicture = 100 * 100 * 4;
  auto& cache = DecodedImageCache::shared();
  cache.setByteBudget(onePicture);
  auto window = std::make_shared<Window>(Rect{0, 0, 200, 100});
  auto shown = std::make_shared<ImageView>(Image::named("shown"));
  shown->setFrame({0, 0, 50, 50});
  auto button = std::make_shared<Button>();
  button->setFrame({100, 0, 50, 50});
  button->setBackgroundImage(Image::named("backdrop"));
  window->addSubview(shown);
  window->addSubview(button);
  ASSERT_TRUE(renderView(*window, 2));
  EXPECT_EQ(cache.bytesHeld(), 2 * onePicture);

  // Pictures no view holds go past the budget; the two on screen stay.
  const auto other = Image::named("other"), next = Image::named("next");
  other->pixelsForScale(2);
  next->pixelsForScale(2);
  EXPECT_EQ(cache.bytesHeld(), 3 * onePicture);

  // Off screen, their decodes are like any other, even when the view is drawn there.
  shown->removeFromSuperview();
  button->removeFromSuperview();
  ASSERT_TRUE(renderView(*shown, 2));
  other->pixelsForScale(2);
  EXPECT_EQ(cache.bytesHeld(), onePicture);
  // Drawn again, the same pixels come back.
  window->addSubview(shown);
  EXPECT_EQ(renderView(*window, 2)->pixel(50, 50), 0xFF0000FFu);
}

TEST_F(BundlePictures, APictureInAHiddenViewOrHiddenParentLetsItsDecodeGoUntilShownAgain) {
  for (const char* name : {"photo@2x.png", "other@2x.png"}) write(name, 50, 2, Color::rgb255(0, 0, 255));
  const std::size_t onePicture = 100 * 100 * 4;
  auto& cache = DecodedImageCache::shared();
  cache.setByteBudget(0);
  for (bool hideParent : {false, true}) {
    SCOPED_TRACE(hideParent ? "a parent hidden (a retired cell)" : "the image view hidden");
    cache.clear();
    auto window = std::make_shared<Window>(Rect{0, 0, 100, 100});
    auto cell = std::make_shared<View>();
    cell->setFrame({0, 0, 100, 100});
    auto photo = std::make_shared<ImageView>(Image::named("photo"));
    photo->setFrame({0, 0, 50, 50});
    cell->addSubview(photo);
    window->addSubview(cell);
    ASSERT_TRUE(renderView(*window, 2));
    ASSERT_EQ(cache.bytesHeld(), onePicture);

    View& hidden = hideParent ? *cell : *photo;
    hidden.setHidden(true);
    Image::named("other")->pixelsForScale(2);  // any later decode lets the loose ones go
    EXPECT_EQ(cache.bytesHeld(), onePicture) << "only the later decode, being drawn";
    hidden.setHidden(false);
    EXPECT_EQ(renderView(*window, 2)->pixel(50, 50), 0xFF0000FFu);
    EXPECT_EQ(cache.bytesHeld(), onePicture);
  }
}

TEST_F(BundlePictures, APictureLetGoIsDroppedBeforeTheNextDecodeIsMade) {
  // A pager's turn: the page left behind is let go, then the next page decodes. Were the old one
  // dropped only once the new one is kept, both would be in memory at once. The next page's file
  // no longer decodes here, so the only way the old decode can be gone is before decoding.
  write("page-1@2x.png", 50, 2, Color::rgb255(0, 0, 255));
  write("page-2@2x.png", 50, 2, Color::rgb255(0, 255, 0));
  auto& cache = DecodedImageCache::shared();
  cache.setByteBudget(0);
  auto window = std::make_shared<Window>(Rect{0, 0, 100, 100});
  auto page = std::make_shared<ImageView>(Image::named("page-1"));
  page->setFrame({0, 0, 50, 50});
  window->addSubview(page);
  ASSERT_TRUE(renderView(*window, 2));
  ASSERT_EQ(cache.bytesHeld(), 100u * 100u * 4u);

  const auto next = Image::named("page-2");
  ASSERT_TRUE(next);
  {
    std::ofstream broken(dir_ / "page-2@2x.png", std::ios::trunc);
    broken << "not a picture any more";
  }
  page->setHidden(true);
  EXPECT_FALSE(next->pixelsForScale(2).surface);
  EXPECT_EQ(cache.bytesHeld(), 0u);
  // The page shown again decodes again, the same pixels.
  page->setHidden(false);
  EXPECT_EQ(renderView(*window, 2)->pixel(50, 50), 0xFF0000FFu);
}

TEST_F(BundlePictures, APictureAViewLetsGoLeavesTheBudgetAtOnceNotAtTheNextDecode) {
  // A tab switched away from: its large background must not stay beside the next tab's layout
  // until that tab's first picture decodes.
  write("large@2x.png", 100, 2, Color::rgb255(0, 0, 255));
  write("small@2x.png", 10, 2, Color::rgb255(0, 255, 0));
  const std::size_t large = 200 * 200 * 4, small = 20 * 20 * 4;
  auto& cache = DecodedImageCache::shared();
  cache.setByteBudget(large / 2);
  struct Case {
    const char* picture;
    bool removed;  // else hidden
    std::size_t keptAfter;
  };
  for (const Case& c : {Case{"large", true, 0}, Case{"large", false, 0}, Case{"small", true, small},
                        Case{"small", false, small}}) {
    SCOPED_TRACE(std::string(c.picture) + (c.removed ? " removed from the window" : " hidden"));
    cache.clear();
    auto window = std::make_shared<Window>(Rect{0, 0, 100, 100});
    auto view = std::make_shared<ImageView>(Image::named(c.picture));
    view->setFrame({0, 0, 100, 100});
    window->addSubview(view);
    ASSERT_TRUE(renderView(*window, 2));
    ASSERT_EQ(cache.bytesHeld(), std::string(c.picture) == "large" ? large : small);
    if (c.removed) view->removeFromSuperview();
    else view->setHidden(true);
    EXPECT_EQ(cache.bytesHeld(), c.keptAfter) << "a picture within the budget stays for coming back";
  }
}

TEST_F(BundlePictures, ScalingAnimationsShareWholeScaleDecodes) {
  write("icon@3x.png", 20, 3, Color::rgb255(0, 0, 255));
  const auto icon = Image::named("icon");
  ASSERT_TRUE(icon);
  for (double scale : {1.2, 1.5, 1.9, 2.0}) icon->pixelsForScale(scale);
  EXPECT_EQ(DecodedImageCache::shared().bytesHeld(), std::size_t(40 * 40 * 4));
}

TEST_F(BundlePictures, AFileThatIsNotAPictureIsNoPicture) {
  std::FILE* f = std::fopen((dir_ / "broken.png").c_str(), "w");
  ASSERT_TRUE(f);
  std::fputs("not a picture", f);
  std::fclose(f);
  EXPECT_FALSE(Image::named("broken"));
}

TEST_F(BundlePictures, TemplatePicturesTintTheVariantDrawn) {
  write("glyph@2x.png", 10, 2, Color::rgb255(0, 0, 0));
  const auto glyph = Image::named("glyph")->withRenderingMode(ImageRenderingMode::AlwaysTemplate);
  ImageContext context({10, 10}, 2);
  const Color tint = Color::rgb255(255, 0, 0);
  context.canvas().drawImage(*glyph, {0, 0, 10, 10}, &tint);
  EXPECT_EQ(context.image()->pixel(10, 10), 0xFFFF0000u);
}

TEST_F(BundlePictures, APictureKeptAsBytesDrawsTheSamePixelsAfterItsDecodeIsDropped) {
  const auto original = testsupport::translucentGradient();
  auto kept = Image::fromEncoded(original->pngData());
  ASSERT_TRUE(kept);
  ASSERT_TRUE(kept->encodedBytes());
  EXPECT_EQ(kept->size(), original->size());
  const auto expected = testsupport::drawnPixels(*original);
  EXPECT_EQ(testsupport::drawnPixels(*kept), expected) << "lossless, alpha kept";

  auto& cache = DecodedImageCache::shared();
  cache.clear();
  EXPECT_EQ(cache.bytesHeld(), 0u);
  EXPECT_EQ(testsupport::drawnPixels(*kept), expected) << "decoded again from its bytes";
  EXPECT_EQ(cache.bytesHeld(), std::size_t(16 * 8 * 4));
  // Its decodes leave the budget with it.
  kept.reset();
  EXPECT_EQ(cache.bytesHeld(), 0u);
}

using testsupport::withOrientationTag;

// A solid JPEG of `width` x `height` pixels.
std::vector<uint8_t> jpegOf(int width, int height) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
  gdk_pixbuf_fill(pixbuf, 0xC80A0AFF);
  gchar* buffer = nullptr;
  gsize length = 0;
  EXPECT_TRUE(gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &length, "jpeg", nullptr, nullptr));
  g_object_unref(pixbuf);
  std::vector<uint8_t> bytes(buffer, buffer + length);
  g_free(buffer);
  return bytes;
}

TEST_F(BundlePictures, APictureKeptAsBytesTakesItsSizeFromItsHeaderAndDecodesOnlyWhenDrawn) {
  const std::vector<uint8_t> png = testsupport::translucentGradient()->pngData();
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    Size size;
  } cases[] = {
      {"PNG", png, {16, 8}},
      {"JPEG", jpegOf(4, 2), {4, 2}},
      {"camera JPEG, upright as tagged", withOrientationTag(jpegOf(4, 2)), {2, 4}},
      {"PNG cut short in its pixels", std::vector<uint8_t>(png.begin(), png.end() - 20), {16, 8}},
  };
  auto& cache = DecodedImageCache::shared();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cache.clear();
    const auto kept = Image::fromEncoded(c.bytes);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size(), c.size);
    EXPECT_EQ(cache.bytesHeld(), 0u) << "nothing decoded before it is drawn";
    const auto drawn = testsupport::drawnPixels(*kept);  // a picture cut short draws nothing, and no crash
    EXPECT_EQ(drawn.size(), size_t(c.size.width * c.size.height));
  }
}

// The colour at the middle of each quarter of `surface`: top left, top right, bottom left, bottom right.
std::vector<uint32_t> quarterColours(cairo_surface_t* surface) {
  const auto image = Image::fromSurface(surface);
  const int w = image->pixelWidth(), h = image->pixelHeight();
  return {image->pixel(w / 4, h / 4), image->pixel(3 * w / 4, h / 4), image->pixel(w / 4, 3 * h / 4),
          image->pixel(3 * w / 4, 3 * h / 4)};
}

void expectNearColours(const std::vector<uint32_t>& got, const std::vector<uint32_t>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i)
    for (int shift : {16, 8, 0})
      EXPECT_NEAR(int(got[i] >> shift & 255), int(want[i] >> shift & 255), 8) << "quarter " << i << " " << std::hex << got[i];
}

TEST_F(BundlePictures, APhotoIsDecodedNoLargerThanItIsDrawnInHalvesOfItsSize) {
  constexpr uint32_t red = 0xFFFF0000, green = 0xFF00FF00, blue = 0xFF0000FF, white = 0xFFFFFFFF;
  const auto [photo, camera] = pickedQuarterPhotos();
  ASSERT_TRUE(photo && camera);
  EXPECT_FALSE(Image::photoFromFile((dir_ / "missing.jpg").string()));
  EXPECT_EQ(photo->size(), (Size{400, 800}));
  EXPECT_EQ(camera->size(), (Size{800, 400})) << "upright as tagged";
  EXPECT_EQ(DecodedImageCache::shared().bytesHeld(), 0u) << "nothing decoded before it is drawn";

  // 400 x 800 pixels: a half is 200 x 400, a quarter 100 x 200, an eighth 50 x 100.
  struct Case {
    const char* name;
    const Image& image;
    Size drawn;
    double scale;
    int width, height;
    std::vector<uint32_t> quarters;
  } cases[] = {
      {"a thumbnail at 2x", *photo, {40, 80}, 2, 100, 200, {red, green, blue, white}},
      {"an eighth exactly", *photo, {50, 100}, 1, 50, 100, {red, green, blue, white}},
      {"a pixel more than an eighth", *photo, {51, 100}, 1, 100, 200, {red, green, blue, white}},
      {"a half at 1x", *photo, {200, 400}, 1, 200, 400, {red, green, blue, white}},
      {"past a half", *photo, {120, 240}, 2, 400, 800, {red, green, blue, white}},
      {"larger than the photo", *photo, {800, 1600}, 1, 400, 800, {red, green, blue, white}},
      {"drawn size unknown", *photo, {0, 0}, 2, 400, 800, {red, green, blue, white}},
      // Turned a quarter clockwise: the left column (red over blue) becomes the top row.
      {"a camera photo's thumbnail, upright", *camera, {100, 50}, 1, 100, 50, {blue, red, white, green}},
      {"a camera photo whole, upright", *camera, {800, 400}, 1, 800, 400, {blue, red, white, green}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedPixels pixels = c.image.pixelsForScale(c.scale, c.drawn);
    ASSERT_TRUE(pixels.surface);
    EXPECT_EQ(cairo_image_surface_get_width(pixels.surface.get()), c.width);
    EXPECT_EQ(cairo_image_surface_get_height(pixels.surface.get()), c.height);
    EXPECT_DOUBLE_EQ(pixels.scale, double(c.width) / c.image.pixelWidth()) << "it still spans the photo's size";
    expectNearColours(quarterColours(pixels.surface.get()), c.quarters);
  }
}

// A part of a photo is kept as the photo's bytes and cut, when drawn, from the photo decoded at the
// halves that still cover it at the drawn size: upright as the photo is, and only its own pixels.
TEST_F(BundlePictures, APartOfAPhotoIsCutFromItsDecodeAtTheHalvesItNeeds) {
  constexpr uint32_t red = 0xFFFF0000, green = 0xFF00FF00, white = 0xFFFFFFFF;
  const auto [photo, camera] = pickedQuarterPhotos();
  ASSERT_TRUE(photo && camera);
  // The right half of the photo (green over white), in quarters of its own: the middle of each.
  const auto right = photo->partFromBytes({200, 0, 200, 800});
  // The upright camera photo's lower half (white beside green), from a rectangle reaching past it.
  const auto lower = camera->partFromBytes({0, 200, 900, 900});
  ASSERT_TRUE(right && lower);
  EXPECT_FALSE(photo->partFromBytes({500, 0, 10, 10})) << "outside the photo";
  EXPECT_FALSE(testsupport::solidImage(8, 8, red)->partFromBytes({0, 0, 4, 4})) << "a bitmap keeps no bytes";
  EXPECT_FALSE(right->encodedBytes()) << "its bytes are the whole photo's, not its own";
  EXPECT_EQ(right->size(), (Size{200, 800}));
  EXPECT_EQ(lower->size(), (Size{800, 200}));

  struct Case {
    const char* name;
    const Image& image;
    Size drawn;
    int width, height;
    std::vector<uint32_t> quarters;
  } cases[] = {
      {"a part drawn at its size", *right, {200, 800}, 200, 800, {green, green, white, white}},
      {"a part drawn at an eighth", *right, {25, 100}, 25, 100, {green, green, white, white}},
      {"a part drawn at a third", *right, {66, 266}, 100, 400, {green, green, white, white}},
      {"a camera photo's part, upright", *lower, {800, 200}, 800, 200, {white, green, white, green}},
      {"a camera photo's part drawn small", *lower, {100, 25}, 100, 25, {white, green, white, green}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DecodedImageCache::shared().clear();
    const DecodedPixels pixels = c.image.pixelsForScale(1, c.drawn);
    ASSERT_TRUE(pixels.surface);
    EXPECT_EQ(cairo_image_surface_get_width(pixels.surface.get()), c.width);
    EXPECT_EQ(cairo_image_surface_get_height(pixels.surface.get()), c.height);
    expectNearColours(quarterColours(pixels.surface.get()), c.quarters);
    EXPECT_EQ(DecodedImageCache::shared().bytesHeld(), std::size_t(c.width) * c.height * 4) << "no decode but the part's";
  }
}

// A PNG's part at its own size is read row by row: exactly the picture's pixels under it.
TEST_F(BundlePictures, APartOfAPngHoldsExactlyThePixelsUnderIt) {
  const auto busy = testsupport::imageWithPixels(64, 48, [](int x, int y) {
    return uint32_t(0xFF - (x + y) % 3 * 60) << 24 | uint32_t(x * 4) << 16 | uint32_t(y * 5) << 8 | uint32_t((x ^ y) & 255);
  });
  const auto png = Image::fromEncoded(busy->pngData());
  ASSERT_TRUE(png);
  const auto part = png->partFromBytes({10, 5, 30, 20});
  ASSERT_TRUE(part);
  ASSERT_EQ(part->pixelWidth(), 30);
  ASSERT_EQ(part->pixelHeight(), 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) ASSERT_EQ(part->pixel(x, y), busy->pixel(x + 10, y + 5)) << x << "," << y;
}

TEST_F(BundlePictures, BytesThatAreNotAPictureAreNoPicture) {
  EXPECT_FALSE(Image::fromEncoded({}));
  EXPECT_FALSE(Image::fromEncoded({'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'}));
}

}  // namespace
