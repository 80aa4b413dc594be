#include "CHAT/VW/BOX/OVIMBoxViewController.h"

#include "CHAT/TOOL/OVApplicationFaceManager.h"
#include "CHAT/TOOL/OVApplicationRecordManager.h"
#include "CHAT/VW/BOX/FACE/OVIMBoxFaceView.h"
#include "CHAT/VW/BOX/FACE/OVIMEmotionNotifications.h"
#include "CHAT/TOOL/OVAdvisoryHelper.h"
#include "CHAT/VW/MORE/OVIMVideoView.h"
#include "Media/CameraAuthorization.h"
#include "Foundation/RunLoop.h"
#include "Media/AudioRecorder.h"
#include "Media/AudioSession.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Audit/ScreenAudit.h"
#include "UIKit/Drawing/Snapshot.h"
#include "UIKit/Text/Keyboard.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "support/ColouredPixels.h"
#include "support/ManualClock.h"
#include "support/RenderPath.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <string>
#include <vector>

namespace {

struct InputCalls : OVIMBoxViewControllerDelegate {
  void jumpToLatest() override { ++latest; }
  void chatBoxViewControllerDidChangeChatBoxHeight(OVIMBoxViewController&, double h) override { heights.push_back(h); }
  void chatBoxViewControllerSendTextMessage(OVIMBoxViewController&, const std::string& t) override {
    calls.push_back("3 " + t);
  }
  void chatBoxViewControllerEditThenResendTextMessage(OVIMBoxViewController&, const std::string& t) override {
    calls.push_back("4 " + t);
  }
  void chatBoxViewControllerQuoteThenSendTextMessage(OVIMBoxViewController&, const std::string& t) override {
    calls.push_back("5 " + t);
  }
  void chatBoxViewControllerSendVoiceMessage(OVIMBoxViewController&, const std::string& path) override {
    calls.push_back("7");
    voicePath = path;
  }
  void voiceDidStartRecording() override { calls.push_back("8"); }
  void voiceRecordSoShort() override { calls.push_back("9"); }
  void voiceDidCancelRecording() override { calls.push_back("11"); }
  void chatBoxViewControllerDidVideoViewAppeared(OVIMBoxViewController&, const std::shared_ptr<OVIMVideoView>& v) override {
    calls.push_back("12");
    videoView = v;
  }
  void chatBoxViewControllerSendVideoMessage(OVIMBoxViewController&, const std::optional<std::string>& path) override {
    calls.push_back("13 " + path.value_or("none"));
  }
  void chatBoxViewControllerSendFileMessage(OVIMBoxViewController&, const std::string& name) override {
    calls.push_back("14 " + name);
  }
  std::shared_ptr<OVIMVideoView> videoView;
  int latest = 0;
  std::vector<std::string> calls;
  std::vector<double> heights;
  std::string voicePath;
};

class InputBarTest : public testsupport::ManualClockTest {
 protected:
  InputBarTest() {
    input->delegate = calls;
    input->loadViewIfNeeded();
  }
  OVIMBox& bar() { return *input->chatBox(); }
  void postKeyboard(const char* name, double height) {
    boost::json::object frame{{"x", 0}, {"y", 667 - height}, {"width", 375}, {"height", height}};
    foundation::NotificationCenter::defaultCenter().post(name, {}, {{ui::UIKeyboardFrameEndUserInfoKey, frame}});
  }
  void tapEmotion(const OVIMBoxFaceView& panel, const OVApplicationEmotion& e) {
    foundation::NotificationCenter::defaultCenter().post(
        NQEmotionDidSelectNotification, std::const_pointer_cast<ui::View>(panel.shared_from_this()),
        emotionUserInfo(e));
  }
  void panelSend(const OVIMBoxFaceView& panel) {
    foundation::NotificationCenter::defaultCenter().post(NQEmotionDidSendNotification,
                                                         std::const_pointer_cast<ui::View>(panel.shared_from_this()));
  }
  // The return key as the keyboard sends it.
  void pressReturn() { bar().textView()->insertText("\n"); }

  std::shared_ptr<OVIMBoxViewController> input = std::make_shared<OVIMBoxViewController>();
  std::shared_ptr<InputCalls> calls = std::make_shared<InputCalls>();
};

TEST_F(InputBarTest, EverySendTakesTheModeItWasTypedInAndLeavesIt) {
  enum Way { Button, Return, PanelSend };
  const struct {
    bool edit, quote;
    Way way;
    const char* call;
  } cases[] = {
      {false, false, Button, "3 hi"}, {true, false, Button, "4 hi"},  {false, true, Button, "5 hi"},
      {true, true, Button, "4 hi"},   {false, false, Return, "3 hi"}, {true, false, Return, "4 hi"},
      {false, true, Return, "5 hi"},  {true, false, PanelSend, "4 hi"}, {false, true, PanelSend, "5 hi"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    calls->calls.clear();
    if (c.edit) bar().startEditWithContent("old");
    if (c.quote) bar().startQuote();
    bar().textView()->setText("hi");
    if (c.way == Button) bar().send();
    if (c.way == Return) pressReturn();
    if (c.way == PanelSend) panelSend(*input->chatBoxFaceView());
    EXPECT_EQ(calls->calls, (std::vector<std::string>{c.call}));
    EXPECT_TRUE(bar().textView()->text().empty());
    EXPECT_FALSE(bar().isEditing());
    EXPECT_FALSE(bar().quoteFlag());
    EXPECT_FALSE(bar().voiceButton()->isHidden());
  }
  // An empty text sends nothing by return or the panel.
  calls->calls.clear();
  pressReturn();
  panelSend(*input->chatBoxFaceView());
  EXPECT_TRUE(calls->calls.empty());
}

TEST_F(InputBarTest, TheCloseButtonLeavesEditModeAndVideoRefusesBothModes) {
  bar().startEditWithContent("old");
  EXPECT_EQ(bar().textView()->text(), "old");
  EXPECT_TRUE(bar().voiceButton()->isHidden());
  bar().closeTapped();
  EXPECT_FALSE(bar().isEditing());
  EXPECT_TRUE(bar().textView()->text().empty());

  bar().setStatus(OVIMBoxStatusVideo);
  bar().startEditWithContent("old");
  bar().startQuote();
  EXPECT_FALSE(bar().isEditing());
  EXPECT_FALSE(bar().quoteFlag());
}

TEST_F(InputBarTest, TypingIsCutAt5000UnitsOnAWholeCharacter) {
  const std::string face = "\xF0\x9F\x98\x83";  // two UTF-16 units
  const struct {
    std::string pasted;
    std::string kept;
  } cases[] = {
      {std::string(6000, 'a'), std::string(5000, 'a')},
      // 4999 + 2 units: the emoji would cross the limit and goes whole.
      {std::string(4999, 'a') + face + std::string(999, 'b'), std::string(4999, 'a')},
      {std::string(4998, 'a') + face + "b", std::string(4998, 'a') + face},
      {"short", "short"},
  };
  for (const auto& c : cases) {
    bar().textView()->setText("");
    bar().textView()->insertText(c.pasted);
    EXPECT_EQ(bar().textView()->text(), c.kept);
  }
}

TEST_F(InputBarTest, TheEmojiPanelInsertsDeletesAndOnlyReachesItsOwnBar) {
  auto other = std::make_shared<OVIMBoxViewController>();
  other->loadViewIfNeeded();
  const auto& custom = OVApplicationFaceManager::customEmotion();
  ASSERT_EQ(custom.size(), 27u);
  OVApplicationEmotion smile;
  smile.code = "\\ud83d\\ude03";

  tapEmotion(*input->chatBoxFaceView(), custom[5]);
  tapEmotion(*input->chatBoxFaceView(), smile);
  EXPECT_EQ(bar().textView()->text(), custom[5].face_id + "\xF0\x9F\x98\x83");
  // The code goes out in the text; the field draws the expression's picture in its place.
  const auto shown = bar().textView()->displayedText();
  EXPECT_TRUE(std::any_of(shown.runs().begin(), shown.runs().end(),
                          [](const auto& run) { return run.attributes.attachment.has_value(); }));
  foundation::NotificationCenter::defaultCenter().post(NQEmotionDidDeleteNotification, input->chatBoxFaceView());
  EXPECT_EQ(bar().textView()->text(), custom[5].face_id);
  EXPECT_TRUE(other->chatBox()->textView()->text().empty());

  OVApplicationEmotion refused;
  refused.code = "\\ud83d";  // a lone surrogate inserts nothing
  tapEmotion(*input->chatBoxFaceView(), refused);
  EXPECT_EQ(bar().textView()->text(), custom[5].face_id);
}

TEST_F(InputBarTest, APickedExpressionShowsItsPictureNotItsCode) {
  const auto& custom = OVApplicationFaceManager::customEmotion();
  ASSERT_FALSE(custom.empty());
  auto& field = *bar().textView();
  field.setFrame({0, 0, 240, 36});
  field.setTextColor(ui::Color::black());
  field.insertText("Gold ");
  const auto before = ui::snapshot(field, 2.0);
  tapEmotion(*input->chatBoxFaceView(), custom[0]);
  EXPECT_EQ(field.text(), "Gold " + custom[0].face_id) << "the code is what is sent";
  const auto after = ui::snapshot(field, 2.0);
  ASSERT_TRUE(before && after);
  EXPECT_GT(testsupport::colouredPixels(*after) - testsupport::colouredPixels(*before), 100)
      << "the sticker is drawn in the field";
}

TEST_F(InputBarTest, HeightsFollowTheKeyboardAndTheEmojiPanel) {
  const double inset = QDLDeviceInfo::safeAreaBottomAdapter(0);
  const double panel = 215 + inset;
  // Emoji from rest: the panel under the row and 62 + panel after 0.3 s.
  bar().faceTapped();
  EXPECT_EQ(bar().status(), OVIMBoxStatusEmoji);
  advance(0.3);
  ASSERT_FALSE(calls->heights.empty());
  EXPECT_DOUBLE_EQ(calls->heights.back(), 62 + panel);
  EXPECT_EQ(input->chatBoxFaceView()->superview(), input->view());
  EXPECT_DOUBLE_EQ(input->chatBoxFaceView()->frame().minY(), 62);

  // A keyboard no taller than the panel while it shows reports nothing.
  calls->heights.clear();
  postKeyboard(ui::UIKeyboardWillShowNotification, panel);
  EXPECT_TRUE(calls->heights.empty());
  EXPECT_EQ(bar().status(), OVIMBoxStatusEmoji);

  // Emoji again: the keyboard, its height + 62, and the panel gone 0.5 s later.
  bar().faceTapped();
  const double keyboard = ui::Keyboard::shared().frame().size.height;
  EXPECT_EQ(bar().status(), OVIMBoxStatusKeyboard);
  EXPECT_EQ(calls->heights, (std::vector<double>{keyboard + 62}));
  advance(0.4);
  EXPECT_TRUE(input->chatBoxFaceView()->superview());
  advance(0.2);
  EXPECT_FALSE(input->chatBoxFaceView()->superview());

  input->resignFirstResponder();
  EXPECT_EQ(calls->heights.back(), OVIMBox::boxHeight());
  EXPECT_EQ(bar().status(), OVIMBoxStatusNone);
  EXPECT_EQ(input->keyboardFrame(), ui::Rect{});
  advance(0.3);

  // Closing from the panel: the resting height and status none after 0.3 s.
  bar().faceTapped();
  advance(0.3);
  input->resignFirstResponder();
  advance(0.3);
  EXPECT_EQ(calls->heights.back(), OVIMBox::boxHeight());
  EXPECT_EQ(bar().status(), OVIMBoxStatusNone);
  EXPECT_FALSE(input->chatBoxFaceView()->superview());
}

// The emoji key with the keyboard up swaps the keyboard for the panel: the bar comes down to the
// panel's height, not the keyboard's.
TEST_F(InputBarTest, TheEmojiKeyOverTheKeyboardLeavesThePanelsHeight) {
  const double panel = 215 + QDLDeviceInfo::safeAreaBottomAdapter(0);
  bar().textView()->beginEditing();
  advance(0.3);
  ASSERT_EQ(bar().status(), OVIMBoxStatusKeyboard);
  ASSERT_GT(ui::Keyboard::shared().frame().size.height, panel) << "the case needs a keyboard taller than the panel";
  bar().faceTapped();
  advance(0.6);
  EXPECT_EQ(bar().status(), OVIMBoxStatusEmoji);
  ASSERT_FALSE(calls->heights.empty());
  EXPECT_DOUBLE_EQ(calls->heights.back(), 62 + panel);
  EXPECT_EQ(input->chatBoxFaceView()->superview(), input->view());
  EXPECT_DOUBLE_EQ(input->chatBoxFaceView()->frame().minY(), 62);
}

// Every icon-only key of the bar and of the emoji panel has a name a screen reader can say, typed
// text or none.
TEST_F(InputBarTest, EveryIconKeyOfTheBarAndThePanelIsNamed) {
  input->view()->setFrame({0, 0, 375, 62 + OVIMBoxViewController::panelHeight()});
  ui::AuditOptions only;
  only.kinds = {ui::AuditKind::MissingPicture};
  for (const bool typed : {false, true}) {
    SCOPED_TRACE(typed);
    if (typed) bar().textView()->insertText("Gold");
    bar().faceTapped();
    advance(0.3);
    ASSERT_EQ(bar().status(), OVIMBoxStatusEmoji);
    for (const auto& finding : ui::auditScreen(*input->view(), only))
      ADD_FAILURE() << ui::auditFindingLine(finding);
    input->resignFirstResponder();
    advance(0.3);
  }
}

TEST_F(InputBarTest, AMutedBarTakesNoTouchesUntilUnmuted) {
  bar().textView()->setText("draft");
  input->setBanned(true);
  EXPECT_TRUE(input->banned());
  EXPECT_FALSE(bar().isUserInteractionEnabled());
  EXPECT_TRUE(bar().textView()->text().empty());
  EXPECT_EQ(bar().textView()->placeholder(), OVLocalizedString("Living_Banned"));
  bar().textView()->setText("hello");
  bar().send();
  EXPECT_TRUE(calls->calls.empty());
  input->setBanned(false);
  EXPECT_TRUE(bar().isUserInteractionEnabled());
  EXPECT_EQ(bar().textView()->placeholder(), OVLocalizedString("Message"));
  bar().send();
  EXPECT_EQ(calls->calls, (std::vector<std::string>{"3 hello"}));
}

TEST_F(InputBarTest, StartingAnyInputAsksForTheLatestMessages) {
  bar().textView()->beginEditing();
  bar().faceTapped();
  EXPECT_GE(calls->latest, 2);
}

// Voice through the controller: the recorder's own permission answer comes from the run loop.
class InputVoiceTest : public InputBarTest {
 protected:
  InputVoiceTest() {
    media::AudioSession::sharedInstance().reset();
    OVApplicationRecordManager::shareManager().reset();
    media::AudioRecorder::setPcmSource([](std::uint64_t i) { return static_cast<std::int16_t>((i % 40) * 400 - 8000); });
  }
  ~InputVoiceTest() override {
    OVApplicationRecordManager::shareManager().reset();
    media::AudioSession::sharedInstance().reset();
    media::AudioRecorder::setPcmSource({});
  }
  void waitFor(const std::function<bool()>& done) { foundation::RunLoop::main().runUntil(done, 10); }
  std::string wavPath() const {
    return OVApplicationRecordManager::shareManager().recorderPathWithFileName(input->recordName()).value_or("");
  }
  testsupport::TemporaryDataRoot root_;
};

TEST_F(InputVoiceTest, ShortLongAndDeletedRecordings) {
  const struct {
    double seconds;
    bool deleted;
    std::vector<std::string> calls;
  } cases[] = {
      {0.5, false, {"8", "9"}},
      {3, false, {"8", "7"}},
      {3, true, {"8", "11"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    calls->calls.clear();
    bar().voiceTapped();
    waitFor([&] { return !calls->calls.empty(); });
    ASSERT_EQ(calls->calls, (std::vector<std::string>{"8"}));
    const std::string wav = wavPath();
    advance(c.seconds);
    if (c.deleted) {
      input->chatBoxDidCancelRecordingVoice(bar());
    } else {
      input->chatBoxDidStopRecordingVoice(bar());
      waitFor([&] { return calls->calls.size() == 2; });
    }
    EXPECT_EQ(calls->calls, c.calls);
    if (c.calls.back() == "7") {
      EXPECT_EQ(std::filesystem::path(calls->voicePath).extension(), ".amr");
      EXPECT_TRUE(std::filesystem::exists(calls->voicePath));
    } else {
      EXPECT_FALSE(std::filesystem::exists(wav));
    }
  }
}

TEST_F(InputVoiceTest, TwoRecordingsInOneSecondGetTheirOwnNames) {
  bar().voiceTapped();
  waitFor([&] { return !calls->calls.empty(); });
  const std::string first = input->recordName();
  advance(1.5);
  input->chatBoxDidStopRecordingVoice(bar());
  waitFor([&] { return calls->calls.size() == 2; });
  calls->calls.clear();
  bar().voiceTapped();
  waitFor([&] { return !calls->calls.empty(); });
  EXPECT_NE(input->recordName(), first);
  input->chatBoxDidCancelRecordingVoice(bar());
}

TEST_F(InputBarTest, RendersTheBarPlainInEditAndInQuote) {
  ui::AnimationsDisabledScope still;
  const struct {
    const char* file;
    bool edit, quote, muted;
  } cases[] = {
      {"chat-input-bar-plain.png", false, false, false},
      {"chat-input-bar-edit.png", true, false, false},
      {"chat-input-bar-quote.png", false, true, false},
      {"chat-input-bar-muted.png", false, false, true},
  };
  for (const auto& c : cases) {
    auto fresh = std::make_shared<OVIMBoxViewController>();
    fresh->loadViewIfNeeded();
    auto& box = *fresh->chatBox();
    if (c.edit) box.startEditWithContent("See you at the open");
    if (c.quote) {
      box.startQuote();
      box.textView()->setText("Agreed, EURUSD looks strong");
    }
    fresh->setBanned(c.muted);
    box.layoutIfNeeded();
    const auto picture = ui::snapshot(box, 2.0);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->writePng(renderPath(c.file).string()));
  }
}

}  // namespace

namespace {

TEST_F(InputBarTest, TheMorePanelSlidesInOverTheEmojiPanelWhichThenLeaves) {
  bar().faceTapped();
  advance(0.3);
  calls->heights.clear();
  bar().setStatus(OVIMBoxStatusMore);
  input->chatBoxChangeStatusForm(bar(), OVIMBoxStatusEmoji, OVIMBoxStatusMore);
  EXPECT_EQ(input->chatBoxMoreView()->superview(), input->view());
  EXPECT_TRUE(input->chatBoxFaceView()->superview());
  advance(0.3);
  EXPECT_DOUBLE_EQ(input->chatBoxMoreView()->frame().minY(), 62);
  EXPECT_FALSE(input->chatBoxFaceView()->superview());
  ASSERT_FALSE(calls->heights.empty());
  EXPECT_DOUBLE_EQ(calls->heights.back(), 62 + OVIMBoxViewController::panelHeight());
  // Voice closes the panels at the resting height.
  bar().voiceTapped();
  advance(0.3);
  EXPECT_EQ(calls->heights.back(), OVIMBox::boxHeight());
  EXPECT_FALSE(input->chatBoxMoreView()->superview());
  OVApplicationRecordManager::shareManager().reset();
}

}  // namespace

#include "support/TouchDriver.h"

namespace {

TEST_F(InputVoiceTest, TheRecordingPanelsSendButtonTakesATapOverTheRow) {
  input->view()->layoutIfNeeded();
  bar().layoutIfNeeded();
  testsupport::TouchDriver finger(input->view(), clock());
  finger.tap(*bar().voiceButton());
  waitFor([&] { return !calls->calls.empty(); });
  ASSERT_FALSE(bar().recordingView()->isHidden());
  advance(2);
  bar().layoutIfNeeded();
  finger.tap(*bar().recordingView()->sendButton);
  waitFor([&] { return calls->calls.size() == 2; });
  EXPECT_EQ(calls->calls, (std::vector<std::string>{"8", "7"}));
  EXPECT_TRUE(bar().recordingView()->isHidden());
}

}  // namespace

namespace {

TEST_F(InputBarTest, TheShortVideoItemOpensThePanelOnlyWithCameraAccess) {
  const struct {
    media::CameraAuthorizationStatus status;
    bool opens;
  } cases[] = {{media::CameraAuthorizationStatus::NotDetermined, true},
               {media::CameraAuthorizationStatus::Denied, false},
               {media::CameraAuthorizationStatus::Restricted, false}};
  for (const auto& k : cases) {
    calls->calls.clear();
    media::setCameraAuthorizationStatus(k.status);
    input->chatBoxMoreViewDidSelectItem(*input->chatBoxMoreView(), 2);
    advance(0.29);
    EXPECT_TRUE(calls->calls.empty());
    advance(0.01);
    EXPECT_EQ(calls->calls, k.opens ? std::vector<std::string>{"12"} : std::vector<std::string>{});
    if (!k.opens) continue;
    const auto panel = input->videoView.lock();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isHidden()) << "the chat screen shows it";
    const auto& subs = input->view()->subviews();
    const auto at = [&](const ui::View* v) {
      return std::find_if(subs.begin(), subs.end(), [v](const auto& s) { return s.get() == v; }) - subs.begin();
    };
    EXPECT_EQ(at(panel.get()), at(input->chatBox().get()) + 1) << "just above the bar";
    panel->removeFromSuperview();
    calls->videoView.reset();
  }
  media::setCameraAuthorizationStatus(media::CameraAuthorizationStatus::NotDetermined);
}

TEST_F(InputBarTest, ThePanelsEventsCloseItAndOnlyAFinishHandsOnItsPath) {
  const struct {
    const char* event;
    OVChatEventInfo info;
    std::vector<std::string> calls;
  } cases[] = {
      {NQRouterEventVideoRecordFinish, {{VideoPathKey, std::string("/v/a.mp4")}}, {"12", "13 /v/a.mp4"}},
      {NQRouterEventVideoRecordFinish, {}, {"12", "13 none"}},
      {NQRouterEventVideoRecordExit, {}, {"12"}},
  };
  for (const auto& k : cases) {
    calls->calls.clear();
    input->chatBoxMoreViewDidSelectItem(*input->chatBoxMoreView(), 2);
    advance(0.3);
    const auto panel = input->videoView.lock();
    ASSERT_TRUE(panel);
    bar().setStatus(OVIMBoxStatusVideo);
    EXPECT_TRUE(routerEventWithName(*panel->cancelButton.lock(), k.event, k.info));
    EXPECT_EQ(calls->calls, k.calls) << k.event;
    advance(0.3);
    EXPECT_FALSE(panel->superview());
    EXPECT_EQ(bar().status(), OVIMBoxStatusNone);
    EXPECT_DOUBLE_EQ(calls->heights.back(), OVIMBox::boxHeight());
    calls->videoView.reset();
  }
  // Any other event ends at the controller.
  EXPECT_TRUE(routerEventWithName(*bar().textView(), "SomethingElse", {}));
}

}  // namespace
