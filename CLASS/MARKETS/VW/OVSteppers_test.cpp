#include "MARKETS/VW/OVNumberEditView.h"
#include "MARKETS/VW/OVPendingNumberEditView.h"
#include "MARKETS/VW/OVVolumeEditView.h"

#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include "UIKit/Audit/ScreenAudit.h"
#include "UIKit/Gestures/TouchDispatcher.h"
#include "support/ManualClock.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

template <class T>
struct Recorded {
  std::shared_ptr<T> stepper = T::create({0, 0, 300, 40});
  std::vector<std::string> told;
  Recorded() {
    stepper->setValueChangeBlock([this](const std::string& t) { told.push_back(t); });
  }
  std::string text() const { return stepper->textField->text(); }
  void type(const std::string& key) {
    auto keyboard = std::static_pointer_cast<OVDigitalKeyboard>(stepper->textField->inputView());
    keyboard->p_onValueChange(key);
  }
};

// The lot row's stepper: default 0.01, step 0.1, 2 places, 0.01 to 40.
struct Lots : Recorded<OVNumberEditView> {
  Lots() { stepper->updateDefault("0.01", "0.1", 2, "0.01", "40"); }
};

}  // namespace

TEST(OVNumberEditView, StepsWithinTheBounds) {
  struct Case {
    const char* what;
    const char* text;
    bool plus;
    const char* expected;  // nullptr: nothing changes and nobody is told
  };
  const Case cases[] = {
      {"plus on empty starts from the default", "", true, "0.11"},
      {"minus on empty would pass the minimum", "", false, nullptr},
      {"plus past the maximum is dropped, not pulled to it", "39.95", true, nullptr},
      {"minus one step", "0.5", false, "0.40"},
      {"plus from below the minimum puts the default", "-0.5", true, "0.01"},
  };
  for (const auto& c : cases) {
    Lots r;
    r.stepper->updateTextFiled(c.text);
    if (c.plus) r.stepper->p_onAddAction();
    else r.stepper->p_onMinusAction();
    if (c.expected) {
      EXPECT_EQ(r.text(), c.expected) << c.what;
      EXPECT_EQ(r.told, std::vector<std::string>{c.expected}) << c.what;
    } else {
      EXPECT_EQ(r.text(), c.text) << c.what;
      EXPECT_TRUE(r.told.empty()) << c.what;
    }
  }
}

TEST(OVNumberEditView, MinimumOneBelowIsReplacedByTheDefault) {
  Lots r;
  r.stepper->minValue = "1";
  r.stepper->updateTextFiled("0.5");
  r.stepper->p_onAddAction();
  EXPECT_EQ(r.text(), "0.01");
}

TEST(OVNumberEditView, DecimalPlacesShapeTheSum) {
  for (const auto& [places, expected] : {std::pair{6u, "1.200000"}, std::pair{0u, "1.2"}}) {
    Lots r;
    r.stepper->decimalPlaces = places;
    r.stepper->updateTextFiled("1.1");
    r.stepper->p_onAddAction();
    EXPECT_EQ(r.text(), expected);
  }
}

TEST(OVNumberEditView, TypingIsFilteredAndCutToTheMaximum) {
  Lots r;
  r.type("5");
  r.type("0");
  EXPECT_EQ(r.text(), "40");
  EXPECT_EQ(r.told, (std::vector<std::string>{"5", "40"}));
  r.stepper->textField->setText("1.2");
  r.type("3");
  r.type("4");
  EXPECT_EQ(r.text(), "1.23") << "two places at most";
  r.told.clear();
  r.stepper->textField->setText("3");
  std::static_pointer_cast<OVDigitalKeyboard>(r.stepper->textField->inputView())->p_onRemoveAction();
  EXPECT_EQ(r.text(), "");
  EXPECT_EQ(r.told, std::vector<std::string>{""}) << "clearing reports the empty text";
}

TEST(OVNumberEditView, FocusFillsTheDefaultOnlyOverEmptyOrZero) {
  for (const auto& [shown, expected] : {std::pair{"", "0.01"}, std::pair{"0", "0.01"}, std::pair{"0.5", "0.5"}}) {
    Lots r;
    r.stepper->updateTextFiled(shown);
    EXPECT_TRUE(r.stepper->textFieldShouldBeginEditing(*r.stepper->textField));
    EXPECT_EQ(r.text(), expected) << shown;
  }
}

TEST(OVNumberEditView, LegalValueIsOnTheGridWithinTheBounds) {
  struct Case {
    const char* text;
    bool legal;
  };
  for (const Case c : {Case{"", false}, Case{"0.01", false}, Case{"0.1", true}, Case{"40", true}, Case{"40.1", false},
                       Case{"0.15", false}}) {
    Lots r;
    r.stepper->updateDefault("0.1", "0.1", 2, "0.1", "40");
    r.stepper->updateTextFiled(c.text);
    EXPECT_EQ(r.stepper->isLegalValue(), c.legal) << c.text;
  }
}

TEST(OVNumberEditView, NoDefaultLeavesAnEmptyFieldEmpty) {
  Recorded<OVNumberEditView> r;
  r.stepper->p_onAddAction();
  r.stepper->p_onMinusAction();
  EXPECT_EQ(r.text(), "");
  EXPECT_TRUE(r.told.empty());
}

TEST(OVNumberEditView, HoldingPlusStepsEveryTenthOfASecondUpToTheMaximum) {
  testsupport::ScopedManualClock clock;
  Lots r;
  r.stepper->maxValue = "0.51";
  auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 300, 40});
  root->addSubview(r.stepper);
  root->layoutIfNeeded();
  testsupport::TouchDriver finger(root, clock.clock());
  const auto at = ui::TouchInjector::centerOf(*r.stepper->addButton);
  finger.down(at);
  clock.advance(0.55);  // recognised at 0.5: one step at once
  EXPECT_EQ(r.text(), "0.11");
  clock.advance(0.1);
  EXPECT_EQ(r.text(), "0.21");
  clock.advance(0.3);
  EXPECT_EQ(r.text(), "0.51");
  clock.advance(0.5);
  EXPECT_EQ(r.text(), "0.51") << "held at the maximum, it stays";
  finger.up(at);
  const auto told = r.told.size();
  clock.advance(1);
  EXPECT_EQ(r.told.size(), told) << "lifting parks the timer";
}

TEST(OVNumberEditView, TimerDoesNotKeepTheStepperAlive) {
  testsupport::ScopedManualClock clock;
  std::weak_ptr<OVNumberEditView> weak;
  {
    Lots r;
    r.stepper->p_onLongTapAddAction(true);
    weak = r.stepper;
  }
  EXPECT_TRUE(weak.expired());
  clock.advance(1);
}

TEST(OVPendingNumberEditView, StepsSkipTheForbiddenBand) {
  struct Case {
    const char* what;
    const char* text;
    std::vector<bool> plus;  // the steps, in order
    std::vector<const char*> shown;
  };
  const Case cases[] = {
      {"plus on empty lands on the upper edge", "", {true}, {"1.101"}},
      {"minus on empty lands on the lower edge", "", {false}, {"1.099"}},
      {"from the lower edge plus enters the band, then jumps out", "1.099", {true, true}, {"1.0991", "1.101"}},
      {"a typed price inside the band", "1.1005", {true}, {"1.101"}},
      {"a typed price inside the band, down", "1.1005", {false}, {"1.099"}},
      {"a legal price steps by the tick", "1.2", {true}, {"1.2001"}},
  };
  for (const auto& c : cases) {
    Recorded<OVPendingNumberEditView> r;
    r.stepper->updateLatest("1.1000", "0.0001", "0.001", 4);
    r.stepper->textField->setText(c.text);
    for (size_t i = 0; i < c.plus.size(); ++i) {
      if (c.plus[i]) r.stepper->p_onAddAction();
      else r.stepper->p_onMinusAction();
      EXPECT_EQ(r.text(), c.shown[i]) << c.what << " step " << i;
    }
    EXPECT_EQ(r.told.size(), c.plus.size()) << c.what;
  }
}

TEST(OVPendingNumberEditView, LegalIsOutsideTheBandOnTheGrid) {
  Recorded<OVPendingNumberEditView> r;
  r.stepper->updateLatest("1.1000", "0.0001", "0.001", 4);
  EXPECT_EQ(r.stepper->minValue, "1.099");
  EXPECT_EQ(r.stepper->maxValue, "1.101");
  EXPECT_EQ(r.stepper->infoLabel->text(), OVLocalizedString("Common_Price") + "(<=1.099 " + OVLocalizedString("or") + " >=1.101)");
  struct Case {
    const char* text;
    bool legal;
  };
  for (const Case c : {Case{"", false}, Case{"1.101", true}, Case{"1.099", true}, Case{"1.0991", false},
                       Case{"1.1005", false}, Case{"1.20005", false}, Case{"0.9", true}}) {
    r.stepper->textField->setText(c.text);
    EXPECT_EQ(r.stepper->isLegalValue(), c.legal) << c.text;
  }
}

TEST(OVPendingNumberEditView, WithoutAPriceTheBandIsWideOrEmpty) {
  Recorded<OVPendingNumberEditView> r;
  r.stepper->p_onAddAction();
  EXPECT_EQ(r.text(), "10000000") << "no price yet: the band is 0 to 10000000";
  r.stepper->updateLatest("1.1", "0.1", "0.01", 1);
  r.stepper->setLatestPrice("");
  EXPECT_EQ(r.stepper->minValue, "");
  EXPECT_EQ(r.stepper->maxValue, "");
  EXPECT_FALSE(r.stepper->isLegalValue()) << "nothing is legal against empty edges";
}

TEST(OVPendingNumberEditView, ExactSumsWithoutPlaces) {
  Recorded<OVPendingNumberEditView> r;
  r.stepper->updateLatest("10", "0.5", "1", 0);
  r.stepper->textField->setText("12");
  r.stepper->p_onAddAction();
  EXPECT_EQ(r.text(), "12.5");
}

TEST(OVVolumeEditView, StepsAndPresets) {
  Recorded<OVVolumeEditView> r;
  r.stepper->minValue = "0.1";
  r.stepper->maxValue = "0.5";
  r.stepper->setDefaultValue("0.5");
  EXPECT_TRUE(r.told.empty()) << "the default is shown, not reported";
  r.stepper->p_onAddAction();
  EXPECT_EQ(r.text(), "0.5") << "plus at the maximum";
  r.stepper->p_onMinusAction();
  EXPECT_EQ(r.text(), "0.40");
  r.stepper->setOptionsArray({"0.01", "0.1", "1"});
  EXPECT_EQ(r.stepper->valuesBtnArray[3]->titleForState(0).value_or(""), "");
  r.stepper->valuesBtnArray[3]->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(r.text(), "0.40") << "a button without a preset does nothing";
  r.stepper->valuesBtnArray[2]->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(r.text(), "1") << "a preset above the maximum is still taken";
  EXPECT_EQ(r.told, (std::vector<std::string>{"0.40", "1"}));
}

TEST(OVVolumeEditView, ThePresetEqualToTheLotsReadsChosen) {
  Recorded<OVVolumeEditView> r;
  r.stepper->minValue = "0.01";
  r.stepper->maxValue = "5";
  r.stepper->step = "0.01";
  r.stepper->setOptionsArray({"0.01", "0.1", "1"});
  auto chosen = [&] {
    std::string marks;
    for (const auto& b : r.stepper->valuesBtnArray) marks += b->isSelected() ? '1' : '0';
    return marks;
  };
  // Equal in value, not in text; lots between presets choose none; a tap or a step moves the mark.
  const struct {
    const char* lots;
    const char* marks;
  } cases[] = {{"0.10", "0100"}, {"1.00", "0010"}, {"0.02", "0000"}, {"", "0000"}, {"0.01", "1000"}};
  for (const auto& c : cases) {
    r.stepper->setDefaultValue(c.lots);
    EXPECT_EQ(chosen(), c.marks) << c.lots;
  }
  r.stepper->valuesBtnArray[2]->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(chosen(), "0010");
  r.stepper->p_onMinusAction();
  EXPECT_EQ(chosen(), "0000") << r.text();
}

// The minus and plus are icons: each is named for a screen reader.
TEST(Steppers, TheIconButtonsAreNamed) {
  struct Case {
    const char* name;
    std::shared_ptr<OVStepperField> stepper;
  };
  const Case cases[] = {{"number", OVNumberEditView::create({0, 0, 120, 30})},
                        {"pending price", OVPendingNumberEditView::create({0, 0, 300, 40})}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto row = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 120});
    c.stepper->setFrame({40, 40, c.stepper->frame().width(), c.stepper->frame().height()});
    row->addSubview(c.stepper);
    ui::AuditOptions options;
    options.kinds = {ui::AuditKind::MissingPicture};
    for (const auto& f : ui::auditScreen(*row, options))
      EXPECT_NE(f.viewClass, "Button") << ui::auditFindingLine(f);
    EXPECT_EQ(c.stepper->minusButton->accessibilityLabel(), OVLocalizedString("Stepper_Decrease"));
    EXPECT_EQ(c.stepper->addButton->accessibilityLabel(), OVLocalizedString("Stepper_Increase"));
  }
}
