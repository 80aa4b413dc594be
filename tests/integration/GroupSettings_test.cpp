// The group settings hub against the simulated back end: the rows each role gets, the own switches
// and a refused save, renaming with its notification, the introduction editor, leaving and
// disbanding with the pop that follows. Rendered to $VUVUZ_RENDER_DIR.
#include "ChatScreenFixture.h"

#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/ML/DATA/OVIMTeamSetInfoModel.h"
#include "CHAT/VC/GROUP/OVIMTeamIntroduceViewController.h"
#include "CHAT/VC/GROUP/OVIMTeamSettingViewController.h"
#include "COMMON/POPUP/OVInputAlertPopup.h"
#include "COMMON/POPUP/OVPopup.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/ProgressHUD.h"
#include "support/HudText.h"
#include "support/ListedPopups.h"
#include "support/ManualClock.h"
#include "support/RenderPath.h"

namespace resttest {
namespace {

namespace json = boost::json;
using Screen = OVIMTeamSettingViewController;

class GroupSettingsTest : public ChatScreenTest {
 protected:
  void SetUp() override {
    ChatScreenTest::SetUp();
    testsupport::clearListedPopups();
    for (const char* name : {"kMessageChatCategoryInfoUpdateNotification", "kMessageChatInfoChangedNotification"})
      observers_.push_back(foundation::NotificationCenter::defaultCenter().addObserver(
          name, [this](const foundation::Notification& note) { posts.push_back({note.name, note.userInfo}); }));
  }
  void TearDown() override {
    observers_.clear();
    testsupport::clearListedPopups();
    screen.reset();
    clock_.reset();
    ChatScreenTest::TearDown();
  }
  // The chat screen beneath, then the settings, as the chat's settings button leaves the stack.
  void open(std::int64_t chatId = kGoldDeskChat, std::int64_t groupId = kGoldDeskGroup, bool chatBeneath = true) {
    if (chatBeneath) nav_->pushViewController(std::make_shared<ui::ViewController>(), false);
    auto conversation = std::make_shared<OVIMListModel>();
    conversation->chatId = chatId;
    conversation->groupId = groupId;
    screen = std::make_shared<Screen>();
    screen->setModel(conversation);
    nav_->pushViewController(screen, false);
    window_->layoutIfNeeded();
    ASSERT_TRUE(waitFor([&] { return screen->infoModel && !screen->sections.empty() && !screen->members.empty(); }));
    clock_.emplace();
  }
  std::string hudText(ui::ViewController& on) const { return testsupport::hudText(*on.view()); }
  void shot(const std::string& name) {
    window_->layoutIfNeeded();
    EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath(name).string(), 2)) << name;
  }
  Screen::Row row(const char* key) const {
    for (const auto& section : screen->sections)
      for (const auto& r : section)
        if (r->title == OVLocalizedString(key)) return r;
    ADD_FAILURE() << "no row " << key;
    return std::make_shared<OVIMSettingCellModel>();
  }
  std::size_t rowCount() const {
    std::size_t n = 0;
    for (const auto& section : screen->sections) n += section.size();
    return n;
  }
  // Signs in as `mobile` with the chat identity loaded.
  void signIn(const std::string& mobile) {
    logIn(mobile);
    bool loaded = false;
    OVCustomerManager::updateUserInfoOnCompletionBlock([&](auto&&...) { loaded = true; });
    ASSERT_TRUE(waitFor([&] { return loaded; }));
  }
  // Creates a group of the caller and `users`; answers its chat and group ids.
  std::pair<std::int64_t, std::int64_t> createGroup(const std::string& name, const std::vector<OVIMGroupUser>& users) {
    std::optional<OVResponse> made;
    OVIMNetService::createGroupWithName(name, "", false, users, [&](const OVResponse& r) { made = r; });
    EXPECT_TRUE(waitFor([&] { return made.has_value(); }));
    if (!made || made->responseCode != 200 || !made->responseData.is_object()) return {0, 0};
    const auto& conversation = made->responseData.as_object();
    return {conversation.at("chatId").as_int64(), conversation.at("groupId").as_int64()};
  }
  static std::vector<OVIMGroupUser> desks(std::int64_t count) {
    std::vector<OVIMGroupUser> out;
    for (std::int64_t i = 0; i < count; ++i) out.push_back({930001 + i, 30001 + i});
    return out;
  }

  // Confirms the alert (it closes before its action runs) and waits for the request and its
  // success message. Real time: the alert's animations run on the run loop's clock.
  void confirm(OVPopup& alert, const std::string& path, const char* doneKey) {
    alert.buttons()[1]->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    ASSERT_TRUE(waitFor([&] { return !control().requests(path).empty(); }));
    ASSERT_TRUE(waitFor([&] { return hudText(*screen) == OVLocalizedString(doneKey); })) << "the toast names what was done";
  }

  struct Post {
    std::string name;
    json::object info;
  };
  std::shared_ptr<Screen> screen;
  std::optional<testsupport::ScopedManualClock> clock_;
  std::vector<foundation::NotificationCenter::Token> observers_;
  std::vector<Post> posts;
};

TEST_F(GroupSettingsTest, TheOwnerGetsTheWholeHubFromOneMemberPage) {
  open();
  EXPECT_EQ(screen->title(), OVLocalizedString("Chat_Group_Setting"));
  EXPECT_TRUE(screen->isOwner());
  EXPECT_EQ(screen->sections.size(), 4u);
  EXPECT_EQ(rowCount(), 8u);
  EXPECT_EQ(screen->members.size(), 3u);
  const auto asked = lastRequest("/chat/group/memberList").at("params").as_object();
  EXPECT_EQ(asked.at("pageNo"), "1");
  EXPECT_EQ(asked.at("pageSize"), "10000");
  EXPECT_EQ(row("Chat_Group_Admin_Preference")->content, "0/3");
  shot("group-settings-owner.png");
}

TEST_F(GroupSettingsTest, OwnSwitchesGoTogetherAndARefusalFlipsBack) {
  open();
  std::size_t sent = control().requests("/chat/group/updateSetInfo").size();
  row("Chat_Mute")->switchBlock(true);
  ASSERT_TRUE(waitFor([&] { return control().requests("/chat/group/updateSetInfo").size() > sent; }));
  auto params = lastRequest("/chat/group/updateSetInfo").at("params").as_object();
  EXPECT_EQ(params.at("mute"), "1");
  EXPECT_EQ(params.at("stickyTop"), "0");
  EXPECT_EQ(params.at("onlyReceiveAdmin"), "0");
  EXPECT_EQ(params.at("groupMemberRecordId"), json::value(std::to_string(screen->infoModel->groupMemberRecordId)));
  ASSERT_TRUE(waitFor([&] { return row("Chat_Mute")->on; }));
  EXPECT_TRUE(posts.empty()) << "muting announces nothing";

  sent = control().requests("/chat/group/updateSetInfo").size();
  row("Chat_Move_Top")->switchBlock(true);
  ASSERT_TRUE(waitFor([&] { return !posts.empty(); }));
  EXPECT_EQ(posts[0].name, "kMessageChatCategoryInfoUpdateNotification");
  params = lastRequest("/chat/group/updateSetInfo").at("params").as_object();
  EXPECT_EQ(params.at("mute"), "1");
  EXPECT_EQ(params.at("stickyTop"), "1");

  // A record that is not the identity's own is refused: the switch goes back and the message shows.
  screen->infoModel->groupMemberRecordId = 1;
  sent = control().requests("/chat/group/updateSetInfo").size();
  row("Chat_Group_Mute")->switchBlock(true);
  ASSERT_TRUE(waitFor([&] { return !hudText(*screen).empty(); }));
  EXPECT_EQ(hudText(*screen), "this membership record is not yours");
  EXPECT_FALSE(screen->infoModel->onlyReceiveAdmin);
  EXPECT_FALSE(row("Chat_Group_Mute")->on);
  EXPECT_TRUE(row("Chat_Mute")->on) << "confirmed values stay";
}

TEST_F(GroupSettingsTest, RenamingSendsTheTextEvenEmptyAndAnnouncesTheName) {
  open();
  screen->p_editName();
  auto popups = testsupport::listedPopups<OVInputAlertPopup>();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->text, "Gold desk");
  popups[0]->confirmBlock("");
  ASSERT_TRUE(waitFor([&] { return !posts.empty(); }));
  EXPECT_EQ(lastRequest("/chat/group/info/update").at("params").at("groupName"), "");
  EXPECT_EQ(posts[0].name, "kMessageChatInfoChangedNotification");
  EXPECT_EQ(posts[0].info.at("chatId"), "7002");
  EXPECT_EQ(posts[0].info.at("name"), "");
  posts.clear();
  screen->p_updateGroupInfo({{"groupName", "Gold room"}}, true);
  ASSERT_TRUE(waitFor([&] { return !posts.empty(); }));
  EXPECT_EQ(posts[0].info.at("name"), "Gold room");
  screen->p_request();
  ASSERT_TRUE(waitFor([&] { return screen->infoModel->groupName == "Gold room"; })) << "the server holds it";
}

TEST_F(GroupSettingsTest, TheIntroductionEditorSavesHandsBackAndCloses) {
  open();
  EXPECT_EQ(screen->sections[1][0]->content, "");
  screen->didSelectRowAtIndexPath(*screen->tableView(), ui::IndexPath::forRow(0, 1));
  window_->layoutIfNeeded();
  auto editor = std::dynamic_pointer_cast<OVIMTeamIntroduceViewController>(nav_->topViewController());
  ASSERT_TRUE(editor);
  EXPECT_TRUE(editor->owner);
  EXPECT_TRUE(editor->completeButton->isEnabled()) << "an unchanged empty introduction can be saved";
  editor->textView->setText("");
  editor->textViewDidChange(*editor->textView);
  EXPECT_FALSE(editor->completeButton->isEnabled());
  editor->textView->setText("Gold calls every morning");
  editor->textViewDidChange(*editor->textView);
  EXPECT_TRUE(editor->completeButton->isEnabled());
  shot("group-introduction-editor.png");
  editor->p_save();
  ASSERT_TRUE(waitFor([&] { return hudText(*editor) == OVLocalizedString("Chat_Group_Intro_Saved_Toast"); }));
  EXPECT_EQ(lastRequest("/chat/group/info/update").at("params").at("introduce"), "Gold calls every morning");
  EXPECT_EQ(screen->sections[1][0]->content, "Gold calls every morning");
  clock_->advance(0.49);
  EXPECT_EQ(nav_->topViewController(), editor);
  clock_->advance(0.02);
  ASSERT_TRUE(waitFor([&] { return nav_->topViewController() == screen; }));
}

TEST_F(GroupSettingsTest, DisbandingAsksFirstThenLandsBeneathTheChat) {
  open();
  const auto beneath = nav_->viewControllers()[0];  // beneath the chat screen
  clock_.reset();
  screen->p_exit();
  auto alerts = testsupport::listedPopups<OVPopup>();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0]->content(), OVLocalizedString("Chat_Disband_Exit_Chat_Group_Confirm"));
  ASSERT_EQ(alerts[0]->buttons().size(), 2u);
  pause(0.5);
  shot("group-disband-alert.png");
  confirm(*alerts[0], "/chat/group/delete", "Chat_Group_Disbanded_Toast");
  ASSERT_FALSE(posts.empty());
  EXPECT_EQ(posts[0].name, "kMessageChatCategoryInfoUpdateNotification");
  ASSERT_TRUE(waitFor([&] { return nav_->topViewController() == beneath; }));
}

TEST_F(GroupSettingsTest, AGroupDisbandedWhileItsSettingsAreOpenIsToldAndLeft) {
  open();
  const auto beneath = nav_->viewControllers()[0];  // beneath the chat screen
  clock_.reset();
  // Disbanded from elsewhere (another device of the owner).
  std::optional<OVResponse> deleted;
  OVIMNetService::deleteGroupWithGroupId(std::to_string(kGoldDeskGroup), [&](const OVResponse& r) { deleted = r; });
  ASSERT_TRUE(waitFor([&] { return deleted.has_value() && deleted->responseCode == 200; }));
  screen->infoModel->mute = !screen->infoModel->mute;
  screen->p_updateRequest(false);
  ASSERT_TRUE(waitFor([&] { return hudText(*screen) == OVLocalizedString("Chat_Group_Gone"); })) << hudText(*screen);
  ASSERT_TRUE(waitFor([&] { return nav_->topViewController() == beneath; })) << "the settings and the chat are left";
}

TEST_F(GroupSettingsTest, AMemberSeesSixRowsLeavesAndTheCountDrops) {
  logIn("81-13800000002");
  bool loaded = false;
  OVCustomerManager::updateUserInfoOnCompletionBlock([&](auto&&...) { loaded = true; });
  ASSERT_TRUE(waitFor([&] { return loaded; }));
  open(kGoldDeskChat, kGoldDeskGroup, /*chatBeneath=*/false);
  EXPECT_FALSE(screen->isOwner());
  EXPECT_EQ(rowCount(), 6u);
  EXPECT_EQ(screen->sections[3][0]->title, OVLocalizedString("Chat_Group_Exit"));
  shot("group-settings-member.png");
  clock_.reset();
  screen->p_exit();
  auto alerts = testsupport::listedPopups<OVPopup>();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0]->content(), OVLocalizedString("Chat_Exit_Chat_Group_Confirm"));
  pause(0.5);
  shot("group-leave-alert.png");
  confirm(*alerts[0], "/chat/group/exit", "Chat_Group_Left_Toast");
  // Two screens on the stack: back to the root.
  ASSERT_TRUE(waitFor([&] { return nav_->topViewController() == root_; }));
  logIn();
  std::optional<OVResponse> info;
  OVIMNetService::getGroupSetInfoWithModelClass(OVModelClass::of<OVIMTeamSetInfoModel>(), "8001", "900001",
                                                [&](const OVResponse& r) { info = r; });
  ASSERT_TRUE(waitFor([&] { return info.has_value(); }));
  ASSERT_EQ(info->responseCode, 200);
  EXPECT_EQ(info->model<OVIMTeamSetInfoModel>()->totalCount, 2);
}

TEST_F(GroupSettingsTest, AGroupOfTwelveAsItsOwnerAndAsAMember) {
  const auto [chatId, groupId] = createGroup("Desk twelve", desks(11));
  ASSERT_NE(groupId, 0);
  open(chatId, groupId);
  EXPECT_EQ(screen->members.size(), 12u);
  EXPECT_EQ(screen->heightForRowAtIndexPath(*screen->tableView(), ui::IndexPath::forRow(0, 0)), 265);
  shot("group-settings-owner-12.png");
  nav_->popToRootViewController(false);

  signIn("81-13800000002");
  auto users = desks(10);
  users.push_back({900001, 10001});
  const auto [memberChat, memberGroup] = createGroup("Trader twelve", users);
  ASSERT_NE(memberGroup, 0);
  signIn("81-13800000001");
  open(memberChat, memberGroup);
  EXPECT_FALSE(screen->isOwner());
  EXPECT_EQ(screen->members.size(), 12u);
  shot("group-settings-member-12.png");
}

}  // namespace
}  // namespace resttest
