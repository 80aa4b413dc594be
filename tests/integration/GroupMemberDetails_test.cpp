// A member's details against the simulated back end: the whole path of the owner making an admin,
// muting a member and removing them, which the new admin then sees; refusals that put the switch
// back with the server's message; the folder sheet; the cards with and without the permission. Rendered to $VUVUZ_RENDER_DIR.
#include "GroupMembersFixture.h"
#include "support/PresentedPopup.h"

#include "ADVISORY/VW/NEW/OVAdvisoryAddToGroupSheetView.h"
#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "CHAT/VC/CHAT/OVIMViewController.h"
#include "CHAT/VC/GROUP/OVIMTeamMemberInfoViewController.h"
#include "UIKit/Controllers/NavigationController.h"

namespace resttest {
namespace {

namespace json = boost::json;
using Details = OVIMTeamMemberInfoViewController;

class GroupMemberDetailsTest : public GroupMembersTest {
 protected:
  std::shared_ptr<Details> open(std::int64_t imUserId) {
    auto details = std::make_shared<Details>();
    details->model = memberOf(imUserId);
    details->groupId = kGoldDeskGroup;
    details->infoModel = info;
    push(details);
    EXPECT_TRUE(waitFor([&] { return !details->sections.empty(); }));
    return details;
  }
  static OVIMTeamMemberInfoViewController::Row row(const Details& on, const char* key) {
    for (const auto& section : on.sections)
      for (const auto& r : section)
        if (r->title == OVLocalizedString(key)) return r;
    return nullptr;
  }
};

TEST_F(GroupMemberDetailsTest, TheOwnerMakesAnAdminMutesAndRemovesAndTheAdminSeesItsRole) {
  loadGroup();
  auto trader = open(kTrader);
  EXPECT_EQ(lastParams("/chat/group/memberInfo").at("imUserIdTo"), "900002");
  EXPECT_GT(trader->model->chatId, 0) << "their private chat is seeded";
  shot("member-details-owner-on-member.png");
  row(*trader, "Chat_Group_Upgrade")->switchBlock(true);
  ASSERT_TRUE(waitFor([&] { return announced == 1; }));
  auto params = lastParams("/chat/group/updateGroupMemberRole");
  EXPECT_EQ(params.at("roleLevel"), "2");
  EXPECT_EQ(params.at("groupMemberRecordIds"), json::value(std::to_string(trader->model->groupMemberRecordId)));
  EXPECT_EQ(trader->model->roleId, kIMGroupRoleAdmin);
  nav_->popViewController(false);

  auto newcomer = open(kNewcomer);
  EXPECT_EQ(newcomer->model->chatId, 0);
  EXPECT_EQ(row(*newcomer, "Remit_UserInfo_RemarkPlaceHolder"), nullptr) << "no private chat, no remark";
  row(*newcomer, "Chat_Group_Mute_Setting")->switchBlock(true);
  ASSERT_TRUE(waitFor([&] { return announced == 2; }));
  params = lastParams("/chat/group/updateBannedStatus");
  EXPECT_EQ(params.at("imUserId"), "900004");
  EXPECT_EQ(params.at("banned"), "1");
  EXPECT_TRUE(newcomer->model->banned);

  clock_.emplace();
  row(*newcomer, "Message_Remove")->block();
  ASSERT_TRUE(waitFor([&] { return hudText(*newcomer) == OVLocalizedString("Chat_Member_Removed_Toast"); }));
  EXPECT_EQ(lastParams("/chat/group/deleteMember").at("imUserIds"), "900004");
  EXPECT_EQ(announced, 3);
  clock_->advance(0.49);
  EXPECT_EQ(nav_->topViewController(), newcomer);
  clock_->advance(0.02);
  ASSERT_TRUE(waitFor([&] { return nav_->topViewController() == root_; }));
  clock_.reset();

  signIn("81-13800000002");
  loadGroup();
  EXPECT_EQ(info->roleLevel, kIMGroupRoleAdmin);
  EXPECT_EQ(members.size(), 2u);
  // An admin on the owner: the card and the private chat's rows only.
  auto owner = open(900001);
  EXPECT_EQ(row(*owner, "Chat_Group_Mute_Setting"), nullptr);
  EXPECT_EQ(row(*owner, "Message_Remove"), nullptr);
  EXPECT_NE(row(*owner, "Remit_UserInfo_RemarkPlaceHolder"), nullptr);
  shot("member-details-admin-on-owner.png");
}

TEST_F(GroupMemberDetailsTest, ARefusedChangePutsTheSwitchBackAndSaysWhy) {
  loadGroup();
  auto trader = open(kTrader);
  struct Case {
    const char* key;
    const char* path;
  } cases[] = {{"Chat_Group_Mute_Setting", "/chat/group/updateBannedStatus"},
               {"Chat_Group_Upgrade", "/chat/group/updateGroupMemberRole"}};
  for (const auto& c : cases) {
    control().fault({{"path", c.path}, {"code", 500}, {"msg", "try again later"}});
    row(*trader, c.key)->switchBlock(true);
    ASSERT_TRUE(waitFor([&] { return hudText(*trader) == "try again later"; })) << c.key;
    EXPECT_FALSE(row(*trader, c.key)->on) << c.key;
    control().clearFaults();
    // The message stays a moment; the next case waits for its own.
    if (auto hud = ui::ProgressHUD::forView(*trader->view())) hud->hideAnimated(false);
  }
  EXPECT_FALSE(trader->model->banned);
  EXPECT_EQ(trader->model->roleId, kIMGroupRoleMember);
  EXPECT_EQ(announced, 0);

}

TEST_F(GroupMemberDetailsTest, TheFolderSheetAddsOnlyTheTickedFoldersAfterTheServersOnes) {
  loadGroup();
  auto trader = open(kTrader);
  const std::string before = row(*trader, "Chat_Group")->content;
  auto openSheet = [&] {
    row(*trader, "Chat_Group")->block();
    auto sheet = testsupport::presentedPopup<OVAdvisoryAddToGroupSheetView>();
    EXPECT_TRUE(sheet);
    return sheet;
  };
  auto confirm = [&](OVAdvisoryAddToGroupSheetView& sheet) {
    sheet.confirmButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    ASSERT_TRUE(waitFor([] { return testsupport::listedPopups<OVAdvisoryAddToGroupSheetView>().empty(); }));
  };
  auto sheet = openSheet();
  ASSERT_TRUE(sheet);
  EXPECT_EQ(lastParams("/chat/chatCategory/info").at("chatIds"), json::value(std::to_string(trader->model->chatId)));
  confirm(*sheet);
  pause(0.3);
  EXPECT_EQ(sent("/chat/chatCategory/addChat"), 0u) << "nothing ticked, nothing sent";

  sheet = openSheet();
  ASSERT_TRUE(sheet);
  std::size_t ticked = 0;
  std::string names;
  for (std::size_t i = 0; i < sheet->actions.size(); ++i)
    if (sheet->actions[i]->canAdd && ticked < 2) {
      sheet->didSelectRowAtIndexPath(*sheet->tableView, ui::IndexPath::forRow(int64_t(i), 0));
      names += "," + sheet->actions[i]->name;
      ++ticked;
    }
  ASSERT_GT(ticked, 0u);
  shot("member-details-folder-sheet.png");
  confirm(*sheet);
  ASSERT_TRUE(waitFor([&] { return hudText(*trader) == OVLocalizedString("Chat_Group_Add_Success"); }));
  EXPECT_EQ(sent("/chat/chatCategory/addChat"), 1u);
  const std::string expected = before.empty() ? names.substr(1) : before + names;
  EXPECT_EQ(row(*trader, "Chat_Group")->content, expected);
  EXPECT_EQ(announced, 0) << "folders are the viewer's own";
}

TEST_F(GroupMemberDetailsTest, AMemberSeesTheCardAndOnlyWithThePermissionTheDetails) {
  struct Case {
    const char* mobile;
    std::int64_t viewing;
    double cardHeight;
    const char* png;
  } cases[] = {{"81-13800000002", 900001, 160, "member-details-member-with-permission.png"},
               {"81-13800000004", kTrader, 94, "member-details-member-without-permission.png"}};
  for (const auto& c : cases) {
    signIn(c.mobile);
    loadGroup();
    auto details = open(c.viewing);
    EXPECT_EQ(details->heightForRowAtIndexPath(*details->tableView(), ui::IndexPath::forRow(0, 0)), c.cardHeight) << c.mobile;
    EXPECT_EQ(row(*details, "Chat_Group_Mute_Setting"), nullptr);
    EXPECT_EQ(row(*details, "Message_Remove"), nullptr);
    shot(c.png);
    nav_->popToRootViewController(false);
  }
  // Without the permission the list carries no one else's registered name, phone or user id.
  for (const auto& m : members) {
    if (m->imUserId == kNewcomer) continue;
    EXPECT_EQ(m->userId, 0) << m->imUserId;
    EXPECT_TRUE(m->mobile.empty()) << m->imUserId;
    EXPECT_TRUE(m->name.empty()) << m->imUserId;
  }
}

TEST_F(GroupMemberDetailsTest, SendMessageOpensTheirPrivateChatAboveTheDetails) {
  loadGroup();
  auto trader = open(kTrader);
  row(*trader, "Chat_Send_Message")->block();
  ASSERT_TRUE(waitFor([&] { return std::dynamic_pointer_cast<OVIMViewController>(nav_->topViewController()) != nullptr; }));
  auto chat = std::dynamic_pointer_cast<OVIMViewController>(nav_->topViewController());
  EXPECT_EQ(chat->chatListModel->imUserIdTo, kTrader);
  EXPECT_EQ(lastParams("/chat/getChat").at("userIdTo"), "10002");
  const auto stack = nav_->viewControllers();
  ASSERT_GE(stack.size(), 2u);
  EXPECT_EQ(stack[stack.size() - 2], trader);
}

}  // namespace
}  // namespace resttest
