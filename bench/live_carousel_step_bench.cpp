// A step of the live list's carousel: every 5 seconds it turns one page, and the pages it shows
// are live-room cards filled from their entries. One pass turns the live list's banner (two rooms
// and a broadcast) one page, against the same turn of a carousel of plain picture pages, in the
// same run, as a ratio per step.

#include "LIVE/VW/OVLiveStreamingBannerCollectionViewCell.h"
#include "UIKit/Lists/ReusableView.h"
#include "Interleaved.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::vector<OVLiveStreamingBannerCollectionViewCell::Entry> entries() {
  auto room = [](std::int64_t id) {
    auto r = std::make_shared<OVLiveStreamingListModel>();
    r->id = id;
    r->title = "Live now: gold after the jobs report";
    return r;
  };
  auto coming = std::make_shared<OVLiveStreamingBroadcastModel>();
  coming->id = 8;
  coming->title = "Morning markets: the week ahead";
  coming->liveTime = "1701853200000";
  return {room(7), room(19), coming};
}

void BM_LiveCarousel_Step(benchmark::State& state) {
  auto banner = ui::ReusableView::create<OVLiveStreamingBannerCollectionViewCell>(
      ui::Rect{{0, 0}, OVLiveStreamingBannerCollectionViewCell::itemSize()});
  banner->setDatasource(entries());
  banner->layoutIfNeeded();
  auto plain = ui::BannerCarouselView::create(banner->cycleView->frame());
  plain->setImages({ui::Image::named("icon_answer_bg"), ui::Image::named("icon_answer_bg"),
                    ui::Image::named("icon_answer_bg")});
  plain->layoutIfNeeded();
  auto cards = [&] {
    banner->cycleView->showNextPage(false);
    banner->cycleView->layoutIfNeeded();
    benchmark::DoNotOptimize(banner->cycleView->currentPage());
  };
  auto pictures = [&] {
    plain->showNextPage(false);
    plain->layoutIfNeeded();
    benchmark::DoNotOptimize(plain->currentPage());
  };
  bench::runInterleaved(state, cards, pictures, {"cards_ns", "pictures_ns", "x_pictures"}, 16);
}
BENCHMARK(BM_LiveCarousel_Step)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
