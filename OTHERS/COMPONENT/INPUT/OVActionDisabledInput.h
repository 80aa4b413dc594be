#pragma once
// Text fields that offer no edit menu: typing works, but cut, copy, paste, select and every other
// menu action are refused and a showing menu is hidden. The emoji variant opens on the emoji
// keyboard when the user has one. Main thread only.

#include "UIKit/Views/TextField.h"

#include <optional>
#include <string>
#include <vector>

class OVActionDisabledInput : public ui::TextField {
 public:
  using ui::TextField::TextField;
  bool canPerformAction(const std::string& action) const override;
};

class OVActionDisabledEmojiInput : public OVActionDisabledInput {
 public:
  using OVActionDisabledInput::OVActionDisabledInput;
  // The first active input mode whose primary language is "emoji", or none.
  std::optional<std::string> textInputMode() const;
  // The keyboards the user has, by primary language; the platform's answer.
  static std::vector<std::string>& activeInputModes();
};
