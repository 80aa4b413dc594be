// The positions strip over a watch-list row and over a symbol's detail says, in the user's
// language, whether a tap folds its list out or back, and follows each tap and each reused row.
#include "MARKETS/ML/OVMarketsSymbolDetailNewModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VW/OVMarketsDetailPositionView.h"
#include "MARKETS/VW/OVMarketsSymbolListPositionView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ControllerTesting.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using PositionsFold = testsupport::ControllerTest;

struct Strip {
  ui::ViewPtr owner;
  ui::View* strip;
  ui::Button* arrow;
};

std::shared_ptr<OVMarketsSymbolModel> watched(bool open) {
  auto symbol = std::make_shared<OVMarketsSymbolModel>();
  symbol->symbolCode = "EURUSD";
  symbol->u_unFold = open;
  return symbol;
}

TEST_F(PositionsFold, TheStripAndItsArrowSayWhatATapWillDo) {
  struct Case {
    const char* name;
    std::function<Strip()> make;
  };
  const Case cases[] = {
      {"watch-list row",
       [] {
         auto view = OVMarketsSymbolListPositionView::init();
         view->setModel(watched(false));
         return Strip{view, view->headerContainer.get(), view->unFoldButton.get()};
       }},
      {"symbol detail",
       [] {
         auto view = OVMarketsDetailPositionView::initWithModel(std::make_shared<OVMarketsSymbolDetailNewModel>());
         return Strip{view, view->topView.get(), view->topButton.get()};
       }},
  };
  const std::string out = OVLocalizedString("Message_Unfold"), back = OVLocalizedString("Message_Fold");
  ASSERT_NE(out, back);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Strip s = c.make();
    EXPECT_EQ(s.strip->accessibilityLabel(), out) << "folded: a tap folds it out";
    EXPECT_EQ(s.arrow->accessibilityLabel(), out);
    s.arrow->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    EXPECT_EQ(s.strip->accessibilityLabel(), back) << "out: a tap folds it back";
    EXPECT_EQ(s.arrow->accessibilityLabel(), back);
    s.arrow->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    EXPECT_EQ(s.arrow->accessibilityLabel(), out);
  }
  auto reused = OVMarketsSymbolListPositionView::init();
  reused->setModel(watched(true));
  EXPECT_EQ(reused->headerContainer->accessibilityLabel(), back) << "a row shown again for a symbol already out";
  reused->setModel(watched(false));
  EXPECT_EQ(reused->unFoldButton->accessibilityLabel(), out);
}

}  // namespace
