// The podium's stage at a 375-point screen, which entry stands where, and the Community header's
// period switch and rankings button.
#include "FOLLOW/VW/OVIdealsRankHeaderView.h"
#include "FOLLOW/VW/OVMasterRankHeaderView.h"

#include "NETWORK/OVModelClass.h"
#include "support/NamedPicture.h"
#include "support/RouteRecorder.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace {

std::shared_ptr<OVMasterRankModel> five() {
  return OVModelClass::modelOf<OVMasterRankModel>(OVModelClass::of<OVMasterRankModel>().map(boost::json::parse(
      R"({"startTime":0,"endTime":0,"rankingList":[{"userId":"1","nickname":"One"},{"userId":"2","nickname":"Two"},
          {"userId":"3","nickname":"Three"},{"userId":"4"},{"userId":"5"}]})")));
}

TEST(MasterRankPodium, StageGeometryAtTheTestScreen) {
  ASSERT_DOUBLE_EQ(OVMasterRankHeaderView::screenWidth(), 375);
  auto podium = OVMasterRankHeaderView::create();
  auto community = OVIdealsRankHeaderView::create();
  const ui::Rect step = podium->centreStepFrame();
  EXPECT_DOUBLE_EQ(step.width(), 135);
  EXPECT_DOUBLE_EQ(step.height(), 136);
  EXPECT_DOUBLE_EQ(step.midX(), 187.5);
  EXPECT_DOUBLE_EQ(podium->goldView->frame().midX(), 187.5);
  EXPECT_DOUBLE_EQ(podium->sliverView->frame().midX(), 187.5 - 120);
  EXPECT_DOUBLE_EQ(podium->copperView->frame().midX(), 187.5 + 120);
  EXPECT_DOUBLE_EQ(podium->goldView->frame().midY(), step.minY()) << "on the centre step's top edge";
  EXPECT_DOUBLE_EQ(podium->container->frame().height(), 186);
  EXPECT_DOUBLE_EQ(community->container->frame().height(), 216);
  EXPECT_DOUBLE_EQ(community->frame().height(), 320);
  EXPECT_DOUBLE_EQ(podium->goldInfoView->frame().minY(), podium->goldView->frame().maxY() + 6);
}

TEST(MasterRankPodium, EntriesTakeTheirPlacesAndAShortListEmptiesTheRest) {
  auto podium = OVMasterRankHeaderView::create();
  podium->setModel(five());
  EXPECT_EQ(podium->goldInfoView->nickNameL->text(), "One");
  EXPECT_EQ(podium->sliverInfoView->nickNameL->text(), "Two") << "the second on the left";
  EXPECT_EQ(podium->copperInfoView->nickNameL->text(), "Three");
  auto shortList = OVModelClass::modelOf<OVMasterRankModel>(
      OVModelClass::of<OVMasterRankModel>().map(boost::json::parse(R"({"rankingList":[{"userId":"9","nickname":"Nine"}]})")));
  podium->setModel(shortList);
  EXPECT_EQ(podium->goldInfoView->nickNameL->text(), "Nine");
  EXPECT_EQ(podium->copperInfoView->nickNameL->text(), "--") << "a place without an entry still shows the last ranking's master";
  EXPECT_EQ(podium->copperInfoView->rateL->text(), "--");
  EXPECT_EQ(podium->copperInfoView->model, nullptr);
  EXPECT_EQ(podium->copperView->model, nullptr);
  EXPECT_TRUE(testsupport::showsNamedPicture(podium->copperView->avatar->image(), "icon_avatar_default"));
}

TEST(MasterRankPodium, CommunitySwitchCallsOnChangesOnlyAndTheButtonOpensTheRankings) {
  auto header = OVIdealsRankHeaderView::create();
  int calls = 0;
  header->setBlock([&] { ++calls; });
  header->weekButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(calls, 0) << "the week was shown";
  header->monthButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  header->monthButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(header->isMonth());
  EXPECT_TRUE(header->monthButton->isSelected());
  EXPECT_FALSE(header->weekButton->isSelected());
  testsupport::RouteRecorder routes({"vuvuz://orv/app/master/ranking"});
  header->rankButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(routes.opened, std::vector<std::string>{"vuvuz://orv/app/master/ranking?type=master"});
  EXPECT_FALSE(header->masterType) << "profiles open without a period";
}

}  // namespace
