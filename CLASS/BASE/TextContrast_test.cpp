// Texts that were drawn in a colour close to their ground read at body-text contrast: the brand
// colour's text tone on light grounds and tinted strips, titles on the brand fill, pale text on
// light pills and bars, and light text on a dark translucent pill over any cover.
#include "CHAT/VW/GROUP/OVIMTeamDeleteMemberHeader.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "FOLLOW/VW/OVMasterWatchButtons.h"
#include "LEADERBOARD/VW/OVApplicationsProfitRankCurrentView.h"
#include "LIVE/VW/OVLiveStreamingInfoView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/VW/OVTradePositionListCell.h"
#include "TRADE/VW/TradeRowTesting.h"
#include "UIKit/ColorContrast.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Pair {
  ui::Color text, ground;
};

ui::Color titleOf(const ui::Button& button, uint8_t state = ui::ControlStateNormal) {
  return button.titleColorForState(state);
}

}  // namespace

TEST(TextContrast, TextsOnTheirOwnGroundsReadAsBodyText) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  struct Case {
    const char* text;
    std::function<Pair()> measure;
  } cases[] = {
      {"Select all, in the brand tone on the white panel",
       [] {
         auto header = OVIMTeamDeleteMemberHeader::create(true);
         return Pair{titleOf(*header->allSelectButton), header->backgroundColor()};
       }},
      {"the publish link on its pale blue strip",
       [] {
         auto cell = traderowtest::row<OVTradePositionListWithTipCell>();
         return Pair{titleOf(*cell->tipButton), cell->tipButtonBackgroundView->backgroundColor()};
       }},
      {"+ Watch on the brand fill",
       [&] { return Pair{titleOf(*ov_makeMasterWatchButtons({}, {}).watchB), theme.mainColor}; }},
      {"Watching on its light grey pill",
       [] {
         auto watched = ov_makeMasterWatchButtons({}, {}).watchedB;
         return Pair{titleOf(*watched), watched->backgroundColor()};
       }},
      {"the name on the grey-blue ranking bar",
       [] {
         auto bar = OVApplicationsProfitRankCurrentView::create();
         return Pair{bar->nickNameLabel->textColor(), bar->backgroundColor()};
       }},
      {"the own rank figure on that bar",
       [] {
         auto bar = OVApplicationsProfitRankCurrentView::create();
         return Pair{bar->rankView->valueLabel()->textColor(), bar->backgroundColor()};
       }},
      {"the live room's start time on its dark pill over a white cover",
       [] {
         auto record = std::make_shared<OVLiveStreamingPlaybackModel>();
         record->status = "NOT_START";
         record->liveTime = "1701680400000";
         auto room = OVLiveStreamingInfoView::initWithModel(record);
         const ui::Color pill = room->timeLabel->backgroundColor();
         return Pair{room->timeLabel->textColor(), ui::compositeOver(pill, ui::Color::whiteColor())};
       }},
  };
  for (const auto& c : cases) {
    const Pair pair = c.measure();
    EXPECT_GE(ui::contrastRatio(pair.text, pair.ground), ui::kTextContrast)
        << c.text << ": " << std::hex << pair.text.argb32() << " on " << pair.ground.argb32();
  }
}
