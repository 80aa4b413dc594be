#include "UIKit/Views/TextView.h"

#include "UIKit/Drawing/Render.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

// Vetoes or rewrites edits and records every call, as the chat box and the feedback form do.
class Delegate : public TextViewDelegate {
 public:
  std::vector<std::string> calls;
  size_t limit = 1000;
  bool shouldChangeTextInRange(TextView& v, TextRange r, const std::string& text) override {
    calls.push_back("change " + std::to_string(r.location) + "+" + std::to_string(r.length) + " '" + text +
                    "'");
    if (text == "\n") return false;  // return sends instead of breaking the line
    return v.text().size() + text.size() <= limit;
  }
  void textViewDidChange(TextView& v) override { calls.push_back("did " + v.text()); }
  bool textViewShouldBeginEditing(TextView&) override {
    calls.push_back("should begin");
    return true;
  }
  void textViewDidBeginEditing(TextView&) override { calls.push_back("did begin"); }
};

TEST(TextView, EditsGoThroughTheDelegateInUtf16Units) {
  auto view = std::make_shared<TextView>(Rect{0, 0, 200, 40});
  auto d = std::make_shared<Delegate>();
  view->setDelegate(d);
  view->setEditable(false);
  view->insertText("x");  // not editable: dropped before the delegate hears of it
  view->setEditable(true);
  EXPECT_TRUE(view->beginEditing());
  view->insertText("\xF0\x9F\x98\x80");  // 😀, two UTF-16 units
  view->insertText("a");
  view->insertText("\n");
  view->deleteBackward();
  view->deleteBackward();
  const std::string smile = "\xF0\x9F\x98\x80";
  EXPECT_EQ(d->calls, (std::vector<std::string>{"should begin", "did begin", "change 0+0 '" + smile + "'",
                                                "did " + smile, "change 2+0 'a'", "did " + smile + "a",
                                                "change 3+0 '\n'", "change 2+1 ''", "did " + smile,
                                                "change 0+2 ''", "did "}));
  EXPECT_EQ(view->text(), "");
  view->deleteBackward();  // at the start: nothing to ask about
  EXPECT_EQ(d->calls.size(), 11u);
  view->setText("set from code");  // no delegate call
  EXPECT_EQ(d->calls.size(), 11u);
  EXPECT_EQ(view->selectedRange(), (TextRange{13, 0}));
}

TEST(TextView, EditsLandWhileTheKeyboardIsDownAndUneditableViewsRefuse) {
  auto emojiPanel = std::make_shared<TextView>(Rect{0, 0, 200, 40});
  emojiPanel->insertText("[smile]");  // from a panel, not editing
  emojiPanel->deleteBackward();
  EXPECT_EQ(emojiPanel->text(), "[smile");

  auto view = std::make_shared<TextView>(Rect{0, 0, 200, 40});
  view->setEditable(false);
  EXPECT_FALSE(view->beginEditing());
  view->insertText("x");
  EXPECT_EQ(view->text(), "");
  view->setEditable(true);
  EXPECT_TRUE(view->beginEditing());
  view->setEditable(false);  // ends editing
  EXPECT_FALSE(view->isEditing());
}

TEST(TextView, LongTextScrollsInsideAFixedHeightAndTheCaretStaysInView) {
  auto view = std::make_shared<TextView>(Rect{0, 0, 200, 40});
  view->setFont(Font::systemFont(14));
  ASSERT_TRUE(view->beginEditing());
  for (int i = 0; i < 6; ++i) view->insertText("one more line of chat text ");
  view->layoutIfNeeded();
  EXPECT_GT(view->contentSize().height, 40);
  EXPECT_EQ(view->contentOffset().y, view->maxContentOffset().y);  // typing at the end shows the end
  EXPECT_EQ(view->bounds().size.height, 40);
  view->setText("short");
  view->layoutIfNeeded();
  EXPECT_EQ(view->contentOffset().y, 0);  // no longer scrolled past the end
}

TEST(TextView, PlaceholderShowsOnlyWhileEmpty) {
  auto view = std::make_shared<TextView>(Rect{0, 0, 200, 40});
  view->setBackgroundColor(Color::whiteColor());
  auto blank = renderView(*view, 1);
  view->setPlaceholder("Write something");
  view->setPlaceholderColor(Color::black());
  auto withPlaceholder = renderView(*view, 1);
  view->setText("x");
  view->setText("");
  auto again = renderView(*view, 1);
  auto differs = [](const ImagePtr& a, const ImagePtr& b) {
    for (int y = 0; y < a->pixelHeight(); ++y)
      for (int x = 0; x < a->pixelWidth(); ++x)
        if (a->pixel(x, y) != b->pixel(x, y)) return true;
    return false;
  };
  EXPECT_TRUE(differs(blank, withPlaceholder));
  EXPECT_FALSE(differs(withPlaceholder, again));
  EXPECT_TRUE(view->isShowingPlaceholder());
}

TEST(TextView, SizeThatFitsHoldsTheWrappedTextAndInsets) {
  TextView view(Rect{0, 0, 300, 40});
  view.setTextContainerInset({15, 15, 15, 15});
  view.setFont(Font::systemFont(14));
  Size empty = view.sizeThatFits({300, 0});
  std::string words(81, 'w');
  words[40] = ' ';  // two words too wide for one line
  view.setText(words);
  Size two = view.sizeThatFits({300, 0});
  EXPECT_GT(two.height, empty.height);
  EXPECT_EQ(two.width, 300);
  EXPECT_GE(empty.height, 30 + Font::systemFont(14).lineHeight());
}

}  // namespace
}  // namespace ui
