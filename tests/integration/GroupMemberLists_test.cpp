// The group's member lists against the simulated back end: the member list and its owner's menu,
// the admins grid with its picker, the removal screen's sections and the mute settings. Rendered
// to $VUVUZ_RENDER_DIR.
#include "GroupMembersFixture.h"

#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupBottomSelectView.h"
#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupSelectCell.h"
#include "ADVISORY/VW/OVAdvisorySearchView.h"
#include "CHAT/VC/GROUP/OVIMStartGroupChatViewController.h"
#include "CHAT/VC/GROUP/OVIMTeamAddAdminViewController.h"
#include "CHAT/VC/GROUP/OVIMTeamAdminViewController.h"
#include "CHAT/VC/GROUP/OVIMTeamDeleteMemberViewController.h"
#include "CHAT/VC/GROUP/OVIMTeamMemberInfoViewController.h"
#include "CHAT/VC/GROUP/OVIMTeamMembersViewController.h"
#include "CHAT/VC/GROUP/OVIMTeamMuteSettingViewController.h"
#include "CHAT/VW/GROUP/OVIMTeamDeleteMemberHeader.h"
#include "CHAT/VW/GROUP/OVIMTeamMemberListCell.h"
#include "CHAT/VW/GROUP/OVIMTeamMuteSettingHeader.h"
#include "COMMON/OPTIONS/OVApplicationOptionsView.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/NavigationItem.h"
#include "USER/MENU/OVApplicationOptionsDataModel.h"

namespace resttest {
namespace {

namespace json = boost::json;

class GroupMemberListsTest : public GroupMembersTest {
 protected:
  std::shared_ptr<OVIMTeamMembersViewController> openList() {
    auto list = std::make_shared<OVIMTeamMembersViewController>();
    list->infoModel = info;
    list->setMembers(members);
    list->groupId = kGoldDeskGroup;
    return push(list);
  }
  std::shared_ptr<OVIMTeamAdminViewController> openAdmins() {
    auto admins = std::make_shared<OVIMTeamAdminViewController>();
    admins->setMembers(members);
    admins->groupId = kGoldDeskGroup;
    admins->infoModel = info;
    return push(admins);
  }
  std::shared_ptr<OVIMTeamAddAdminViewController> presentedPicker() const {
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(nav_->presentedViewController());
    return navigation ? std::dynamic_pointer_cast<OVIMTeamAddAdminViewController>(navigation->topViewController()) : nullptr;
  }
  static std::vector<std::int64_t> ids(const Members& list) {
    std::vector<std::int64_t> out;
    for (const auto& m : list) out.push_back(m->imUserId);
    return out;
  }
  static int marked(const Members& list) {
    int n = 0;
    for (const auto& m : list) n += m->u_selectFlag;
    return n;
  }
};

TEST_F(GroupMemberListsTest, TheMemberListSplitsByRoleAndOnlyTheOwnerGetsTheMenu) {
  loadGroup();
  mute(kNewcomer);  // unrelated to the list: the row stays plain
  auto list = openList();
  EXPECT_EQ(list->title(), "\xE2\x81\xA8Gold desk\xE2\x81\xA9 (3)") << "the group's name in an isolate";
  EXPECT_EQ(ids(list->adminAndOwners), (std::vector<std::int64_t>{900001}));
  EXPECT_EQ(ids(list->normalMembers), (std::vector<std::int64_t>{kTrader, kNewcomer}));
  auto owner = std::static_pointer_cast<OVIMTeamMemberListCell>(list->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0)));
  ASSERT_TRUE(owner);
  EXPECT_FALSE(owner->ownerLabel->isHidden());
  EXPECT_EQ(owner->ownerLabel->text(), OVLocalizedString("Chat_Group_Member_Owner"));
  ASSERT_TRUE(list->navigationItem()->rightBarButtonItem()) << "the owner's menu button";
  shot("member-list-owner.png");

  auto menu = list->menuView();
  EXPECT_EQ(list->menuView(), menu) << "built once";
  ASSERT_EQ(menu->models.size(), 2u);
  EXPECT_EQ(menu->models[0]->title, OVLocalizedString("Chat_Group_Member_Invite"));
  EXPECT_EQ(menu->models[1]->title, OVLocalizedString("Chat_Group_Member_Delete"));
  menu->show();
  shot("member-list-menu.png");
  menu->hide();

  // The invitation opened from the menu gets every reload while it is open; a reload recounts the title.
  menu->models[0]->block();
  window_->layoutIfNeeded();
  auto invite = std::dynamic_pointer_cast<OVIMStartGroupChatViewController>(nav_->topViewController());
  ASSERT_TRUE(invite);
  EXPECT_EQ(invite->members.size(), 3u);
  EXPECT_EQ(answer([](OVCompletionClosure d) { return OVIMNetService::deleteMemberWithGroupId("8001", "900004", d); })
                .responseCode,
            200);
  foundation::NotificationCenter::defaultCenter().post(kMessageChatGroupMembersUpdateNotification);
  ASSERT_TRUE(waitFor([&] { return list->members.size() == 2; }));
  EXPECT_EQ(invite->members.size(), 2u);
  EXPECT_EQ(list->title(), "\xE2\x81\xA8Gold desk\xE2\x81\xA9 (2)");
  nav_->popViewController(false);

  // A failed reload keeps the rows.
  control().fault({{"path", "/chat/group/memberList"}, {"code", 500}});
  const auto asked = sent("/chat/group/memberList");
  foundation::NotificationCenter::defaultCenter().post(kMessageChatGroupMembersUpdateNotification);
  ASSERT_TRUE(waitFor([&] { return sent("/chat/group/memberList") > asked; }));
  pause(0.2);
  EXPECT_EQ(list->members.size(), 2u);
  control().clearFaults();

  menu->models[1]->block();
  window_->layoutIfNeeded();
  EXPECT_TRUE(std::dynamic_pointer_cast<OVIMTeamDeleteMemberViewController>(nav_->topViewController()));
  nav_->popToRootViewController(false);

  signIn("81-13800000002");
  loadGroup();
  auto asMember = openList();
  EXPECT_FALSE(asMember->navigationItem()->rightBarButtonItem()) << "a member has no menu";
  asMember->didSelectRowAtIndexPath(*asMember->tableView(), ui::IndexPath::forRow(0, 1));
  window_->layoutIfNeeded();
  auto details = std::dynamic_pointer_cast<OVIMTeamMemberInfoViewController>(nav_->topViewController());
  ASSERT_TRUE(details);
  EXPECT_EQ(details->model->imUserId, kTrader);
}

TEST_F(GroupMemberListsTest, ThePickerMakesTheChosenAdminsInOneRequestAndTheGridFollows) {
  loadGroup();
  auto admins = openAdmins();
  EXPECT_EQ(admins->tileCount(), 1) << "no admins: the add tile alone";
  EXPECT_EQ(admins->selectedLabel->text(), OVLocalizedString("Chat_Group_Member_Admin") + "(0/3)");
  EXPECT_FALSE(admins->emptyLabel->isHidden()) << "an empty grid says how an admin is made";
  EXPECT_EQ(admins->emptyLabel->text(), OVLocalizedString("Chat_Group_Admin_Empty_Tip"));
  // A mark left on a record by another screen is cleared when the picker opens.
  memberOf(kNewcomer)->u_selectFlag = true;
  admins->didSelectItemAtIndexPath(*admins->collection, ui::IndexPath::forRow(0, 0));
  window_->layoutIfNeeded();
  auto picker = presentedPicker();
  ASSERT_TRUE(picker);
  EXPECT_TRUE(picker->add);
  EXPECT_EQ(picker->title(), OVLocalizedString("Chat_Group_Admin_Add"));
  EXPECT_EQ(marked(picker->members), 0);
  EXPECT_FALSE(picker->bottomView->confirmButton->isEnabled());

  picker->p_search("TRAD");
  ASSERT_EQ(ids(picker->searchMembers), (std::vector<std::int64_t>{kTrader}));
  picker->didSelectRowAtIndexPath(*picker->tableView(), ui::IndexPath::forRow(0, 0));
  EXPECT_TRUE(picker->bottomView->confirmButton->isEnabled());
  picker->p_search("");
  EXPECT_EQ(picker->searchMembers.size(), 2u);
  window_->layoutIfNeeded();
  shot("admin-picker.png");

  // Refused: the server's message, the picker stays with its marks.
  control().fault({{"path", "/chat/group/updateGroupMemberRole"}, {"code", 500}, {"msg", "too many admins"}});
  picker->p_request();
  ASSERT_TRUE(waitFor([&] { return hudText(*picker) == "too many admins"; }));
  EXPECT_EQ(presentedPicker(), picker);
  EXPECT_EQ(marked(picker->members), 1);
  control().clearFaults();

  clock_.emplace();
  picker->p_request();
  ASSERT_TRUE(waitFor([&] { return hudText(*picker) == OVLocalizedString("Chat_Admin_Added_Toast"); }));
  const auto params = lastParams("/chat/group/updateGroupMemberRole");
  EXPECT_EQ(params.at("roleLevel"), "2");
  EXPECT_EQ(params.at("groupMemberRecordIds"), json::value(std::to_string(memberOf(kTrader)->groupMemberRecordId)));
  clock_->advance(0.49);
  EXPECT_EQ(announced, 0);
  clock_->advance(0.02);
  EXPECT_EQ(announced, 1);
  clock_->advance(1);
  ASSERT_TRUE(waitFor([&] { return !nav_->presentedViewController() && admins->admins.size() == 1; }));
  clock_.reset();
  EXPECT_EQ(admins->selectedLabel->text(), OVLocalizedString("Chat_Group_Member_Admin") + "(1/3)");
  EXPECT_TRUE(admins->emptyLabel->isHidden());
  std::vector<std::int64_t> styles;
  for (std::int64_t i = 0; i < admins->tileCount(); ++i) styles.push_back(admins->tileStyle(i));
  EXPECT_EQ(styles, (std::vector<std::int64_t>{0, 1, 2}));
  shot("admins-grid.png");

  // The remove tile offers the admins, with the reloaded records unmarked.
  admins->didSelectItemAtIndexPath(*admins->collection, ui::IndexPath::forRow(2, 0));
  window_->layoutIfNeeded();
  picker = presentedPicker();
  ASSERT_TRUE(picker);
  EXPECT_FALSE(picker->add);
  EXPECT_EQ(ids(picker->members), (std::vector<std::int64_t>{kTrader}));
  EXPECT_EQ(marked(picker->members), 0);
}

TEST_F(GroupMemberListsTest, RemovalMarksAcrossSectionsAndComesBackUnmarked) {
  loadGroup();
  mute(kNewcomer);
  members = loadMembers();
  for (const auto& m : members) m->u_selectFlag = true;  // left by another screen
  const foundation::Date before = foundation::Date::now();
  auto removal = std::make_shared<OVIMTeamDeleteMemberViewController>();
  removal->setMembers(members);
  removal->groupId = kGoldDeskGroup;
  push(removal);
  ASSERT_TRUE(waitFor([&] { return sent("/chat/group/memberList") >= 2; }));
  ASSERT_TRUE(waitFor([&] { return !removal->haventSpoken.empty() || !removal->otherMembers.empty(); }));
  pause(0.1);
  const auto asked = lastParams("/chat/group/memberList");
  ASSERT_TRUE(asked.contains("noSpeakDeadLineTimestamp"));
  const std::int64_t deadline = std::stoll(std::string(asked.at("noSpeakDeadLineTimestamp").as_string()));
  EXPECT_GE(deadline, OVIMTeamDeleteMemberViewController::noSpeakDeadLine(before));
  EXPECT_LE(deadline, OVIMTeamDeleteMemberViewController::noSpeakDeadLine(foundation::Date::now()));
  EXPECT_EQ(ids(removal->muted), (std::vector<std::int64_t>{kNewcomer})) << "muted, though it spoke lately";
  // Trader has not written in the group: silent, and no longer among the rest.
  EXPECT_EQ(ids(removal->haventSpoken), (std::vector<std::int64_t>{kTrader}));
  EXPECT_TRUE(removal->otherMembers.empty());
  EXPECT_EQ(marked(removal->members), 0) << "the screen starts unmarked";
  EXPECT_FALSE(removal->bottomView->confirmButton->isEnabled());

  ui::TableView& table = *removal->tableView();
  EXPECT_EQ(removal->numberOfRowsInSection(table, 0), 0) << "folded";
  auto header = removal->viewForHeaderInSection(table, 0);
  std::static_pointer_cast<OVIMTeamDeleteMemberHeader>(header)->block();
  std::static_pointer_cast<OVIMTeamDeleteMemberHeader>(removal->viewForHeaderInSection(table, 1))->block();
  EXPECT_EQ(removal->numberOfRowsInSection(table, 0), 1);
  removal->didSelectRowAtIndexPath(table, ui::IndexPath::forRow(0, 0));
  // Select all marks the silent section; again it never unmarks.
  auto silent = std::static_pointer_cast<OVIMTeamDeleteMemberHeader>(removal->viewForHeaderInSection(table, 1));
  silent->allSelectBlock();
  silent->allSelectBlock();
  EXPECT_EQ(marked(removal->haventSpoken), 1);
  EXPECT_TRUE(removal->bottomView->confirmButton->isEnabled());
  window_->layoutIfNeeded();
  shot("member-removal-sections-open.png");

  removal->p_deleteMember();
  EXPECT_TRUE(loadingHud(*removal));
  ASSERT_TRUE(waitFor([&] { return announced == 1; }));
  EXPECT_EQ(lastParams("/chat/group/deleteMember").at("imUserIds"), "900004,900002");
  ASSERT_TRUE(waitFor([&] { return !loadingHud(*removal); })) << "the HUD stays until the reload ends";
  EXPECT_TRUE(removal->muted.empty());
  EXPECT_TRUE(removal->haventSpoken.empty());
  EXPECT_TRUE(removal->otherMembers.empty());
  EXPECT_EQ(removal->members.size(), 0u) << "only the owner is left";
  EXPECT_FALSE(removal->bottomView->confirmButton->isEnabled());
  EXPECT_EQ(nav_->topViewController(), removal) << "the screen stays open";
}

TEST_F(GroupMemberListsTest, MuteSettingsListTheMutedAndMuteAllLeavesThemAlone) {
  loadGroup();
  mute(kTrader);
  mute(kNewcomer);
  auto screen = std::make_shared<OVIMTeamMuteSettingViewController>();
  screen->groupId = kGoldDeskGroup;
  screen->info = info;
  push(screen);
  ASSERT_TRUE(waitFor([&] { return screen->dataSourceArray.size() == 2; }));
  EXPECT_EQ(lastParams("/chat/group/memberList").at("banned"), "1");
  EXPECT_FALSE(screen->header->on());
  window_->layoutIfNeeded();
  shot("mute-settings.png");

  screen->header->aswitch->setOn(true);
  screen->header->aswitch->sendActionsForControlEvents(ui::ControlEventValueChanged);
  EXPECT_TRUE(loadingHud(*screen)) << "the HUD covers the switch and the buttons";
  ASSERT_TRUE(waitFor([&] { return announced == 1; }));
  EXPECT_EQ(lastParams("/chat/group/info/update").at("allBanned"), "1");
  EXPECT_EQ(screen->dataSourceArray.size(), 2u) << "muting all leaves the one-by-one list alone";
  EXPECT_EQ(sent("/chat/group/memberList"), 2u) << "and loads nothing";

  for (const auto& member : screen->mutedMembers()) screen->p_unmute(member);
  ASSERT_TRUE(waitFor([&] { return screen->dataSourceArray.empty() && announced == 3; }));
  EXPECT_EQ(lastParams("/chat/group/updateBannedStatus").at("banned"), "0");
  EXPECT_TRUE(loadMembers({{"banned", true}}).empty()) << "the server agrees";
  window_->layoutIfNeeded();
  shot("mute-settings-empty.png");
}

}  // namespace
}  // namespace resttest
