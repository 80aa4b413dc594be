// Drawing bundle pictures, which decode when drawn and share their decodes through a cache:
// - an icon drawn again (the frame-by-frame case) against drawing a bitmap already decoded at
//   the same pixels, the two in alternating slices of one run (x_decoded: the cache's lookup on
//   top of the draw itself);
// - the pixels a full-screen @3x picture keeps when drawn at 2 pixels per point, against what
//   decoding its file whole keeps (x_whole);
// - that picture decoded at 2 pixels per point a strip of rows at a time (what the cache does)
//   against gdk-pixbuf loading it whole at that size into a surface, alternating (x_whole_load).

#include "Interleaved.h"

#include "UIKit/Drawing/Canvas.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Drawing/ImageContext.h"
#include "UIKit/Drawing/ImageSource.h"
#include "UIKit/Drawing/PixbufSurface.h"
#include "UIKit/Drawing/PngStripDecode.h"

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

}  // namespace

BENCHMARK_MAIN();
