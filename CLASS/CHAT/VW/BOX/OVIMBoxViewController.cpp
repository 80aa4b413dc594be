#include "CHAT/VW/BOX/OVIMBoxViewController.h"

#include "CHAT/TOOL/NSString+emotion.h"
#include "CHAT/TOOL/OVApplicationFileTool.h"
#include "CHAT/TOOL/OVApplicationMediaManager.h"
#include "CHAT/TOOL/OVApplicationRecordManager.h"
#include "CHAT/TOOL/OVIMTools.h"
#include "CHAT/TOOL/UIImage+chat.h"
#include "CATEGORY/OVCommon.h"
#include "COMMON/POPUP/OVApplicationTYPopupView.h"
#include "CHAT/TOOL/OVAdvisoryHelper.h"
#include "CHAT/TOOL/VIDEO/OVApplicationVideoManager.h"
#include "CHAT/VW/BOX/FACE/OVIMBoxFaceView.h"
#include "CHAT/VW/MORE/OVIMVideoView.h"
#include "Foundation/Log.h"
#include "Foundation/Timer.h"
#include "UIKit/Controllers/NavigationController.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Text/Keyboard.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/UPLOAD/OVUploadImageHelper.h"

namespace {
constexpr double kSlide = 0.3;
constexpr double kGrow = 0.2;
constexpr double kPanelRemovalDelay = 0.5;
}  // namespace

double OVIMBoxViewController::panelHeight() { return QDLDeviceInfo::safeAreaBottomAdapter(215); }

OVIMBoxViewController::~OVIMBoxViewController() = default;

const std::shared_ptr<OVIMBox>& OVIMBoxViewController::chatBox() {
  if (!chatBox_) {
    chatBox_ = OVIMBox::create();
    chatBox_->delegate = std::static_pointer_cast<OVIMBoxViewController>(shared_from_this());
    if (faceView_) chatBox_->setEmotionSource(faceView_);
  }
  return chatBox_;
}

// Made when the emoji panel first opens: most chats are read and typed in without it, and its
// pages of pictures are the dearest part of opening one.
const std::shared_ptr<OVIMBoxFaceView>& OVIMBoxViewController::chatBoxFaceView() {
  if (!faceView_) {
    const double W = ui::Screen::mainScreen().shorterSide();
    faceView_ = OVIMBoxFaceView::create({0, OVIMBox::boxPopupHeight(), W, panelHeight()});
    if (chatBox_) chatBox_->setEmotionSource(faceView_);
  }
  return faceView_;
}

const std::shared_ptr<OVIMBoxMoreView>& OVIMBoxViewController::chatBoxMoreView() {
  if (!moreView_) {
    const double W = ui::Screen::mainScreen().shorterSide();
    moreView_ = OVIMBoxMoreView::create({0, OVIMBox::boxPopupHeight(), W, panelHeight()});
    moreView_->delegate = std::static_pointer_cast<OVIMBoxViewController>(shared_from_this());
    moreView_->setItems({
        OVIMBoxMoreViewItem::createChatBoxMoreItemWithTitle(OVLocalizedString("Chat_More_Photo"), "sharemore_pic"),
        OVIMBoxMoreViewItem::createChatBoxMoreItemWithTitle(OVLocalizedString("Chat_More_Shoot"), "sharemore_video"),
        OVIMBoxMoreViewItem::createChatBoxMoreItemWithTitle(OVLocalizedString("Chat_More_Video"), "sharemore_sight"),
        OVIMBoxMoreViewItem::createChatBoxMoreItemWithTitle(OVLocalizedString("Chat_More_File"), "sharemore_wallet"),
    });
  }
  return moreView_;
}

void OVIMBoxViewController::loadView() {
  auto root = std::make_shared<ui::View>();
  root->setFrame({0, 0, ui::Screen::mainScreen().shorterSide(), OVIMBox::boxHeight()});
  setView(root);
}

void OVIMBoxViewController::viewDidLoad() {
  view()->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor);
  view()->addSubview(chatBox());
  auto weak = foundation::weakSelf(this);
  auto& center = foundation::NotificationCenter::defaultCenter();
  keyboardShowToken_ = center.addObserver(ui::UIKeyboardWillShowNotification, [weak](const foundation::Notification& n) {
    if (auto self = weak.lock()) self->keyboardWillShow(n);
  });
  keyboardHideToken_ = center.addObserver(ui::UIKeyboardWillHideNotification, [weak](const foundation::Notification&) {
    if (auto self = weak.lock()) self->keyboardWillHide();
  });
}

// Heights ---

void OVIMBoxViewController::reportHeight(double height) {
  if (auto d = delegate.lock()) d->chatBoxViewControllerDidChangeChatBoxHeight(*this, height);
}

void OVIMBoxViewController::animateHeight(double duration, double height, std::function<void()> then) {
  auto weak = foundation::weakSelf(this);
  ui::animate(duration, [weak, height] {
    if (auto self = weak.lock()) self->reportHeight(height);
  }, [then = std::move(then)](bool) {
    if (then) then();
  });
}

void OVIMBoxViewController::removePanels() {
  if (faceView_) faceView_->removeFromSuperview();
  if (moreView_) moreView_->removeFromSuperview();
}

void OVIMBoxViewController::showPanel(const std::shared_ptr<ui::View>& panel, const std::shared_ptr<ui::View>& other,
                                     std::int64_t from, bool growFromMore) {
  const double top = OVIMBox::boxPopupHeight();
  const double open = top + panelHeight();
  auto frame = panel->frame();
  if (from == OVIMBoxStatusNone || from == OVIMBoxStatusVoice) {
    frame.origin.y = top;
    panel->setFrame(frame);
    view()->addSubview(panel);
    animateHeight(kSlide, open);
    return;
  }
  // From the keyboard or the other panel it slides up from just below the visible area.
  frame.origin.y = open;
  panel->setFrame(frame);
  view()->addSubview(panel);
  std::weak_ptr<ui::View> leaving = other;
  ui::animate(kSlide, [panel, top] {
    auto f = panel->frame();
    f.origin.y = top;
    panel->setFrame(f);
  }, [leaving](bool) {
    if (auto v = leaving.lock()) v->removeFromSuperview();
  });
  if (from != OVIMBoxStatusMore || growFromMore) animateHeight(kGrow, open);
}

void OVIMBoxViewController::chatBoxChangeStatusForm(OVIMBox&, std::int64_t from, std::int64_t to) {
  auto weak = foundation::weakSelf(this);
  switch (to) {
    case OVIMBoxStatusKeyboard:
      // The keyboard covers the panels meanwhile.
      dispatch::main().after(kPanelRemovalDelay, [weak] {
        if (auto self = weak.lock()) self->removePanels();
      });
      break;
    case OVIMBoxStatusVoice:
      animateHeight(kSlide, OVIMBox::boxHeight(), [weak] {
        if (auto self = weak.lock()) self->removePanels();
      });
      break;
    case OVIMBoxStatusEmoji:
      showPanel(chatBoxFaceView(), moreView_, from, false);
      break;
    case OVIMBoxStatusMore:
      showPanel(chatBoxMoreView(), faceView_, from, true);
      break;
    default:
      break;
  }
}

void OVIMBoxViewController::chatBoxChangeChatBoxHeight(OVIMBox& box, double height) {
  for (const std::shared_ptr<ui::View>& panel : {std::shared_ptr<ui::View>(faceView_), std::shared_ptr<ui::View>(moreView_)}) {
    if (!panel) continue;
    auto f = panel->frame();
    f.origin.y = height;
    panel->setFrame(f);
  }
  reportHeight(height + (box.status() == OVIMBoxStatusEmoji ? panelHeight() : keyboardFrame_.size.height));
}

// Keyboard ---

void OVIMBoxViewController::keyboardWillShow(const foundation::Notification& n) {
  const auto end = ui::Keyboard::frameEnd(n);
  if (!end) return;
  keyboardFrame_ = *end;
  const auto status = chatBox()->status();
  const bool panelOrKeyboard =
      status == OVIMBoxStatusKeyboard || status == OVIMBoxStatusEmoji || status == OVIMBoxStatusMore;
  if (panelOrKeyboard && end->size.height <= panelHeight()) return;
  if (delegate.expired()) return;
  reportHeight(end->size.height + OVIMBox::boxPopupHeight());
  chatBox()->setStatus(OVIMBoxStatusKeyboard);
}

void OVIMBoxViewController::keyboardWillHide() {
  keyboardFrame_ = {};
  if (delegate.expired()) return;
  reportHeight(OVIMBox::boxHeight());
  chatBox()->setStatus(OVIMBoxStatusNone);
}

bool OVIMBoxViewController::resignFirstResponder() {
  const auto status = chatBox()->status();
  if (status == OVIMBoxStatusVideo) {
    auto weak = foundation::weakSelf(this);
    animateHeight(kSlide, OVIMBox::boxHeight(), [weak] {
      auto self = weak.lock();
      if (!self) return;
      if (auto v = self->videoView.lock()) v->removeFromSuperview();
      self->chatBox()->setStatus(OVIMBoxStatusNone);
      dispatch::background().async([] { OVApplicationVideoManager::shareManager().exit(); });
    });
  } else if (status == OVIMBoxStatusEmoji || status == OVIMBoxStatusMore || status == OVIMBoxStatusKeyboard) {
    chatBox()->resignFirstResponder();
    auto weak = foundation::weakSelf(this);
    animateHeight(kSlide, OVIMBox::boxHeight(), [weak] {
      auto self = weak.lock();
      if (!self) return;
      self->removePanels();
      self->chatBox()->setStatus(OVIMBoxStatusNone);
    });
  }
  return view()->resignFirstResponder();
}

// Sending ---

void OVIMBoxViewController::jumpToLatest() {
  if (auto d = delegate.lock()) d->jumpToLatest();
}

void OVIMBoxViewController::chatBoxSendTextMessage(OVIMBox&, const std::string& text) {
  if (auto d = delegate.lock()) d->chatBoxViewControllerSendTextMessage(*this, text);
}

void OVIMBoxViewController::chatBoxEditThenResendTextMessage(OVIMBox&, const std::string& text) {
  if (auto d = delegate.lock()) d->chatBoxViewControllerEditThenResendTextMessage(*this, text);
}

void OVIMBoxViewController::chatBoxQuoteThenSendTextMessage(OVIMBox&, const std::string& text) {
  if (auto d = delegate.lock()) d->chatBoxViewControllerQuoteThenSendTextMessage(*this, text);
}

void OVIMBoxViewController::chatBoxSendImageMessage(OVIMBox&, const ui::ImagePtr& image) {
  auto d = delegate.lock();
  if (!d || !image) return;
  const std::string path = OVApplicationMediaManager::sharedManager().saveImage(image);
  d->chatBoxViewControllerSendImageMessage(*this, image, path);
}

void OVIMBoxViewController::chatBoxDidDrag(bool inside) {
  if (auto d = delegate.lock()) d->voiceWillDragout(inside);
}

// More panel ---

void OVIMBoxViewController::sendPickedImage(const ui::ImagePtr& picked) {
  if (!picked) return;
  // Redrawn at its display size; saved even when nobody takes it.
  const auto image = simpleImage(picked);
  const std::string path = OVApplicationMediaManager::sharedManager().saveImage(image);
  if (auto d = delegate.lock()) d->chatBoxViewControllerSendImageMessage(*this, image, path);
}

void OVIMBoxViewController::showPermissionAlert(const char* key) {
  auto screen = OVCommon::currentViewController();
  if (!screen) return;
  auto alert = ui::PopupAlertView::create<OVApplicationTYPopupView>(OVLocalizedString(key), std::string());
  alert->addAction({OVLocalizedString("Btn_Confirm"), ui::PopupAlertView::ActionStyle::Default, nullptr});
  alert->layoutContent();
  alert->ov_showOnViewController(screen, 0);
}

void OVIMBoxViewController::chatBoxMoreViewDidSelectItem(OVIMBoxMoreView&, std::int64_t index) {
  auto weak = foundation::weakSelf(this);
  auto pick = [weak](const std::vector<ui::ImagePtr>& images) {
    auto self = weak.lock();
    if (self && !images.empty()) self->sendPickedImage(images.front());
  };
  switch (index) {
    case 0:
      OVUploadImageHelper::directToAlbumsDoImageSelectOnSender(OVCommon::currentViewController(), pick);
      break;
    case 1:
      if (!OVIMTools::hasPermissionToGetCamera()) {
        showPermissionAlert("Chat_Camera_Permission");
        break;
      }
      OVUploadImageHelper::doImageSelectOnSender(OVCommon::currentViewController(), 1, false, pick);
      break;
    case 2:
      resignFirstResponder();
      if (!OVApplicationVideoManager::shareManager().canRecordViedo()) {
        showPermissionAlert("Chat_Camera_Mic_Permission");
        break;
      }
      foundation::Timer::scheduledTimerWithTimeInterval(kSlide, false, [weak](foundation::Timer&) {
        if (auto self = weak.lock()) self->videoViewWillAppear();
      });
      break;
    case 3: {
      auto documents = std::make_shared<OVIMDocumentViewController>();
      documents->delegate = std::static_pointer_cast<OVIMBoxViewController>(shared_from_this());
      if (auto top = OVCommon::currentViewController())
        top->presentViewController(std::make_shared<ui::NavigationController>(documents), true);
      break;
    }
    default:
      break;
  }
}

void OVIMBoxViewController::selectedFileName(const std::string& fileName) {
  if (auto d = delegate.lock()) d->chatBoxViewControllerSendFileMessage(*this, fileName);
}

// Short video ---

void OVIMBoxViewController::videoViewWillAppear() {
  const auto screen = ui::Screen::mainScreen().size();
  auto panel = OVIMVideoView::initWithFrame({0, 0, ui::Screen::mainScreen().shorterSide(), 0.64 * screen.height});
  view()->insertSubviewAbove(panel, *chatBox());
  videoView = panel;
  panel->setHidden(true);
  if (auto d = delegate.lock()) d->chatBoxViewControllerDidVideoViewAppeared(*this, panel);
}

void OVIMBoxViewController::routerEventWithName(const std::string& eventName, const OVChatEventInfo& userInfo) {
  if (eventName == NQRouterEventVideoRecordExit) {
    resignFirstResponder();
  } else if (eventName == NQRouterEventVideoRecordFinish) {
    std::optional<std::string> path;
    if (const auto it = userInfo.find(VideoPathKey); it != userInfo.end())
      if (const auto* text = std::any_cast<std::string>(&it->second)) path = *text;
    resignFirstResponder();
    if (auto d = delegate.lock()) d->chatBoxViewControllerSendVideoMessage(*this, path);
  } else if (eventName == NQRouterEventVideoRecordCancel) {
    foundation::log::info("record cancel");
  }
}

// Voice ---

std::string OVIMBoxViewController::freeRecordName() const {
  const auto& recorder = OVApplicationRecordManager::shareManager();
  const std::string base = currentName();
  auto taken = [&](const std::string& name) {
    const auto path = recorder.recorderPathWithFileName(name);
    return path && OVApplicationFileTool::fileExistsAtPath(*path);
  };
  std::string name = base;
  for (int n = 1; taken(name) || (name == recordName_ && !recordName_.empty()); ++n) name = base + "_" + std::to_string(n);
  return name;
}

void OVIMBoxViewController::chatBoxDidStartRecordingVoice(OVIMBox&) {
  recordName_ = freeRecordName();
  auto weak = foundation::weakSelf(this);
  OVApplicationRecordManager::shareManager().startRecordingWithFileName(
      recordName_, [weak](std::optional<OVRecordError> error) {
        auto self = weak.lock();
        if (!self || error) return;  // the recorder has shown its own alert
        if (auto d = self->delegate.lock()) d->voiceDidStartRecording();
      });
}

void OVIMBoxViewController::chatBoxDidStopRecordingVoice(OVIMBox&) {
  auto weak = foundation::weakSelf(this);
  const std::string name = recordName_;
  OVApplicationRecordManager::shareManager().stopRecordingWithCompletion(
      [weak, name](std::optional<std::string> result) {
        if (result && *result == OVApplicationRecordManager::kShortRecord) {
          if (auto self = weak.lock())
            if (auto d = self->delegate.lock()) d->voiceRecordSoShort();
          OVApplicationRecordManager::shareManager().removeCurrentRecordFile(name);
          return;
        }
        auto self = weak.lock();
        if (!self || !result) return;  // a failed conversion sends nothing
        if (auto d = self->delegate.lock()) d->chatBoxViewControllerSendVoiceMessage(*self, *result);
      });
}

void OVIMBoxViewController::chatBoxDidCancelRecordingVoice(OVIMBox&) {
  if (auto d = delegate.lock()) d->voiceDidCancelRecording();
  OVApplicationRecordManager::shareManager().removeCurrentRecordFile(recordName_);
}

// Mute ---

void OVIMBoxViewController::setBanned(bool banned) {
  banned_ = banned;
  chatBox()->setBanned(banned);
}
