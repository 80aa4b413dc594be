#pragma once
// One titled input row of the Zota payee form: a title over a one-line field and a hairline.
// Typing keeps `fieldText` and runs `valueChangeBlock`; text set by code does not run it. A row
// can be read-only, or a tap row (field off, a down arrow, the whole row runs one action per tap,
// the latest set). 64 points high, the screen's shorter side less 30 wide. Made by create() or
// viewWithTitle(); its cell owns it; main thread only.

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/TextField.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>

class OVApplicationWithdrawZotaTextFieldView : public ui::View, public ui::TextFieldDelegate {
 public:
  static constexpr double kHeight = 64;

  static std::shared_ptr<OVApplicationWithdrawZotaTextFieldView> create();
  static std::shared_ptr<OVApplicationWithdrawZotaTextFieldView> viewWithTitle(const std::string& title,
                                                                              const std::string& placeholder,
                                                                              const std::string& fieldText);

  void setTitle(const std::string& text);
  void setPlaceholder(const std::string& text);
  // Shows the text without running valueChangeBlock.
  void setFieldText(const std::string& text);
  const std::string& title() const { return title_; }
  const std::string& placeholder() const { return placeholder_; }
  const std::string& fieldText() const { return fieldText_; }

  // Read-only, without a tap action.
  void disabled();
  // Read-only with the down arrow; a tap anywhere on the row runs `tap` (replacing an earlier one).
  void disabledAndSetTapBlock(std::function<void()> tap);
  void tapAction();

  std::function<void()> valueChangeBlock;
  std::function<void()> block;

  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::TextField> field;
  std::shared_ptr<ui::ImageView> arrowImageView;
  std::shared_ptr<ui::View> lineView;

 private:
  void p_setupViews();
  void fieldValueChanged();

  std::string title_, placeholder_, fieldText_;
  bool tapRecognizerAdded_ = false;
};
