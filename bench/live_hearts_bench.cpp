// Hearts in flight: a like sends one heart and its stop recycles it. One pass sends a heart from
// an emitter whose finished hearts wait in its pool and recycles it, against the same send from
// an emitter without a pool (a new heart view and picture lookup every time), in the same run,
// as a ratio per heart.

#include "UTIL/EMITTER/OVEmitter.h"
#include "Interleaved.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const ui::Rect kRoomEmitter{0, 0, 32, 400};

void BM_LiveHearts_SendAndRecycle(benchmark::State& state) {
  auto pooled = std::make_shared<OVEmitter>(kRoomEmitter);
  auto pooledHeart = [&] {
    pooled->sendUpEmitter();
    const auto& heart = pooled->keepArray().back();
    pooled->animationDidStop(pooled->keyOf(*heart), true);
    benchmark::DoNotOptimize(pooled->deletArray().size());
  };
  auto freshHeart = [&] {
    auto fresh = std::make_shared<OVEmitter>(kRoomEmitter);
    fresh->sendUpEmitter();
    const auto& heart = fresh->keepArray().back();
    fresh->animationDidStop(fresh->keyOf(*heart), true);
    benchmark::DoNotOptimize(fresh->deletArray().size());
  };
  bench::runInterleaved(state, pooledHeart, freshHeart, {"pooled_ns", "fresh_ns", "x_fresh"}, 32);
}
BENCHMARK(BM_LiveHearts_SendAndRecycle)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
