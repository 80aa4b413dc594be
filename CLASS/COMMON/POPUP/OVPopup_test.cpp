#include "COMMON/POPUP/OVPopup.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "support/PopupTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::PopupTest;

std::string popupLines(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += (i ? "\n" : "") + std::string("line ") + std::to_string(i);
  return text;
}

std::shared_ptr<ZUDAlertAction> action(const std::string& title, uint64_t type, std::function<void()> block = {}) {
  return ZUDAlertAction::actionWithTitle(title, type, std::move(block));
}

std::vector<std::string> titlesOf(const OVPopup& popup) {
  std::vector<std::string> titles;
  for (const auto& b : popup.buttons()) titles.push_back(b->currentTitle().value_or(""));
  return titles;
}

TEST(OVPopupGeometry, LaysOutTitleTextAndActions) {
  const double w = 375 - 60;
  struct Case {
    const char* name;
    std::optional<std::string> title;
    std::string content;
    OVPopup::Actions actions;
    double listTop;  // nan: below the title
    double listHeight;
    bool scrolls;
    bool sideBySide;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {"no title", std::nullopt, "One line", {action("OK", 1)}, 25, 74, false, false, {"OK"}},
      {"empty title", std::string(), "One line", {}, 25, 74, false, false, {}},
      {"titled", std::string("Heading"), "One line", {}, NAN, 74, false, false, {}},
      {"tall text", std::nullopt, popupLines(40), {}, 25, 300, true, false, {}},
      {"two short", std::nullopt, "x", {action("Cancel", 0), action("Confirm", 1)}, 25, 74, false, true, {"Cancel", "Confirm"}},
      {"a long title",
       std::nullopt,
       "x",
       {action("Cancel", 0), action("Confirm and open a live account now", 1)},
       25,
       74,
       false,
       false,
       {"Confirm and open a live account now", "Cancel"}},
      {"three",
       std::nullopt,
       "x",
       {action("Later", 0), action("Deposit", 1), action("Open", 1)},
       25,
       74,
       false,
       false,
       {"Deposit", "Open", "Later"}},
  };
  const double separatorHeight = OVApplicationThemeManager::sharedManager().separatorHeight;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto popup = OVPopup::viewWithTitle(c.title, c.content, c.actions);
    EXPECT_DOUBLE_EQ(popup->frame().width(), w);
    EXPECT_EQ(popup->contentAlign(), 1);
    const ui::Rect list = popup->listView()->View::frame();
    if (std::isnan(c.listTop)) {
      ASSERT_TRUE(popup->titleLabel());
      EXPECT_EQ(popup->titleLabel()->frame().minY(), 25);
      EXPECT_DOUBLE_EQ(list.minY(), popup->titleLabel()->frame().maxY() + 18);
    } else {
      EXPECT_FALSE(popup->titleLabel());
      EXPECT_EQ(list.minY(), c.listTop);
    }
    EXPECT_DOUBLE_EQ(list.height(), c.listHeight);
    EXPECT_EQ(list.minX(), 20);
    EXPECT_EQ(list.width(), 375 - 100);
    EXPECT_EQ(popup->listView()->isScrollEnabled(), c.scrolls);
    EXPECT_EQ(titlesOf(*popup), c.order);
    if (c.actions.empty()) {
      EXPECT_FALSE(popup->separator());
      EXPECT_DOUBLE_EQ(popup->frame().height(), list.maxY() + 20);
      continue;
    }
    ASSERT_TRUE(popup->separator());
    EXPECT_DOUBLE_EQ(popup->separator()->frame().minY(), list.maxY() + 18);
    EXPECT_EQ(popup->actionsSideBySide(), c.sideBySide);
    const double buttonsTop = popup->separator()->frame().maxY();
    const auto& buttons = popup->buttons();
    if (c.sideBySide) {
      // The separator is a third of a point, so positions below it are compared as doubles.
      for (size_t i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(buttons[i]->frame().minX(), i * w / 2);
        EXPECT_DOUBLE_EQ(buttons[i]->frame().minY(), buttonsTop);
        EXPECT_DOUBLE_EQ(buttons[i]->frame().width(), w / 2);
        EXPECT_DOUBLE_EQ(buttons[i]->frame().height(), 50);
      }
      EXPECT_DOUBLE_EQ(popup->frame().height(), buttonsTop + 50);
    } else {
      EXPECT_DOUBLE_EQ(buttons[0]->frame().minY(), buttonsTop);
      for (size_t i = 1; i < buttons.size(); ++i)
        EXPECT_DOUBLE_EQ(buttons[i]->frame().minY(), buttons[i - 1]->frame().maxY() + separatorHeight);
      EXPECT_EQ(popup->dividers().size(), buttons.size() - 1);
      EXPECT_DOUBLE_EQ(popup->frame().height(), buttons.back()->frame().maxY());
    }
  }
}

TEST(OVPopupContent, MarksOnlyTheFirstOccurrenceOfTheImportantText) {
  struct Case {
    std::optional<std::string> important;
    std::optional<size_t> marked;
  };
  const std::string content = "Pay 5 USD now, then 5 USD later";
  for (const Case& c : {Case{std::string("5 USD"), 4}, Case{std::string("EUR"), std::nullopt}, Case{std::nullopt, std::nullopt}}) {
    SCOPED_TRACE(c.important.value_or("(none)"));
    auto popup = OVPopup::viewWithTitle(std::nullopt, content, c.important, 0, {});
    const auto& text = *popup->contentLabel()->attributedText();
    EXPECT_EQ(text.string(), content);
    EXPECT_EQ(popup->contentLabel()->textAlignment(), ui::TextAlignment::Left);
    const ui::Color red = ui::Color::rgba(1, 0, 0);
    for (size_t i = 0; i < content.size(); ++i) {
      const bool inMark = c.marked && i >= *c.marked && i < *c.marked + c.important->size();
      const auto attributes = text.attributesAt(i);
      EXPECT_EQ(attributes.foregroundColor == red, inMark) << i;
      EXPECT_EQ(attributes.font.has_value(), !inMark) << "a marked part has the red colour alone";
    }
  }
}

class OVPopupTest : public PopupTest {};

TEST_F(OVPopupTest, AButtonDismissesThenRunsItsBlock) {
  std::vector<std::string> ran;
  auto popup = OVPopup::viewWithTitle("Title", "Body", {action("Cancel", 0), action("Confirm", 1, [&] {
                                                           ran.push_back(presenter() ? "while shown" : "after");
                                                         })});
  popup->ov_showAlertPopupOn(root);
  finish();
  tap(*popup->buttons()[1]);
  EXPECT_EQ(ran, std::vector<std::string>{"after"});

  auto plain = OVPopup::viewWithTitle("Title", "Body", {action("Cancel", 0)});
  plain->ov_showAlertPopupOn(root);
  finish();
  tap(*plain->buttons()[0]);
  EXPECT_FALSE(presenter()) << "a button without a block only dismisses";

  auto tapped = OVPopup::viewWithTitle("Title", "Body", {action("Confirm", 1, [&] { ran.push_back("background"); })});
  tapped->ov_showAlertPopupOn(root);
  finish();
  tapBackground();
  EXPECT_FALSE(presenter());
  EXPECT_EQ(ran.size(), 1u) << "a background tap runs no action";
}

}  // namespace
