// One pushed chat message from its frame body to three listeners (mapped onto the message model,
// handed to the open chat, the conversation list and the Home tab), against mapping the same body
// onto the message model alone, the two timed in alternating slices of one run. "x_map" is the
// first over the second: what the fan-out adds to the mapping every push pays anyway.

#include "ChatPushBodies.h"
#include "Interleaved.h"

#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "Foundation/ModelMapping.h"
#include "UTIL/SOCKET/OVChatSocket.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kListeners = 3;

// A listener that keeps what a chat row reads of each message, as the real ones do.
struct ChatListener : OVChatSocketDelegate {
  void socket_onReceiveNewMessage(const OVIMMessageDataModel& message) override {
    lastChatId = message.chatId;
    lastPreview = message.content;
    ++heard;
  }
  std::int64_t lastChatId = 0;
  std::string lastPreview;
  long heard = 0;
};

void BM_PushedMessageToThreeListeners(benchmark::State& state) {
  auto& socket = OVChatSocket::sharedInstance();
  std::vector<std::shared_ptr<ChatListener>> listeners;
  for (int i = 0; i < kListeners; ++i) {
    listeners.push_back(std::make_shared<ChatListener>());
    socket.addDelegate(listeners.back());
  }
  const auto bodies = bench::pushedChatBodies([](int i) { return 7001 + i % 4; });
  std::size_t nextPush = 0, nextMap = 0;
  bench::runInterleaved(
      state,
      [&] {
        socket.p_onReceiveBody(bodies[nextPush]);
        if (++nextPush == bodies.size()) nextPush = 0;
      },
      [&] {
        benchmark::DoNotOptimize(foundation::modelFromJsonText<OVIMMessageDataModel>(bodies[nextMap]));
        if (++nextMap == bodies.size()) nextMap = 0;
      },
      {"ns_per_push", "map_ns", "x_map"});
  // The figure means nothing unless every listener heard every push.
  for (const auto& listener : listeners) {
    if (listener->heard == 0 || listener->heard != listeners.front()->heard || listener->lastChatId == 0)
      state.SkipWithError("the pushes did not reach every listener");
    socket.removeDelegate(listener);
  }
}

BENCHMARK(BM_PushedMessageToThreeListeners);

}  // namespace

BENCHMARK_MAIN();
