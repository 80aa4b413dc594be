#pragma once
// A centred popup that asks for one line of text: a title, a prefilled field with a placeholder
// and a clear icon, and cancel and confirm side by side. Confirm closes the popup, then hands the
// field's text to confirmBlock; cancel and a background tap never call it. The text is not
// checked. Built completely when made. Main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/TextField.h"

#include <functional>
#include <memory>
#include <string>

class OVInputAlertPopup : public OVBasePopup {
 public:
  static std::shared_ptr<OVInputAlertPopup> viewWithTitle(std::string title, std::string text, std::string placeholder,
                                                          std::function<void(const std::string&)> confirmBlock);
  void initWithTitle(std::string title, std::string text, std::string placeholder,
                     std::function<void(const std::string&)> confirmBlock);
  // (shorter screen side - 60) / shorter screen side.
  double widthAdaptePercent() const override;

  std::string title;
  std::string text;
  std::string placeholder;
  std::function<void(const std::string&)> confirmBlock;

  std::shared_ptr<ui::Label> titleLabel;
  ui::ViewPtr textFieldContainer;
  std::shared_ptr<ui::TextField> textField;
  ui::ViewPtr clearArea;  // the field's right view
  std::shared_ptr<ui::Button> cancelButton;
  std::shared_ptr<ui::Button> confirmButton;

 private:
  void p_setupViews();
};
