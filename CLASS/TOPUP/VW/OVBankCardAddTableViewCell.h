#pragma once
// The card form's row: first and last name side by side, then card number, issuer (picked in a
// popup), expiry month (picked on a wheel that offers no past month) and the security code (at
// most four characters, hidden unless its eye is on). Every edit reports all six values; a check
// marks the first empty or short input. The detail variant shows a saved card without any
// security code and takes no touches. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "Foundation/Date.h"
#include "UIKit/Views/TextField.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
}
class InputAnimationView;
struct OVBankCardModel;

class OVBankCardAddTableViewCell : public OVApplicationBaseShadowTableViewCell, public ui::TextFieldDelegate {
 public:
  using OVApplicationBaseShadowTableViewCell::OVApplicationBaseShadowTableViewCell;
  OV_CELL_CLASS(OVBankCardAddTableViewCell)
  using ValueChangeBlock = std::function<void(const std::string& firstName, const std::string& lastName,
                                              const std::string& cardNo, const std::string& issuer,
                                              const std::optional<foundation::Date>& expireDate, const std::string& cvv2)>;

  std::shared_ptr<InputAnimationView> firstNameView, lastNameView, cardNumView, cardIssuerView, expireTimeView, cvv2View;
  std::shared_ptr<ui::Button> eyeButton;
  std::optional<foundation::Date> expireDate;
  ValueChangeBlock onValueChangeBlock;
  std::function<void()> onShowCardIssureBlock;

  void qrn_onInitViews() override;
  bool checkInputValueValid();
  void updateCardIssure(const std::string& text);
  void setCardModel(const std::shared_ptr<OVBankCardModel>& card);
  void onUpdateValue();
  void p_showCardIssureAlert();
  void p_showPickerView();
  void p_onVisableAction();
  // Applies one result of the expiry wheel.
  void p_onExpiryPicked(foundation::Date date, const std::string& text);
  // Wipes the typed security code.
  void clearSecurityCode();

  // The security-code field ---
  bool textFieldShouldBeginEditing(ui::TextField& field) override;
  bool textFieldShouldEndEditing(ui::TextField& field) override;
  bool shouldChangeCharactersInRange(ui::TextField& field, ui::TextRange range, const std::string& text) override;

 protected:
  // Whether the row has a security-code input (the detail row has none).
  virtual bool hasSecurityCode() const { return true; }
};

// The same row for a saved card: no security-code input.
class OVBankCardInfoTableViewCell : public OVBankCardAddTableViewCell {
 public:
  using OVBankCardAddTableViewCell::OVBankCardAddTableViewCell;
  OV_CELL_CLASS(OVBankCardInfoTableViewCell)

 protected:
  bool hasSecurityCode() const override { return false; }
};
