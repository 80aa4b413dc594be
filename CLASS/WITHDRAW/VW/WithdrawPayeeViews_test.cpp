// The payee rows and the notice sheet of the withdrawal area: the notice's height from its text,
// the bank-card row's masking and what a row given no card shows, and the titled input row's
// edits, read-only state and tap action. Each is also drawn to a PNG (in VUVUZ_RENDER_DIR when
// set) for a person to look at.
#include "WITHDRAW/VW/OVApplicationWithdrawAlertView.h"
#include "WITHDRAW/VW/OVApplicationWithdrawInfoHeadView.h"
#include "WITHDRAW/VW/OVApplicationWithdrawZotaBankCardTableViewCell.h"
#include "WITHDRAW/VW/OVApplicationWithdrawZotaTextFieldView.h"

#include "CATEGORY/NSString+TextSize.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Lists/ReusableView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "WITHDRAW/ML/OVApplicationWithdrawZotaBankCardModel.h"
#include "support/PopupTesting.h"
#include "support/RenderPath.h"
#include "support/StaticRows.h"

#include <gtest/gtest.h>

namespace {

const std::string kLongNotice =
    "Withdrawals are paid to a bank account in your own name. A request made before 15:00 on a working day is "
    "usually paid out the same day; later requests follow on the next working day. The bank may charge its own "
    "fees, and the amount received can differ when it is converted into another currency. Bonus funds are held "
    "back while a bonus is active.";

class WithdrawNoticeView : public testsupport::PopupTest {};

TEST_F(WithdrawNoticeView, TakesTheHeightOfItsTextWithAFloorOfOneLine) {
  struct Case {
    const char* name;
    std::string content;
  };
  for (const Case& c : {Case{"one line", "Paid within a day."}, Case{"empty", ""}, Case{"long", kLongNotice}}) {
    SCOPED_TRACE(c.name);
    auto sheet = OVApplicationWithdrawAlertView::viewWithTitle("Withdrawal notice", c.content);
    const double text = OVApplicationWithdrawAlertView::textHeight(c.content);
    EXPECT_GE(text, OVApplicationWithdrawAlertView::kMinTextHeight);
    EXPECT_EQ(sheet->frame().size.width, OVBasePopup::shorterScreenSide());
    EXPECT_DOUBLE_EQ(sheet->frame().size.height, text + 146);
    EXPECT_EQ(sheet->contentLabel->frame().size.height, text);
    EXPECT_EQ(sheet->contentLabel->frame().origin.y, 63.5);
    // The panel reaches 20 past the bottom edge, so only its top corners show rounded.
    EXPECT_DOUBLE_EQ(sheet->panel->frame().size.height, sheet->frame().size.height + 20);
  }
  EXPECT_DOUBLE_EQ(OVApplicationWithdrawAlertView::viewWithTitle("T", "Paid within a day.")->frame().size.height, 195.5);
  EXPECT_GT(OVApplicationWithdrawAlertView::textHeight(kLongNotice), 49.5 * 2) << "the long text wraps onto many lines";
}

TEST_F(WithdrawNoticeView, SetsTheTextFromTheLeadingEdgeAndShrinksALongTitleOntoOneLine) {
  auto sheet = OVApplicationWithdrawAlertView::viewWithTitle(
      "Important information about withdrawals to bank accounts in other currencies", kLongNotice);
  EXPECT_TRUE(sheet->titleLabel->adjustsFontSizeToFitWidth());
  EXPECT_EQ(sheet->titleLabel->numberOfLines(), 1);
  EXPECT_EQ(sheet->titleLabel->frame().size.width, OVBasePopup::shorterScreenSide() - 59);
  const auto& text = *sheet->contentLabel->attributedText();
  const auto attributes = text.attributesAt(0);
  ASSERT_TRUE(attributes.paragraphStyle);
  EXPECT_EQ(attributes.paragraphStyle->alignment, ui::TextAlignment::Natural);
  EXPECT_EQ(attributes.paragraphStyle->lineSpacing, 3);
  EXPECT_EQ(sheet->contentLabel->numberOfLines(), 0);

  sheet->ov_showSheetPopupOn(root);
  finish();
  ASSERT_TRUE(presenter());
  EXPECT_TRUE(ui::renderViewToPng(*window, renderPath("withdraw-notice-sheet.png").string(), 2));
  tapBackground();
  EXPECT_FALSE(presenter());
}

std::shared_ptr<OVApplicationWithdrawZotaBankCardModel> card(const char* bank, const char* number) {
  auto m = std::make_shared<OVApplicationWithdrawZotaBankCardModel>();
  m->bankName = bank;
  m->bankAccountNumber = number;
  return m;
}

template <class Cell>
std::shared_ptr<Cell> makeRow() {
  return ui::ReusableView::create<Cell>(ui::TableViewCellStyle::Default, Cell::cellID());
}

class WithdrawBankCardRows : public testsupport::PopupTest {
 protected:
  WithdrawBankCardRows() {
    OVSetLocalizedStringsStandIn({{"Withdrawal_Modify", "Edit"}, {"Withdrawal_Add_Bank_Card", "Add a bank card"}});
  }
  ~WithdrawBankCardRows() override { OVSetLocalizedStringsStandIn({}); }
};

TEST_F(WithdrawBankCardRows, MasksAllButTheLastFourCharacters) {
  struct Case {
    const char* number;
    const char* shown;
  };
  const Case cases[] = {
      {"12345678", "**** **** **** 5678"},
      {"4325", "**** **** **** 4325"},
      {"432", "432"},
      {"", ""},
      {"GB29NWBK60161331926819", "**** **** **** 6819"},
      {"12\u00E9\u00E934", "**** **** **** \u00E9\u00E934"},  // whole characters, not bytes
      {"\u00E9\u00E91", "\u00E9\u00E91"},
  };
  for (const Case& c : cases) {
    auto row = makeRow<OVApplicationWithdrawZotaBankCardTableViewCell>();
    row->setModel(card("Mizuho Bank", c.number));
    EXPECT_EQ(row->bankAccountNumberLabel->text(), c.shown) << c.number;
    EXPECT_EQ(row->nameLabel->text(), "Mizuho Bank");
  }
}

TEST_F(WithdrawBankCardRows, ARowGivenNoCardKeepsNothingOfTheCardBefore) {
  auto row = makeRow<OVApplicationWithdrawZotaBankCardTableViewCell>();
  EXPECT_EQ(row->bankAccountNumberLabel->text(), "**** **** **** 4325") << "the sample before any card";
  EXPECT_EQ(row->modifyLabel->text(), "Edit");
  row->setModel(card("Mizuho Bank", "12345678"));
  row->setModel(nullptr);
  EXPECT_FALSE(row->model());
  EXPECT_EQ(row->nameLabel->text(), "");
  EXPECT_EQ(row->bankAccountNumberLabel->text(), "");
  row->setModel(card("", "87654321"));
  EXPECT_EQ(row->nameLabel->text(), "") << "no bank name clears the first line";
  EXPECT_EQ(row->bankAccountNumberLabel->text(), "**** **** **** 4321");
}

TEST_F(WithdrawBankCardRows, BothRowsDrawAsCards) {
  auto cardRow = makeRow<OVApplicationWithdrawZotaBankCardTableViewCell>();
  cardRow->setModel(card("Sumitomo Mitsui Banking", "0012345678"));
  auto addRow = makeRow<OVApplicationWithdrawZotaAddBankCardTableViewCell>();
  EXPECT_EQ(addRow->addLabel->text(), "Add a bank card");
  ASSERT_TRUE(addRow->addImageView->image()) << "the shipped plus sign";
  auto rows = std::make_shared<testsupport::StaticRows>();
  rows->cells = {cardRow, addRow};
  auto table = testsupport::StaticRows::table(rows, root->view()->bounds().inset({44, 0, 34, 0}));
  root->view()->addSubview(table);
  table->reloadData();
  window->layoutIfNeeded();
  // The card's height comes from the pill (36 above, 25 high, 20 below) and the add row's from its
  // picture and caption (18 + 25 + 4 + 25 + 14.5), inside the card's 5-point insets.
  EXPECT_DOUBLE_EQ(cardRow->bgView->frame().size.height, 81);
  EXPECT_DOUBLE_EQ(addRow->bgView->frame().size.height, 86.5);
  EXPECT_DOUBLE_EQ(cardRow->modifyLabel->frame().size.width, mx_sizeWithFont("Edit", ui::Font::systemFont(14)).width + 27);
  EXPECT_TRUE(ui::renderViewToPng(*window, renderPath("withdraw-bank-card-rows.png").string(), 2));
}

class WithdrawInfoHeader : public testsupport::PopupTest {
 protected:
  WithdrawInfoHeader() { OVSetLocalizedStringsStandIn({{"WithDraw_Info_Modify", "Edit"}}); }
  ~WithdrawInfoHeader() override { OVSetLocalizedStringsStandIn({}); }
};

TEST_F(WithdrawInfoHeader, TheEditPillShowsThePencilAndItsTitleAtFullSize) {
  auto header = OVApplicationWithdrawInfoHeadView::create();
  header->setFrame({{0, 44}, {root->view()->bounds().width(), 137}});
  root->view()->addSubview(header);
  window->layoutIfNeeded();
  const auto& edit = header->editButton();
  ASSERT_TRUE(edit->imageView()->image()) << "the shipped pencil";
  const ui::Rect pencil = edit->imageView()->frame();
  const ui::Rect title = edit->titleLabel()->frame();
  EXPECT_GE(title.width(), mx_sizeWithFont("Edit", ui::Font::systemFont(12)).width) << "no shrinking to fit";
  EXPECT_DOUBLE_EQ(title.minX() - pencil.maxX(), 10);
  EXPECT_DOUBLE_EQ(pencil.minX(), 10);
  EXPECT_DOUBLE_EQ(edit->bounds().width() - title.maxX(), 10);
  EXPECT_NEAR(edit->frame().midX(), header->bounds().width() / 2, 0.5);

  int runs = 0;
  edit->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  header->setOnEditActionBlock([&] { ++runs; });
  edit->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(runs, 1) << "a press without a block does nothing";
}

class WithdrawZotaTextFieldRow : public testsupport::PopupTest {
 protected:
  std::shared_ptr<OVApplicationWithdrawZotaTextFieldView> onScreen(std::shared_ptr<OVApplicationWithdrawZotaTextFieldView> row) {
    row->setFrame({{15, 120}, row->frame().size});
    root->view()->addSubview(row);
    window->layoutIfNeeded();
    return row;
  }
  static void type(ui::TextField& field, const std::string& text) {
    if (!field.isEditing()) field.beginEditing();
    for (char ch : text) field.insertText(std::string(1, ch));
  }
};

TEST_F(WithdrawZotaTextFieldRow, TypingRunsTheBlockAndTextFromCodeDoesNot) {
  auto row = onScreen(OVApplicationWithdrawZotaTextFieldView::viewWithTitle("Branch name", "Enter the branch", "Ginza"));
  EXPECT_EQ(row->frame().size, (ui::Size{OVBasePopup::shorterScreenSide() - 30, 64}));
  EXPECT_EQ(row->titleLabel->text(), "Branch name");
  EXPECT_EQ(row->field->placeholder(), "Enter the branch");
  EXPECT_EQ(row->fieldText(), "Ginza");
  EXPECT_TRUE(row->arrowImageView->isHidden());
  std::vector<std::string> seen;
  row->valueChangeBlock = [&] { seen.push_back(row->fieldText()); };
  row->setFieldText("Shibuya");
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(row->field->text(), "Shibuya");
  type(*row->field, "12");
  EXPECT_EQ(seen, (std::vector<std::string>{"Shibuya1", "Shibuya12"}));
  EXPECT_EQ(row->fieldText(), "Shibuya12");
}

TEST_F(WithdrawZotaTextFieldRow, ATapRowRunsItsLatestActionOncePerTap) {
  auto row = onScreen(OVApplicationWithdrawZotaTextFieldView::viewWithTitle("Bank", "Choose a bank", ""));
  int first = 0, second = 0;
  row->disabledAndSetTapBlock([&] { ++first; });
  row->disabledAndSetTapBlock([&] { ++second; });
  EXPECT_FALSE(row->field->isEnabled());
  EXPECT_FALSE(row->arrowImageView->isHidden());
  tap(*row->field);
  tap(*row->titleLabel);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 2);
  EXPECT_FALSE(row->field->isEditing()) << "a tap row takes no typing";

  auto readOnly = onScreen(OVApplicationWithdrawZotaTextFieldView::viewWithTitle("Full name", "", "Hanako Sato"));
  readOnly->setFrame({{15, 260}, readOnly->frame().size});
  readOnly->disabled();
  tap(*readOnly->field);
  EXPECT_FALSE(readOnly->field->isEditing());
  EXPECT_TRUE(readOnly->arrowImageView->isHidden());
  EXPECT_EQ(second, 2) << "a read-only row has no action";
}

}  // namespace
