// The e-mail domain suggestions: prefix and substring groups in list order, the typed prefix, and
// what a tap hands the owner.
#include "COMMON/EMAIL/OVApplicationEmailTipView.h"

#include "support/ControllerTesting.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class EmailTipView : public testsupport::ControllerTest {};

TEST_F(EmailTipView, FiltersByTheDomainPartPrefixesFirst) {
  const auto& all = OVApplicationEmailTipView::emails();
  ASSERT_EQ(all.size(), 38u);
  auto starting = [&](const std::string& part) {
    std::vector<std::string> out;
    for (const auto& d : all)
      if (d.rfind(part, 0) == 0) out.push_back(d);
    for (const auto& d : all)
      if (d.rfind(part, 0) != 0 && d.find(part) != std::string::npos) out.push_back(d);
    return out;
  };
  struct Case {
    const char* text;
    const char* prefix;
    std::vector<std::string> results;
  } cases[] = {
      {"abc", "abc@", all},
      {"", "@", all},
      {"abc@", "abc@", all},
      {"abc@mail", "abc@", starting("mail")},
      {"abc@GMAIL", "abc@", {}},
      {"a@b@c", "a@b@", starting("c")},
      {"me@gmail.com", "me@", {"gmail.com"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto view = OVApplicationEmailTipView::create();
    view->setText(c.text);
    EXPECT_EQ(view->text(), c.text);
    EXPECT_EQ(view->textPrefix(), c.prefix);
    EXPECT_EQ(view->results(), c.results);
    EXPECT_EQ(view->isHidden(), c.results.empty());
  }
  // "mail" starts one entry and sits inside others: the starting one comes first.
  const auto mail = starting("mail");
  ASSERT_GE(mail.size(), 3u);
  EXPECT_EQ(mail.front(), "mail.com");
  EXPECT_EQ(mail[1], "gmail.com") << "then the others in list order";
}

TEST_F(EmailTipView, ATapHidesTheListAndHandsThePrefixWithTheDomain) {
  auto view = OVApplicationEmailTipView::create();
  EXPECT_DOUBLE_EQ(view->frame().height(), 148);
  std::string chosen;
  view->block = [&](const std::string& address) { chosen = address; };
  view->setText("anna@gm");
  view->didSelectRowAtIndexPath(*view->table(), ui::IndexPath{0, 0});
  EXPECT_EQ(chosen, "anna@gmail.com");
  EXPECT_TRUE(view->isHidden());
}

}  // namespace
