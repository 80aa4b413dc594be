#pragma once
// The shared edit menu (cut, copy, paste, select) that a long press on a text field brings up. It
// shows only the actions the field allows, and not at all when it allows none. Main thread only.

#include <string>
#include <vector>

namespace ui {

class TextField;

class EditMenu {
 public:
  static EditMenu& shared();
  static const std::vector<std::string>& standardActions();

  // Shows the menu for the field with the actions it allows; false when it allows none.
  bool showFor(const TextField& field);
  void hide() { visible_ = false, actions_.clear(); }
  bool isVisible() const { return visible_; }
  const std::vector<std::string>& actions() const { return actions_; }

 private:
  EditMenu() = default;
  bool visible_ = false;
  std::vector<std::string> actions_;
};

}  // namespace ui
