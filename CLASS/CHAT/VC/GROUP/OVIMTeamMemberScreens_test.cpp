// What the member screens decide from the records alone: the details rows for each pair of
// roles, the member list's sections, the admins grid's tiles and counts, the picker's search,
// the removal screen's sections and its three-month deadline.
#include "CHAT/ML/DATA/OVIMImUserInfoModel.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/ML/DATA/OVIMTeamSetInfoModel.h"
#include "CHAT/VC/GROUP/OVIMTeamAddAdminViewController.h"
#include "CHAT/VC/GROUP/OVIMTeamAdminViewController.h"
#include "CHAT/VC/GROUP/OVIMTeamDeleteMemberViewController.h"
#include "CHAT/VC/GROUP/OVIMTeamMemberInfoViewController.h"
#include "CHAT/VC/GROUP/OVIMTeamMembersViewController.h"
#include "CHAT/VW/GROUP/OVIMTeamMemberListCell.h"
#include "Foundation/Calendar.h"
#include "UIKit/Lists/TableView.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ScopedDefaultTimeZone.h"
#include "support/TemporaryDataRoot.h"
#include "support/UtcDate.h"

#include <gtest/gtest.h>

namespace {

using Members = std::vector<std::shared_ptr<OVIMTeamMemberInfoModel>>;

std::shared_ptr<OVIMTeamMemberInfoModel> member(std::int64_t im, std::int64_t role, bool banned = false) {
  auto m = std::make_shared<OVIMTeamMemberInfoModel>();
  m->imUserId = im;
  m->userId = 10000 + im;
  m->groupMemberRecordId = 8001000000 + im;
  m->roleId = role;
  m->banned = banned;
  m->nickname = "m" + std::to_string(im);
  return m;
}

std::shared_ptr<OVIMTeamSetInfoModel> viewerAs(std::int64_t role, std::int64_t adminLimit = 5) {
  auto info = std::make_shared<OVIMTeamSetInfoModel>();
  info->roleLevel = role;
  info->adminLimitCount = adminLimit;
  info->groupName = "Gold desk";
  return info;
}

std::vector<std::int64_t> ids(const Members& list) {
  std::vector<std::int64_t> out;
  for (const auto& m : list) out.push_back(m->imUserId);
  return out;
}

// Signs in a chat identity with or without the permission to see members' details.
void signInWithUserInfo(bool allowed) {
  auto user = std::make_shared<OVCustomerModel>();
  user->imUserInfo = std::make_shared<OVIMImUserInfoModel>();
  user->imUserInfo->imUserId = 900001;
  if (allowed) user->imUserInfo->imUserPermissionList.push_back({});
  if (allowed) user->imUserInfo->imUserPermissionList.back().code = "PRIVATE_CHAT_USER_INFO";
  OVCustomerManager::sharedManager().updateUserInfo(user);
}

TEST(MemberDetailsRows, TheViewersAndTheMembersRolesDecideTheRows) {
  testsupport::TemporaryDataRoot root;
  OVSetLocalizedStringsStandIn({});
  const std::string card6 = "card160", card7 = "card94";
  struct Case {
    std::int64_t viewer, member, chatId;
    bool permission;
    std::vector<std::vector<std::string>> sections;  // row titles; the card by its height
  } cases[] = {
      {1, 2, 7001, true,
       {{card6}, {"Remit_UserInfo_RemarkPlaceHolder", "Chat_Group"}, {"Chat_Group_Mute_Setting", "Chat_Group_Upgrade"},
        {"Chat_Send_Message"}, {"Message_Remove"}}},
      {1, 3, 0, true, {{card6}, {"Chat_Group_Mute_Setting", "Chat_Group_Upgrade"}, {"Chat_Send_Message"}, {"Message_Remove"}}},
      {1, 1, 0, true, {{card6}}},
      {2, 3, 7001, false, {{card7}, {"Remit_UserInfo_RemarkPlaceHolder", "Chat_Group"}, {"Chat_Group_Mute_Setting"}, {"Message_Remove"}}},
      {2, 2, 0, true, {{card6}}},
      {2, 1, 7001, true, {{card6}, {"Remit_UserInfo_RemarkPlaceHolder", "Chat_Group"}}},
      {3, 3, 0, false, {{card7}}},
      {3, 1, 0, true, {{card6}}},
      {1, 0, 0, true, {{card6}}},  // a record without a role is nobody's to manage
  };
  for (const auto& c : cases) {
    signInWithUserInfo(c.permission);
    auto screen = std::make_shared<OVIMTeamMemberInfoViewController>();
    screen->infoModel = viewerAs(c.viewer);
    screen->model = member(900002, c.member);
    screen->model->chatId = c.chatId;
    screen->p_handleDatas();
    std::vector<std::vector<std::string>> seen;
    for (const auto& section : screen->sections) {
      seen.emplace_back();
      for (const auto& row : section)
        seen.back().push_back(row->type == OVIMSettingRowMemberDetails ? card6
                              : row->type == OVIMSettingRowMember      ? card7
                                                                       : row->title);
    }
    auto expected = c.sections;
    for (auto& section : expected)
      for (auto& title : section)
        if (title != card6 && title != card7) title = OVLocalizedString(title);
    EXPECT_EQ(seen, expected) << "viewer " << c.viewer << " member " << c.member << " chat " << c.chatId;
  }
  OVCustomerManager::sharedManager().updateUserInfo(nullptr);
}

TEST(MemberDetailsRows, TheSwitchesShowTheRecordAndTheFolderRowItsFoldersInOrder) {
  testsupport::TemporaryDataRoot root;
  OVSetLocalizedStringsStandIn({});
  auto screen = std::make_shared<OVIMTeamMemberInfoViewController>();
  screen->infoModel = viewerAs(1);
  screen->model = member(900002, 2, true);
  screen->model->chatId = 7001;
  screen->model->remark = "Ken";
  for (const char* name : {"Clients", "Gold"}) {
    screen->model->chatCategoryDTOList.emplace_back();
    screen->model->chatCategoryDTOList.back().name = name;
  }
  screen->p_handleDatas();
  ASSERT_EQ(screen->sections.size(), 5u);
  EXPECT_EQ(screen->sections[1][0]->content, "Ken");
  EXPECT_EQ(screen->sections[1][1]->content, "Clients,Gold");
  EXPECT_TRUE(screen->sections[2][0]->on) << "muted";
  EXPECT_TRUE(screen->sections[2][1]->on) << "an admin";
}

TEST(MemberListSections, AdminsAndTheOwnerFirstThenMembersInTheGivenOrder) {
  auto screen = std::make_shared<OVIMTeamMembersViewController>();
  screen->setMembers({member(1, 3), member(2, 1), member(3, 0), member(4, 2), member(5, 4), member(6, 3)});
  EXPECT_EQ(ids(screen->adminAndOwners), (std::vector<std::int64_t>{2, 3, 4})) << "roleId 0 counts as above a member";
  EXPECT_EQ(ids(screen->normalMembers), (std::vector<std::int64_t>{1, 6})) << "a role above 3 is in neither";
  ui::TableView table;
  EXPECT_EQ(screen->heightForFooterInSection(table, 1), 10);
  screen->setMembers({member(2, 1)});
  EXPECT_EQ(screen->numberOfRowsInSection(table, 0), 1);
  EXPECT_EQ(screen->numberOfRowsInSection(table, 1), 0);
  EXPECT_EQ(screen->heightForFooterInSection(table, 0), 10);
  EXPECT_EQ(screen->heightForFooterInSection(table, 1), 0) << "an empty section keeps its header, not its footer";
}

TEST(MemberListSections, TheRegisteredNameShowsOnlyWithThePermission) {
  testsupport::TemporaryDataRoot root;
  struct Case {
    bool permission;
    std::string name, shown;
  } cases[] = {{true, "Ken Sato", "Ken Sato"}, {true, "", "m900002"}, {false, "Ken Sato", "m900002"}, {false, "", "m900002"}};
  for (const auto& c : cases) {
    signInWithUserInfo(c.permission);
    auto cell = ui::ReusableView::create<OVIMTeamMemberListCell>(ui::TableViewCellStyle::Default, OVIMTeamMemberListCell::cellID());
    auto m = member(900002, 3);
    m->name = c.name;
    cell->setModel(m);
    EXPECT_EQ(cell->nicknameLabel->text(), c.shown) << c.permission << " " << c.name;
  }
  OVCustomerManager::sharedManager().updateUserInfo(nullptr);
}

TEST(AdminTiles, AdminsThenTheAddTileWhilePlacesAreFreeThenTheRemoveTile) {
  OVSetLocalizedStringsStandIn({{"Chat_Group_Member_Admin", "Admins"}});
  struct Case {
    std::int64_t admins, members, limit;
    std::vector<std::int64_t> styles;
    std::string title;
  } cases[] = {
      {2, 5, 5, {0, 0, 1, 2}, "Admins(2/8)"},
      {2, 5, 2, {0, 0, 2}, "Admins(2/8)"},
      {0, 1, 5, {1}, "Admins(0/2)"},
      {0, 0, 5, {}, "Admins(0/1)"},
      {1, 3, 0, {0, 2}, "Admins(1/5)"},  // no limit sent: never an add tile
      {1, 0, 5, {0, 2}, "Admins(1/2)"},
  };
  for (const auto& c : cases) {
    Members list{member(1, 1)};
    for (std::int64_t i = 0; i < c.admins; ++i) list.push_back(member(100 + i, 2));
    for (std::int64_t i = 0; i < c.members; ++i) list.push_back(member(200 + i, 3));
    auto screen = std::make_shared<OVIMTeamAdminViewController>();
    screen->infoModel = viewerAs(1, c.limit);
    screen->setMembers(list);
    screen->view();  // builds the grid and its title
    std::vector<std::int64_t> styles;
    for (std::int64_t i = 0; i < screen->tileCount(); ++i) styles.push_back(screen->tileStyle(i));
    EXPECT_EQ(styles, c.styles) << c.admins << " admins, " << c.members << " members, limit " << c.limit;
    EXPECT_EQ(screen->selectedLabel->text(), c.title);
  }
  OVSetLocalizedStringsStandIn({});
}

TEST(AdminPickerSearch, FindsNamesNicknamesAndIdsInAnyCase) {
  auto named = member(900003, 3);
  named->name = "Ann 12th";
  auto nick = member(900004, 3);
  nick->nickname = "Desk12";
  auto byUser = member(900005, 3);
  byUser->userId = 31245;
  auto byChatId = member(901200, 3);
  auto none = member(900006, 3);
  auto capital = member(900007, 3);
  capital->nickname = "GoldBug";
  const Members all{named, nick, byUser, byChatId, none, capital};
  byChatId->userId = 7;  // found by its chat identity id alone
  struct Case {
    const char* text;
    std::vector<std::int64_t> found;
  } cases[] = {
      {"12", {900003, 900004, 900005, 901200}},
      {"GOLD", {900007}},
      {"gold", {900007}},
      {"", {900003, 900004, 900005, 901200, 900006, 900007}},
      {"zz", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ids(OVIMTeamAddAdminViewController::filterMembers(all, c.text)), c.found) << '"' << c.text << '"';
}

TEST(RemovalSections, TheOwnerIsNeverListedAndTheSilentLeaveTheRest) {
  auto screen = std::make_shared<OVIMTeamDeleteMemberViewController>();
  auto mutedSilent = member(56, 3, true);
  screen->setMembers({member(1, 1), mutedSilent, member(12, 3), member(34, 2), member(78, 3)});
  EXPECT_EQ(ids(screen->muted), (std::vector<std::int64_t>{56}));
  EXPECT_EQ(ids(screen->otherMembers), (std::vector<std::int64_t>{12, 34, 78}));
  // The answer's own records: the owner and the muted are dropped, the rest matched by record id.
  screen->fileHaventSpoken({member(1, 1), member(56, 3, true), member(78, 3)});
  EXPECT_EQ(ids(screen->muted), (std::vector<std::int64_t>{56}));
  EXPECT_EQ(ids(screen->haventSpoken), (std::vector<std::int64_t>{78}));
  EXPECT_EQ(ids(screen->otherMembers), (std::vector<std::int64_t>{12, 34}));
  screen->fileHaventSpoken({});
  EXPECT_TRUE(screen->haventSpoken.empty());
  EXPECT_EQ(ids(screen->otherMembers), (std::vector<std::int64_t>{12, 34}));
  // Marks count section by section, folded sections included.
  mutedSilent->u_selectFlag = true;
  screen->otherMembers[1]->u_selectFlag = true;
  screen->otherMembers[0]->u_selectFlag = true;
  EXPECT_EQ(ids(screen->p_selected()), (std::vector<std::int64_t>{56, 12, 34}));
}

TEST(RemovalDeadline, ThreeCalendarMonthsBackInTheDevicesCalendar) {
  testsupport::ScopedDefaultTimeZone zone("Asia/Tokyo");
  struct Case {
    foundation::Date now, deadline;
  } cases[] = {
      // 31 May 10:00 in Tokyo is the last day of February at 10:00 there.
      {testsupport::utcDate(2026, 5, 31, 1), testsupport::utcDate(2026, 2, 28, 1)},
      {testsupport::utcDate(2024, 5, 31, 1), testsupport::utcDate(2024, 2, 29, 1)},
      {testsupport::utcDate(2026, 1, 15, 12, 30, 5), testsupport::utcDate(2025, 10, 15, 12, 30, 5)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OVIMTeamDeleteMemberViewController::noSpeakDeadLine(c.now), std::int64_t(c.deadline.secondsSince1970() * 1000));
}

}  // namespace
