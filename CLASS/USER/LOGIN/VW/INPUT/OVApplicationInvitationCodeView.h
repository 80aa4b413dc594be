#pragma once
// The optional invitation-code field: collapsed, a check-box toggle with the caption
// "Enter_Invitation_Code" (16 high); expanded, also a grey box with the code's field below (58
// high). Only typing or pasting fills it (at most 6 characters); collapsing keeps the text,
// which owners read when they submit. The owner sizes it; the field changes only its own height
// constraint. Made by create(); main thread only.

#include "UIKit/Views/Button.h"
#include "UIKit/Views/TextField.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <string>

class OVApplicationInvitationCodeView : public ui::View, public ui::TextFieldDelegate {
 public:
  static constexpr int64_t kCodeLengthLimit = 6;

  static std::shared_ptr<OVApplicationInvitationCodeView> create();
  OVApplicationInvitationCodeView() = default;
  OVApplicationInvitationCodeView(const OVApplicationInvitationCodeView&) = delete;
  OVApplicationInvitationCodeView& operator=(const OVApplicationInvitationCodeView&) = delete;

  const std::shared_ptr<ui::TextField>& textField() const { return textField_; }
  double normalHeight() const { return normalHeight_; }
  double selectedHeight() const { return selectedHeight_; }
  const std::shared_ptr<ui::Button>& selectButton() const { return selectButton_; }
  const std::shared_ptr<ui::Button>& enterCodeButton() const { return enterCodeButton_; }
  const ui::ViewPtr& bottomContentView() const { return bottomContentView_; }
  bool isExpanded() const { return selectButton_->isSelected(); }
  // The code as typed ("" when none).
  std::string code() const { return textField_->text(); }

  // The toggle, from either the check box or the caption.
  void p_selectAction();
  bool shouldChangeCharactersInRange(ui::TextField& field, ui::TextRange range, const std::string& text) override;

 private:
  void build();

  std::shared_ptr<ui::TextField> textField_;
  double normalHeight_ = 16;
  double selectedHeight_ = 58;
  std::shared_ptr<ui::Button> selectButton_, enterCodeButton_;
  ui::ViewPtr bottomContentView_;
};
