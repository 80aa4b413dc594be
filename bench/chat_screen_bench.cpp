// The chat screen's heavy steps, each against its floor, timed in alternating slices of one run:
// opening a chat whose last 100 messages are on the device (the screen made, its input bar and rows
// built, the page of messages read from the local table, laid out in the window and drawn; the texts'
// sizes measured at the first visit are remembered, as when a person goes back into a chat) over
// drawing that open chat's frame again, with the opening's own time beside the 16.7 ms of a 60 Hz
// frame; a pushed message appended to an open chat of 2,000 rows (checked against the rows held,
// joined, the list reloaded and followed to the bottom) over configuring the visible rows once; and a
// catch-up page of 10,000 messages saved and shown (new ones picked, stored, given day rows, joined,
// reloaded) over the local table's save of the same array.

#include "Interleaved.h"

#include "CHAT/ML/DATA/OVIMMessageTable.h"
#include "CHAT/VC/CHAT/OVIMViewController.h"
#include "Foundation/Folders.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Render.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kDay0 = 1797638400000.0;  // a midnight UTC, in ms

OVIMViewController::Row message(int i, double sendTime) {
  auto m = std::make_shared<OVIMMessageDataModel>();
  m->id = std::to_string(6000000 + i);
  m->chatId = 7001;
  m->imUserIdFrom = i % 2 ? 900001 : 900002;
  m->imUserIdTo = i % 2 ? 900002 : 900001;
  m->content = "Gold just broke 2,320. Are you in? #" + std::to_string(i);
  m->sendTime = sendTime;
  return m;
}

std::shared_ptr<OVIMViewController> openChat() {
  auto chat = std::make_shared<OVIMViewController>();
  chat->chatListModel = std::make_shared<OVIMListModel>();
  chat->chatListModel->type = "GROUP";  // no read receipt leaves the process
  chat->loadViewIfNeeded();
  chat->chatListModel->chatId = 7001;
  return chat;
}

// A scratch data root holding chat 7001's messages in the local table; removed when the run ends.
struct StoredChat {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vuvuz-chat-open-bench-" + std::to_string(::getpid()));
  bool opened = false;
  explicit StoredChat(int messages) {
    // The screen asks the back end for newer messages: a closed port on loopback answers at once.
    ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
    std::filesystem::create_directories(folder);
    foundation::Folders::setDataRoot(folder);
    opened = OVIMMessageTable::openCurrent(folder, "bench");
    if (!opened) return;
    std::vector<OVIMMessageDataModel> values;
    for (int i = 0; i < messages; ++i) values.push_back(*message(i, kDay0 + i * 30000.0));
    OVIMMessageTable::current()->saveOrUpdate(values);
  }
  ~StoredChat() {
    if (opened) OVIMMessageTable::closeCurrent();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

void BM_OpeningAChatOverDrawingItsFrame(benchmark::State& state) {
  StoredChat stored(2000);
  if (!stored.opened) {
    state.SkipWithError("no chat table");
    return;
  }
  auto window = std::make_shared<ui::Window>(ui::Rect{0, 0, 375, 812});
  auto nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  window->setRootViewController(nav);
  window->layoutIfNeeded();
  auto open = [&] {
    auto chat = std::make_shared<OVIMViewController>();
    chat->chatListModel = std::make_shared<OVIMListModel>();
    chat->chatListModel->type = "GROUP";  // no read receipt leaves the process
    chat->chatListModel->chatId = 7001;
    nav->pushViewController(chat, false);
    window->layoutIfNeeded();
    benchmark::DoNotOptimize(ui::renderView(*window, 2));
    return chat;
  };
  auto shown = open();
  if (shown->dataSource.empty()) {
    state.SkipWithError("the stored messages did not show");
    return;
  }
  bench::runInterleaved(
      state,
      [&] {
        nav->popViewController(false);
        window->layoutIfNeeded();
        shown = open();
      },
      [&] {
        window->setNeedsDisplay();
        benchmark::DoNotOptimize(ui::renderView(*window, 2));
      },
      {"open_ns", "frame_ns", "open_x_frame"}, 4);
}
BENCHMARK(BM_OpeningAChatOverDrawingItsFrame);

void BM_PushIntoAnOpenChatOf2000RowsOverConfiguringTheVisibleRows(benchmark::State& state) {
  auto chat = openChat();
  OVIMViewController::Rows rows;
  for (int i = 0; i < 2000; ++i) rows.push_back(message(i, kDay0 + i * 1000.0));
  chat->dataSource = OVIMViewController::handleToInsertTimeData(rows);
  auto table = chat->tableView();
  table->reloadData();
  table->layoutIfNeeded();
  chat->scrollToBottom();
  const auto held = chat->dataSource.size();
  int n = 0;
  bench::runInterleaved(
      state,
      [&] {
        chat->socket_onReceiveNewMessage(*message(100000 + n++, kDay0 + 2001 * 1000.0));
        chat->dataSource.resize(held);  // the next push meets 2,000 rows again
      },
      [&] {
        table->reloadData();
        table->layoutIfNeeded();
      },
      {"push_ns", "visible_rows_ns", "push_x_visible_rows"}, 8);
}
BENCHMARK(BM_PushIntoAnOpenChatOf2000RowsOverConfiguringTheVisibleRows);

void BM_CatchUpPageOf10000SavedAndShownOverTheTablesSave(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / ("vuvuz-chat-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  foundation::Folders::setDataRoot(folder);
  if (!OVIMMessageTable::openCurrent(folder, "bench")) {
    state.SkipWithError("no chat table");
    return;
  }
  auto chat = openChat();
  OVIMViewController::Rows page;  // newest first, as the server sends it
  for (int i = 9999; i >= 0; --i) page.push_back(message(i, kDay0 + i * 30000.0));
  std::vector<OVIMMessageDataModel> values;
  for (auto it = page.rbegin(); it != page.rend(); ++it) values.push_back(**it);
  bench::runInterleaved(
      state,
      [&] {
        chat->dataSource.clear();
        const auto step = OVIMViewController::catchUpStep(page, chat->dataSource, 10000);
        std::vector<OVIMMessageDataModel> fresh;
        for (const auto& m : step.fresh) fresh.push_back(*m);
        OVIMMessageTable::current()->saveOrUpdate(fresh);
        chat->dataSource = OVIMViewController::appendArrayWithArray1(
            chat->dataSource, OVIMViewController::handleToInsertTimeData(step.fresh));
        chat->tableView()->reloadData();
        chat->scrollToBottom();
      },
      [&] { OVIMMessageTable::current()->saveOrUpdate(values); },
      {"catch_up_ns", "table_save_ns", "catch_up_x_table_save"}, 1);
  OVIMMessageTable::closeCurrent();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CatchUpPageOf10000SavedAndShownOverTheTablesSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
