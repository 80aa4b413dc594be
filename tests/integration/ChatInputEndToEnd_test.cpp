// The chat input end to end against the simulated back end: the demo user opens the seeded chat by
// its link and sends a custom expression from the emoji panel, a three-second voice from the
// headless recorder and a photo from the headless picker; the second demo user then finds all
// three in the chat, and its voice row downloads the voice and plays it.
#include "CHAT/ML/DATA/OVIMMessageTable.h"
#include "CHAT/TOOL/OVApplicationFaceManager.h"
#include "CHAT/TOOL/OVApplicationMediaManager.h"
#include "CHAT/TOOL/OVApplicationRecordManager.h"
#include "CHAT/VC/CHAT/OVIMViewController.h"
#include "CHAT/VW/BOX/FACE/OVIMBoxFaceView.h"
#include "CHAT/VW/BOX/FACE/OVIMEmotionNotifications.h"
#include "CHAT/VW/BOX/OVIMRecordingView.h"
#include "CHAT/VW/CELL/OVIMAdvisoryCells.h"
#include "ChatScreenFixture.h"
#include "Media/AudioRecorder.h"
#include "Media/AudioSession.h"
#include "Photos/HeadlessPhotoPicker.h"
#include "support/ManualClock.h"

#include <boost/json/serialize.hpp>

#include <fstream>

namespace resttest {
namespace {

class ChatInputEndToEnd : public ChatScreenTest {
 protected:
  void SetUp() override {
    ChatScreenTest::SetUp();
    OVApplicationRecordManager::shareManager().reset();
    media::AudioSession::sharedInstance().reset();
    OVApplicationMediaManager::sharedManager().clearCaches();
    photos::HeadlessPhotoPicker::reset();
  }
  void TearDown() override {
    photos::HeadlessPhotoPicker::reset();
    OVApplicationRecordManager::shareManager().reset();
    media::AudioSession::sharedInstance().reset();
    media::AudioRecorder::setPcmSource({});
    OVApplicationMediaManager::sharedManager().clearCaches();
    OVIMMessageTable::closeCurrent();
    ChatScreenTest::TearDown();
  }
  static std::size_t sent() { return control().requests("/chat/sendMsg").size(); }
  static std::shared_ptr<OVIMMessageDataModel> lastFrom(const OVIMViewController& chat, std::int64_t from,
                                                        const std::string& type) {
    for (auto it = chat.dataSource.rbegin(); it != chat.dataSource.rend(); ++it)
      if ((*it)->imUserIdFrom == from && (*it)->fileType == type) return *it;
    return nullptr;
  }
};

TEST_F(ChatInputEndToEnd, TextVoiceAndPhotoSentFromTheBarReachTheSecondUserWhoseVoiceRowPlays) {
  auto chat = open(7001);
  ASSERT_TRUE(chat);
  auto& input = *chat->chatBoxVC();
  auto& bar = *input.chatBox();
  control().clearRequests();

  // A custom expression from the emoji panel, sent with the panel's own send key.
  const auto& expression = OVApplicationFaceManager::customEmotion().at(3);
  auto panel = std::const_pointer_cast<ui::View>(input.chatBoxFaceView()->shared_from_this());
  auto& centre = foundation::NotificationCenter::defaultCenter();
  centre.post(NQEmotionDidSelectNotification, panel, emotionUserInfo(expression));
  centre.post(NQEmotionDidSendNotification, panel);
  ASSERT_TRUE(waitFor([] { return sent() == 1; }));
  const std::string code = expression.face_id;
  EXPECT_EQ(lastRequest("/chat/sendMsg").at("params").at("content"), code.c_str());

  // Three seconds from the headless recorder, sent from the recording panel.
  {
    testsupport::ScopedManualClock clock;
    bar.voiceTapped();
    ASSERT_TRUE(waitFor([] {
      const auto& recorder = OVApplicationRecordManager::shareManager().recorder();
      return recorder && recorder->isRecording();
    }));
    clock.advance(3);
    bar.recordingView()->sendButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    ASSERT_TRUE(waitFor([] { return sent() == 2; }));
  }
  const auto voice = lastRequest("/chat/sendMsg").at("params").as_object();
  EXPECT_EQ(voice.at("fileType"), "AUDIO");
  EXPECT_EQ(voice.at("audioDuration"), "3");

  // A photo from the headless picker: the empty bar's picture button opens the album.
  const auto photo = RestTest::root_.path() / "photo.png";
  ui::Image::filled({60, 40}, ui::Color::rgb255(200, 80, 40))->writePng(photo.string());
  photos::HeadlessPhotoPicker::queueChoice({photo});
  bar.send();
  ASSERT_TRUE(waitFor([] { return sent() == 3; }));
  const auto image = lastRequest("/chat/sendMsg").at("params").as_object();
  EXPECT_EQ(image.at("fileType"), "IMAGE");
  EXPECT_EQ(image.at("imageWidth"), "60");
  EXPECT_EQ(image.at("imageHeight"), "40");

  // The second demo user opens the same chat and finds all three.
  nav_->popToRootViewController(false);
  pause(0.3);
  OVIMMessageTable::closeCurrent();
  logIn("81-13800000002");
  bool loaded = false;
  OVCustomerManager::updateUserInfoOnCompletionBlock([&](auto&&...) { loaded = true; });
  ASSERT_TRUE(waitFor([&] { return loaded; }));
  ASSERT_EQ(OVCustomerManager::sharedManager().imUserId(), "900002");
  auto partner = open(7001);
  ASSERT_TRUE(partner);
  const auto text = lastFrom(*partner, 900001, "TEXT");
  const auto received = lastFrom(*partner, 900001, "AUDIO");
  const auto picture = lastFrom(*partner, 900001, "IMAGE");
  ASSERT_TRUE(text && received && picture) << partner->dataSource.size() << " rows";
  EXPECT_EQ(text->content, code);
  EXPECT_EQ(received->audioDuration, 3);
  EXPECT_NE(received->fileUrl.find("/files/CHAT_MESSAGE_AUDIO/"), std::string::npos) << received->fileUrl;
  EXPECT_EQ(picture->imageWidth, 60);
  EXPECT_EQ(picture->imageHeight, 40);

  // The voice row downloads the kept file and plays it to its end on the clock.
  testsupport::ScopedManualClock clock;
  auto row = ui::ReusableView::create<OVIMAdvisoryVoiceCell>(ui::TableViewCellStyle::Default, "AUDIO");
  row->setDataModel(received);
  row->weakChatViewController = partner;
  EXPECT_EQ(row->durationLabel->text(), "3''");
  row->voiceButtonClicked();
  ASSERT_TRUE(waitFor([&] { return row->gifImageView->isAnimating(); }))
      << boost::json::serialize(control().requests("/files"));
  clock.advance(2.5);
  EXPECT_TRUE(row->gifImageView->isAnimating());
  clock.advance(1);
  EXPECT_FALSE(row->gifImageView->isAnimating());
}

}  // namespace
}  // namespace resttest
