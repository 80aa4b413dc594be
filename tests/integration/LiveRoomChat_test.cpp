// The live room's chat end to end against the simulated back end: a sent message comes back on
// the room topic, moderation takes it out, likes raise the record's count; a refused message
// stays in the field; and the list follows new messages only for a reader at its end.
#include "LiveRoomFixture.h"

#include "CATEGORY/NSString+Count.h"
#include "LIVE/VC/OVLiveStreamingChatViewController.h"
#include "LIVE/VW/OVLiveStreamingChatroomInputView.h"
#include "LIVE/VW/OVLiveStreamingInfoView.h"
#include "UTIL/EMITTER/OVEmitter.h"
#include "UTIL/SOCKET/OVChatroomSocket.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace json = boost::json;

class LiveRoomChat : public resttest::LiveRoomTest {
 protected:
  // The room once both of its topics are subscribed on the back end.
  std::shared_ptr<OVLiveStreamingViewController> openSubscribedRoom() {
    auto room = openRoom();
    if (!room) return nullptr;
    const bool subscribed = waitFor([] {
      return control().push("im", "/topic/new_message_7", "") >= 1 && control().push("im", "/topic/message_blocked_7", "") >= 1;
    });
    return subscribed ? room : nullptr;
  }
  static void send(OVLiveStreamingViewController& room, const std::string& text) {
    room.inputView->input->setText(text);
    room.inputView->textFieldShouldReturn(*room.inputView->input);
  }
};

TEST_F(LiveRoomChat, ASentMessageComesBackIsBlockedAwayAndLikesRaiseTheCount) {
  auto room = openSubscribedRoom();
  ASSERT_TRUE(room);
  auto chat = room->chat();
  // The room's history holds what earlier tests sent: this message is told by its own text.
  const std::string text = "Gold \xF0\x9F\x9A\x80 " + mobile;
  auto shown = [&] {
    return std::count_if(chat->chatDatas.begin(), chat->chatDatas.end(),
                         [&](const std::shared_ptr<OVIMModel>& m) { return m->content == text; });
  };
  send(*room, text);
  ASSERT_TRUE(waitFor([&] { return shown() == 1; })) << "back on the room topic";
  std::string counted = room->infoView->commentLabel->text();
  std::erase(counted, ',');
  EXPECT_GE(std::stoll(counted), std::int64_t(chat->chatDatas.size())) << "the header counts the message before the next refresh";
  const std::string id = std::find_if(chat->chatDatas.begin(), chat->chatDatas.end(),
                                      [&](const std::shared_ptr<OVIMModel>& m) { return m->content == text; })->get()->id;
  // The push may come before the answer to the send: the field empties with the answer.
  EXPECT_TRUE(waitFor([&] { return room->inputView->input->text().empty(); })) << "the field empties on a 200";

  control().call("POST", "/__sim/live/block", json::serialize(json::object{{"roomId", "7"}, {"id", id}}));
  ASSERT_TRUE(waitFor([&] { return shown() == 0; })) << "moderation takes it out";

  const std::int64_t likes = room->detailModel->repeatableSupportCount;
  for (int i = 0; i < 3; ++i) room->inputView->likeB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(room->emitterView->zanCount, 3) << "three hearts";
  ASSERT_TRUE(waitFor([] { return control().requests("/live/repeatSupport").size() >= 3; }));
  // The room's own 15-s refresh may answer late with an older count: ask until the record has all three.
  auto asking = std::make_shared<bool>(false);  // outlives the test: an answer may come after it
  ASSERT_TRUE(waitFor([&] {
    if (room->detailModel->repeatableSupportCount == likes + 3) return true;
    if (!*asking) {
      *asking = true;
      room->p_requestDetails([asking] { *asking = false; });
    }
    return false;
  })) << room->detailModel->repeatableSupportCount;
  EXPECT_EQ(room->inputView->likeNumL->text(), ov_countText(likes + 3));
}

TEST_F(LiveRoomChat, ARefusedMessageStaysInTheFieldBesideTheServersMessage) {
  auto room = openRoom();
  ASSERT_TRUE(room);
  control().fault({{"path", "/im/sendMsg"}, {"code", 400}, {"msg", "Viewers chat with emoji only"}});
  send(*room, "Gold \xF0\x9F\x9A\x80");
  ASSERT_TRUE(waitFor([&] { return messageHudText(*room->view()).has_value(); }));
  EXPECT_EQ(messageHudText(*room->view()), "Viewers chat with emoji only");
  EXPECT_EQ(room->inputView->input->text(), "Gold \xF0\x9F\x9A\x80");
  control().clearRequests();
  send(*room, "");
  foundation::RunLoop::main().runFor(0.2);
  EXPECT_TRUE(control().requests("/im/sendMsg").empty()) << "an empty text sends nothing";
}

TEST_F(LiveRoomChat, ThePushFollowsOnlyAReaderAtTheEnd) {
  auto room = openRoom();
  ASSERT_TRUE(room);
  auto chat = room->chat();
  auto& list = *chat->collection;
  auto message = [n = 0]() mutable {
    OVIMModel m;
    m.id = "local-" + std::to_string(++n);
    m.nickname = "Viewer";
    m.content = "\xF0\x9F\x91\x8D";
    return m;
  };
  auto endOffset = [&] { return list.contentSize().height + list.adjustedContentInset().bottom - list.bounds().height(); };
  auto atEnd = [&] { return std::abs(list.contentOffset().y - endOffset()) < 1; };
  for (int i = 0; i < 40; ++i) chat->p_receive(message());
  ASSERT_TRUE(waitFor([&] { return endOffset() > 100; })) << "the list is longer than its view by the next frame";
  EXPECT_TRUE(waitFor(atEnd)) << "a burst at the end is followed to its last message";

  // The reader drags the list up.
  chat->scrollViewWillBeginDragging(list);
  list.setContentOffset({list.contentOffset().x, endOffset() - 21});
  const double reading = list.contentOffset().y;
  chat->p_receive(message());
  foundation::RunLoop::main().runFor(ui::ScrollView::kScrollAnimationDuration * 2);
  EXPECT_DOUBLE_EQ(list.contentOffset().y, reading) << "scrolled up by more than 20, the list stays";
  EXPECT_EQ(chat->chatDatas.size(), 41u) << "and the message is kept";

  chat->scrollViewWillBeginDragging(list);
  list.setContentOffset({list.contentOffset().x, endOffset() - 20});
  chat->p_receive(message());
  EXPECT_TRUE(waitFor(atEnd)) << "within 20 of the end it follows";
}

TEST_F(LiveRoomChat, AFloodUpdatesTheListOnceAFrameAndKeepsTheLastHundred) {
  auto room = openRoom();
  ASSERT_TRUE(room);
  auto chat = room->chat();
  auto& list = *chat->collection;
  foundation::RunLoop::main().runFor(0.1);
  const auto before = list.numberOfItemsInSection(0);
  for (int i = 0; i < 5000; ++i) {
    OVIMModel m;
    m.id = "flood-" + std::to_string(i);
    m.nickname = "Viewer";
    m.content = "spam " + std::to_string(i);
    chat->p_receive(m);
  }
  EXPECT_EQ(chat->chatDatas.size(), OVLiveStreamingChatViewController::kShownMessages);
  EXPECT_EQ(chat->chatDatas.back()->id, "flood-4999");
  EXPECT_EQ(list.numberOfItemsInSection(0), before) << "no view work for each push";
  foundation::RunLoop::main().runFor(0.1);
  EXPECT_EQ(list.numberOfItemsInSection(0), int64_t(OVLiveStreamingChatViewController::kShownMessages));
}

}  // namespace
