// The daily profit ranking's rows and bar, and the podium's places: medals, gradients and place
// numbers by place, money texts, the day toggle, and the sizes, colours and badges by position.
#include "LEADERBOARD/VW/OVApplicationsProfitRankCell.h"
#include "LEADERBOARD/VW/OVApplicationsProfitRankDateView.h"
#include "LEADERBOARD/VW/OVApplicationsProfitRankHeaderView.h"
#include "LEADERBOARD/VW/OVMasterRankHeaderAvatarView.h"
#include "LEADERBOARD/VW/OVMasterRankHeaderInfoView.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "support/HexColor.h"
#include "support/NamedPicture.h"

#include <gtest/gtest.h>

namespace {

using testsupport::hexOf;
using testsupport::showsNamedPicture;

std::shared_ptr<OVApplicationsProfitRankListModel> entry(const char* ranking, const char* profit = "1",
                                                         const char* reward = "1") {
  auto m = std::make_shared<OVApplicationsProfitRankListModel>();
  m->ranking = ranking;
  m->profit = profit;
  m->reward = reward;
  m->nickname = "N";
  return m;
}

std::shared_ptr<OVApplicationsProfitRankCell> row() {
  auto cell = ui::ReusableView::create<OVApplicationsProfitRankCell>(ui::TableViewCellStyle::Default,
                                                                     OVApplicationsProfitRankCell::cellID());
  return cell;
}

TEST(ProfitRankRow, PlacesShowMedalsOnGradientsOrNumbers) {
  const std::string background = hexOf(OVApplicationThemeManager::sharedManager().backgroundColor);
  struct Case {
    const char* ranking;
    const char* medal;   // nullptr: no medal image
    const char* tint;    // nullptr: no gradient
    const char* number;  // nullptr: the number is hidden
  } cases[] = {
      {"1", "icon_profit_rank_1", "E9EDFF", nullptr}, {"2", "icon_profit_rank_2", "FFFAEA", nullptr},
      {"3", "icon_profit_rank_3", "EEFFF8", nullptr}, {"4", nullptr, nullptr, "04"},
      {"10", nullptr, nullptr, "10"},                 {"125", nullptr, nullptr, "125"},
      {"0", nullptr, "", nullptr},                    {"first", nullptr, "", nullptr},
  };
  for (const auto& c : cases) {
    auto cell = row();
    cell->setModel(entry(c.ranking));
    SCOPED_TRACE(c.ranking);
    EXPECT_EQ(cell->rankImageView->isHidden(), c.number != nullptr);
    EXPECT_EQ(cell->rankLabel->isHidden(), c.number == nullptr);
    if (c.number) {
      EXPECT_EQ(cell->rankLabel->text(), c.number);
    }
    if (c.medal) {
      EXPECT_TRUE(showsNamedPicture(cell->rankImageView->image(), c.medal));
    } else if (!c.number) {
      EXPECT_FALSE(cell->rankImageView->image()) << "an empty medal";
    }
    ASSERT_EQ(cell->gradientLayer != nullptr, c.tint != nullptr);
    if (c.tint) {
      const auto& colours = cell->gradientLayer->gradient().colors;
      ASSERT_EQ(colours.size(), 2u);
      EXPECT_EQ(hexOf(colours[0]), *c.tint ? c.tint : background) << "untinted: the background to itself";
      EXPECT_EQ(hexOf(colours[1]), background);
      EXPECT_EQ(cell->gradientLayer->frame().size, (ui::Size{ui::Screen::mainScreen().shorterSide(), 60}));
    }
  }
}

TEST(ProfitRankRow, AReusedRowKeepsAtMostOneGradient) {
  auto cell = row();
  const auto layersBefore = cell->contentView()->sublayers().size();
  cell->setModel(entry("1"));
  cell->setModel(entry("2"));
  EXPECT_EQ(cell->contentView()->sublayers().size(), layersBefore + 1);
  cell->setModel(entry("12"));
  EXPECT_FALSE(cell->gradientLayer);
  EXPECT_EQ(cell->contentView()->sublayers().size(), layersBefore) << "place 12 loses the gradient of place 2";
  cell->setModel(nullptr);
  EXPECT_EQ(cell->rankLabel->text(), "12") << "no entry changes nothing";
}

TEST(ProfitRankRow, ProfitAndBonusAreMoney) {
  auto cell = row();
  cell->setModel(entry("5", "1234.5", ""));
  EXPECT_EQ(cell->profitLabel->text(), "$1,234.50");
  EXPECT_EQ(cell->bonusLabel->text(), "--");
  EXPECT_EQ(cell->nickNameLabel->text(), "N");
}

TEST(ProfitRankBar, TheDayToggleReportsOpenThenClosed) {
  auto bar = OVApplicationsProfitRankHeaderView::initWithFrame({{0, 0}, {375, 40}});
  std::vector<bool> states;
  bar->setBlock([&](bool open) { states.push_back(open); });
  bar->timeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_TRUE(bar->arrowButton->isSelected()) << "the triangle points up";
  bar->arrowButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(states, (std::vector<bool>{true, false}));
  EXPECT_FALSE(bar->arrowButton->isSelected());

  auto day = std::make_shared<OVApplicationsProfitTimeModel>();
  day->time = "12/04";
  bar->setDaysAgo(day);
  EXPECT_EQ(bar->timeButton->titleForState(ui::ControlStateNormal), "12/04");
  day = std::make_shared<OVApplicationsProfitTimeModel>();
  bar->setDaysAgo(day);
  EXPECT_EQ(bar->timeButton->titleForState(ui::ControlStateNormal), "") << "a day without text leaves no title";
}

TEST(PodiumPlace, SizesColoursAndBadgesFollowThePosition) {
  struct Case {
    std::int64_t rank;
    ui::Size view, crown;
    const char* crownImage;
    double border;
    const char* borderColour;
    const char* badge;
    double badgeSide, avatarTop, badgeTop;
  } cases[] = {
      {0, {56, 72}, {20.5, 14.5}, "icon_crown_gold", 2, "4688FF", "icon_rank_1", 13.5, 11, 58},
      {1, {47, 60}, {17, 12}, "icon_crown_sliver", 1.5, "F79C2B", "icon_rank_2", 11, 10, 49},
      {2, {47, 60}, {17, 12}, "icon_crown_copper", 1.5, "199BC0", "icon_rank_3", 11, 10, 49},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rank);
    auto place = OVMasterRankHeaderAvatarView::viewWithRank(c.rank);
    place->layoutIfNeeded();
    EXPECT_EQ(place->frame().size, c.view);
    EXPECT_EQ(place->crown->frame(), (ui::Rect{{(c.view.width - c.crown.width) / 2, 0}, c.crown}));
    EXPECT_TRUE(showsNamedPicture(place->crown->image(), c.crownImage));
    EXPECT_DOUBLE_EQ(place->avatar->frame().minY(), c.avatarTop);
    EXPECT_DOUBLE_EQ(place->avatar->frame().width(), c.view.width);
    EXPECT_DOUBLE_EQ(place->avatar->borderWidth(), c.border);
    EXPECT_EQ(hexOf(place->avatar->borderColor()), c.borderColour);
    EXPECT_TRUE(showsNamedPicture(place->rankNumber->image(), c.badge));
    EXPECT_DOUBLE_EQ(place->rankNumber->frame().width(), c.badgeSide);
    EXPECT_DOUBLE_EQ(place->rankNumber->frame().minY(), c.badgeTop);
  }
}

TEST(PodiumPlace, AnEmptyPlaceKeepsThePlaceholderAndStillTaps) {
  auto face = OVMasterRankHeaderAvatarView::viewWithRank(2);
  auto info = OVMasterRankHeaderInfoView::init();
  int taps = 0;
  face->setBlock([&] { ++taps; });
  info->setBlock([&] { ++taps; });
  face->setModel(nullptr);
  info->setModel(nullptr);
  EXPECT_TRUE(showsNamedPicture(face->avatar->image(), "icon_avatar_default"));
  EXPECT_EQ(info->nickNameL->text(), "--");
  EXPECT_EQ(info->rateL->text(), "--");
  face->tapAction();
  info->tapAction();
  EXPECT_EQ(taps, 2);

  auto master = std::make_shared<OVMasterRankInfoModel>();
  master->nickname = "Aiko";
  master->profitPercent = "12.34";
  info->setModel(master);
  EXPECT_EQ(info->nickNameL->text(), "Aiko");
  EXPECT_EQ(info->rateL->text(), "+12.34%") << "a gain carries its sign";
}

TEST(PodiumPlace, TheNameBlockScalesWithTheScreen) {
  for (double width : {375.0, 414.0}) {
    ui::Screen::Metrics metrics;
    metrics.portraitSize = {width, 800};
    ui::Screen::setMainScreen(metrics);
    EXPECT_NEAR(OVMasterRankHeaderInfoView::init()->frame().width(), width * 94 / 375, 1e-9) << width;
  }
  ui::Screen::setMainScreen({});
}

}  // namespace

TEST(ProfitRankDayPicker, DayInEffectReadsChosenAndNoDayShowsInPart) {
  auto picker = OVApplicationsProfitRankDateView::create();
  std::vector<std::shared_ptr<OVApplicationsProfitTimeModel>> days;
  for (int d = 0; d < 8; ++d) {
    auto day = std::make_shared<OVApplicationsProfitTimeModel>();
    day->daysAgo = d;
    day->time = "12/" + std::to_string(31 - d);
    days.push_back(day);
  }
  picker->setDatas(days);
  // Whole rows only: the list's box holds exactly five of them.
  EXPECT_DOUBLE_EQ(picker->table->ui::View::frame().size.height, 5 * OVApplicationsProfitRankDateView::kRowHeight);
  EXPECT_TRUE(picker->table->clipsToBounds());
  const auto& theme = OVApplicationThemeManager::sharedManager();
  for (int64_t chosen : {0, 3}) {
    picker->setSelectedDaysAgo(chosen);
    for (int64_t r = 0; r < 5; ++r) {
      SCOPED_TRACE(testing::Message() << "chosen " << chosen << " row " << r);
      auto cell = picker->cellForRowAtIndexPath(*picker->table, {0, r});
      const bool on = r == chosen;
      EXPECT_EQ(cell->isSelected(), on);
      EXPECT_EQ(cell->accessoryView() != nullptr, on);
      EXPECT_EQ(hexOf(cell->textLabel()->textColor()), hexOf(on ? theme.mainTextColor : theme.titleColor_new));
    }
  }
}
