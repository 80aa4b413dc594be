// The settings rows and person cards, the group header with its member grid, the introduction row
// and the rows the group settings build for each role.
#include "UTIL/LOCALIZED/OVLocalizedPlural.h"
#include "CHAT/ML/DATA/OVIMPrivateSetInfoModel.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/ML/DATA/OVIMTeamSetInfoModel.h"
#include "CHAT/VC/GROUP/OVIMTeamSettingViewController.h"
#include "CHAT/VW/CHAT/OVIMSettingCells.h"
#include "CHAT/VW/GROUP/OVIMTeamMemberCell.h"
#include "CHAT/VW/GROUP/OVIMTeamMemberInfoCell.h"
#include "CHAT/VW/GROUP/OVIMTeamSettingInfoCell.h"
#include "CHAT/VW/GROUP/OVIMTeamSettingIntroductionCell.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Lists/CollectionView.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+TextSize.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <gtest/gtest.h>

namespace {

using Members = std::vector<std::shared_ptr<OVIMTeamMemberInfoModel>>;

template <class Cell>
std::shared_ptr<Cell> makeCell() {
  return ui::ReusableView::create<Cell>(ui::TableViewCellStyle::Default, Cell::cellID());
}

std::shared_ptr<OVIMTeamMemberInfoModel> member(std::int64_t im, std::int64_t role = kIMGroupRoleMember) {
  auto m = std::make_shared<OVIMTeamMemberInfoModel>();
  m->imUserId = im;
  m->roleId = role;
  m->nickname = "m" + std::to_string(im);
  return m;
}

Members group(std::size_t count) {
  Members out;
  for (std::size_t i = 0; i < count; ++i) out.push_back(member(900001 + std::int64_t(i), i == 0 ? kIMGroupRoleOwner : i == 1 ? kIMGroupRoleAdmin : kIMGroupRoleMember));
  return out;
}

std::shared_ptr<OVIMTeamSetInfoModel> info(std::int64_t role, std::int64_t admins = 0, std::int64_t total = 0) {
  auto i = std::make_shared<OVIMTeamSetInfoModel>();
  i->roleLevel = role;
  i->adminCount = admins;
  i->totalCount = total;
  return i;
}

TEST(SettingRows, TheSwitchRunsSwitchBlockWithTheNewStateAndNotTheTapAction) {
  auto cell = makeCell<OVIMSettingSwitchCell>();
  auto row = std::make_shared<OVIMSettingCellModel>();
  row->type = OVIMSettingRowSwitch;
  row->title = "Pin";
  std::vector<bool> flips;
  int taps = 0;
  row->block = [&] { ++taps; };
  row->switchBlock = [&](bool on) { flips.push_back(on); };
  cell->setModel(row);
  cell->setOnSwitchValueChangeBlock(row->switchBlock);
  EXPECT_EQ(cell->titleLabel->text(), "Pin");
  EXPECT_FALSE(cell->aSwitch->isOn());
  cell->aSwitch->setOn(true);
  cell->aSwitch->sendActionsForControlEvents(ui::ControlEventValueChanged);
  EXPECT_EQ(flips, std::vector<bool>{true});
  EXPECT_EQ(taps, 0);
  // Without a block a flip only moves the switch.
  auto bare = makeCell<OVIMSettingSwitchCell>();
  bare->aSwitch->setOn(true);
  bare->aSwitch->sendActionsForControlEvents(ui::ControlEventValueChanged);
  EXPECT_TRUE(bare->aSwitch->isOn());
}

TEST(SettingRows, CornersRoundTheOuterEdgesOfEachSection) {
  constexpr std::uint64_t top = ui::CornerTopLeft | ui::CornerTopRight, bottom = ui::CornerBottomLeft | ui::CornerBottomRight;
  struct Case {
    std::int64_t row, count;
    std::uint64_t corners;
  } cases[] = {{0, 1, top | bottom}, {0, 3, top}, {1, 3, 0}, {2, 3, bottom}, {0, 2, top}, {1, 2, bottom}};
  for (const auto& c : cases) EXPECT_EQ(ov_settingRowCorners(c.row, c.count), c.corners) << c.row << " of " << c.count;
}

TEST(SettingRows, EachKindHasItsHeight) {
  struct Case {
    const char* kind;
    double height, expected;
  } cases[] = {
      {"switch", OVIMSettingSwitchCell::rowHeight(), 49},
      {"destructive", OVIMSettingDeleteCell::rowHeight(), 49},
      {"value", OVIMSettingIndicatorCell::rowHeight(), 49},
      {"icon", OVIMSettingImageTitleCell::rowHeight(), 49},
      {"avatar header", OVIMSettingAvatarCell::rowHeight(), 78},
      {"member card", OVIMTeamMemberInfoNormalCell::rowHeight(), 94},
      {"member card with details", OVIMTeamMemberInfoCell::rowHeight(), 160},
      {"introduction", OVIMTeamSettingIntroductionCell::rowHeight(), 74},
  };
  for (const auto& c : cases) EXPECT_EQ(c.height, c.expected) << c.kind;
  // The container of a card is as high as its row.
  EXPECT_EQ(makeCell<OVIMTeamMemberInfoCell>()->container->frame().size.height, 160);
}

TEST(PersonCards, RemarkOverNicknameAndTheDetailLines) {
  auto cell = makeCell<OVIMTeamMemberInfoCell>();
  auto m = member(900002);
  m->nickname = "trader";
  m->remark = "";
  m->userId = 0;
  m->name = "Ann Lee";
  cell->setModel(m);
  // Each value sits in an isolate beside its caption.
  const auto iso = [](const std::string& text) { return "\xE2\x81\xA8" + text + "\xE2\x81\xA9"; };
  EXPECT_FALSE(cell->nameLabel->attributedText()) << "an empty remark is no remark";
  EXPECT_EQ(cell->nameLabel->text(), "trader");
  EXPECT_EQ(cell->userIdLabel->text(), "User ID: " + iso("0"));
  EXPECT_EQ(cell->realNameLabel->text(), OVLocalizedString("Open_Data_RealName") + ": " + iso("Ann Lee"));
  EXPECT_EQ(cell->phoneLabel->text(), OVLocalizedString("Service_Type_PHONE") + ": ");

  m->remark = "Boss";
  m->nickname = "";
  cell->setModel(m);
  ASSERT_TRUE(cell->nameLabel->attributedText());
  EXPECT_EQ(cell->nameLabel->attributedText()->string(), "Boss\n" + OVLocalizedString("Me_Edit_UserName") + ": ");

  // Partner mode reads the private settings record; an absent record changes nothing.
  auto partner = std::make_shared<OVIMPrivateSetInfoModel>();
  partner->nickname = "pat";
  partner->userId = 30021;
  partner->mobile = "81-138****0002";
  cell->setPrivateModel(partner);
  EXPECT_EQ(cell->nameLabel->text(), "pat");
  EXPECT_EQ(cell->userIdLabel->text(), "User ID: " + iso("30021"));
  EXPECT_EQ(cell->phoneLabel->text(), OVLocalizedString("Service_Type_PHONE") + ": " + iso("****0002"));
  cell->setPrivateModel(nullptr);
  EXPECT_EQ(cell->privateModel, nullptr);
  EXPECT_EQ(cell->userIdLabel->text(), "User ID: " + iso("30021"));
}

TEST(GroupHeader, RowHeightFollowsTheMemberCount) {
  struct Case {
    std::int64_t count;
    double height;
  } cases[] = {{0, 196}, {1, 196}, {3, 196}, {4, 265}, {5, 265}, {8, 265}, {12, 265}, {40, 265}};
  for (const auto& c : cases) EXPECT_EQ(OVIMTeamSettingInfoCell::heightForMembersCount(c.count), c.height) << c.count;
}

struct Tile {
  std::int64_t style;
  bool badgeShown;
  bool hasBadge;
  std::string badgeName;
};

std::vector<Tile> tiles(OVIMTeamSettingInfoCell& cell) {
  std::vector<Tile> out;
  auto& grid = *cell.collection;
  for (std::int64_t i = 0; i < cell.numberOfItemsInSection(grid, 0); ++i) {
    auto tile = std::static_pointer_cast<OVIMTeamMemberCell>(cell.cellForItemAtIndexPath(grid, ui::IndexPath::forItem(i, 0)));
    out.push_back({tile->style, !tile->tagImageView->isHidden(), tile->tagImageView->image() != nullptr,
                   tile->tagImageView->accessibilityLabel()});
  }
  return out;
}

TEST(GroupHeader, TheOwnerSeesEightTilesWithAddAndRemoveOthersTen) {
  struct Case {
    const char* who;
    std::int64_t role;
    std::size_t members;
    std::size_t memberTiles;
    bool editTools;
  } cases[] = {{"owner", 1, 12, 8, true}, {"admin", 2, 12, 10, false}, {"member", 3, 12, 10, false},
               {"owner alone", 1, 0, 0, true}, {"member of 4", 3, 4, 4, false}};
  for (const auto& c : cases) {
    auto cell = makeCell<OVIMTeamSettingInfoCell>();
    cell->setInfo(info(c.role), group(c.members));
    const auto shown = tiles(*cell);
    ASSERT_EQ(shown.size(), c.memberTiles + (c.editTools ? (c.memberTiles > 0 ? 2 : 1) : 0)) << c.who;
    EXPECT_EQ(cell->editNameButton->isHidden(), !c.editTools) << c.who;
    EXPECT_EQ(cell->groupMembersLabel->text(), OVLocalizedPlural("Chat_Group_Members_Count", c.members))
        << c.who;
    for (std::size_t i = 0; i < c.memberTiles; ++i) {
      EXPECT_EQ(shown[i].style, OVIMTeamMemberCellStyleMember) << c.who << " " << i;
      // Tile 0 is the owner's, tile 1 an admin's; a plain member shows no empty badge.
      EXPECT_EQ(shown[i].hasBadge, i < 2) << c.who << " " << i;
      EXPECT_EQ(shown[i].badgeShown, i < 2) << c.who << " " << i;
      EXPECT_EQ(shown[i].badgeName, i == 0   ? OVLocalizedString("Chat_Group_Member_Owner")
                                    : i == 1 ? OVLocalizedString("Chat_Group_Role_Admin")
                                             : "")
          << c.who << " " << i;
    }
    if (!c.editTools) continue;
    EXPECT_EQ(shown[c.memberTiles].style, OVIMTeamMemberCellStyleAdd) << c.who;
    EXPECT_FALSE(shown[c.memberTiles].badgeShown) << c.who;
    if (c.memberTiles > 0) {
      EXPECT_EQ(shown[c.memberTiles + 1].style, OVIMTeamMemberCellStyleDelete) << c.who;
      EXPECT_FALSE(shown[c.memberTiles + 1].badgeShown) << c.who;
    }
  }
}

// A member's name reads whole under the photo ("newcomer", not "new…"), within the tile's slot of
// a five-wide row so neighbouring names never meet.
TEST(GroupHeader, MemberNamesReadWholeWithinTheirSlot) {
  const ui::Size item = OVIMTeamMemberCell::itemSize();
  auto tile = ui::ReusableView::create<OVIMTeamMemberCell>(ui::Rect{{0, 0}, item});
  auto member = std::make_shared<OVIMTeamMemberInfoModel>();
  member->nickname = "newcomer";
  tile->setModel(member);
  tile->layoutIfNeeded();
  const ui::Rect name = tile->nicknameLabel->frame();
  EXPECT_GE(name.width() + 0.5, mx_sizeWithFont("newcomer", tile->nicknameLabel->font()).width) << "the name is cut";
  EXPECT_LE(name.width(), item.width + OVIMTeamMemberCell::interitemSpacing() + 0.5);
  EXPECT_NEAR(name.midX(), tile->avatarImageView->frame().midX(), 0.5) << "centred under the photo";
}

TEST(GroupHeader, TapsPastTheMembersRunTheAddAndRemoveBlocks) {
  auto cell = makeCell<OVIMTeamSettingInfoCell>();
  int adds = 0, deletes = 0;
  cell->addBlock = [&] { ++adds; };
  cell->deleteBlock = [&] { ++deletes; };
  cell->setInfo(info(1), group(3));
  cell->didSelectItemAtIndexPath(*cell->collection, ui::IndexPath::forItem(3, 0));
  cell->didSelectItemAtIndexPath(*cell->collection, ui::IndexPath::forItem(4, 0));
  EXPECT_EQ(adds, 1);
  EXPECT_EQ(deletes, 1);
}

TEST(GroupIntroductionRow, EmptyReadsNoDataAndOnlyTheFirstLineShows) {
  auto cell = makeCell<OVIMTeamSettingIntroductionCell>();
  struct Case {
    std::string text, shown;
  } cases[] = {{"", OVLocalizedString("Empty_Tip_NoData")}, {"Gold calls", "Gold calls"}, {"First\nSecond", "First"}};
  for (const auto& c : cases) {
    cell->setIntroduce(c.text);
    EXPECT_EQ(cell->introduce, c.text);
    EXPECT_EQ(cell->contentLabel->text(), c.shown) << c.text;
  }
  EXPECT_EQ(cell->titleLabel->text(), OVLocalizedString("Chat_Group_Introduction"));
}

std::vector<std::vector<std::string>> titles(const OVIMTeamSettingViewController& screen) {
  std::vector<std::vector<std::string>> out;
  for (const auto& section : screen.sections) {
    out.emplace_back();
    for (const auto& row : section) out.back().push_back(row->title);
  }
  return out;
}

TEST(GroupSettingsRows, TheOwnerGetsEightRowsInFourSectionsOthersSix) {
  const auto L = [](const char* key) { return OVLocalizedString(key); };
  const std::vector<std::string> own{L("Chat_Move_Top"), L("Chat_Mute"), L("Chat_Group_Mute")};
  struct Case {
    std::int64_t role;
    std::vector<std::vector<std::string>> rows;
  } cases[] = {
      {1, {{""}, {"", L("Chat_Group_Mute_Preference"), L("Chat_Group_Admin_Preference")}, own, {L("Chat_Group_Disband_Exit")}}},
      {2, {{""}, {""}, own, {L("Chat_Group_Exit")}}},
      {3, {{""}, {""}, own, {L("Chat_Group_Exit")}}},
  };
  for (const auto& c : cases) {
    auto screen = std::make_shared<OVIMTeamSettingViewController>();
    screen->infoModel = info(c.role, 3, 40);
    screen->infoModel->introduce = "Hello";
    screen->infoModel->mute = true;
    screen->p_handleDatas();
    EXPECT_EQ(titles(*screen), c.rows) << c.role;
    EXPECT_EQ(screen->sections[0][0]->type, OVIMSettingRowGroupHeader);
    EXPECT_EQ(screen->sections[1][0]->type, OVIMSettingRowIntroduction);
    EXPECT_EQ(screen->sections[1][0]->content, "Hello");
    EXPECT_FALSE(screen->sections[2][0]->on);
    EXPECT_TRUE(screen->sections[2][1]->on);
    EXPECT_EQ(screen->sections[3][0]->type, OVIMSettingRowDelete);
    if (c.role == 1) {
      EXPECT_EQ(screen->sections[1][2]->content, "3/40");
    }
  }
}

}  // namespace
