#pragma once
// Stand-in for the chat input bar until it lands: one text field with a send button, the edit and
// quote modes that decide how a send is reported, a locked state for a muted member, and the
// delegate's voice operations the recording panel talks to. Main thread.

#include "UIKit/Views/Button.h"
#include "UIKit/Views/TextField.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>

class OVIMBox;

class OVIMBoxDelegate {
 public:
  virtual ~OVIMBoxDelegate() = default;
  virtual void chatBoxDidStartRecordingVoice(OVIMBox& /*chatBox*/) {}
  virtual void chatBoxDidStopRecordingVoice(OVIMBox& /*chatBox*/) {}
  virtual void chatBoxDidCancelRecordingVoice(OVIMBox& /*chatBox*/) {}
};

class OVIMBox : public ui::View {
 public:
  enum class Mode { Plain, Edit, Quote };

  // Builds the bar (it must be held by a shared_ptr first).
  static std::shared_ptr<OVIMBox> create();
  // The resting height, the bottom safe area included.
  static double boxHeight();

  std::weak_ptr<OVIMBoxDelegate> delegate;
  const std::shared_ptr<ui::TextField>& textView() const { return textView_; }
  const std::shared_ptr<ui::Button>& sendButton() const { return sendButton_; }

  void setStatus(int status) { status_ = status; }
  int status() const { return status_; }
  void startEditWithContent(const std::string& content);
  void startQuote() { mode_ = Mode::Quote; }
  void endQuote() {
    if (mode_ == Mode::Quote) mode_ = Mode::Plain;
  }
  Mode mode() const { return mode_; }
  void setBanned(bool banned);
  bool banned() const { return banned_; }

  // Send pressed: the text and the mode it was typed in; the field empties and the mode ends.
  std::function<void(const std::string&, Mode)> onSend;
  void send();

  void layoutSubviews() override;

 private:
  void buildViews();
  std::shared_ptr<ui::TextField> textView_;
  std::shared_ptr<ui::Button> sendButton_;
  Mode mode_ = Mode::Plain;
  int status_ = 0;
  bool banned_ = false;
};
