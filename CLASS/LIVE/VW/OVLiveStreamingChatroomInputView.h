#pragma once
// The 76-point strip at the foot of a live room: the chat field with the expression keyboard's
// button, the quiz button, and the like button with the room's like count. It owns the typing
// rules: hosts and rooms with the ban status set type printable ASCII on the system keyboard,
// everyone else only text with an emoji, from the expression keyboard. It sends nothing
// itself: sending, liking and the quiz are blocks the room sets. One per room screen; main
// thread only.

#include "COMPONENT/INPUT/OVActionDisabledInput.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/TextField.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class OVLiveStreamingChatroomInputView : public ui::View, public ui::TextFieldDelegate {
 public:
  static constexpr double kHeight = 76;
  // One like report plays at most this many hearts; the count still shows in full.
  static constexpr std::int64_t kMaxHeartsPerReport = 20;

  static std::shared_ptr<OVLiveStreamingChatroomInputView> init();
  OVLiveStreamingChatroomInputView(const OVLiveStreamingChatroomInputView&) = delete;
  OVLiveStreamingChatroomInputView& operator=(const OVLiveStreamingChatroomInputView&) = delete;

  // The room's state ---
  void setIsHoster(bool isHoster);
  void setBanStatus(bool banStatus);
  bool isHoster() const { return isHoster_; }
  bool banStatus() const { return banStatus_; }
  // Shows `count`; a rise over a count already shown plays that many hearts (at most 20).
  void setRepeatableSupportCount(std::int64_t count);
  std::int64_t repeatableSupportCount() const { return repeatableSupportCount_; }

  // What the room sets ---
  // Also the shared expression keyboard's sender.
  void setMessageBlock(std::function<void(const std::string&)> block);
  std::function<void()> answerBlock;
  std::function<void()> likeBlock;
  std::weak_ptr<ui::ViewController> weakSuperVC;

  // Buttons, as a tap runs them ---
  void likeAction();
  void answerAction();
  void emojiAction();

  // The field's delegate ---
  bool shouldChangeCharactersInRange(ui::TextField& field, ui::TextRange range, const std::string& text) override;
  bool textFieldShouldReturn(ui::TextField& field) override;

  // Views ---
  std::shared_ptr<OVActionDisabledInput> input;
  std::shared_ptr<ui::TextField> hiddenInput;  // its input view is the expression keyboard
  std::shared_ptr<ui::Button> likeB, answerB, emojiB;
  std::shared_ptr<ui::Label> likeNumL;

 private:
  OVLiveStreamingChatroomInputView();
  void p_setupViews();
  void p_chooseKeyboard();
  void p_showTip(const std::string& key) const;
  // One heart from the room's emitter, when the room is the screen on top.
  static void p_playLike();

  bool isHoster_ = false, banStatus_ = false;
  std::int64_t repeatableSupportCount_ = -1;
  std::function<void(const std::string&)> messageBlock_;
};
