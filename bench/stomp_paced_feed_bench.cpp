// A live quote feed as it arrives: the server writes one message at a time, 1 ms or 20 ms apart
// (a busy symbol list, a quiet one), so each message finds the client asleep. The STOMP client
// (its socket read by the main thread's run loop, the subscriber's closure called there) against a
// raw Beast read loop over the same bytes, in eighty short turns each, alternating (StompPush.h), so
// both meet the same drift of a shared machine. Wall time is the server's schedule for both, so
// the figure is processor time per message: "cpu_raw_to_stomp" is
// the median of the raw turn's over the client's turn beside it (the aim: at least 0.8),
// "main_posts_per_msg" the tasks other threads post to the main thread per message (none when it
// reads the socket itself). Each reader keeps one connection, connected and subscribed once, for
// all its turns (a turn spans 0.2 s at either pace: 200 or 10 messages), and one server thread
// writes to both, pausing between turns: a user's feed is one connection that stays open for as
// long as a quote screen shows, so what a connection costs in its first messages (buffers made
// and first touched) is held out of the figure, as the user's feed leaves it behind once; and
// both readers are woken by the same thread, so where the system happens to run two servers'
// threads (one core or two apart) no longer tilts a whole run one way.

#include "StompPush.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void BM_PacedFeedToListenerAgainstRawBeastReads(benchmark::State& state) {
  const auto apart = std::chrono::milliseconds(state.range(0));
  bench::stomp_push::clientAgainstRawLoopInTurns(state, {static_cast<int>(200 / state.range(0)), apart});
}
BENCHMARK(BM_PacedFeedToListenerAgainstRawBeastReads)->Arg(1)->Arg(20)->Iterations(80)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
