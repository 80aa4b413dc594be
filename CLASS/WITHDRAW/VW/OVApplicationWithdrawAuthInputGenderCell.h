#pragma once
// The payee-details form's gender row: a title and two pill buttons, female on the right and male
// left of it. Nothing is selected until a value is given or a button is tapped; a tap reports
// "MALE" or "FEMALE". The table owns the row. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/UIKitForward.h"

#include <functional>
#include <memory>
#include <string>

class OVApplicationWithdrawAuthInputGenderCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationWithdrawAuthInputGenderCell)
  static double rowHeight() { return 35; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  // "MALE" or "FEMALE" acts as a tap on that button; any other value selects neither.
  void setGender(const std::string& gender);
  void p_onGenderButtonAction(const std::shared_ptr<ui::Button>& sender);
  // The failed-check look: the title in the error colour and a shake, until the next tap.
  void shakeAndShowRedTitle();

  std::shared_ptr<ui::Label> genderLabel;
  const std::shared_ptr<ui::Button>& femalButton();
  const std::shared_ptr<ui::Button>& mealButton();
  std::string gender;
  std::function<void(const std::string&)> genderChangedBlock;

 private:
  std::shared_ptr<ui::Button> makeButton(const std::string& key);
  std::shared_ptr<ui::Button> femalButton_, mealButton_;
};
