#include "COMPONENT/KEYBOARD/OVDigitalKeyboard.h"

#include "UIKit/Application/Screen.h"
#include "UTIL/MARKETS/OVInputCheckTool.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A host that records every question and answers with the decimal filter, as the steppers do.
struct RecordingHost : OVDigitalKeyboardDelegate {
  struct Question {
    ui::TextRange range;
    std::string replacement;
  };
  std::vector<Question> questions;
  bool filter = true;
  bool begin = true;
  std::shared_ptr<ui::TextField> field;
  bool numberKeyBoardShouldBeginEditing(OVDigitalKeyboard&) override { return begin; }
  bool numberKeyBoard(OVDigitalKeyboard&, ui::TextRange range, const std::string& replacement) override {
    questions.push_back({range, replacement});
    if (!filter) return true;
    const auto answer = OVInputCheckTool::isValidAboutInputText(field->text(), {range.location, range.length},
                                                                replacement, 2);
    return answer.shouldChange;
  }
};

struct Bound {
  std::shared_ptr<OVDigitalKeyboard> keyboard = OVDigitalKeyboard::defaultKeyboard();
  std::shared_ptr<ui::TextField> field = std::make_shared<ui::TextField>();
  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
  int editingChanged = 0;
  Bound() {
    host->field = field;
    keyboard->setDelegate(host);
    keyboard->setInputResponder(field);
    field->setInputView(keyboard);
    field->addTarget([this](ui::Control&, ui::ControlEvent) { ++editingChanged; }, ui::ControlEventEditingChanged);
  }
  std::shared_ptr<ui::Button> key(const std::string& title) {
    if (title == "0") return keyboard->zeroButton;
    if (title == ".") return keyboard->dotButton;
    for (const auto& panel : keyboard->subviews())
      for (const auto& v : panel->subviews())
        if (auto b = std::dynamic_pointer_cast<ui::Button>(v); b && b->titleForState(0) == title) return b;
    return nullptr;
  }
  void press(const std::string& title) { key(title)->sendActionsForControlEvents(ui::ControlEventTouchUpInside); }
};

}  // namespace

TEST(OVDigitalKeyboard, KeysInsertThroughTheDelegateAndReportAnEditingChange) {
  Bound b;
  b.press("1");
  b.press(".");
  b.press("5");
  EXPECT_EQ(b.field->text(), "1.5");
  EXPECT_EQ(b.editingChanged, 3);
  ASSERT_EQ(b.host->questions.size(), 3u);
  // The question names the last character's place, not the end of the text.
  EXPECT_EQ(b.host->questions[0].range, (ui::TextRange{0, 0}));
  EXPECT_EQ(b.host->questions[1].range, (ui::TextRange{0, 0}));
  EXPECT_EQ(b.host->questions[2].range, (ui::TextRange{1, 0}));
  b.press("5");
  b.press("5");
  EXPECT_EQ(b.field->text(), "1.55") << "the filter refuses a third decimal";
}

TEST(OVDigitalKeyboard, PointOnAnEmptyFieldIsOfferedAtZeroAndRefused) {
  Bound b;
  b.press(".");
  ASSERT_EQ(b.host->questions.size(), 1u);
  EXPECT_EQ(b.host->questions[0].range, (ui::TextRange{0, 0}));
  EXPECT_EQ(b.field->text(), "");
  EXPECT_EQ(b.editingChanged, 0);
}

TEST(OVDigitalKeyboard, DeleteOnAnEmptyFieldAsksNoOne) {
  Bound b;
  b.keyboard->removeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_TRUE(b.host->questions.empty());
  EXPECT_EQ(b.editingChanged, 0);

  b.field->setText("12");
  b.keyboard->removeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_EQ(b.host->questions.size(), 1u);
  EXPECT_EQ(b.host->questions[0].range, (ui::TextRange{1, 1}));
  EXPECT_EQ(b.host->questions[0].replacement, "");
  EXPECT_EQ(b.field->text(), "1");
  EXPECT_EQ(b.editingChanged, 1);
}

TEST(OVDigitalKeyboard, DelegateThatImplementsNothingLetsEveryKeyIn) {
  Bound b;
  auto plain = std::make_shared<OVDigitalKeyboardDelegate>();
  b.keyboard->setDelegate(plain);
  b.press(".");
  b.press(".");
  EXPECT_EQ(b.field->text(), "..");
}

TEST(OVDigitalKeyboard, HooksReplaceTheDefaultActions) {
  Bound b;
  std::vector<std::string> keys;
  int removed = 0, dismissed = 0;
  b.keyboard->onValueChangeBlock = [&](const std::string& k) { keys.push_back(k); };
  b.keyboard->onRemoveBlock = [&] { ++removed; };
  b.keyboard->onDismissBlock = [&] { ++dismissed; };
  b.press("7");
  b.field->setText("3");
  b.keyboard->removeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  b.keyboard->dismissButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(keys, std::vector<std::string>{"7"});
  EXPECT_EQ(b.field->text(), "3");
  EXPECT_EQ(b.editingChanged, 0);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(dismissed, 1);
}

TEST(OVDigitalKeyboard, RefusedBeginCancelsTheKey) {
  Bound b;
  b.host->begin = false;
  b.press("4");
  EXPECT_EQ(b.field->text(), "");
  EXPECT_TRUE(b.host->questions.empty());
}

TEST(OVDigitalKeyboard, DelegateIsNotKeptAlive) {
  Bound b;
  std::weak_ptr<RecordingHost> weak = b.host;
  b.host.reset();
  EXPECT_TRUE(weak.expired());
  b.press("4");  // a released host is simply gone
  EXPECT_EQ(b.field->text(), "4");
}

TEST(OVDigitalKeyboard, KeysKeepTheirSizeWhateverTheSafeArea) {
  struct Case {
    double bottomInset;
    double height;
  };
  for (const Case c : {Case{0, 130}, Case{34, 164}}) {
    ui::Screen::Metrics m;
    m.portraitSafeArea = {c.bottomInset > 0 ? 44.0 : 20.0, 0, c.bottomInset, 0};
    ui::ScopedMainScreen screen(m);
    auto keyboard = OVDigitalKeyboard::defaultKeyboard();
    EXPECT_EQ(keyboard->frame(), (ui::Rect{0, 0, 375, c.height}));
    keyboard->layoutIfNeeded();
    const auto& right = keyboard->subviews().at(1);
    const auto& left = keyboard->subviews().at(0);
    EXPECT_NEAR(right->frame().size.width, 112.5, 1e-6);
    EXPECT_EQ(right->frame().origin.y, 5);
    EXPECT_NEAR(right->frame().size.height, 120, 1e-6) << "the extra height stays below the keys";
    EXPECT_NEAR(left->frame().origin.x, 5, 1e-6);
    EXPECT_NEAR(left->frame().maxX(), right->frame().origin.x - 5, 1e-6);
    // 3 x 3 and 2 x 2 equal keys with 5-point gaps.
    const auto one = left->subviews().at(0)->frame();
    EXPECT_NEAR(one.size.height, (120 - 10) / 3.0, 1e-6);
    EXPECT_NEAR(one.size.width, (left->frame().size.width - 10) / 3.0, 1e-6);
    EXPECT_NEAR(keyboard->zeroButton->frame().size.width, (112.5 - 5) / 2, 1e-6);
    EXPECT_NEAR(keyboard->removeButton->frame().maxY(), 120, 1e-6);
  }
}
