#pragma once
// A self-drawn security-code field: one digit label above one underline per position, fed by a
// hidden text field. A change longer than the position count is refused; every accepted change
// reports whether the code is complete and the new code, updates the labels of the changed
// positions and recolours the underlines. Kept for code-entry pages. Main thread only.

#include "UIKit/Drawing/Color.h"
#include "UIKit/Text/Font.h"
#include "UIKit/Views/TextField.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Label;
}

class OVApplicationSecurityCodeInputView : public ui::View, public ui::TextFieldDelegate {
 public:
  static std::shared_ptr<OVApplicationSecurityCodeInputView> create(const ui::Rect& frame) {
    return initWithCodeLenth(frame, 4);
  }
  static std::shared_ptr<OVApplicationSecurityCodeInputView> initWithCodeLenth(const ui::Rect& frame,
                                                                               int16_t codeLength);
  OVApplicationSecurityCodeInputView() = default;
  OVApplicationSecurityCodeInputView(const OVApplicationSecurityCodeInputView&) = delete;
  OVApplicationSecurityCodeInputView& operator=(const OVApplicationSecurityCodeInputView&) = delete;

  const std::string& code() const { return code_; }
  const std::shared_ptr<ui::TextField>& inputTextField() const { return inputTextField_; }
  int32_t codeLength() const { return codeLength_; }
  const std::vector<std::shared_ptr<ui::Label>>& labels() const { return labels_; }
  const std::vector<ui::ViewPtr>& lines() const { return lines_; }

  void setTextFont(const ui::Font& font);
  void setTextColor(const ui::Color& color);
  const ui::Color& defaultColor() const { return defaultColor_; }
  void setDefaultColor(const ui::Color& color);
  const ui::Color& highLighgtColor() const { return highLighgtColor_; }
  void setHighLighgtColor(const ui::Color& color) { highLighgtColor_ = color; }
  void setRoundBorder(bool round);
  void setLineHeight(double height);

  std::function<void(bool)> finishInput;
  std::function<void(const std::string&)> newCodeString;

  bool shouldChangeCharactersInRange(ui::TextField& field, ui::TextRange range, const std::string& text) override;

 private:
  void createViewWithCodeLength(int32_t length);
  void placeLines();

  std::string code_;
  std::shared_ptr<ui::TextField> inputTextField_;
  int32_t codeLength_ = 4;
  ui::Color defaultColor_ = ui::Color::white(0.33), highLighgtColor_ = ui::Color::rgb255(79, 125, 239);
  bool roundBorder_ = false;
  double lineHeight_ = 2;
  std::vector<std::shared_ptr<ui::Label>> labels_;
  std::vector<ui::ViewPtr> lines_;
};
