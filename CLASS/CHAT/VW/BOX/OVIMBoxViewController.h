#pragma once
// The input half of a chat screen: it holds the bar and, when open, the emoji panel under the
// bar's row, turns the bar's status changes and the keyboard's notices into panel moves and one
// number (the height of the input area) for its delegate, drives the voice recorder for the
// bar's recording panel, saves picked pictures, applies the mute, and hands every finished
// message to the chat screen. It sends nothing to the back end. Main thread.

#include "CHAT/TOOL/UIResponder+chat.h"
#include "CHAT/VC/OTHER/OVIMDocumentViewController.h"
#include "CHAT/VW/BOX/MORE/OVIMBoxMoreView.h"
#include "CHAT/VW/BOX/OVIMBox.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Drawing/Image.h"

#include <memory>
#include <optional>
#include <string>

class OVIMBoxFaceView;
class OVIMBoxViewController;
class OVIMVideoView;

class OVIMBoxViewControllerDelegate {
 public:
  virtual ~OVIMBoxViewControllerDelegate() = default;
  virtual void jumpToLatest() {}
  virtual void chatBoxViewControllerDidChangeChatBoxHeight(OVIMBoxViewController&, double /*height*/) {}
  virtual void chatBoxViewControllerSendTextMessage(OVIMBoxViewController&, const std::string&) {}
  virtual void chatBoxViewControllerEditThenResendTextMessage(OVIMBoxViewController&, const std::string&) {}
  virtual void chatBoxViewControllerQuoteThenSendTextMessage(OVIMBoxViewController&, const std::string&) {}
  virtual void chatBoxViewControllerSendImageMessage(OVIMBoxViewController&, const ui::ImagePtr&,
                                                     const std::string& /*imagePath*/) {}
  virtual void chatBoxViewControllerSendVoiceMessage(OVIMBoxViewController&, const std::string& /*path*/) {}
  virtual void voiceDidStartRecording() {}
  virtual void voiceRecordSoShort() {}
  virtual void voiceWillDragout(bool /*inside*/) {}
  virtual void voiceDidCancelRecording() {}
  virtual void chatBoxViewControllerDidVideoViewAppeared(OVIMBoxViewController&, const std::shared_ptr<OVIMVideoView>&) {}
  virtual void chatBoxViewControllerSendVideoMessage(OVIMBoxViewController&, const std::optional<std::string>& /*path*/) {}
  virtual void chatBoxViewControllerSendFileMessage(OVIMBoxViewController&, const std::string& /*fileName*/) {}
};

class OVIMBoxViewController : public ui::ViewController,
                              public OVIMBoxDelegate,
                              public OVIMBoxMoreViewDelegate,
                              public OVIMDocumentDelegate,
                              public OVChatEventResponder {
 public:
  // The emoji panel's height under the bar's row.
  static double panelHeight();

  ~OVIMBoxViewController() override;
  std::weak_ptr<OVIMBoxViewControllerDelegate> delegate;

  const std::shared_ptr<OVIMBox>& chatBox();
  const std::shared_ptr<OVIMBoxFaceView>& chatBoxFaceView();
  // Photos, shoot, short video and file.
  const std::shared_ptr<OVIMBoxMoreView>& chatBoxMoreView();
  void loadView() override;
  void viewDidLoad() override;

  // Closes the keyboard or an open panel and reports the resting height; a recording stays open.
  bool resignFirstResponder();
  void setBanned(bool banned);
  bool banned() const { return banned_; }
  const std::string& recordName() const { return recordName_; }
  ui::Rect keyboardFrame() const { return keyboardFrame_; }

  // The bar's operations.
  void jumpToLatest() override;
  void chatBoxChangeStatusForm(OVIMBox& box, std::int64_t from, std::int64_t to) override;
  void chatBoxSendTextMessage(OVIMBox& box, const std::string& text) override;
  void chatBoxEditThenResendTextMessage(OVIMBox& box, const std::string& text) override;
  void chatBoxQuoteThenSendTextMessage(OVIMBox& box, const std::string& text) override;
  void chatBoxSendImageMessage(OVIMBox& box, const ui::ImagePtr& image) override;
  void chatBoxChangeChatBoxHeight(OVIMBox& box, double height) override;
  void chatBoxDidStartRecordingVoice(OVIMBox& box) override;
  void chatBoxDidStopRecordingVoice(OVIMBox& box) override;
  void chatBoxDidCancelRecordingVoice(OVIMBox& box) override;
  void chatBoxDidDrag(bool inside) override;
  void chatBoxMoreViewDidSelectItem(OVIMBoxMoreView& view, std::int64_t index) override;
  void selectedFileName(const std::string& fileName) override;

  // Short video ---
  std::weak_ptr<OVIMVideoView> videoView;
  // The short-video panel's events; every event that reaches here ends here.
  void routerEventWithName(const std::string& eventName, const OVChatEventInfo& userInfo) override;

 private:
  void reportHeight(double height);
  void animateHeight(double duration, double height, std::function<void()> then = {});
  void removePanels();
  // Slides `panel` in under the row; `other` leaves when it is in place.
  void showPanel(const std::shared_ptr<ui::View>& panel, const std::shared_ptr<ui::View>& other, std::int64_t from,
                 bool growFromMore);
  void sendPickedImage(const ui::ImagePtr& picked);
  void videoViewWillAppear();
  static void showPermissionAlert(const char* key);
  void keyboardWillShow(const foundation::Notification& n);
  void keyboardWillHide();
  // A name in the Gregorian calendar with ASCII digits, a counter added when the file is taken.
  std::string freeRecordName() const;

  std::shared_ptr<OVIMBox> chatBox_;
  std::shared_ptr<OVIMBoxFaceView> faceView_;
  std::shared_ptr<OVIMBoxMoreView> moreView_;
  std::string recordName_;
  ui::Rect keyboardFrame_;
  bool banned_ = false;
  foundation::NotificationCenter::Token keyboardShowToken_, keyboardHideToken_;
};
