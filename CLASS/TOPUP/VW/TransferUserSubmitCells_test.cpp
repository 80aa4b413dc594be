// The remittance proof rows: what they report, what their check flags, and the voucher button.
#include "TOPUP/VW/OVTransferUserSubmitCells.h"

#include "COMPONENT/INPUT/InputAnimationView.h"

#include "UIKit/Drawing/Image.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/TextField.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

std::shared_ptr<OVTransferUserSubmitRequiredCell> requiredCell(std::vector<std::array<std::string, 4>>* reports) {
  auto cell = ui::ReusableView::create<OVTransferUserSubmitRequiredCell>(ui::TableViewCellStyle::Default,
                                                                        OVTransferUserSubmitRequiredCell::cellID());
  cell->valueChangeBlock = [reports](const std::string& name, const std::string& amount, const std::string& account,
                                     const std::string& time) { reports->push_back({name, amount, account, time}); };
  return cell;
}

void type(InputAnimationView& input, const std::string& text) {
  input.textField()->setText(text);
  input.textFieldDidTextValueChanged();
}

bool flagged(const InputAnimationView& input) { return input.bottomLineView->backgroundColor() == ui::Color::rgba(1, 0, 0); }

}  // namespace

TEST(OVTransferUserSubmitRequiredCell, CheckFlagsTheFirstEmptyFieldInOrder) {
  struct Case { const char* name; const char* amount; const char* account; const char* time; int flaggedField; };
  // Field order in the check: name 0, amount 1, card number 2, time 3; -1 passes.
  const Case cases[] = {
      {"", "", "", "", 0},
      {"Ann", "", "", "", 1},
      {"Ann", "10", "", "", 2},
      {"Ann", "10", "6", "", 3},
      {"Ann", "0", "6", "2024-05-01 10:00", -1},
  };
  for (const Case& c : cases) {
    std::vector<std::array<std::string, 4>> reports;
    auto cell = requiredCell(&reports);
    cell->updateAmount(c.amount, "CNY", c.account, c.name, c.time, "");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(cell->checkInputIsValid(), c.flaggedField < 0) << c.name << c.amount;
    const std::shared_ptr<InputAnimationView> fields[] = {cell->nameView, cell->amountView, cell->accountView,
                                                          cell->timeView};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(flagged(*fields[i]), i == c.flaggedField) << i;
    EXPECT_EQ(cell->currencyLabel->text(), "CNY");
  }
}

TEST(OVTransferUserSubmitRequiredCell, TypingAndPickingReportAllFourTexts) {
  std::vector<std::array<std::string, 4>> reports;
  auto cell = requiredCell(&reports);
  cell->updateAmount("100", "CNY", "6222", "", "2024-05-01 10:00", "");
  type(*cell->nameView, "Ann");
  cell->p_onTimePicked("2024-05-02 11:30");
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0], (std::array<std::string, 4>{"Ann", "100", "6222", "2024-05-01 10:00"}));
  EXPECT_EQ(reports[1], (std::array<std::string, 4>{"Ann", "100", "6222", "2024-05-02 11:30"}));
}

TEST(OVTransferUserSubmitRequiredCell, VoucherButtonIsSelectedOnlyWithAnImage) {
  std::vector<std::array<std::string, 4>> reports;
  auto cell = requiredCell(&reports);
  int uploads = 0;
  cell->onUploadActionBlock = [&uploads] { ++uploads; };
  cell->updateCertImage(ui::Image::filled({4, 4}, ui::Color::black()));
  EXPECT_TRUE(cell->uploadButton->isSelected());
  EXPECT_EQ(cell->uploadButton->currentTitle().value_or(""), "");
  cell->setCertImageUrl("");
  EXPECT_FALSE(cell->uploadButton->isSelected());
  EXPECT_FALSE(cell->uploadButton->currentTitle().value_or("").empty());
  cell->uploadButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(uploads, 1);
}

TEST(OVTransferUserSubmitOptionalCell, EmptyTimeChangesNothingAndRemarkReports) {
  auto cell = ui::ReusableView::create<OVTransferUserSubmitOptionalCell>(ui::TableViewCellStyle::Default,
                                                                        OVTransferUserSubmitOptionalCell::cellID());
  std::vector<std::string> remarks, times;
  cell->onRemarkValueChagneBlock = [&remarks](const std::string& r) { remarks.push_back(r); };
  cell->onTimeValueChangeBlock = [&times](const std::string& t) { times.push_back(t); };
  cell->setTime("2024-05-01 10:00");
  cell->setTime("");
  EXPECT_EQ(cell->timeView->textField()->text(), "2024-05-01 10:00");
  type(*cell->remarkView, "paid");
  cell->p_onTimePicked("2024-05-02 11:30");
  EXPECT_EQ(remarks, std::vector<std::string>{"paid"});
  EXPECT_EQ(times, std::vector<std::string>{"2024-05-02 11:30"});
}
