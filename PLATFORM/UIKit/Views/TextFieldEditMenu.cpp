// The edit-menu side of TextField and the shared menu itself.

#include "UIKit/Text/EditMenu.h"
#include "UIKit/Text/Pasteboard.h"
#include "UIKit/Views/TextField.h"

namespace ui {

EditMenu& EditMenu::shared() {
  static EditMenu menu;
  return menu;
}

const std::vector<std::string>& EditMenu::standardActions() {
  static const std::vector<std::string> actions{"cut:", "copy:", "paste:", "select:", "selectAll:", "lookUp:"};
  return actions;
}

bool EditMenu::showFor(const TextField& field) {
  std::vector<std::string> allowed;
  for (const auto& action : standardActions())
    if (field.canPerformAction(action)) allowed.push_back(action);
  visible_ = !allowed.empty();
  actions_ = std::move(allowed);
  return visible_;
}

bool TextField::canPerformAction(const std::string&) const { return true; }

bool TextField::paste() {
  auto text = Pasteboard::generalPasteboard().string();
  if (!text || !canPerformAction("paste:")) return false;
  insertText(*text);
  return true;
}

}  // namespace ui
