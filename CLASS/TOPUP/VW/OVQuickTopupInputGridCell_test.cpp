// The custom-amount tile driven as a person types into it, with an owner that writes down what it
// hears: reports, errors and the unselect requests.
#include "TOPUP/VW/OVQuickTopupInputGridCell.h"

#include "COMPONENT/INPUT/OVActionDisabledInput.h"
#include "COMPONENT/KEYBOARD/OVDigitalKeyboard.h"
#include "TOPUP/ML/OVInitialTopupNoviceRechargeModel.h"
#include "TOPUP/VW/OVQuickTopupInputGridSuperViewProtocol.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ControllerTesting.h"
#include "support/HexColor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "50" for a report of 50, "-" for "no amount", "error" for handleError, "unselectAll".
class Owner : public OVQuickTopupInputGridSuperViewProtocol {
 public:
  Owner() {
    block_ = [this](const std::shared_ptr<OVInitialTopupNoviceRechargeModel>& tier) {
      heard.push_back(tier ? tier->money : "-");
      amount = tier ? std::optional<std::string>(tier->money) : std::nullopt;
    };
  }
  void unselectAll() override {
    heard.push_back("unselectAll");
    if (auto t = tile.lock()) t->unselect();
  }
  void handleError(bool error) override { heard.push_back(error ? "error" : "error(NO)"); }
  const CustomAmountBlock& customAmountBlock() const override { return block_; }
  void setCustomAmountBlock(CustomAmountBlock block) override { block_ = std::move(block); }

  std::vector<std::string> take() { return std::exchange(heard, {}); }
  std::vector<std::string> heard;
  std::optional<std::string> amount;  // what the owner would pay
  std::weak_ptr<OVQuickTopupInputGridCell> tile;

 private:
  CustomAmountBlock block_;
};

using Heard = std::vector<std::string>;

class TileTest : public testsupport::ControllerTest {
 protected:
  TileTest() {
    OVSetLocalizedStringsStandIn({{"First_Deposit_Custom_Amount", "Custom amount"}});
    show(make("root"));
    tile = OVQuickTopupInputGridCell::init();
    tile->setFrame({{0, 100}, {325, 45}});
    window->addSubview(tile);
    owner->tile = tile;
    tile->setWeakSuperView(owner);
    tile->layoutIfNeeded();
  }
  ~TileTest() override { OVSetLocalizedStringsStandIn({}); }

  void bounds(std::optional<std::string> min, std::optional<std::string> max) {
    tile->setMinDeposit(std::move(min));
    tile->setMaxDeposit(std::move(max));
  }
  ui::TextField& field() { return *tile->inputView(); }
  // Begins typing (once) and types each character as a key.
  void type(const std::string& text) {
    if (!field().isEditing()) { ASSERT_TRUE(field().beginEditing()); }
    for (char c : text) field().insertText(std::string(1, c));
  }
  void deleteAll() {
    while (!field().text().empty()) field().deleteBackward();
  }
  void endTyping() { field().endEditing(); }
  std::string border() const { return testsupport::hexOf(tile->borderColor()); }

  std::shared_ptr<Owner> owner = std::make_shared<Owner>();
  std::shared_ptr<OVQuickTopupInputGridCell> tile;
};

TEST_F(TileTest, TypingColoursTheTileAndReportsOnlyAmountsWithinBounds) {
  bounds("10", "1000");
  EXPECT_EQ(field().placeholder(), "10-1000");
  EXPECT_FALSE(tile->customizeB()->isHidden());
  type("5");
  EXPECT_EQ(owner->take(), (Heard{"unselectAll", "-", "-", "error"})) << "typing starts with no amount";
  EXPECT_EQ(border(), "F41A33");
  EXPECT_TRUE(tile->isSelected());
  EXPECT_TRUE(tile->customizeB()->isHidden());
  type("0");
  EXPECT_EQ(owner->take(), (Heard{"50"}));
  EXPECT_EQ(border(), "4673F8");
  EXPECT_EQ(testsupport::hexOf(field().textColor()), "4673F8");
  EXPECT_EQ(testsupport::hexOf(tile->backgroundColor()), "E8EDFF");
  EXPECT_EQ(tile->amountL()->text(), "$50.00");
  endTyping();
  EXPECT_EQ(owner->take(), (Heard{"50"}));
  EXPECT_FALSE(tile->depositView()->isHidden()) << "the value face";
  EXPECT_EQ(border(), "4775FF");
  EXPECT_TRUE(tile->isSelected()) << "only unselect clears it";

  struct Case { const char* text; bool accepted; };
  for (const Case& c : {Case{"10", true}, Case{"1000", true}, Case{"9.99", false}, Case{"1000.01", false}}) {
    SCOPED_TRACE(c.text);
    field().beginEditing();
    owner->take();
    deleteAll();
    owner->take();
    type(c.text);
    const Heard heard = owner->take();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), c.accepted ? c.text : "error");
    endTyping();
    EXPECT_EQ(owner->amount, c.accepted ? std::optional<std::string>(c.text) : std::nullopt);
    EXPECT_EQ(border(), c.accepted ? "4775FF" : "F41A33");
  }
}

TEST_F(TileTest, TheOwnersAmountIsAlwaysTheAmountShownOrEmpty) {
  bounds("10", "100");
  type("50");
  EXPECT_EQ(owner->amount, "50");
  type("0");  // 500
  EXPECT_EQ(field().text(), "500");
  EXPECT_EQ(owner->amount, std::nullopt) << "not the 50 accepted before";
  endTyping();
  EXPECT_EQ(owner->amount, std::nullopt);
  EXPECT_EQ(border(), "F41A33");

  field().beginEditing();
  deleteAll();
  field().insertText("2");
  field().insertText("0");
  EXPECT_EQ(owner->amount, "20");
  owner->take();
  deleteAll();
  EXPECT_EQ(owner->take(), (Heard{"-", "error", "-"})) << "2 is out of bounds, the empty text no amount";
  EXPECT_EQ(owner->amount, std::nullopt);
  endTyping();
  EXPECT_EQ(owner->amount, std::nullopt) << "an empty end is refused against a minimum of 10";
  EXPECT_EQ(border(), "F41A33");
}

TEST_F(TileTest, UpperBoundsOfZeroOrNoneSetNoLimitButMax2Binds) {
  struct Case { std::optional<std::string> min, max, max2; const char* typed; bool accepted; const char* placeholder; };
  const Case cases[] = {
      {"10", "0", std::nullopt, "5000", true, "10"},
      {"10", "0", std::nullopt, "5", false, "10"},
      {"10", "abc", std::nullopt, "999999", true, "10"},
      {std::nullopt, std::nullopt, std::nullopt, "12.5", true, ""},
      {"0", "1000", "0", "0.01", false, "0-1000"},
      {"0", "1000", "650", "650", true, "0-1000"},
      {"0", "1000", "650", "650.01", false, "0-1000"},
      {"0", "0", "200000.00", "200000.01", false, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " max " + c.max.value_or("(none)"));
    auto t = OVQuickTopupInputGridCell::init();
    window->addSubview(t);
    auto o = std::make_shared<Owner>();
    o->tile = t;
    t->setWeakSuperView(o);
    t->setMinDeposit(c.min);
    t->setMaxDeposit(c.max);
    if (c.max2) t->setMax2(c.max2);
    EXPECT_EQ(t->inputView()->placeholder(), c.placeholder);
    t->inputView()->beginEditing();
    for (char ch : std::string(c.typed)) t->inputView()->insertText(std::string(1, ch));
    EXPECT_EQ(o->amount, c.accepted ? std::optional<std::string>(c.typed) : std::nullopt);
    t->inputView()->endEditing();
    EXPECT_EQ(o->amount, c.accepted ? std::optional<std::string>(c.typed) : std::nullopt);
    t->removeFromSuperview();
  }
}

TEST_F(TileTest, SetTextReportsWhateverTheBoundsAndShowsTheWhitePanel) {
  bounds("10", "100");
  tile->setText("5000");
  EXPECT_EQ(owner->take(), (Heard{"5000"}));
  EXPECT_EQ(tile->amount(), "5000");
  EXPECT_FALSE(tile->depositView()->isHidden());
  EXPECT_EQ(testsupport::hexOf(tile->depositView()->backgroundColor()), "FFFFFF");
  EXPECT_EQ(border(), "E5E5E5");
  EXPECT_FALSE(tile->isSelected());

  // Tapping the value returns to typing with the text still there.
  tile->p_tapAction();
  EXPECT_TRUE(field().isEditing());
  EXPECT_TRUE(tile->depositView()->isHidden());
  EXPECT_EQ(field().text(), "5000");
  EXPECT_EQ(owner->take(), (Heard{"unselectAll", "-"}));
  tile->unselect();
  EXPECT_FALSE(tile->isSelected());
  EXPECT_FALSE(tile->customizeB()->isHidden());
  EXPECT_EQ(field().text(), "5000") << "unselect keeps the text";
}

TEST_F(TileTest, TheFilterKeepsADecimalWithTwoPlaces) {
  type("0");
  type("7");
  EXPECT_EQ(field().text(), "7") << "a lone 0 is replaced";
  type(".");
  type("2");
  type("5");
  type("9");
  type(".");
  EXPECT_EQ(field().text(), "7.25");
}

TEST_F(TileTest, TheKeypadIsTheFieldsInputAndGoesThroughTheSameFilter) {
  ASSERT_TRUE(tile->keyboard());
  EXPECT_EQ(field().inputView(), tile->keyboard());
  bounds("10", "1000");
  field().beginEditing();
  owner->take();
  OVDigitalKeyboard& keys = *tile->keyboard();
  for (const char* key : {"0", "7", "5", ".", "2", "5", "9", "."}) keys.p_onValueChange(key);
  EXPECT_EQ(field().text(), "75.25") << "no leading zero, two decimals, one point";
  EXPECT_EQ(owner->amount, "75.25");
  keys.p_onRemoveAction();
  EXPECT_EQ(field().text(), "75.2");
  EXPECT_EQ(owner->amount, "75.2");
  for (int i = 0; i < 4; ++i) keys.p_onRemoveAction();
  EXPECT_EQ(field().text(), "");
  EXPECT_EQ(owner->amount, std::nullopt);
  keys.p_onValueChange(".");
  EXPECT_EQ(field().text(), "") << "not starting with a point";
}

TEST_F(TileTest, JudgeRechecksAgainstNewBoundsAndPlaceholdersAreReplaced) {
  bounds("10", "1000");
  type("500");
  endTyping();
  owner->take();
  bounds("10", "100");
  tile->judge();
  EXPECT_EQ(owner->take(), (Heard{"-", "error", "-", "error"}));
  EXPECT_EQ(owner->amount, std::nullopt);
  tile->handlePlaceholder("Limit $10-$100");
  EXPECT_EQ(field().placeholder(), "Limit $10-$100");
  EXPECT_EQ(tile->customizeB()->currentTitle(), "Limit $10-$100");
}

}  // namespace
