#pragma once
// The row at the foot of a chat: inside a white rounded container a voice button (a close button
// in edit mode), a text view of at most 5,000 UTF-16 units, an emoji button and a button that
// picks a photo while the text is empty and sends it otherwise. It keeps what the input area
// shows (status), hears its own emoji panel, and hands every action to its delegate; heights and
// panels are the input controller's. Main thread.

#include "CHAT/VW/BOX/OVIMRecordingView.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/TextView.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <memory>
#include <string>

enum OVIMBoxStatus : std::int64_t {
  OVIMBoxStatusNone = 0,
  OVIMBoxStatusVoice = 1,
  OVIMBoxStatusEmoji = 2,
  OVIMBoxStatusMore = 3,
  OVIMBoxStatusKeyboard = 4,
  OVIMBoxStatusVideo = 5,
};

class OVIMBox;

class OVIMBoxDelegate {
 public:
  virtual ~OVIMBoxDelegate() = default;
  virtual void jumpToLatest() {}
  virtual void chatBoxChangeStatusForm(OVIMBox& /*chatBox*/, std::int64_t /*from*/, std::int64_t /*to*/) {}
  virtual void chatBoxSendTextMessage(OVIMBox& /*chatBox*/, const std::string& /*text*/) {}
  virtual void chatBoxEditThenResendTextMessage(OVIMBox& /*chatBox*/, const std::string& /*text*/) {}
  virtual void chatBoxQuoteThenSendTextMessage(OVIMBox& /*chatBox*/, const std::string& /*text*/) {}
  virtual void chatBoxSendImageMessage(OVIMBox& /*chatBox*/, const ui::ImagePtr& /*image*/) {}
  virtual void chatBoxChangeChatBoxHeight(OVIMBox& /*chatBox*/, double /*height*/) {}
  virtual void chatBoxDidStartRecordingVoice(OVIMBox& /*chatBox*/) {}
  virtual void chatBoxDidStopRecordingVoice(OVIMBox& /*chatBox*/) {}
  virtual void chatBoxDidCancelRecordingVoice(OVIMBox& /*chatBox*/) {}
  virtual void chatBoxDidDrag(bool /*inside*/) {}
};

class OVIMBox : public ui::View {
 public:
  static constexpr std::size_t kMaxTextUnits = 5000;

  // Builds the bar (it must be held by a shared_ptr first).
  static std::shared_ptr<OVIMBox> create();
  ~OVIMBox() override;
  // The resting height: 80 with a bottom safe area, else 62.
  static double boxHeight();
  // The part that stays above an open panel or the keyboard.
  static double boxPopupHeight() { return 62; }

  std::weak_ptr<OVIMBoxDelegate> delegate;
  // Only this sender's emoji notices reach the bar, so two open chats never share a tap.
  void setEmotionSource(std::weak_ptr<void> source) { emotionSource_ = std::move(source); }

  const std::shared_ptr<ui::TextView>& textView() const { return textView_; }
  const std::shared_ptr<ui::View>& container() const { return container_; }
  const std::shared_ptr<ui::Button>& voiceButton() const { return voiceButton_; }
  const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }
  const std::shared_ptr<ui::Button>& faceButton() const { return faceButton_; }
  const std::shared_ptr<ui::Button>& moreButton() const { return moreButton_; }
  const std::shared_ptr<OVIMRecordingView>& recordingView();

  std::int64_t status() const { return status_; }
  void setStatus(std::int64_t status) { status_ = status; }
  bool quoteFlag() const { return quoteFlag_; }
  void setQuoteFlag(bool quote) { quoteFlag_ = quote; }
  // Edit mode lasts while the close button shows.
  bool isEditing() const { return !closeButton_->isHidden(); }

  void startEditWithContent(const std::string& content);
  void startQuote();
  void endQuote();
  // True: no touches, the text cleared and the muted placeholder; false undoes all three.
  void setBanned(bool banned);
  bool banned() const { return banned_; }
  // Resigns the text view, then the bar.
  bool resignFirstResponder();

  // The image/send button: the photo library for an empty text, else a send by mode.
  void send();
  void voiceTapped();
  void faceTapped();
  void closeTapped();

  void layoutSubviews() override;

 private:
  class TextDelegate;
  void buildViews();
  void observeEmotions();
  // Reports the text by mode (edit, quote, plain), then clears it and leaves both modes.
  void sendByMode(const std::string& text);
  void showSendImage(bool hasText);
  void applyCorners();
  std::shared_ptr<OVIMBoxDelegate> delegateOrNull() const { return delegate.lock(); }

  std::shared_ptr<ui::View> container_;
  std::shared_ptr<ui::TextView> textView_;
  std::shared_ptr<ui::Button> voiceButton_, closeButton_, faceButton_, moreButton_;
  std::shared_ptr<OVIMRecordingView> recordingView_;
  std::shared_ptr<TextDelegate> textDelegate_;
  std::weak_ptr<void> emotionSource_;
  foundation::NotificationCenter::Token selectToken_, deleteToken_, sendToken_;
  std::int64_t status_ = OVIMBoxStatusNone;
  bool quoteFlag_ = false;
  bool banned_ = false;
};
