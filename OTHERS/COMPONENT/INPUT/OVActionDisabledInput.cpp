#include "COMPONENT/INPUT/OVActionDisabledInput.h"

#include "UIKit/Text/EditMenu.h"

bool OVActionDisabledInput::canPerformAction(const std::string&) const {
  ui::EditMenu::shared().hide();
  return false;
}

std::vector<std::string>& OVActionDisabledEmojiInput::activeInputModes() {
  static std::vector<std::string> modes{"en-US"};
  return modes;
}

std::optional<std::string> OVActionDisabledEmojiInput::textInputMode() const {
  for (const auto& mode : activeInputModes())
    if (mode == "emoji") return mode;
  return std::nullopt;
}
