#pragma once
// The application's numeric keypad: the input view of every decimal entry field (order entry
// steppers, deposit and withdrawal amounts). Ten digits, a point, delete and hide. It decides
// nothing itself: before every edit it asks its delegate the text field's own question, then edits
// the bound field and sends it an editing-changed event, so the host's change handler runs as for
// typed input. The field's host owns both field and keypad; the keypad holds the field and its
// delegate weakly. Main thread only.

#include "UIKit/Text/AttributedString.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/TextField.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>

class OVDigitalKeyboard;

// Both questions are optional: the defaults allow.
class OVDigitalKeyboardDelegate {
 public:
  virtual ~OVDigitalKeyboardDelegate() = default;
  // False cancels the key press.
  virtual bool numberKeyBoardShouldBeginEditing(OVDigitalKeyboard&) { return true; }
  // `range` in the bound field's text; false cancels the edit.
  virtual bool numberKeyBoard(OVDigitalKeyboard&, ui::TextRange /*range*/, const std::string& /*replacement*/) {
    return true;
  }
};

class OVDigitalKeyboard : public ui::View {
 public:
  // Creation ---
  // A new keypad per call: the screen's width, 130 points plus the bottom safe-area inset.
  static std::shared_ptr<OVDigitalKeyboard> defaultKeyboard();
  static std::shared_ptr<OVDigitalKeyboard> initWithFrame(const ui::Rect& frame);

  // Keys ---
  std::shared_ptr<ui::Button> dismissButton, removeButton, dotButton, zeroButton;

  // Binding ---
  std::shared_ptr<OVDigitalKeyboardDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<OVDigitalKeyboardDelegate> d) { delegate_ = std::move(d); }
  std::shared_ptr<ui::TextField> inputResponder() const { return inputResponder_.lock(); }
  void setInputResponder(const std::shared_ptr<ui::TextField>& field) { inputResponder_ = field; }

  // Hooks for a host that handles keys itself; each replaces the default action when set.
  std::function<void()> onDismissBlock;
  std::function<void(const std::string&)> onValueChangeBlock;
  std::function<void()> onRemoveBlock;

  // Key actions (also what the keys run) ---
  void p_onValueChange(const std::string& key);
  void p_onRemoveAction();
  void p_onDismissAction();

 private:
  void setupView();
  std::shared_ptr<ui::View> p_onInitLeftView();
  std::shared_ptr<ui::View> p_onInitRightView();
  std::shared_ptr<ui::Button> p_key(const std::string& title, bool function);
  void p_onLeftNumberButtonAction(ui::Button& sender);
  void p_onRightNumberButtonAction(ui::Button& sender);

  std::weak_ptr<OVDigitalKeyboardDelegate> delegate_;
  std::weak_ptr<ui::TextField> inputResponder_;
};
