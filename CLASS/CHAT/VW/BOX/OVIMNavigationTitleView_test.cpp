// The chat title's second line on the narrowest bar, in long languages: whole, muted or not.
#include "CHAT/VW/BOX/OVIMNavigationTitleView.h"

#include "support/CutLabels.h"

#include <gtest/gtest.h>

namespace {

TEST(ChatTitleView, TheSecondLineShowsWholeOnTheNarrowestBar) {
  // The room a 320-point bar leaves between the back button and the settings buttons.
  constexpr double kRoom = 320 - (8 + 44 + 8) - (16 + 60 + 8);
  struct Case {
    const char* second;
    bool mute;
  };
  const Case cases[] = {
      {"Chat-Nutzer-ID: 900002", false},
      {"チャットユーザーID：900002", false},
      {"ไอดีผู้ใช้แชท: 900002", false},
      {"ID: 8901", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    auto title = OVIMNavigationTitleView::init();
    title->setFrame({0, 0, kRoom, 44});
    title->updateWithTitle("trader", c.second, c.mute);
    title->layoutIfNeeded();
    EXPECT_EQ(testsupport::cutLabels(*title), std::vector<std::string>{});
    // The label shows two lines at most: the text, laid out without that limit, needs no third.
    const ui::Label& label = *title->titleLabel;
    ui::Label unlimited;
    unlimited.setNumberOfLines(0);
    unlimited.setAttributedText(*label.attributedText());
    EXPECT_LE(unlimited.sizeThatFits({label.frame().width(), 0}).height, label.frame().height() + 1);
    EXPECT_EQ(title->muteImageView->isHidden(), !c.mute);
    if (c.mute) {
      EXPECT_LE(title->titleLabel->frame().maxX(), title->muteImageView->frame().minX());
    }
  }
}

}  // namespace
