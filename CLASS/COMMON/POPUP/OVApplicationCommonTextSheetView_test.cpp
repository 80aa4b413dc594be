#include "COMMON/POPUP/OVApplicationCommonTextSheetView.h"

#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/PopupTesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class OVTextSheetTest : public testsupport::PopupTest {
 protected:
  OVTextSheetTest() { OVSetLocalizedStringsStandIn({{"Btn_IKnow", "Got it"}}); }
  // Later tests in the same process read the real strings again.
  ~OVTextSheetTest() override { OVSetLocalizedStringsStandIn({}); }
};

std::string lines(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += (i ? "\n" : "") + std::string("Margin level line ") + std::to_string(i);
  return text;
}

TEST_F(OVTextSheetTest, ShortTextShowsWholeAndTallTextScrollsInHalfTheScreen) {
  struct Case {
    int lines;
    bool scrolls;
  };
  for (const Case& c : {Case{3, false}, Case{15, false}, Case{60, true}}) {
    SCOPED_TRACE(c.lines);
    auto sheet = OVApplicationCommonTextSheetView::viewWithTitle("Margin level", lines(c.lines));
    EXPECT_EQ(sheet->frame().width(), 375);
    EXPECT_EQ(bool(sheet->scrollArea), c.scrolls);
    const double bodyTop = sheet->titleLabel->frame().maxY() + 20;
    const ui::Rect body = c.scrolls ? sheet->scrollArea->View::frame() : sheet->contentLabel->frame();
    EXPECT_DOUBLE_EQ(body.minY(), bodyTop);
    EXPECT_EQ(body.minX(), 30);
    EXPECT_EQ(body.width(), 375 - 60);
    if (c.scrolls) {
      EXPECT_DOUBLE_EQ(body.height(), 406);
      EXPECT_GT(sheet->contentLabel->frame().height(), 406);
    } else {
      EXPECT_LE(body.height(), 406);
    }
    EXPECT_EQ(sheet->button->frame(), (ui::Rect{{30, body.maxY() + 30}, {375 - 60, 42}}));
    EXPECT_DOUBLE_EQ(sheet->frame().height(), sheet->button->frame().maxY() + 20 + 34);
  }
}

TEST_F(OVTextSheetTest, ButtonClosesThenRunsTheBlockOnceAndTheBackgroundRunsNothing) {
  auto plain = OVApplicationCommonTextSheetView::viewWithTitle("Title", "Body");
  EXPECT_EQ(plain->button->currentTitle(), "Got it");
  plain->ov_showSheetPopupOn(root);
  finish();
  tap(*plain->button);
  EXPECT_FALSE(presenter());

  int runs = 0;
  auto sheet = OVApplicationCommonTextSheetView::viewWithTitle("Title", "Body", std::string("Deposit"), [&] {
    EXPECT_FALSE(presenter()) << "after the sheet has gone";
    ++runs;
  });
  EXPECT_EQ(sheet->button->currentTitle(), "Deposit");
  sheet->ov_showSheetPopupOn(root);
  finish();
  tap(*sheet->button);
  EXPECT_EQ(runs, 1);

  auto again = OVApplicationCommonTextSheetView::viewWithTitle("Title", "Body", std::nullopt, [&] { ++runs; });
  again->ov_showSheetPopupOn(root);
  finish();
  tapBackground();
  EXPECT_FALSE(presenter());
  EXPECT_EQ(runs, 1);
}

TEST_F(OVTextSheetTest, WithoutContentTheButtonSitsFiftyBelowTheTitle) {
  auto sheet = OVApplicationCommonTextSheetView::viewWithTitle("Title", "");
  EXPECT_DOUBLE_EQ(sheet->button->frame().minY(), sheet->titleLabel->frame().maxY() + 50);
}

TEST_F(OVTextSheetTest, TopCornersAreRoundedOnTheNextTurn) {
  auto sheet = OVApplicationCommonTextSheetView::viewWithTitle("Title", "Body");
  EXPECT_FALSE(sheet->maskLayer());
  settle();
  EXPECT_TRUE(sheet->maskLayer());
}

}  // namespace
