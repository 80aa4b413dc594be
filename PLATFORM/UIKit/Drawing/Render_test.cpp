#include "Foundation/Clock.h"
#include "UIKit/Drawing/DamageRegion.h"
#include "UIKit/Drawing/ImageSource.h"
#include "UIKit/Drawing/PngStripEncode.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Text/Font.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Views/View.h"

#include <cairo.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <thread>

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

class DrawCounter : public View {
 public:
  using View::View;
  int draws = 0;
  void draw(Canvas&, const Rect&) override { ++draws; }
};

// A green picture kept as its bytes, so drawing it is what decodes it.
std::shared_ptr<ImageView> encodedPicture(Rect frame, Size size, ContentMode mode = ContentMode::ScaleToFill) {
  auto view = std::make_shared<ImageView>(Image::fromEncoded(Image::filled(size, Color::rgba(0, 1, 0))->pngData()));
  view->setFrame(frame);
  view->setContentMode(mode);
  return view;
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

namespace {

// A picture of fine stripes of every shade, so that any change in where it is sampled shows.
ImagePtr stripes(int w, int h, double scale) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  auto* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t v = uint32_t((x * 37 + y * 91) % 256);
      reinterpret_cast<uint32_t*>(data + y * stride)[x] = 0xff000000u | (v << 16) | ((255 - v) << 8) | ((v * 7) & 0xff);
    }
  cairo_surface_mark_dirty(s);
  auto image = Image::fromSurface(s, scale);
  cairo_surface_destroy(s);
  return image;
}

// A band of a linear and a radial gradient, as the banners and buttons draw them.
struct GradientBand : View {
  using View::View;
  void draw(Canvas& canvas, const Rect& r) override {
    canvas.save();
    canvas.clip(Path::roundedRect({0, 0, r.size.width, r.size.height}, 5));
    canvas.drawLinearGradient({{Color::rgba(0.1, 0.2, 0.8), Color::rgba(0.9, 0.3, 0.2, 0.7)}, {0, 1}}, {0, 0},
                              {r.size.width, r.size.height});
    canvas.drawRadialGradient({{Color::rgba(1, 1, 0.6, 0.9), Color::clear()}, {0, 1}}, {r.size.width * 0.7, 6}, 0,
                              {r.size.width * 0.7, 6}, 9);
    canvas.restore();
  }
};

// A small share poster: a card with corners and a shadow, a faded badge, texts, a gradient band,
// a picture (pixel for pixel at scale 2, or scaled) and a border; without a backdrop its corners
// are see-through.
ViewPtr poster(bool backdrop, bool scaledPicture) {
  auto root = box({0, 0, 120, 95}, backdrop ? Color::whiteColor() : Color::clear());
  root->setCornerRadius(backdrop ? 0 : 12);
  root->setClipsToBounds(!backdrop);
  auto card = box({8, 8, 104, 60}, Color::rgba(0.95, 0.96, 1));
  card->setCornerRadius(9);
  View::Shadow shadow;
  shadow.opacity = 0.4;
  shadow.radius = 4;
  shadow.offset = {0, 2};
  card->setShadow(shadow);
  auto title = std::make_shared<Label>(Rect{6, 4, 92, 20});
  title->setText("XAUUSD 2,034.56 ↑");
  title->setFont(Font::boldSystemFont(13));
  auto note = std::make_shared<Label>(Rect{6, 26, 92, 30});
  note->setText("黄金 现货 · Gold spot, long line that wraps");
  note->setNumberOfLines(0);
  note->setFont(Font::systemFont(9));
  card->addSubview(title);
  card->addSubview(note);
  auto badge = box({90, 60, 24, 24}, Color::rgba(0.9, 0.2, 0.1));
  badge->setAlpha(0.6);
  badge->setCornerRadius(12);
  badge->setBorderWidth(1.5);
  badge->setBorderColor(Color::black());
  auto picture = std::make_shared<ImageView>(scaledPicture ? stripes(37, 23, 1) : stripes(60, 44, 2));
  picture->setFrame({10, 70, 30, 22});
  auto band = std::make_shared<GradientBand>(Rect{44, 70, 44, 22});
  for (auto& v : {ViewPtr(card), badge, ViewPtr(picture), ViewPtr(band)}) root->addSubview(v);
  return root;
}

std::vector<uint8_t> wholePng(View& view, double scale) {
  auto image = renderView(view, scale);
  return image ? image->pngData() : std::vector<uint8_t>{};
}

}  // namespace

// The strips must add up to the whole picture, byte for byte as Cairo writes it, wherever a strip
// boundary falls (mid-text, mid-corner, on a fractional point at scale 3), opaque or not.
TEST(RenderInStrips, StripsGiveTheSameBytesAsTheWholeRender) {
  struct Case {
    bool backdrop;
    double scale;
    int stripRows;
    bool opaque;
    bool scaledPicture = false;
  };
  // At 1.5 the last row is half covered by the backdrop, so it has alpha. Scaled pictures, pictures
  // set between pixels (at 3) and gradients come out as in the whole render too.
  for (const Case c : {Case{true, 2, kPngStripRows, true}, Case{true, 3, 7, true}, Case{true, 2, 1, true},
                       Case{false, 2, kPngStripRows, false}, Case{false, 2, 13, false}, Case{true, 1.5, 50, false},
                       Case{true, 2, 7, true, true}, Case{false, 2, kPngStripRows, false, true}}) {
    SCOPED_TRACE(testing::Message() << "backdrop " << c.backdrop << " scale " << c.scale << " strips of "
                                    << c.stripRows << " scaled picture " << c.scaledPicture);
    auto view = poster(c.backdrop, c.scaledPicture);
    const auto whole = wholePng(*view, c.scale);
    ASSERT_FALSE(whole.empty());
    const int w = int(std::ceil(120 * c.scale - 1e-6)), h = int(std::ceil(95 * c.scale - 1e-6));
    const auto strips = encodePngInStrips(
        w, h,
        [&](cairo_t* cr) {
          cairo_scale(cr, c.scale, c.scale);
          drawViewTree(*view, cr);
        },
        c.stripRows);
    EXPECT_EQ(strips, whole);
    if (c.stripRows == kPngStripRows) {
      EXPECT_EQ(renderViewPngData(*view, c.scale), whole);
      // Written straight to a file, a picture with alpha after its opaque start included.
      const std::string path = testing::TempDir() + "/strips.png";
      ASSERT_TRUE(renderViewToPng(*view, path, c.scale));
      std::ifstream file(path, std::ios::binary);
      EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {}), whole);
      std::filesystem::remove(path);
    }
    // Only an opaque picture is written without alpha, as Cairo decides it (the header's colour type).
    ASSERT_GT(strips.size(), 26u);
    EXPECT_EQ(strips[25], c.opaque ? 2 : 6);
  }
}

// A write that fails fails the picture: no PNG cut short passes for one, and a file that was
// there stays as it was.
TEST(RenderInStrips, AFailedWriteFailsThePictureAndLeavesWhatWasThere) {
  const StripPainter paint = [](cairo_t* cr) {
    cairo_set_source_rgba(cr, 0, 0, 1, 0.5);
    cairo_paint(cr);
  };
  // The picture has alpha, so its opaque start is dropped and it is written again.
  struct Failure {
    std::size_t bytesBeforeFailing;
    bool restartFails;
  };
  for (const Failure f : {Failure{40, false}, Failure{SIZE_MAX, true}}) {
    std::size_t written = 0;
    const PngSink sink{[&](const std::uint8_t*, std::size_t size) { return (written += size) < f.bytesBeforeFailing; },
                       [&] { return !f.restartFails; }};
    EXPECT_FALSE(encodePngInStrips(40, 40, paint, sink)) << "restart fails " << f.restartFails;
  }

  auto view = box({0, 0, 20, 20}, kRedFill);
  const std::filesystem::path folder = testing::TempDir() + "/render-target";
  std::filesystem::create_directories(folder / "inside");
  struct Case {
    std::filesystem::path path;
    const char* what;
  };
  for (const Case& c : {Case{folder, "the target is a folder"}, Case{folder / "missing" / "shot.png", "no such folder"}}) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(renderViewToPng(*view, c.path.string(), 2));
    EXPECT_FALSE(std::filesystem::exists(c.path.string() + ".part"));
  }
  EXPECT_TRUE(std::filesystem::exists(folder / "inside"));
  std::filesystem::remove_all(folder);
}

// A spinner or a fade caught mid-way must not come out torn at the strips' edges.
TEST(RenderInStrips, EveryStripSeesTheSameMomentOfTheClock) {
  using foundation::Clock;
  std::vector<double> seen;
  const auto png = encodePngInStrips(8, 40, [&](cairo_t* cr) {
    const double now = Clock::current().now();
    seen.push_back(now);
    while (foundation::RealClock::shared().now() <= now) std::this_thread::yield();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
  }, 8);
  ASSERT_FALSE(png.empty());
  ASSERT_GE(seen.size(), 5u);
  for (double now : seen) EXPECT_EQ(now, seen.front());
  EXPECT_GT(Clock::current().now(), seen.front());
}

TEST(RenderInStrips, NothingForAnEmptyOrImpossibleSize) {
  const StripPainter paint = [](cairo_t* cr) { cairo_paint(cr); };
  EXPECT_TRUE(encodePngInStrips(0, 10, paint).empty());
  EXPECT_TRUE(encodePngInStrips(10, -1, paint).empty());
  EXPECT_TRUE(encodePngInStrips(40000, 10, paint).empty());
  EXPECT_TRUE(encodePngInStrips(10, 10, nullptr).empty());
  auto empty = std::make_shared<View>(Rect{0, 0, 0, 30});
  EXPECT_TRUE(renderViewPngData(*empty, 2).empty());
  EXPECT_FALSE(renderViewToPng(*empty, testing::TempDir() + "/empty.png", 2));
}

// The whole-tree draw and the damage draw skip what the clip in force hides, and only that.
TEST(RenderCulling, AViewOutOfItsClipIsNeitherDrawnNorDecodedAndWhatReachesIntoSightIs) {
  struct Case {
    const char* name;
    bool parentClips;
    Rect frame;  // in the parent, which covers (0, 0, 50, 50) of a 100 x 60 picture
    std::function<void(View&)> dress;
    bool drawn;
    bool decoded;  // the view's picture, which covers it
    Point seen;    // a point of the picture showing green when drawn
  };
  const Color green = Color::rgba(0, 1, 0);
  auto shadowLeft = [&](View& v) { v.setShadow({green, 1, 0, {-5, 0}}); };
  const std::vector<Case> cases = {
      {"wholly outside a clipping parent", true, {60, 0, 20, 20}, nullptr, false, false, {}},
      {"partly inside a clipping parent", true, {40, 0, 20, 20}, nullptr, true, true, {45, 10}},
      {"sticking out of a parent that does not clip", false, {60, 0, 20, 20}, nullptr, true, true, {70, 10}},
      {"outside the picture itself", false, {120, 0, 20, 20}, nullptr, false, false, {}},
      {"outside the clip, its shadow inside", true, {52, 0, 20, 20}, shadowLeft, true, false, {48, 10}},
      {"just past the clip's pixel edge", true, {50.25, 0, 20, 20}, nullptr, false, false, {}},
      {"sharing a pixel with the clip", true, {49.75, 0, 20, 20}, nullptr, true, true, {49.9, 10}},
  };
  for (const auto& c : cases) {
    for (bool damagePath : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (damagePath ? ", damage path" : ", whole tree"));
      auto root = box({0, 0, 100, 60}, kWhiteFill);
      auto parent = std::make_shared<View>(Rect{0, 0, 50, 50});
      parent->setClipsToBounds(c.parentClips);
      root->addSubview(parent);
      auto counted = std::make_shared<DrawCounter>(c.frame);
      if (c.dress) c.dress(*counted);
      auto picture = encodedPicture({0, 0, c.frame.size.width, c.frame.size.height}, {16, 16});
      counted->addSubview(picture);
      parent->addSubview(counted);
      DecodedImageCache::shared().clear();
      ImagePtr img;
      if (!damagePath) {
        img = renderView(*root);
      } else {
        DamageRegion all;
        all.add(root->bounds());
        img = renderView(*root);  // the same tree drawn whole, for the pixels
        counted->draws = 0;
        DecodedImageCache::shared().clear();
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 60);
        cairo_t* cr = cairo_create(surface);
        drawViewTreeInRegion(*root, cr, all);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
      }
      EXPECT_EQ(counted->draws, c.drawn ? 1 : 0);
      EXPECT_EQ(DecodedImageCache::shared().bytesHeld() > 0, c.decoded) << "decoded only when drawn";
      if (c.drawn) {
        EXPECT_NE(at(img, c.seen.x, c.seen.y), 0xFFFFFFFFu) << "green there";
      }
      EXPECT_EQ(at(img, 75, 55), 0xFFFFFFFFu);
    }
  }
}

TEST(RenderCulling, ChildrenOfAViewOutOfSightStillDrawWhereTheyReachBackIn) {
  auto root = box({0, 0, 100, 60}, kWhiteFill);
  auto clipper = std::make_shared<View>(Rect{0, 0, 50, 50});
  clipper->setClipsToBounds(true);
  auto away = std::make_shared<DrawCounter>(Rect{60, 0, 20, 20});  // does not clip
  auto back = encodedPicture({-30, 0, 10, 10}, {16, 16});          // at 30..40 of the clipper
  auto spill = encodedPicture({-8, 20, 10, 10}, {30, 30}, ContentMode::Center);  // 52..62, its picture 42..72
  away->addSubview(back);
  away->addSubview(spill);
  clipper->addSubview(away);
  root->addSubview(clipper);
  DecodedImageCache::shared().clear();
  auto img = renderView(*root);
  EXPECT_EQ(away->draws, 0);
  EXPECT_EQ(at(img, 35, 5), 0xFF00FF00u);
  EXPECT_EQ(at(img, 45, 25), 0xFF00FF00u) << "a picture larger than its view spills into sight";
  EXPECT_EQ(at(img, 55, 25), 0xFFFFFFFFu) << "and stays clipped";
}

TEST(RenderCulling, APictureScrolledIntoViewIsDrawnAndDecodedThen) {
  auto root = box({0, 0, 50, 50}, kWhiteFill);
  auto scroll = std::make_shared<ScrollView>(Rect{0, 0, 50, 50});
  scroll->setContentSize({50, 200});
  auto below = encodedPicture({0, 120, 50, 50}, {16, 16});
  scroll->addSubview(below);
  root->addSubview(scroll);
  DecodedImageCache::shared().clear();
  auto before = renderView(*root);
  EXPECT_EQ(DecodedImageCache::shared().bytesHeld(), 0u) << "below the scroll view's bounds";
  EXPECT_EQ(at(before, 25, 25), 0xFFFFFFFFu);
  scroll->setContentOffset({0, 110});
  auto after = renderView(*root);
  EXPECT_GT(DecodedImageCache::shared().bytesHeld(), 0u);
  EXPECT_EQ(at(after, 25, 25), 0xFF00FF00u);
  EXPECT_EQ(at(after, 25, 5), 0xFFFFFFFFu);
}

namespace {

// A filled layer that counts its draws.
class CountedLayer : public ShapeLayer {
 public:
  mutable int draws = 0;
  void draw(Canvas& canvas, Size size) const override {
    ++draws;
    ShapeLayer::draw(canvas, size);
  }
};

cairo_surface_t* surfaceAtScale2(const std::function<void(cairo_t*)>& paint, bool garbage) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 120);
  cairo_t* cr = cairo_create(s);
  if (garbage) {
    cairo_set_source_rgb(cr, 1, 0, 1);
    cairo_paint(cr);
  }
  cairo_scale(cr, 2, 2);
  paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  return s;
}

uint32_t pixelOf(cairo_surface_t* s, int x, int y) {
  const auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
  return reinterpret_cast<const uint32_t*>(row)[x];
}

}  // namespace

TEST(RenderCulling, ALayerMissingTheDamageIsSkippedAndThePartialFrameMatchesTheWholeOne) {
  struct Case {
    const char* name;
    std::vector<Rect> damage;
    Rect layerFrame;
    Path path;  // in the layer's frame
    std::function<void(View& host, ShapeLayer& layer)> dress;
    bool drawn;
  };
  const Path square = Path::rect({0, 0, 20, 20});
  const std::vector<Case> cases = {
      {"inside the damage", {{0, 0, 30, 30}}, {5, 5, 20, 20}, square, nullptr, true},
      {"across the damage's edge", {{0, 0, 30, 30}}, {20, 20, 20, 20}, square, nullptr, true},
      {"outside the damage", {{0, 0, 30, 30}}, {60, 5, 20, 20}, square, nullptr, false},
      {"between two damaged rectangles", {{0, 0, 20, 20}, {80, 0, 20, 20}}, {40, 5, 20, 20}, square, nullptr, false},
      {"a view turned half round brings it into the damage", {{10, 30, 30, 30}}, {60, 5, 20, 20}, square,
       [](View& host, ShapeLayer&) { host.setTransform(AffineTransform::rotation(3.14159265358979)); }, true},
      {"a wide stroke reaches into the damage", {{0, 0, 30, 30}}, {40, 5, 20, 20}, square,
       [](View&, ShapeLayer& l) { l.setStrokeColor(kBlueFill), l.setLineWidth(24); }, true},
      {"its path lies outside its frame, in the damage", {{0, 0, 30, 30}}, {60, 5, 10, 10}, Path::rect({-50, 0, 10, 10}),
       nullptr, true},
      {"a faded view draws into a group", {{25, 25, 30, 30}}, {20, 20, 20, 20}, square,
       [](View& host, ShapeLayer&) { host.setAlpha(0.5); }, true},
      {"a faded view's layer away from the damage", {{25, 25, 30, 30}}, {70, 0, 20, 20}, square,
       [](View& host, ShapeLayer&) { host.setAlpha(0.5); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto root = box({0, 0, 100, 60}, kWhiteFill);
    auto host = std::make_shared<View>(Rect{0, 0, 100, 60});
    auto layer = std::make_shared<CountedLayer>();
    layer->setFrame(c.layerFrame);
    layer->setPath(c.path);
    layer->setFillColor(kRedFill);
    if (c.dress) c.dress(*host, *layer);
    host->addSublayer(layer);
    root->addSubview(host);
    DamageRegion damage;
    for (const Rect& r : c.damage) damage.add(r);
    ASSERT_EQ(damage.rects().size(), c.damage.size());

    cairo_surface_t* whole = surfaceAtScale2([&](cairo_t* cr) { drawViewTree(*root, cr); }, false);
    EXPECT_EQ(layer->draws, 1);
    layer->draws = 0;
    cairo_surface_t* partial =
        surfaceAtScale2([&](cairo_t* cr) { drawViewTreeInRegion(*root, cr, damage); }, true);
    EXPECT_EQ(layer->draws, c.drawn ? 1 : 0);
    int differing = 0;
    for (const Rect& r : c.damage)
      for (int y = int(r.minY() * 2); y < int(r.maxY() * 2); ++y)
        for (int x = int(r.minX() * 2); x < int(r.maxX() * 2); ++x)
          differing += pixelOf(whole, x, y) != pixelOf(partial, x, y);
    EXPECT_EQ(differing, 0) << "the damaged pixels are those of a whole frame";
    EXPECT_EQ(pixelOf(partial, 199, 119) == 0xFFFF00FFu, !damage.intersects({99, 59, 1, 1}))
        << "outside the damage nothing is drawn";
    cairo_surface_destroy(whole);
    cairo_surface_destroy(partial);
  }
}
