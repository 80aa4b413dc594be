#pragma once
// The custom-amount tile: the 45-point box in which the user types an amount in US dollars. Three
// faces: the caption button while nothing is entered, the text field while typing, the value
// panel ("$" and the amount) once an amount is set. It checks the text against its owner's bounds
// (exactly, as decimals), colours itself, and reports to the owner's block the amount shown or
// "no amount" (empty, out of bounds, refused), so the owner never holds an earlier amount. A
// bound of "0", unreadable or absent sets no upper limit. Input comes from the app's keypad, with
// at most 2 decimals. It never talks to the server. The owner's view tree owns it; the owner is
// held weakly. Main thread only.

#include "COMPONENT/KEYBOARD/OVDigitalKeyboard.h"
#include "UIKit/UIKitForward.h"
#include "UIKit/Views/TextField.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <optional>
#include <string>

class OVActionDisabledInput;
class OVQuickTopupInputGridSuperViewProtocol;

class OVQuickTopupInputGridCell : public ui::View, public ui::TextFieldDelegate, public OVDigitalKeyboardDelegate {
 public:
  // Builds the tile at the short side − 50 by 45 points; owners constrain it.
  static std::shared_ptr<OVQuickTopupInputGridCell> init();
  OVQuickTopupInputGridCell(const OVQuickTopupInputGridCell&) = delete;
  OVQuickTopupInputGridCell& operator=(const OVQuickTopupInputGridCell&) = delete;

  // Bounds ---
  const std::optional<std::string>& minDeposit() const { return minDeposit_; }
  const std::optional<std::string>& maxDeposit() const { return maxDeposit_; }
  void setMinDeposit(std::optional<std::string> value);
  void setMaxDeposit(std::optional<std::string> value);
  // The second upper bound (the withdrawable amount); none binds until it is set.
  const std::optional<std::string>& max2() const { return max2_; }
  void setMax2(std::optional<std::string> value);
  // Whether `value` lies within every bound that binds; both ends included.
  bool isWithinBounds(const std::string& value) const;

  // Owner ---
  void setWeakSuperView(std::weak_ptr<OVQuickTopupInputGridSuperViewProtocol> owner) { weakSuperView_ = std::move(owner); }

  // Amount ---
  // The field's text.
  std::string text() const;
  // Puts an amount in on the owner's behalf (a preset, "all"): reported whatever the bounds, shown
  // on the white value panel.
  void setText(const std::string& text);
  const std::string& amount() const { return amount_; }
  // Being typed into: set when editing begins, cleared only by unselect.
  bool isSelected() const { return isSelected_; }
  // Replaces the placeholder built from the bounds, on the caption button and in the field.
  void handlePlaceholder(const std::string& text);
  // Checks the current text again as if it had just been typed and the edit had ended.
  void judge();
  // Back to the caption face; the text and the amount stay.
  void unselect();
  void p_tapAction();

  // Text field hooks ---
  bool textFieldShouldBeginEditing(ui::TextField& field) override;
  void textFieldDidEndEditing(ui::TextField& field) override;
  bool shouldChangeCharactersInRange(ui::TextField& field, ui::TextRange range, const std::string& text) override;
  void fieldValueChanged();
  // The keypad's question: the same two-decimal filter, on the range the keypad will edit.
  bool numberKeyBoard(OVDigitalKeyboard& keyboard, ui::TextRange range, const std::string& replacement) override;

  // Parts ---
  const std::shared_ptr<OVActionDisabledInput>& inputView() const { return inputView_; }
  const std::shared_ptr<ui::Button>& customizeB() const { return customizeB_; }
  const std::shared_ptr<ui::View>& depositView() const { return depositView_; }
  const std::shared_ptr<ui::Label>& amountL() const { return amountL_; }
  const std::shared_ptr<OVDigitalKeyboard>& keyboard() const { return keyboard_; }

  OVQuickTopupInputGridCell();

 private:
  void buildViews();
  void setAmount(const std::string& amount);
  void report(const std::optional<std::string>& money);
  void showValuePanel(const ui::Color& panel, const ui::Color& amount, const ui::Color& border);
  void showCaption();
  void refuse();
  void updatePlaceholder();
  bool hasUpperBound() const;
  std::shared_ptr<OVQuickTopupInputGridSuperViewProtocol> owner() const { return weakSuperView_.lock(); }

  std::optional<std::string> minDeposit_, maxDeposit_, max2_;
  std::weak_ptr<OVQuickTopupInputGridSuperViewProtocol> weakSuperView_;
  bool isSelected_ = false;
  std::string amount_;
  std::shared_ptr<OVActionDisabledInput> inputView_;
  std::shared_ptr<ui::Button> customizeB_;
  std::shared_ptr<ui::View> depositView_;
  std::shared_ptr<ui::Label> amountL_;
  std::shared_ptr<OVDigitalKeyboard> keyboard_;
};
