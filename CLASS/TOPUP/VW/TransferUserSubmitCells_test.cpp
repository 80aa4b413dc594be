// The proof rows of remittance and crypto deposits: what they report, what their check flags, and
// the voucher button.
#include "TOPUP/VW/OVApplicationUSDTUserInfoTableViewCell.h"
#include "TOPUP/VW/OVTransferUserSubmitCells.h"

#include "COMPONENT/INPUT/InputAnimationView.h"

#include "UIKit/Audit/ScreenAudit.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/TextField.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/TestImages.h"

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

std::shared_ptr<OVApplicationUSDTUserInfoTableViewCell> declarationCell() {
  return ui::ReusableView::create<OVApplicationUSDTUserInfoTableViewCell>(
      ui::TableViewCellStyle::Default, OVApplicationUSDTUserInfoTableViewCell::cellID());
}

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

TEST(OVApplicationUSDTUserInfoTableViewCell, PrefillReportsAndChecksSenderAmountThenTransaction) {
  std::vector<std::array<std::string, 3>> reports;
  auto form = declarationCell();
  form->valueChangeBlock = [&](const std::string& from, const std::string& amount, const std::string& tx) {
    reports.push_back({from, amount, tx});
  };
  form->updateAmount("100", "USDT", "TFrom1", "0xabc", "");
  EXPECT_TRUE(reports.empty()) << "a prefill reports nothing";
  EXPECT_EQ(form->fromView->textField()->text(), "TFrom1");
  EXPECT_EQ(form->txtView->textField()->text(), "0xabc");
  EXPECT_EQ(form->amountView->textField()->text(), "100");
  EXPECT_EQ(std::dynamic_pointer_cast<ui::Label>(form->amountView->textField()->rightView())->text(), "USDT");
  type(*form->txtView, "0xabd");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports.back(), (std::array<std::string, 3>{"TFrom1", "100", "0xabd"}));

  struct Case { const char* from; const char* amount; const char* tx; int flaggedField; };
  // Field order in the check: sender 0, amount 1, transaction 2; -1 passes.
  const Case cases[] = {{"", "", "", 0}, {"T1", "", "", 1}, {"T1", "5", "", 2}, {"", "5", "0x1", 0}, {"T1", "5", "0x1", -1}};
  for (const Case& c : cases) {
    auto cell = declarationCell();
    cell->updateAmount(c.amount, "USDT", c.from, c.tx, "");
    EXPECT_EQ(cell->checkInputIsValid(), c.flaggedField < 0) << c.from << "/" << c.amount << "/" << c.tx;
    const std::shared_ptr<InputAnimationView> fields[] = {cell->fromView, cell->amountView, cell->txtView};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(flagged(*fields[i]), i == c.flaggedField) << i;
  }

  auto picture = testsupport::solidImage(40, 30, 0xFF3366CC);
  form->updateCertImage(picture);
  EXPECT_TRUE(form->uploadButton->isSelected()) << "the title hides over a voucher";
  form->updateCertImage(nullptr);
  EXPECT_FALSE(form->uploadButton->isSelected());
  EXPECT_EQ(form->uploadButton->currentTitle(), OVLocalizedString("Remit_UserInfo_UploadCredentials"));
}

// Stacked one under another, each field (and the picked time's cover) is a whole touch target,
// on each card that stacks them.
TEST(ProofCards, EveryFieldIsAWholeTouchTarget) {
  std::vector<std::array<std::string, 4>> reports;
  const std::pair<const char*, ui::ViewPtr> cards[] = {
      {"remittance, required", requiredCell(&reports)},
      {"remittance, optional", ui::ReusableView::create<OVTransferUserSubmitOptionalCell>(
                                   ui::TableViewCellStyle::Default, OVTransferUserSubmitOptionalCell::cellID())},
      {"crypto", declarationCell()},
  };
  ui::AuditOptions options;
  options.kinds = {ui::AuditKind::TouchTarget};
  for (const auto& [name, cell] : cards) {
    SCOPED_TRACE(name);
    auto screen = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    cell->setFrame({0, 100, 375, OVApplicationUSDTUserInfoTableViewCell::rowHeightForWidth(375) + 50});
    screen->addSubview(cell);
    screen->layoutIfNeeded();
    for (const auto& f : ui::auditScreen(*screen, options)) ADD_FAILURE() << ui::auditFindingLine(f);
  }
}
