// Drawing bundle pictures, which decode when drawn and share their decodes through a cache:
// - an icon drawn again (the frame-by-frame case) against drawing a bitmap already decoded at
//   the same pixels, the two in alternating slices of one run (x_decoded: the cache's lookup on
//   top of the draw itself);
// - the pixels a full-screen @3x picture keeps when drawn at 2 pixels per point, against what
//   decoding its file whole keeps (x_whole);
// - that picture decoded at 2 pixels per point a strip of rows at a time (what the cache does)
//   against gdk-pixbuf loading it whole at that size into a surface, alternating (x_whole_load);
// - a tall poster kept as PNG bytes written as a page PNG a strip at a time, drawn from its bytes,
//   against the same page drawing the poster's decoded bitmap (x_bitmap: what reading the bytes
//   costs on top, once per page when each strip reads on from the one before).

#include "Interleaved.h"

#include "UIKit/Drawing/Canvas.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Drawing/ImageContext.h"
#include "UIKit/Drawing/ImageSource.h"
#include "UIKit/Drawing/PixbufSurface.h"
#include "UIKit/Drawing/PngStripDecode.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/PngStripImageView.h"

#include "Foundation/Bundle.h"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

namespace {

void BM_NamedIconDrawAgainstDecodedBitmap(benchmark::State& state) {
  const auto named = ui::Image::named("icon_account_eye_open");
  if (!named) return state.SkipWithError("the icon is missing from the resources");
  const ui::DecodedPixels pixels = named->pixelsForScale(2);
  const auto decoded = std::make_shared<ui::Image>(pixels.surface, pixels.scale);
  ui::ImageContext context({24, 24}, 2);
  auto& canvas = context.canvas();
  const ui::Rect into{0, 0, 24, 24};
  bench::runInterleaved(
      state, [&] { canvas.drawImage(*named, into); }, [&] { canvas.drawImage(*decoded, into); },
      {"named_ns", "decoded_ns", "x_decoded"});
}
BENCHMARK(BM_NamedIconDrawAgainstDecodedBitmap);

void BM_FullScreenPictureBytesAtScale2(benchmark::State& state) {
  auto& cache = ui::DecodedImageCache::shared();
  double drawn = 0, whole = 0;
  for (auto _ : state) {
    cache.clear();
    const auto picture = ui::Image::named("icon_trade_unlogin_bg_1");
    if (!picture) return state.SkipWithError("the picture is missing from the resources");
    ui::ImageContext context(picture->size(), 2);
    context.canvas().drawImage(*picture, {{0, 0}, picture->size()});
    drawn = double(cache.bytesHeld());
    whole = double(picture->pixelWidth()) * picture->pixelHeight() * 4;
  }
  cache.clear();
  state.counters["drawn_MiB"] = drawn / (1 << 20);
  state.counters["whole_MiB"] = whole / (1 << 20);
  state.counters["x_whole"] = drawn / whole;
}
BENCHMARK(BM_FullScreenPictureBytesAtScale2)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LargePictureDecodeInStripsAgainstWholeLoad(benchmark::State& state) {
  const auto path = foundation::Bundle::resourcesDirectory() / "icon_trade_unlogin_bg_1@3x.png";
  const int width = 750, height = 840;  // 1125 x 1260 at two pixels per point
  if (!ui::decodePngInStrips(path.string(), width, height))
    return state.SkipWithError("the picture is missing or does not decode in strips");
  bench::runInterleaved(
      state,
      [&] { benchmark::DoNotOptimize(ui::decodePngInStrips(path.string(), width, height)); },
      [&] {
        GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file_at_scale(path.c_str(), width, height, FALSE, nullptr);
        if (pixbuf) benchmark::DoNotOptimize(ui::surfaceFromPixbuf(pixbuf));
        if (pixbuf) g_object_unref(pixbuf);
      },
      {"strips_ns", "whole_load_ns", "x_whole_load"}, 1);
}
BENCHMARK(BM_LargePictureDecodeInStripsAgainstWholeLoad)->Unit(benchmark::kMillisecond);

void BM_TallPosterPagePngFromBytesAgainstBitmap(benchmark::State& state) {
  // A share poster's size: 1125 x 3000 pixels at 3 per point, busy enough to compress as a
  // picture does.
  const int width = 1125, height = 3000;
  cairo_surface_t* drawn = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(drawn);
  for (int band = 0; band < height; band += 24) {
    cairo_set_source_rgb(cr, (band % 240) / 240.0, 0.3 + (band % 96) / 320.0, 1 - (band % 480) / 480.0);
    cairo_rectangle(cr, 0, band, width, 24);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, (band * 7) % width, band, 90, 12);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  const auto bitmap = ui::Image::fromSurface(drawn, 3);
  cairo_surface_destroy(drawn);
  auto source = ui::ImageSource::fromBytes(bitmap->pngData(), 3, ui::DecodeSize::Whole);
  if (!source) return state.SkipWithError("the poster does not encode");
  const auto poster = std::make_shared<ui::Image>(std::move(source));
  const auto page = [](const std::shared_ptr<ui::ImageView>& view) {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 1000});
    root->setBackgroundColor(ui::Color::whiteColor());
    view->setFrame(root->bounds());
    root->addSubview(view);
    return root;
  };
  const auto fromBytes = page(std::make_shared<ui::PngStripImageView>(poster));
  const auto fromBitmap = page(std::make_shared<ui::ImageView>(bitmap));
  bench::runInterleaved(
      state, [&] { benchmark::DoNotOptimize(ui::renderViewPngData(*fromBytes, 2)); },
      [&] { benchmark::DoNotOptimize(ui::renderViewPngData(*fromBitmap, 2)); },
      {"bytes_ns", "bitmap_ns", "x_bitmap"}, 1);
}
BENCHMARK(BM_TallPosterPagePngFromBytesAgainstBitmap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
