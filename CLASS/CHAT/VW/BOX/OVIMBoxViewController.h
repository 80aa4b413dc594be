#pragma once
// Stand-in for the chat input bar's controller until it lands: it holds the bar, reports sends to
// its delegate by mode, and locks or unlocks the bar. Pictures, voice, video and files are not
// offered by this bar; the delegate's operations for them stay for the real bar. Main thread.

#include "CHAT/VW/BOX/OVIMBox.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Drawing/Image.h"

#include <memory>
#include <string>

class OVIMBoxViewController;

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
};

class OVIMBoxViewController : public ui::ViewController {
 public:
  std::weak_ptr<OVIMBoxViewControllerDelegate> delegate;

  const std::shared_ptr<OVIMBox>& chatBox();
  void loadView() override;
  // Ends typing and reports the resting height.
  void resignFirstResponder();
  // True locks the bar and shows the muted placeholder; false unlocks it.
  void setBanned(bool banned);

 private:
  class FieldDelegate;
  std::shared_ptr<OVIMBox> chatBox_;
  std::shared_ptr<ui::TextFieldDelegate> fieldDelegate_;
};
