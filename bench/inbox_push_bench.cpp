// One pushed chat message reaching the inbox's five loaded conversation lists of 200 rows each (the
// chat listed in two of them: the all-chats list on screen and one folder), against decoding the
// same body onto the message model alone, the two timed in alternating slices of one run. A push
// is the decode, the two matching rows updated in place and their tables marked for redraw, and
// the three other lists asking the server again. "x_decode" is the first over the second; it
// should follow the two matching rows, not the 1,000 held: with 2,000 rows a list it stays put.
// The "frame" variant adds the next frame of the list on screen (its visible rows configured and
// laid out), which every redraw pays whatever the list holds.
//
// The lists stand in a counter for their reload request (the server's answer is not this code's
// cost); their rows come in through the lists' own load completion.

#include "ChatPushBodies.h"
#include "Interleaved.h"

#include "ADVISORY/VC/OVAdvisoryChildController.h"
#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "Foundation/ModelMapping.h"
#include "NETWORK/NETWORK/OVResponse.h"
#include "UTIL/SOCKET/OVChatSocket.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kLists = 5;
// List 0 holds chats 8000.. and list 1 chats 8100..; lists 2 to 4 hold chats of their own.
constexpr std::int64_t kFirstChatOfList[kLists] = {8000, 8100, 20000, 30000, 40000};
// Pushed chats, all in lists 0 and 1, at rows spread over both, so no one row stays hot.
constexpr std::int64_t kPushedChats[] = {8110, 8150, 8180, 8199};

struct BenchList : OVAdvisoryChildController {
  void p_request() override { ++reloads; }
  long reloads = 0;
};

std::shared_ptr<BenchList> loadedList(int index, int rowCount) {
  auto list = std::make_shared<BenchList>();
  auto folder = std::make_shared<OVIMCategoryInfoModel>();
  folder->u_isAll = index == 0;
  folder->chatCategoryId = index == 0 ? 0 : 6000 + index;
  list->setGroupModel(folder);
  list->view()->setFrame({{0, 0}, {375, 667}});
  list->loadViewIfNeeded();
  OVModelClass::Models rows;
  for (int i = 0; i < rowCount; ++i) {
    auto row = std::make_shared<OVIMListModel>();
    row->chatId = kFirstChatOfList[index] + i;
    row->type = "PRIVATE";
    row->name = "Client " + std::to_string(row->chatId);
    row->latestMessageContent = "See you at the open";
    row->sendTime = 1730000000000.0 - i * 60000.0;
    row->unreadCount = i % 3;
    rows.push_back(row);
  }
  OVResponse answer;
  answer.responseCode = 200;
  answer.responseModels = std::move(rows);
  list->p_didLoad(answer);
  list->tableView()->layoutIfNeeded();
  list->reloads = 0;
  return list;
}

std::int64_t unreadOf(const OVAdvisoryChildController& list, std::int64_t chatId) {
  for (const auto& row : list.conversations())
    if (row->chatId == chatId) return row->unreadCount;
  return -1;
}

void BM_ChatPushToFiveListsOverItsDecode(benchmark::State& state) {
  std::vector<std::shared_ptr<BenchList>> lists;
  const int rowCount = int(state.range(0));
  const bool frame = state.range(1) != 0;
  for (int i = 0; i < kLists; ++i) lists.push_back(loadedList(i, rowCount));
  auto& socket = OVChatSocket::sharedInstance();
  const auto bodies = bench::pushedChatBodies([](int i) { return kPushedChats[i % std::size(kPushedChats)]; });
  const auto before = unreadOf(*lists[1], kPushedChats[0]);
  auto front = lists[0]->tableView();
  std::size_t nextPush = 0, nextDecode = 0;
  long pushes = 0;
  bench::runInterleaved(
      state,
      [&] {
        socket.p_onReceiveBody(bodies[nextPush]);
        if (frame) front->layoutIfNeeded();
        if (++nextPush == bodies.size()) nextPush = 0;
        ++pushes;
      },
      [&] {
        benchmark::DoNotOptimize(foundation::modelFromJsonText<OVIMMessageDataModel>(bodies[nextDecode]));
        if (++nextDecode == bodies.size()) nextDecode = 0;
      },
      {"ns_per_push", "decode_ns", "x_decode"});
  // The figure means nothing unless the pushes landed where they belong.
  if (unreadOf(*lists[1], kPushedChats[0]) <= before || unreadOf(*lists[0], kPushedChats[0]) <= 0)
    state.SkipWithError("the matching rows were not updated");
  for (int i = 2; i < kLists; ++i)
    if (lists[i]->reloads != pushes) state.SkipWithError("a list without the chat did not reload on every push");
  if (lists[0]->reloads != 0 || lists[1]->reloads != 0) state.SkipWithError("a list holding the chat reloaded");
  for (const auto& list : lists) socket.removeDelegate(list);
}

BENCHMARK(BM_ChatPushToFiveListsOverItsDecode)
    ->ArgNames({"rows", "frame"})
    ->Args({200, 0})
    ->Args({2000, 0})
    ->Args({200, 1});

}  // namespace

BENCHMARK_MAIN();
