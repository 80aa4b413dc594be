#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/TextField.h"
#include "UIKit/Text/TextUnits.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

// Accepts at most two decimals and rewrites a leading "." to "0.", the way amount fields filter.
class AmountFilter : public TextFieldDelegate {
 public:
  std::vector<std::pair<TextRange, std::string>> asked;
  bool shouldChangeCharactersInRange(TextField& field, TextRange range, const std::string& s) override {
    asked.emplace_back(range, s);
    std::string next = field.text();
    size_t from = byteOffsetOfUtf16(next, range.location), to = byteOffsetOfUtf16(next, range.end());
    next.replace(from, to - from, s);
    if (next == ".") {
      field.setText("0.");
      return false;
    }
    auto dot = next.find('.');
    return dot == std::string::npos || next.size() - dot - 1 <= 2;
  }
};

}  // namespace

TEST(TextUnits, CountsUtf16LikeTheScreens) {
  struct Case {
    std::string text;
    size_t units;
  } cases[] = {{"", 0}, {"abc", 3}, {"价格", 2}, {"a😀b", 4}, {"é", 1}};
  for (auto& c : cases) EXPECT_EQ(utf16Length(c.text), c.units) << c.text;
  std::string s = "a😀b";
  EXPECT_EQ(byteOffsetOfUtf16(s, 1), 1u);
  EXPECT_EQ(byteOffsetOfUtf16(s, 2), 1u);  // inside the pair: its start
  EXPECT_EQ(byteOffsetOfUtf16(s, 3), 5u);
  EXPECT_EQ(byteOffsetOfUtf16(s, 99), s.size());
}

TEST(TextField, DelegateMayVetoOrRewriteEachEdit) {
  auto field = std::make_shared<TextField>(Rect{0, 0, 200, 30});
  auto filter = std::make_shared<AmountFilter>();
  field->setDelegate(filter);
  int changes = 0;
  field->addTarget([&](Control&, ControlEvent) { ++changes; }, ControlEventEditingChanged);

  field->insertText("1");  // not editing: the keyboard is not ours yet
  EXPECT_EQ(field->text(), "");
  ASSERT_TRUE(field->beginEditing());
  struct Step {
    std::function<void()> act;
    std::string text;
  } steps[] = {
      {[&] { field->insertText("."); }, "0."},  // rewritten by the delegate
      {[&] { field->insertText("5"); }, "0.5"},
      {[&] { field->insertText("0"); }, "0.50"},
      {[&] { field->insertText("1"); }, "0.50"},  // a third decimal is refused
      {[&] { field->deleteBackward(); }, "0.5"},
  };
  for (auto& s : steps) {
    s.act();
    EXPECT_EQ(field->text(), s.text);
  }
  EXPECT_EQ(changes, 3);  // the rewrite and the refusal send no change of their own
  EXPECT_EQ(filter->asked.back().first, (TextRange{3, 1}));  // the last character of "0.50"
}

TEST(TextField, RangesAreInUtf16Units) {
  auto field = std::make_shared<TextField>(Rect{0, 0, 200, 30});
  auto filter = std::make_shared<AmountFilter>();
  field->setDelegate(filter);
  field->setText("a😀");
  field->beginEditing();
  EXPECT_EQ(field->selectedRange(), (TextRange{3, 0}));
  field->deleteBackward();  // removes the whole emoji
  EXPECT_EQ(filter->asked.back().first, (TextRange{1, 2}));
  EXPECT_EQ(field->text(), "a");
  field->setSelectedRange({0, 50});
  field->insertText("b");
  EXPECT_EQ(field->text(), "b");
}

TEST(TextField, SecureEntryShowsDotsOnly) {
  auto secure = std::make_shared<TextField>(Rect{0, 0, 200, 30});
  secure->setSecureTextEntry(true);
  secure->setText("hunter2价");
  EXPECT_EQ(secure->displayedText(), "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
  // What renders is exactly the dots a plain field with dots renders.
  auto dots = std::make_shared<TextField>(Rect{0, 0, 200, 30});
  dots->setText(secure->displayedText());
  auto a = renderView(*secure, 1), b = renderView(*dots, 1);
  for (int y = 0; y < a->pixelHeight(); ++y)
    for (int x = 0; x < a->pixelWidth(); ++x) ASSERT_EQ(a->pixel(x, y), b->pixel(x, y));
  EXPECT_EQ(secure->text(), "hunter2价");  // the owner still reads it
}

TEST(TextField, ClearButtonAndSideViewsFollowTheirModes) {
  auto field = std::make_shared<TextField>(Rect{0, 0, 200, 30});
  auto left = std::make_shared<View>(Rect{0, 0, 20, 20});
  field->setLeftView(left, TextFieldViewMode::UnlessEditing);
  field->setClearButtonMode(TextFieldViewMode::WhileEditing);
  field->setText("100");
  field->layoutIfNeeded();
  EXPECT_FALSE(left->isHidden());
  EXPECT_EQ(field->textRectForBounds(field->bounds()).origin.x, 20);

  int began = 0, ended = 0;
  field->addTarget([&](Control&, ControlEvent e) { e == ControlEventEditingDidBegin ? ++began : ++ended; },
                   ControlEventEditingDidBegin | ControlEventEditingDidEnd);
  field->beginEditing();
  field->layoutIfNeeded();
  EXPECT_TRUE(left->isHidden());
  auto clear = field->clearButton();
  EXPECT_FALSE(clear->isHidden());
  clear->beginTracking({5, 5});
  clear->endTracking({5, 5});
  EXPECT_EQ(field->text(), "");
  field->layoutIfNeeded();
  EXPECT_TRUE(clear->isHidden());  // nothing left to clear
  field->endEditing();
  EXPECT_EQ(began, 1);
  EXPECT_EQ(ended, 1);
}

// A hint wider than its field is never clipped mid-letter: it shrinks to fit, and only past
// three quarters of its size does it end in "…"; a hint that fits keeps its size.
TEST(TextField, AHintWiderThanTheFieldShrinksBeforeItIsCut) {
  struct Case {
    const char* hint;
    double least, most;
  };
  const Case cases[] = {
      {"Password", 1, 1},
      {"Enter the password again (8-24 characters)", 0.75, 0.99},
      {"Geben Sie das Passwort zur Bestätigung noch einmal ein (8-24 Zeichen)", 0.75, 0.75},
  };
  for (const auto& c : cases) {
    TextField field(Rect{0, 0, 260, 40});
    field.setFont(Font::systemFont(15));
    field.setPlaceholder(c.hint);
    const double scale = field.placeholderScale();
    EXPECT_GE(scale, c.least) << c.hint;
    EXPECT_LE(scale, c.most) << c.hint;
    if (scale > 0.75) {
      TextStyle style;
      style.font = Font::systemFont(15 * scale);
      EXPECT_LE(TextLayout::measure(AttributedString(c.hint), style, -1).width, 260 + 1e-6) << c.hint;
    }
  }
}
