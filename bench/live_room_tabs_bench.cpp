// The live room's two hot paths, each against a baseline in the same run. One pushed message
// into a room chat that holds 1,000 messages, against the same push into one of 50: the cells
// keep their sizes and one item is inserted, so the cost should not grow with lines off screen.
// One quote tick with the markets tab's 10 symbol cards listening (the tick is of one card's
// symbol), against the feed's own dispatch of the same bodies to no listener.

#include "Interleaved.h"

#include "Foundation/Folders.h"
#include "LIVE/ML/OVIMModel.h"
#include "LIVE/VC/OVLiveStreamingChatViewController.h"
#include "LIVE/VW/OVLiveStreamingQuotationCollectionViewCell.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Lists/ReusableView.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

OVIMModel roomLine(int i) {
  const char* contents[] = {"Gold is testing 2040 again \xF0\x9F\x9A\x80", "[emo&4;]", "Thanks \xF0\x9F\x91\x8D",
                            "What about the dollar index today \xF0\x9F\xA4\x94"};
  const char* levels[] = {"0", "3", "-1", "999"};
  OVIMModel m;
  m.id = "line-" + std::to_string(i);
  m.nickname = "Viewer " + std::to_string(i % 37);
  m.level = levels[i % 4];
  m.masterFlag = i % 4 == 1;
  m.content = contents[i % 4];
  return m;
}

struct RoomChat {
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
  std::shared_ptr<OVLiveStreamingChatViewController> chat = std::make_shared<OVLiveStreamingChatViewController>();
  int next;
  explicit RoomChat(int lines) : next(lines) {
    chat->view()->setFrame({0, 0, 375, 560});
    window->addSubview(chat->view());
    std::vector<std::shared_ptr<OVIMModel>> history;
    for (int i = 0; i < lines; ++i) history.push_back(std::make_shared<OVIMModel>(roomLine(i)));
    chat->p_applyHistory(std::move(history));
    window->layoutIfNeeded();
  }
  void push() {
    chat->p_receive(roomLine(next++));
    window->layoutIfNeeded();
  }
};

void BM_LiveRoomChatPushInto1000Against50(benchmark::State& state) {
  RoomChat large(1000), small(50);
  // The chat tab builds its views only through its own load; the bench skips the network.
  bench::runInterleaved(
      state, [&] { large.push(); }, [&] { small.push(); }, {"push_1000_ns", "push_50_ns", "x_push_50"}, 1);
  state.counters["lines_large"] = double(large.chat->chatDatas.size());
}
// Few pushes, so that both rooms keep about their sizes (1,000 to 1,040 and 50 to 90 lines).
BENCHMARK(BM_LiveRoomChatPushInto1000Against50)->Iterations(40);

std::string quoteBody(int tick) {
  const int cents = 10000 + tick % 17;
  return R"({"s":"SYM3","t":1700000010000,"a":1.)" + std::to_string(cents + 12) + R"(,"b":1.)" + std::to_string(cents) + "}";
}

void BM_LiveRoomMarketsTickOver10Cards(benchmark::State& state) {
  auto window = std::make_shared<ui::Window>();
  std::vector<std::shared_ptr<OVLiveStreamingQuotationCollectionViewCell>> cards;
  for (int i = 0; i < 10; ++i) {
    auto card = ui::ReusableView::create<OVLiveStreamingQuotationCollectionViewCell>(ui::Rect{{15, 10.0 + i * 125}, {345, 125}});
    window->addSubview(card);
    cards.push_back(card);
  }
  window->layoutIfNeeded();
  for (int i = 0; i < 10; ++i) {
    auto symbol = std::make_shared<OVMarketsSymbolModel>();
    symbol->symbolCode = "SYM" + std::to_string(i);
    symbol->bid = "1.08520";
    symbol->ask = "1.08532";
    symbol->tickSize = "0.00001";
    cards[size_t(i)]->setSymbolModel(symbol);  // its price request finds no server and changes nothing
  }
  OVMarketsSocket idle;  // the feed without listeners
  auto& feed = OVMarketsSocket::sharedInstance();
  std::vector<std::string> bodies;
  for (int i = 0; i < 16; ++i) bodies.push_back(quoteBody(i));
  feed.p_onReceivedQuotationBody(bodies[1]);
  state.counters["moved_card_bid"] = cards[3]->bidView->titleLabel()->text() == "1.10001" ? 1 : 0;
  size_t n = 0, m = 0;
  bench::runInterleaved(
      state, [&] { feed.p_onReceivedQuotationBody(bodies[n++ % bodies.size()]); window->layoutIfNeeded(); },
      [&] { idle.p_onReceivedQuotationBody(bodies[m++ % bodies.size()]); },
      {"cards_tick_ns", "feed_dispatch_ns", "x_feed_dispatch"}, 16);
}
BENCHMARK(BM_LiveRoomMarketsTickOver10Cards);

}  // namespace

// The chat tab asks for its history and connects its pushes when it loads: they go to a closed
// loopback port, and what it stores goes to a scratch folder.
int main(int argc, char** argv) {
  ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
  ::setenv("VUVUZ_SOCKET_URL", "ws://127.0.0.1:9", 1);
  const auto root = std::filesystem::temp_directory_path() / ("vuvuz-live-room-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root);
  foundation::Folders::setDataRoot(root.string());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(root);
  return 0;
}
