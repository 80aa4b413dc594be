// The chat identities against the simulated back end: the cards with the current one marked,
// switching (also after the screen has gone) with its notification and the requests that follow
// speaking for the new identity, a refused switch, and nickname edits. Rendered to
// $VUVUZ_RENDER_DIR.
#include "ChatScreenFixture.h"

#include "CHAT/ML/DATA/OVIMImUserInfoModel.h"
#include "CHAT/VC/ACCOUNT/OVIMSwitchAccountViewController.h"
#include "CATEGORY/UIImage+ColorAtPixel.h"
#include "CHAT/VW/ACCOUNT/OVIMSwitchAccountCell.h"
#include "COMMON/POPUP/OVInputAlertPopup.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Audit/ScreenAudit.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/ProgressHUD.h"
#include "support/HudText.h"
#include "support/ListedPopups.h"
#include "support/RenderPath.h"

namespace resttest {
namespace {

using Screen = OVIMSwitchAccountViewController;

class ChatIdentitiesTest : public ChatScreenTest {
 protected:
  void SetUp() override {
    ChatScreenTest::SetUp();
    observer_ = foundation::NotificationCenter::defaultCenter().addObserver(
        "kMessageChatSwitchAccountNotification", [this](const foundation::Notification&) { ++switches; });
  }
  void TearDown() override {
    observer_ = {};
    testsupport::clearListedPopups();
    screen.reset();
    ChatScreenTest::TearDown();
  }
  void open() {
    screen = std::make_shared<Screen>();
    nav_->pushViewController(screen, false);
    ASSERT_TRUE(waitFor([&] { return screen->dataSourceArray.size() == 2; }));
    window_->layoutIfNeeded();
  }
  std::shared_ptr<OVIMSwitchAccountCell> card(int64_t section) {
    window_->layoutIfNeeded();
    return std::dynamic_pointer_cast<OVIMSwitchAccountCell>(
        screen->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(0, section)));
  }
  void tap(int64_t section) { screen->didSelectRowAtIndexPath(*screen->tableView(), ui::IndexPath::forRow(0, section)); }
  std::string hudText() const { return testsupport::hudText(*screen->view()); }

  std::shared_ptr<Screen> screen;
  int switches = 0;
  foundation::NotificationCenter::Token observer_;
};

TEST_F(ChatIdentitiesTest, TheCardsMarkTheCurrentIdentityAndShowUnreadCountsInFull) {
  open();
  EXPECT_EQ(screen->title(), OVLocalizedString("Message_Manage_Account"));
  struct Case {
    int64_t section;
    const char* id;
    const char* name;
    bool current;
    bool badge;
  } cases[] = {{0, "Chat ID: 900001", "demo", true, false}, {1, "Chat ID: 970001", "Demo desk", false, true}};
  for (const auto& c : cases) {
    auto cell = card(c.section);
    ASSERT_TRUE(cell) << c.section;
    EXPECT_EQ(cell->accountLabel->text(), c.id);
    EXPECT_EQ(cell->nameLabel->text(), c.name);
    EXPECT_EQ(cell->dotView->isHidden(), !c.current) << c.section;
    EXPECT_EQ(cell->container->borderWidth(), c.current ? 1 : 0) << c.section;
    EXPECT_EQ(cell->unreadCountLabel->isHidden(), !c.badge) << c.section;
  }
  EXPECT_EQ(card(1)->unreadCountLabel->text(), "3");
  ui::AuditOptions cover;
  cover.kinds = {ui::AuditKind::Cover};
  for (const auto& finding : ui::auditScreen(*window_, cover))
    ADD_FAILURE() << "the current identity's dot or a badge lies over a control: " << ui::auditFindingLine(finding);
  EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath("chat-identities.png").string(), 2));
}

// The camera band lies inside the round photo: its lower corners, outside the circle, show the
// card, not a dark box sticking out past the photo's edge.
TEST_F(ChatIdentitiesTest, TheCameraBandKeepsInsideTheRoundPhoto) {
  open();
  auto cell = card(1);
  ASSERT_TRUE(cell);
  const ui::Rect band = cell->cameraImageView->convertRectTo(cell->cameraImageView->bounds(), nullptr);
  const ui::Rect photo = cell->avatarImageView->convertRectTo(cell->avatarImageView->bounds(), nullptr);
  auto image = ui::renderView(*window_, 2);
  ASSERT_TRUE(image);
  const auto at = [&](ui::Point p) { return colorAtPixel(*image, {p.x * 2, p.y * 2}); };
  for (const ui::Point corner : {ui::Point{band.minX() + 1, band.maxY() - 1}, ui::Point{band.maxX() - 1, band.maxY() - 1}}) {
    const auto colour = at(corner);
    ASSERT_TRUE(colour);
    EXPECT_GT(colour->red, 0.9) << "a dark corner at " << corner.x << "," << corner.y;
  }
  const auto middle = at({photo.midX(), band.midY()});
  ASSERT_TRUE(middle);
  EXPECT_LT(middle->red, 0.75) << "the band itself still darkens the photo's foot";
}

TEST_F(ChatIdentitiesTest, SwitchingMovesTheMarkWithoutAListRequestAndLaterRequestsSpeakForIt) {
  open();
  tap(0);
  pause(0.2);
  EXPECT_TRUE(control().requests("/chat/switchImAccount").empty()) << "the current identity sends nothing";
  const auto lists = control().requests("/chat/imUserInfoList").size();
  tap(1);
  ASSERT_TRUE(waitFor([&] { return switches == 1; }));
  EXPECT_EQ(lastRequest("/chat/switchImAccount").at("params").at("imUserId"), "970001");
  EXPECT_EQ(OVCustomerManager::sharedManager().imUserId(), "970001");
  EXPECT_FALSE(OVCustomerManager::sharedManager().support(1)) << "the desk identity sees no partner details";
  EXPECT_TRUE(card(0)->dotView->isHidden());
  EXPECT_FALSE(card(1)->dotView->isHidden());
  EXPECT_EQ(card(1)->container->borderWidth(), 1);
  EXPECT_EQ(control().requests("/chat/imUserInfoList").size(), lists);
  EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath("chat-identities-switched.png").string(), 2));
}

TEST_F(ChatIdentitiesTest, ASwitchAnsweredAfterTheScreenWasPoppedStillHolds) {
  open();
  control().fault({{"path", "/chat/switchImAccount"}, {"hold", true}});
  tap(1);
  ASSERT_TRUE(waitFor([&] { return control().requests("/chat/switchImAccount").size() == 1; }));
  nav_->popViewController(false);
  screen.reset();
  ASSERT_EQ(control().release("/chat/switchImAccount"), 1);
  ASSERT_TRUE(waitFor([&] { return switches == 1; }));
  EXPECT_EQ(OVCustomerManager::sharedManager().imUserId(), "970001");
}

TEST_F(ChatIdentitiesTest, ARefusedSwitchChangesNothingAndSaysWhy) {
  open();
  control().fault({{"path", "/chat/switchImAccount"}, {"code", 403}, {"msg", "this chat identity is not yours"}});
  tap(1);
  ASSERT_TRUE(waitFor([&] { return !hudText().empty(); }));
  EXPECT_EQ(hudText(), "this chat identity is not yours");
  EXPECT_EQ(switches, 0);
  EXPECT_EQ(OVCustomerManager::sharedManager().imUserId(), "900001");
  EXPECT_FALSE(card(0)->dotView->isHidden());
}

TEST_F(ChatIdentitiesTest, ANicknameEditShowsAtOnceSavesEvenEmptyAndRefreshesTheSession) {
  open();
  const auto identity = std::dynamic_pointer_cast<OVIMImUserInfoModel>(screen->dataSourceArray[1]);
  screen->p_editName(identity);
  auto popups = testsupport::listedPopups<OVInputAlertPopup>();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->text, "Demo desk");
  const auto refreshes = control().requests("/chat/lastImUserInfo").size();
  popups[0]->confirmBlock("");
  EXPECT_EQ(card(1)->nameLabel->text(), "") << "shown before the answer";
  ASSERT_TRUE(waitFor([&] { return control().requests("/chat/lastImUserInfo").size() > refreshes; }));
  const auto saved = lastRequest("/chat/updateImUserInfo").at("params");
  EXPECT_EQ(saved.at("imUserId"), "970001");
  EXPECT_EQ(saved.at("nickname"), "");

  // Refused: the row shows the name the server still holds, and the session is refreshed anyway.
  testsupport::clearListedPopups();
  control().fault({{"path", "/chat/updateImUserInfo"}, {"code", 403}, {"msg", "not allowed"}});
  screen->p_editName(identity);
  testsupport::listedPopups<OVInputAlertPopup>().at(0)->confirmBlock("Desk two");
  const auto again = control().requests("/chat/lastImUserInfo").size();
  ASSERT_TRUE(waitFor([&] { return hudText() == "not allowed"; }));
  EXPECT_EQ(card(1)->nameLabel->text(), "");
  ASSERT_TRUE(waitFor([&] { return control().requests("/chat/lastImUserInfo").size() > again; }));
}

}  // namespace
}  // namespace resttest
