#pragma once
// What an editable view offers the keyboard: text comes in, characters go out, and the view may
// name its own input view (a digit pad) to show instead of the system keyboard. Text fields and
// text views implement it; the keyboard talks to the first responder through it. Main thread only.

#include <memory>
#include <string>

namespace ui {

class View;

class TextInput {
 public:
  virtual ~TextInput() = default;
  virtual void insertText(const std::string& text) = 0;
  virtual void deleteBackward() = 0;
  // Shown instead of the system keyboard when set; its height is the keyboard's.
  virtual std::shared_ptr<View> keyboardInputView() const { return nullptr; }
  // Rides on top of whichever keyboard shows.
  virtual std::shared_ptr<View> keyboardAccessoryView() const { return nullptr; }
};

}  // namespace ui
