// Quote pushes from the socket to a subscriber's closure on the main thread, through the STOMP
// client (frames cut on the network thread, routed on the main queue), against a raw Beast read
// loop over the same bytes with no STOMP work at all. The server encodes every message before the
// first leaves and writes them as one prepared buffer, so the reading side is the limit: a user
// meets this after a reconnect, when the backlog arrives at once. Each reader's rate runs from its
// first message to its last (for the client: the last delivered on the main thread), in wall time:
// the client's work is spread over two threads, which thread CPU time would miss. Beside the wall
// rate, what each reader costs in processor time per message (StompPush.h). "cpu_raw_to_stomp" is
// the raw loop's over the client's (the aim: at least 0.8) and "wall_stomp_over_raw" the client's
// span over the raw loop's (at most 2 on a loaded machine, where the client's two threads each
// wait for a processor and the single raw loop waits once). A feed as it arrives, one message at
// a time, is stomp_paced_feed_bench.

#include "StompPush.h"

#include <benchmark/benchmark.h>

namespace {

void BM_StompMessagesToListenerAgainstRawBeastReads(benchmark::State& state) {
  bench::stomp_push::clientAgainstRawLoop(state, {50000, {}});
}
BENCHMARK(BM_StompMessagesToListenerAgainstRawBeastReads)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
