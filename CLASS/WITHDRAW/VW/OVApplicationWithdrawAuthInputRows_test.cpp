// The payee-details form's row views: their heights, what a row shows from its model and reports
// back, the tip's error colour, the gender buttons (nothing chosen for the user) and the date
// pickers' bounds.
#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputGenderCell.h"
#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputNormalCell.h"
#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputPairCells.h"
#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputPhoneCell.h"
#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputSectionViews.h"

#include "COMPONENT/INPUT/InputAnimationView.h"
#include "COMPONENT/PICKER/OVDatePicker.h"
#include "Foundation/Calendar.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Lists/ReusableView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/TextField.h"
#include "WITHDRAW/ML/OVApplicationWithdrawAuthInputCellModel.h"
#include "support/PopupTesting.h"

#include <gtest/gtest.h>

namespace {

template <class Cell>
std::shared_ptr<Cell> authRow() {
  return ui::ReusableView::create<Cell>(ui::TableViewCellStyle::Default, Cell::cellID());
}

class WithdrawAuthRows : public testsupport::PopupTest {};

TEST_F(WithdrawAuthRows, RowsAndSectionViewsHaveTheirHeights) {
  EXPECT_EQ(OVApplicationWithdrawAuthInputNormalCell::rowHeight(), 55);
  EXPECT_EQ(OVApplicationWithdrawAuthInputBottomTextCell::calculateRowHeightWithBottomText(""), 58);
  EXPECT_GT(OVApplicationWithdrawAuthInputBottomTextCell::calculateRowHeightWithBottomText(
                "A tip long enough to wrap onto a second line of the hint under the field, at ten points."),
            58 + 10);
  EXPECT_EQ(OVApplicationWithdrawAuthInputNameCell::rowHeight(), 55);
  EXPECT_EQ(OVApplicationWithdrawAuthInputDateCell::rowHeight(), 55);
  EXPECT_EQ(OVApplicationWithdrawAuthInputPhoneCell::rowHeight(), 88);
  EXPECT_EQ(OVApplicationWithdrawAuthInputGenderCell::rowHeight(), 35);
  EXPECT_EQ(OVApplicationWithdrawAuthInputHeaderView::viewHeight(), 75);
  EXPECT_EQ(OVApplicationWithdrawAuthInputFooterView::viewHeight(), 26);
}

TEST_F(WithdrawAuthRows, ATextRowShowsItsModelAndReportsEveryChange) {
  std::vector<std::string> reported;
  auto model = std::make_shared<OVApplicationWithdrawAuthInputCellModel>(
      "Lee", "Middle name", OVWithdrawAuthRowTypeMiddleName, 4, true,
      [&](const std::string& text) { reported.push_back(text); });
  auto row = authRow<OVApplicationWithdrawAuthInputBottomTextCell>();
  row->setModel(model);
  row->setBottomText(model->bottomText());
  auto& field = *row->animationView->textField();
  EXPECT_EQ(row->animationView->placeHolder(), "Middle name");
  EXPECT_EQ(field.text(), "Lee");
  EXPECT_EQ(field.keyboardType(), ui::KeyboardType::NumberPad);

  const auto& theme = OVApplicationThemeManager::sharedManager();
  row->showRedText();
  EXPECT_EQ(row->bottomTextL->textColor(), theme.errorTipColor);
  field.beginEditing();
  field.insertText("x");
  EXPECT_EQ(reported, std::vector<std::string>{"Leex"});
  EXPECT_EQ(row->bottomTextL->textColor(), theme.subTitleColor) << "the first keystroke clears the mark";

  // Shown again with empty content (as after Clear), the field empties too.
  model->content.clear();
  row->setModel(model);
  EXPECT_EQ(field.text(), "");

  auto readOnly = std::make_shared<OVApplicationWithdrawAuthInputCellModel>("ID_CARD", "ID type", OVWithdrawAuthRowTypeIdType,
                                                                            0, false, nullptr);
  auto idRow = authRow<OVApplicationWithdrawAuthInputNormalCell>();
  idRow->setModel(readOnly);
  EXPECT_FALSE(idRow->animationView->textField()->isEnabled());
}

TEST_F(WithdrawAuthRows, AChoiceRowRunsItsTapBlockInsteadOfTyping) {
  auto model = std::make_shared<OVApplicationWithdrawAuthInputCellModel>("", "Bank", OVWithdrawAuthRowTypeBankName, 0,
                                                                         false, nullptr);
  auto row = authRow<OVApplicationWithdrawAuthInputArrowCell>();
  row->setModel(model);
  row->p_handleGesture();  // no block yet: nothing happens
  int taps = 0;
  row->setTapBlock([&] { ++taps; });
  row->p_handleGesture();
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(row->animationView->textField()->isEnabled());
}

TEST_F(WithdrawAuthRows, GenderIsOnlyWhatWasGivenOrTapped) {
  struct Case {
    std::string given;
    bool male, female;
    std::vector<std::string> reported;
  };
  const std::vector<Case> cases = {
      {"MALE", true, false, {"MALE"}},
      {"FEMALE", false, true, {"FEMALE"}},
      {"", false, false, {}},
      {"OTHER", false, false, {}},
  };
  for (const auto& c : cases) {
    auto row = authRow<OVApplicationWithdrawAuthInputGenderCell>();
    std::vector<std::string> reported;
    row->genderChangedBlock = [&](const std::string& g) { reported.push_back(g); };
    row->setGender(c.given);
    EXPECT_EQ(row->mealButton()->isSelected(), c.male) << c.given;
    EXPECT_EQ(row->femalButton()->isSelected(), c.female) << c.given;
    EXPECT_EQ(reported, c.reported) << c.given;
  }
  auto row = authRow<OVApplicationWithdrawAuthInputGenderCell>();
  std::vector<std::string> reported;
  row->genderChangedBlock = [&](const std::string& g) { reported.push_back(g); };
  row->shakeAndShowRedTitle();
  row->mealButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  row->mealButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(reported, (std::vector<std::string>{"MALE", "MALE"})) << "a tap on the chosen button reports it again";
  EXPECT_EQ(row->genderLabel->textColor(), OVApplicationThemeManager::sharedManager().titleColor);
}

TEST_F(WithdrawAuthRows, TheExpiryPickerStartsTodayAndTheIssuePickerHasNoBound) {
  auto row = authRow<OVApplicationWithdrawAuthInputDateCell>();
  std::vector<std::string> issued, expiring;
  row->setIssureDateChangedBlock([&](const std::string& t) { issued.push_back(t); });
  row->setExpiredChangedBlock([&](const std::string& t) { expiring.push_back(t); });
  row->updateIssureDate("2020-03-04", "");
  EXPECT_EQ(row->issureDateView->textField()->text(), "2020-03-04");
  EXPECT_EQ(row->expireDateView->textField()->text(), "");
  ASSERT_TRUE(row->issureDate.has_value());
  EXPECT_FALSE(row->expireDate.has_value());

  row->p_handleCardIssureGesture();
  auto issuePicker = row->shownPicker.lock();
  ASSERT_NE(issuePicker, nullptr);
  EXPECT_FALSE(issuePicker->minDate().has_value());
  EXPECT_EQ(issuePicker->selectDate(), *row->issureDate) << "opens on the stored date";
  issuePicker->resultBlock(foundation::Date(1262304000), "2010-01-01");
  EXPECT_EQ(issued, std::vector<std::string>{"2010-01-01"});
  EXPECT_EQ(row->issureDateView->textField()->text(), "2010-01-01");
  issuePicker->dismiss();

  const auto before = foundation::Date::now();
  row->p_handleExpireDataGesture();
  auto expiryPicker = row->shownPicker.lock();
  ASSERT_NE(expiryPicker, nullptr);
  ASSERT_TRUE(expiryPicker->minDate().has_value());
  EXPECT_GE(expiryPicker->minDate()->secondsSince1970(), before.secondsSince1970() - 1);
  expiryPicker->resultBlock(foundation::Date(4102444800), "2100-01-01");
  EXPECT_EQ(expiring, std::vector<std::string>{"2100-01-01"});
  expiryPicker->dismiss();
}

}  // namespace
