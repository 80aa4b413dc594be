#include "USER/LOGIN/VW/INPUT/OVApplicationInvitationCodeView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationNomalInputView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPhoneInputView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPwdInputView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationSMSCodeInputView.h"

#include "Foundation/UserDefaults.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Text/TextUnits.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ControllerTesting.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::ControllerTest;

// Rows in a key window, each 300 wide, on a fresh defaults store.
class InputRowTest : public ControllerTest {
 protected:
  InputRowTest() {
    OVApplicationRunInfo::sharedManager().reloadForTesting();
    show(make("root"));
  }
  template <class Row>
  std::shared_ptr<Row> place(std::shared_ptr<Row> row) {
    window->addSubview(row);
    ui::makeConstraints(*row, [](ui::ConstraintMaker& m) {
      m.left().equalTo(20);
      m.top().equalTo(100);
      m.width().equalTo(300);
    });
    window->layoutIfNeeded();
    return row;
  }
  std::shared_ptr<OVApplicationNomalInputView> plainRow() {
    return place(OVApplicationNomalInputView::create());
  }
  // Types `text` at the end of the field, as one keyboard insertion (a paste when longer).
  static void type(ui::TextField& field, const std::string& text) {
    if (!field.isEditing()) field.beginEditing();
    field.insertText(text);
  }

  testsupport::TemporaryDataRoot root_;
};

// A delegate that answers what a test asks of it and notes the questions.
class ScriptedDelegate : public OVApplicationNormalInpoutViewDelegate {
 public:
  bool textFieldShouldEndEditing(ui::TextField&) override {
    asked.push_back("shouldEnd");
    return allowEnd;
  }
  bool shouldChangeCharactersInRange(ui::TextField&, ui::TextRange, const std::string& text) override {
    asked.push_back("change " + text);
    return true;
  }
  bool textFieldShouldReturn(ui::TextField&) override {
    asked.push_back("return");
    return true;
  }
  bool allowEnd = true;
  std::vector<std::string> asked;
};

TEST_F(InputRowTest, TheRowIsSixtyPointsAndTheUnderlineHigh) {
  auto row = plainRow();
  EXPECT_NEAR(row->frame().height(), 60 + OVApplicationThemeManager::sharedManager().separatorHeight, 1e-3);
  EXPECT_DOUBLE_EQ(row->textField()->frame().minY(), 20);
  EXPECT_DOUBLE_EQ(row->textField()->frame().height(), 25);
  EXPECT_TRUE(row->nameLabel()->isHidden()) << "a new row shows no title";
  EXPECT_TRUE(row->warnMsgLabel()->isHidden());
}

TEST_F(InputRowTest, TheLengthLimitRefusesWholeChangesOnly) {
  struct Case {
    const char* name;
    std::string before;
    std::function<void(ui::TextField&)> change;
    std::string after;
  } cases[] = {
      {"a paste of two onto five is refused", "12345", [](ui::TextField& f) { f.insertText("67"); }, "12345"},
      {"one typed onto five is accepted", "12345", [](ui::TextField& f) { f.insertText("6"); }, "123456"},
      {"a seventh is refused", "123456", [](ui::TextField& f) { f.insertText("7"); }, "123456"},
      {"a deletion still over the limit is refused", "12345678", [](ui::TextField& f) { f.deleteBackward(); }, "12345678"},
      {"a deletion back within the limit is accepted", "1234567", [](ui::TextField& f) { f.deleteBackward(); }, "123456"},
      // An emoji outside the basic plane counts two units.
      {"units are UTF-16", "1234", [](ui::TextField& f) { f.insertText("\xF0\x9F\x98\x80\xF0\x9F\x98\x80"); }, "1234"},
  };
  for (const auto& c : cases) {
    auto row = plainRow();
    row->textLengthLimit = 6;
    auto& field = *row->textField();
    field.beginEditing();
    field.setText(c.before);
    field.setSelectedRange({ui::utf16Length(c.before), 0});
    c.change(field);
    EXPECT_EQ(field.text(), c.after) << c.name;
    field.endEditing();
    row->removeFromSuperview();
  }
}

TEST_F(InputRowTest, WarningGoesWithTheNextEditAndTheRedLineWhenEditingBegins) {
  auto row = plainRow();
  std::vector<std::string> edits;
  row->valueChangedBlock = [&](const std::string& t) { edits.push_back(t); };
  row->showWarnMessage("too short");
  EXPECT_FALSE(row->warnMsgLabel()->isHidden());
  row->showWarnMessage(std::string());
  EXPECT_TRUE(row->warnMsgLabel()->isHidden()) << "an empty text hides the warning";

  row->textField()->beginEditing();
  row->showWarnMessage("too short");
  row->showRedErrorLineAndShake();
  EXPECT_TRUE(row->hasAnimations()) << "it shakes";
  row->textField()->insertText("1");
  EXPECT_TRUE(row->warnMsgLabel()->isHidden());
  EXPECT_TRUE(row->showsRedErrorLine()) << "typing alone keeps the red line";
  row->textField()->endEditing();
  row->textField()->beginEditing();
  EXPECT_FALSE(row->showsRedErrorLine());
  EXPECT_EQ(row->lineView()->backgroundColor(), OVApplicationThemeManager::sharedManager().separatorColor_new);
  EXPECT_EQ(edits, std::vector<std::string>{"1"});
}

TEST_F(InputRowTest, TheClearIconCountsAsAnEdit) {
  auto row = plainRow();
  std::vector<std::string> edits;
  row->valueChangedBlock = [&](const std::string& t) { edits.push_back(t); };
  type(*row->textField(), "abc");
  EXPECT_EQ(row->textField()->rightView(), row->clearButton());
  row->clearButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(row->textField()->text(), "");
  EXPECT_EQ(edits, (std::vector<std::string>{"abc", ""}));
}

// An empty row shows its title only while editing; a filled one keeps it, or two rows of dots
// would not say which password is which.
TEST_F(InputRowTest, TheTitleFollowsEditingUnlessAlwaysShownOrFilled) {
  auto row = plainRow();
  auto delegate = std::make_shared<ScriptedDelegate>();
  row->delegate = delegate;
  row->textField()->beginEditing();
  EXPECT_FALSE(row->nameLabel()->isHidden());
  delegate->allowEnd = false;
  EXPECT_FALSE(row->textField()->endEditing());
  EXPECT_TRUE(row->textField()->isEditing()) << "the delegate keeps the keyboard";
  EXPECT_TRUE(row->nameLabel()->isHidden()) << "but the title has gone already";
  delegate->allowEnd = true;
  row->textField()->endEditing();

  row->textField()->beginEditing();
  row->textField()->insertText("secret12");
  row->textField()->endEditing();
  EXPECT_FALSE(row->nameLabel()->isHidden()) << "a filled field keeps its title";
  row->reset();
  EXPECT_FALSE(row->nameLabel()->isHidden()) << "also after a reset of its warning";
  row->textField()->setText("");
  row->reset();
  EXPECT_TRUE(row->nameLabel()->isHidden());

  row->setNameLabelAlwaysShow(true);
  EXPECT_FALSE(row->nameLabel()->isHidden());
  row->textField()->beginEditing();
  row->textField()->endEditing();
  EXPECT_FALSE(row->nameLabel()->isHidden());
}

TEST_F(InputRowTest, QuestionsGoToTheDelegateAfterTheRowsOwnStep) {
  auto row = plainRow();
  row->textLengthLimit = 2;
  auto delegate = std::make_shared<ScriptedDelegate>();
  row->delegate = delegate;
  type(*row->textField(), "ab");
  row->textField()->insertText("c");
  row->textField()->returnKey();
  EXPECT_EQ(delegate->asked, (std::vector<std::string>{"change ab", "return"}))
      << "a change over the limit never reaches the delegate";
  EXPECT_TRUE(row->textField()->isEditing()) << "the delegate decides what Return does";

  row->delegate.reset();
  row->textField()->returnKey();
  EXPECT_FALSE(row->textField()->isEditing()) << "without a delegate Return gives up the keyboard";
}

TEST_F(InputRowTest, ThePasswordToggleShowsAndHidesThePassword) {
  auto row = place(OVApplicationNomalInputView::create<OVApplicationPwdInputView>());
  auto& field = *row->textField();
  EXPECT_TRUE(field.isSecureTextEntry());
  EXPECT_EQ(row->nameLabel()->text(), OVLocalizedString("Input_Pwd_Title"));
  row->visibleButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_TRUE(row->visibleButton()->isSelected());
  EXPECT_FALSE(field.isSecureTextEntry());
  row->visibleButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_FALSE(row->visibleButton()->isSelected());
  EXPECT_TRUE(field.isSecureTextEntry());
}

// Phone row ------------------------------------------------------------------------------------

class PhoneRowTest : public InputRowTest {
 protected:
  std::shared_ptr<OVApplicationPhoneInputView> phoneRow() {
    auto row = place(OVApplicationNomalInputView::create<OVApplicationPhoneInputView>());
    row->setInputValueChangeBlock([this](const std::string& regionPhone, const std::string& region,
                                         const std::string& phone) {
      changes.push_back(regionPhone + " " + region + " " + phone);
    });
    return row;
  }
  std::vector<std::string> changes;
};

TEST_F(PhoneRowTest, TheFirstRowShowsTheCurrentRegionAndEveryLaterRowTheLastChoice) {
  const std::string current = OVApplicationRunInfo::sharedManager().regionModel()->phoneCode;
  ASSERT_FALSE(current.empty());
  auto first = phoneRow();
  EXPECT_EQ(first->region(), current);
  EXPECT_EQ(first->regionLabel()->text(), "+" + current);
  EXPECT_EQ(foundation::UserDefaults::standardUserDefaults().stringForKey("OVApplicationPhoneInputView"), current);
  first->setRegion("44");
  EXPECT_EQ(phoneRow()->region(), "44");
}

TEST_F(PhoneRowTest, SetRegionPhoneSplitsAtExactlyOneDash) {
  struct Case {
    const char* text;
    std::string region, phone;
  } cases[] = {
      {"86-138", "86", "138"},
      {"138", "81", ""},
      {"1-2-3", "81", ""},
      {"-138", "", "138"},
  };
  for (const auto& c : cases) {
    auto row = phoneRow();
    row->setRegion("81");
    row->setPhone("999");
    row->setRegionPhone(c.text);
    EXPECT_EQ(row->region(), c.region) << c.text;
    EXPECT_EQ(row->phone(), c.phone) << c.text;
    EXPECT_EQ(row->textField()->text(), c.phone) << c.text;
    EXPECT_EQ(row->regionPhone(), c.region + "-" + c.phone) << c.text;
  }
}

TEST_F(PhoneRowTest, EditsAndTheClearIconTellTheOwner) {
  auto row = phoneRow();
  row->setRegion("81");
  changes.clear();
  type(*row->textField(), "139");
  row->clearButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(changes, (std::vector<std::string>{"81-139 81 139", "81- 81 "}));
  EXPECT_EQ(row->regionPhone(), "81-");
}

TEST_F(PhoneRowTest, SetPhoneShowsTheEditingLookWithoutTheKeyboard) {
  auto row = phoneRow();
  row->showWarnMessage("bad");
  row->showRedErrorLineAndShake();
  row->setPhone("138");
  EXPECT_FALSE(row->nameLabel()->isHidden());
  EXPECT_TRUE(row->warnMsgLabel()->isHidden());
  EXPECT_FALSE(row->showsRedErrorLine());
  EXPECT_FALSE(row->textField()->isEditing());
}

TEST_F(PhoneRowTest, TheFieldStartsRightOfThePrefix) {
  auto row = phoneRow();
  const auto& field = row->textField()->frame();
  EXPECT_GT(field.minX(), row->regionLabel()->frame().maxX());
  EXPECT_DOUBLE_EQ(field.maxX(), row->bounds().width());
  EXPECT_EQ(row->textField()->keyboardType(), ui::KeyboardType::PhonePad);
}

// Code row (on the device: nothing is sent) ----------------------------------------------------

TEST_F(InputRowTest, TheCodeRowRefusesAMissingOrShortDestinationOnTheDestinationRow) {
  struct Case {
    const char* name;
    std::optional<std::string> dest;
    bool phone;
    const char* warning;
  } cases[] = {
      {"number part shorter than 3", "81-12", true, "Login_Msg_Phone_InValid"},
      {"empty number part", "81-", true, "Login_Msg_Phone_InValid"},
      {"empty destination", "", true, "Login_Msg_Phone_InValid"},
      {"absent destination", std::nullopt, true, "Login_Msg_Phone_InValid"},
      {"bare short number", "12", true, "Login_Msg_Phone_InValid"},
      {"address without @", "demo.invalid", false, "Email_Msg_Invalid"},
      {"absent address", std::nullopt, false, "Email_Msg_Invalid"},
  };
  for (const auto& c : cases) {
    auto destination = plainRow();
    auto code = place(OVApplicationSMSCodeInputView::create());
    code->setDestInputView(destination);
    code->updateDest(c.dest, c.phone);
    code->sendCodeButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    EXPECT_EQ(destination->warnMsgLabel()->text(), OVLocalizedString(c.warning)) << c.name;
    EXPECT_TRUE(code->warnMsgLabel()->isHidden()) << c.name;
    EXPECT_TRUE(code->sendCodeButton()->isEnabled()) << c.name << ": no request, the button stays ready";
    destination->removeFromSuperview();
    code->removeFromSuperview();
  }
  auto alone = place(OVApplicationSMSCodeInputView::create());
  alone->updateDest("81-1", true);
  alone->sendCodeButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(alone->warnMsgLabel()->text(), OVLocalizedString("Login_Msg_Phone_InValid")) << "without a destination row";
}

TEST_F(InputRowTest, TheCountdownShowsFiftyNineToOneThenTheResendTitle) {
  auto code = place(OVApplicationSMSCodeInputView::create());
  auto& button = *code->sendCodeButton();
  code->startTimer();
  std::vector<std::string> shown{*button.currentTitle()};
  EXPECT_FALSE(button.isUserInteractionEnabled()) << "taps do nothing while counting";
  for (int tick = 2; tick <= 60; ++tick) {
    advance(1);
    shown.push_back(*button.currentTitle());
  }
  EXPECT_EQ(shown.front(), "59 s");
  EXPECT_EQ(shown[57], "2 s");
  EXPECT_EQ(shown[58], "1 s");
  EXPECT_EQ(shown.back(), OVLocalizedString("Pwd_Forget_Btn_ReSend")) << "free again on the 60th tick";
  EXPECT_TRUE(button.isUserInteractionEnabled());
  EXPECT_FALSE(button.isSelected());
  EXPECT_FALSE(code->isCounting());
}

TEST_F(InputRowTest, ARowGoneDuringTheCountdownStopsItsTimer) {
  std::weak_ptr<OVApplicationSMSCodeInputView> weak;
  {
    auto code = OVApplicationSMSCodeInputView::create();
    code->startTimer();
    weak = code;
  }
  EXPECT_TRUE(weak.expired()) << "the timer does not keep the row";
  advance(2);
}

// Invitation field -----------------------------------------------------------------------------

TEST_F(InputRowTest, TheInvitationFieldTogglesBetweenSixteenAndFiftyEight) {
  auto field = OVApplicationInvitationCodeView::create();
  EXPECT_DOUBLE_EQ(field->frame().height(), 58) << "made at its expanded height";
  window->addSubview(field);
  ui::makeConstraints(*field, [](ui::ConstraintMaker& m) {
    m.top().equalTo(100);
    m.left().equalTo(0);
    m.width().equalTo(375);
    m.height().equalTo(16);
  });
  window->layoutIfNeeded();
  EXPECT_DOUBLE_EQ(field->frame().height(), 16);
  EXPECT_DOUBLE_EQ(field->bottomContentView()->alpha(), 0);

  field->enterCodeButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  advance(0.25);
  EXPECT_TRUE(field->isExpanded()) << "the caption toggles as the check box does";
  EXPECT_DOUBLE_EQ(field->frame().height(), 58);
  EXPECT_DOUBLE_EQ(field->bottomContentView()->alpha(), 1);

  type(*field->textField(), "ABCDEF");
  field->textField()->insertText("G");
  EXPECT_EQ(field->code(), "ABCDEF") << "a seventh character is refused";
  field->selectButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  advance(0.25);
  EXPECT_FALSE(field->isExpanded());
  EXPECT_FALSE(field->textField()->isEditing()) << "collapsing ends the code's editing";
  EXPECT_DOUBLE_EQ(field->frame().height(), 16);
  EXPECT_EQ(field->code(), "ABCDEF") << "the code stays";
}

TEST_F(InputRowTest, APasteLongerThanSixInsertsNothing) {
  auto field = OVApplicationInvitationCodeView::create();
  window->addSubview(field);
  type(*field->textField(), "ABCDEFGH");
  EXPECT_EQ(field->code(), "");
  type(*field->textField(), "AB12");
  EXPECT_EQ(field->code(), "AB12");
}

}  // namespace
