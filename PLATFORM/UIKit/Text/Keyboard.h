#pragma once
// The software keyboard. It slides up when a view that takes text input (TextInput) becomes
// first responder and down when input leaves it, announcing both through the default
// notification centre with the keyboard's frames and animation in the user info, and it types
// into the first responder. Its height is fixed per screen: 291 points on screens with a home
// indicator (812 points tall and more), 216 on the others; a custom input view replaces it with
// its own height and is laid in the key window over the keyboard's frame while up, and an
// accessory view adds its height. Main thread only.

#include "Foundation/NotificationCenter.h"
#include "UIKit/Drawing/Geometry.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

class View;

inline constexpr const char* UIKeyboardWillShowNotification = "UIKeyboardWillShowNotification";
inline constexpr const char* UIKeyboardDidShowNotification = "UIKeyboardDidShowNotification";
inline constexpr const char* UIKeyboardWillHideNotification = "UIKeyboardWillHideNotification";
inline constexpr const char* UIKeyboardDidHideNotification = "UIKeyboardDidHideNotification";
// User info: frames as {"x","y","width","height"} in screen points, the duration in seconds.
inline constexpr const char* UIKeyboardFrameBeginUserInfoKey = "UIKeyboardFrameBeginUserInfoKey";
inline constexpr const char* UIKeyboardFrameEndUserInfoKey = "UIKeyboardFrameEndUserInfoKey";
inline constexpr const char* UIKeyboardAnimationDurationUserInfoKey = "UIKeyboardAnimationDurationUserInfoKey";

class Keyboard {
 public:
  static constexpr double kAnimationDuration = 0.25;
  static constexpr double kHeightWithHomeIndicator = 291;
  static constexpr double kHeight = 216;

  static Keyboard& shared();
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  // Shown from the moment will-show is posted until will-hide is.
  bool isVisible() const { return visible_; }
  // The frame on screen while visible; the resting frame below the screen otherwise.
  Rect frame() const { return frame_; }
  // Whether a custom input view stands in for the device's keys: it is a view in the window,
  // drawn with the rest, so no keys are drawn over it.
  bool showsCustomInputView() const { return !shownInputView_.expired(); }

  // Typing into the current first responder; nothing happens when it takes no text.
  void type(const std::string& text);
  void deleteBackward();

  // Reading the user info of the notifications; nothing for a missing or malformed entry.
  static std::optional<Rect> frameEnd(const foundation::Notification& n);
  static std::optional<Rect> frameBegin(const foundation::Notification& n);
  static std::optional<double> animationDuration(const foundation::Notification& n);

 private:
  friend class FirstResponder;
  Keyboard() = default;
  // Input moved to `responder` (null: no first responder left).
  void responderDidChange(View* responder);
  void post(const char* will, const char* did, Rect begin, Rect end);
  void p_showInputView(const std::shared_ptr<View>& view, Rect frame);
  Rect hiddenFrame() const;

  bool visible_ = false;
  Rect frame_;
  std::weak_ptr<View> holder_;  // the responder the keyboard is up for
  std::weak_ptr<View> shownInputView_;  // a custom input view laid in the key window while up
  uint64_t generation_ = 0;  // drops a did-notification overtaken by the opposite move
};

}  // namespace ui
