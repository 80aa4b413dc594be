#pragma once
// Test support for the chat rows: a signed-in chat identity (900001), messages of each kind from
// the user or the partner (900002), AMR voice bytes, a chat screen double that records forwards
// and quotes, a delegate that records the rows' gestures, and a fixture with a presenting window,
// a data root and the fixed text measurer. Main thread only.

#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "CHAT/TOOL/OVApplicationMediaManager.h"
#include "CHAT/TOOL/OVApplicationRecordManager.h"
#include "CHAT/VC/CHAT/OVIMViewController.h"
#include "CHAT/VW/CELL/OVIMAdvisoryBaseCell.h"
#include "Media/AudioSession.h"
#include "Photos/PhotoLibrary.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "support/FixedTextMeasurer.h"
#include "support/PresentingTest.h"
#include "support/TemporaryDataRoot.h"

#include <boost/json/serialize.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

inline constexpr std::int64_t kOwnChatId = 900001, kPartnerChatId = 900002;

// `seconds` of 12.2 kbit/s AMR-NB frames.
inline std::string amrVoiceBytes(int seconds) {
  std::string amr = "#!AMR\n";
  std::uint32_t seed = 7;
  for (int frame = 0; frame < seconds * 50; ++frame) {
    amr += static_cast<char>(0x3C);
    for (int i = 0; i < 31; ++i) {
      seed = seed * 1664525u + 1013904223u;
      amr += static_cast<char>(seed >> 24);
    }
  }
  return amr;
}

inline std::shared_ptr<OVIMMessageDataModel> chatMessage(const std::string& type, bool own,
                                                         const std::string& content = "") {
  auto m = std::make_shared<OVIMMessageDataModel>();
  m->fileType = type;
  m->content = content;
  m->imUserIdFrom = own ? kOwnChatId : kPartnerChatId;
  m->imUserIdTo = own ? kPartnerChatId : kOwnChatId;
  m->imUserFromNickname = own ? "Me" : "Lena";
  m->sendTime = 1773583500000.0;  // 14:05 UTC, 15 March 2026
  return m;
}

// Whether `image` has the pixels of the bundle image `name` (each load makes a new object).
inline bool isNamedImage(const ui::ImagePtr& image, const std::string& name) {
  const auto named = ui::Image::named(name);
  if (!image || !named || image->pixelWidth() != named->pixelWidth() || image->pixelHeight() != named->pixelHeight())
    return false;
  for (int y = 0; y < image->pixelHeight(); ++y)
    for (int x = 0; x < image->pixelWidth(); ++x)
      if (image->pixel(x, y) != named->pixel(x, y)) return false;
  return true;
}

// The JSON text a reply carries of the message it quotes.
inline std::string quoteOf(const OVIMMessageDataModel& quoted) { return quoted.toJsonString(); }

struct RecordingChatScreen : OVIMViewController {
  void forwardMessage(const std::shared_ptr<OVIMMessageDataModel>& message) override { forwarded.push_back(message); }
  void quoteMessage(const std::shared_ptr<OVIMMessageDataModel>& message, const std::string& content) override {
    quoted.push_back({message, content});
  }
  std::vector<std::shared_ptr<OVIMMessageDataModel>> forwarded;
  std::vector<std::pair<std::shared_ptr<OVIMMessageDataModel>, std::string>> quoted;
};

struct RecordingCellDelegate : BaseCellDelegate {
  void longPress(ui::GestureRecognizer& r) override {
    if (r.state() == ui::GestureRecognizerState::Began) ++presses;
  }
  void headImageClicked(const std::string& userId) override { heads.push_back(userId); }
  void reSendMessage(OVIMAdvisoryBaseCell& cell) override { resent.push_back(&cell); }
  int presses = 0;
  std::vector<std::string> heads;
  std::vector<OVIMAdvisoryBaseCell*> resent;
};

class ChatRowTest : public PresentingTest {
 protected:
  ChatRowTest() {
    auto user = std::make_shared<OVCustomerModel>();
    user->imUserInfo = std::make_shared<OVIMImUserInfoModel>();
    user->imUserInfo->imUserId = kOwnChatId;
    OVCustomerManager::sharedManager().updateUserInfo(user);
    OVApplicationMediaManager::sharedManager().clearCaches();
    OVApplicationRecordManager::shareManager().reset();
    media::AudioSession::sharedInstance().reset();
    photos::PhotoLibrary::reset();
  }
  ~ChatRowTest() override {
    if (root->presentedViewController()) {
      root->dismissViewController(false);
      finish();
    }
    OVApplicationRecordManager::shareManager().reset();
    media::AudioSession::sharedInstance().reset();
    OVApplicationMediaManager::sharedManager().clearCaches();
    OVCustomerManager::sharedManager().updateUserInfo(nullptr);
    photos::PhotoLibrary::reset();
  }

  // A row of class T showing `message`, placed on the root screen at its row height.
  template <class T>
  std::shared_ptr<T> row(const std::shared_ptr<OVIMMessageDataModel>& message) {
    auto cell = ui::ReusableView::create<T>(ui::TableViewCellStyle::Default, message->message()->type);
    cell->longPressDelegate = delegate;
    cell->setDataModel(message);
    cell->weakChatViewController = chat;
    cell->setFrame({0, 100, 375, message->messageFrame()->cellHight});
    root->view()->addSubview(cell);
    cell->layoutIfNeeded();
    return cell;
  }
  // Runs the main queue until `done` holds (downloads answer from another thread), at most 10 s.
  template <class F>
  void waitFor(F done) {
    foundation::RunLoop::main().runUntil(done, 10);
  }

  TemporaryDataRoot dataRoot_;
  ScopedFixedTextMeasurer measurer_;
  std::shared_ptr<RecordingChatScreen> chat = std::make_shared<RecordingChatScreen>();
  std::shared_ptr<RecordingCellDelegate> delegate = std::make_shared<RecordingCellDelegate>();
};

}  // namespace testsupport
