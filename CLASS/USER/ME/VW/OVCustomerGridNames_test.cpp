// The entries of the Me tab's two grids (the menus and the rewards): a name breaks only between
// words, its lines fit the entry and the entry is as tall as the lines it shows (a shrunk one-line
// name sat lower than its row), on the narrowest and the widest phone, in long and non-Latin
// languages.
#include "USER/ME/VW/OVCustomerGirdView.h"
#include "USER/MENU/OVApplicationOptionsModel.h"
#include "USER/REWARD/VW/OVCustomerRewardGridView.h"

#include "CATEGORY/UILabel+WholeWords.h"
#include "UIKit/Application/Screen.h"
#include "support/CutLabels.h"

#include <gtest/gtest.h>

namespace {

TEST(OVCustomerGridNames, NamesBreakOnlyBetweenWords) {
  for (const double width : {320.0, 430.0}) {
    ui::Screen::Metrics metrics;
    metrics.portraitSize = {width, 2 * width};
    ui::Screen::setMainScreen(metrics);
    for (const char* name : {"Gutscheine", "Freunde einladen", "Umsätze", "Einstellungen", "คูปอง", "เชิญเพื่อน",
                             "ประวัติการเงิน", "クーポン", "友達を招待", "資金履歴"}) {
      const std::string where = std::string(name) + ", " + std::to_string(int(width));
      auto menu = OVCustomerGirdView::create();
      menu->setTitle(name);
      menu->setFrame({{0, 0}, {OVCustomerGirdView::width(), 32 + OVCustomerGirdView::titleHeight(name)}});
      auto item = std::make_shared<OVApplicationOptionsModel>();
      item->menuName = name;
      auto reward = OVCustomerRewardGridView::initWithModel(item);
      for (const auto& [entry, title] : {std::pair<ui::View*, ui::Label*>{menu.get(), menu->titleLabel.get()},
                                         {reward.get(), reward->titleLabel.get()}}) {
        entry->layoutIfNeeded();
        EXPECT_LE(ov_widestWord(name, title->font()), title->bounds().width()) << where;
        EXPECT_EQ(testsupport::cutLabels(*entry), std::vector<std::string>{}) << where;
      }
      const auto shown = [](const ui::Label& l) { return l.sizeThatFits({l.bounds().width(), 0}).height; };
      EXPECT_NEAR(OVCustomerGirdView::titleHeight(name), shown(*menu->titleLabel) + 1, 1) << where;
      EXPECT_NEAR(OVCustomerRewardGridView::heightForName(name), 48 + std::max(16.0, shown(*reward->titleLabel)), 1)
          << where;
    }
  }
  ui::Screen::setMainScreen({});
}

}  // namespace
