#pragma once
// Editing the signed-in user's nickname: 2 to 24 UTF-16 units, no ASCII punctuation except the
// backslash and no emoji, different from the name it opened with. A saved name goes into the
// in-memory user record (which announces the change) before the screen pops. Pushed by the
// profile page with the current nickname; main thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "UIKit/Views/TextField.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class OVResponse;
class TransitionButton;
namespace ui {
class Label;
}

class OVApplicationEditUserNameController : public OVApplicationBaseViewController, public ui::TextFieldDelegate {
 public:
  explicit OVApplicationEditUserNameController(std::string userName) : userName(std::move(userName)) {}
  static std::shared_ptr<OVApplicationEditUserNameController> initWithUserName(const std::string& name) {
    return std::make_shared<OVApplicationEditUserNameController>(name);
  }

  const std::string userName;
  std::shared_ptr<TransitionButton> checkButton;
  std::shared_ptr<ui::TextField> nameTextField;
  std::shared_ptr<ui::Label> warningLabel;
  // Runs with every answer to the save, once the screen has handled it.
  std::function<void(const OVResponse&)> saveAnswerBlock;

  // The warning key the name breaks ("" for a refusal that only shakes), or none when it passes.
  std::optional<std::string> refusalOf(const std::string& name) const;

  void viewDidLoad() override;
  void p_onCheckAction();
  bool textFieldShouldReturn(ui::TextField& field) override;
  bool shouldChangeCharactersInRange(ui::TextField& field, ui::TextRange range, const std::string& text) override;

 private:
  void onInitView();
};
