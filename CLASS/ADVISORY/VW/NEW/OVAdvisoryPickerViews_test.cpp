// The picker views: the bar's photos and confirm button, the row's name, mark and flash, the tile's
// styles; and how each shows an entry without a photo.
#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupBottomSelectView.h"
#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupCell.h"
#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupSelectCell.h"

#include "CATEGORY/NSString+TextSize.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CHAT/ML/DATA/OVApplicationCreateGroupOrAddMemberModel.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMSearchListModel.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Views/ImageView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "support/HexColor.h"
#include "support/ManualClock.h"
#include "support/NamedPicture.h"

#include <gtest/gtest.h>

namespace {

using testsupport::showsNamedPicture;

std::vector<std::shared_ptr<ui::ImageView>> barPhotos(const ui::View& bar) {
  std::vector<std::shared_ptr<ui::ImageView>> photos;
  for (const auto& v : bar.subviews())
    if (v->tag() >= OVAdvisoryAddGroupBottomSelectView::kAvatarTag)
      photos.push_back(std::dynamic_pointer_cast<ui::ImageView>(v));
  return photos;
}

std::vector<std::shared_ptr<OVApplicationCreateGroupOrAddMemberModel>> candidates(int n, const std::string& photo = "") {
  std::vector<std::shared_ptr<OVApplicationCreateGroupOrAddMemberModel>> list;
  for (int i = 0; i < n; ++i) {
    auto c = std::make_shared<OVApplicationCreateGroupOrAddMemberModel>();
    c->imUserId = 900100 + i;
    c->profilePhoto = photo;
    list.push_back(c);
  }
  return list;
}

std::shared_ptr<OVAdvisoryAddGroupSelectCell> makeRow() {
  return ui::ReusableView::create<OVAdvisoryAddGroupSelectCell>(ui::TableViewCellStyle::Default,
                                                               OVAdvisoryAddGroupSelectCell::cellID());
}

class PickerViewsTest : public testsupport::ManualClockTest {
 protected:
  PickerViewsTest() { OVSetLocalizedStringsStandIn({}); }
};

TEST_F(PickerViewsTest, BarEnablesConfirmOnlyWhileSomethingIsChosen) {
  auto bar = OVAdvisoryAddGroupBottomSelectView::init();
  EXPECT_EQ(bar->frame().size.height, QDLDeviceInfo::safeAreaTopAdapter(54));
  EXPECT_FALSE(bar->confirmButton->isEnabled());
  EXPECT_DOUBLE_EQ(bar->confirmButton->alpha(), 0.5);
  int confirmed = 0;
  bar->setConfirmBlock([&] { ++confirmed; });

  bar->setCreateGroupOrAddMemberList(candidates(1));
  EXPECT_TRUE(bar->confirmButton->isEnabled());
  EXPECT_DOUBLE_EQ(bar->confirmButton->alpha(), 1);
  auto photos = barPhotos(*bar);
  ASSERT_EQ(photos.size(), 1u);
  EXPECT_EQ(photos[0]->frame(), (ui::Rect{{15, 20}, {24, 24}}));
  EXPECT_EQ(photos[0]->tag(), 1000);
  EXPECT_TRUE(showsNamedPicture(photos[0]->image(), "icon_avatar_default")) << "no photo: the default avatar";
  bar->confirmButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(confirmed, 1);

  bar->setCreateGroupOrAddMemberList({});
  EXPECT_FALSE(bar->confirmButton->isEnabled());
  EXPECT_DOUBLE_EQ(bar->confirmButton->alpha(), 0.5);
  EXPECT_TRUE(barPhotos(*bar).empty());
}

TEST_F(PickerViewsTest, ManyChosenStopAtTheLastPhotoLeftOfConfirm) {
  auto bar = OVAdvisoryAddGroupBottomSelectView::init();
  bar->setCreateGroupOrAddMemberList(candidates(30));
  const auto photos = barPhotos(*bar);
  const double buttonLeft = bar->confirmButton->frame().origin.x;
  ASSERT_FALSE(photos.empty());
  ASSERT_LT(photos.size(), 30u);
  const double nextLeft = 15 + 34.0 * double(photos.size());
  EXPECT_LE(photos.back()->frame().origin.x + 24, buttonLeft);
  EXPECT_GT(nextLeft + 24, buttonLeft) << "one more would overlap the button";
  EXPECT_TRUE(bar->confirmButton->isEnabled());

  // Every kind of list redraws the same way, replacing what was there.
  std::vector<std::shared_ptr<OVIMTeamMemberInfoModel>> members(2, std::make_shared<OVIMTeamMemberInfoModel>());
  bar->setMemberList(members);
  EXPECT_EQ(barPhotos(*bar).size(), 2u);
  bar->setList({std::make_shared<OVIMListModel>()});
  EXPECT_EQ(barPhotos(*bar).size(), 1u);
}

TEST_F(PickerViewsTest, RowMarksFollowTheCandidateState) {
  struct Case {
    std::int64_t type;
    const char* mark;
    bool flashes;
  };
  for (const Case c : {Case{0, "icon_chat_checkmark1_unselected", false}, Case{1, "icon_chat_checkmark1", true},
                       Case{2, "icon_chat_checkmark1_gray", false}, Case{7, "icon_chat_checkmark1_unselected", false}}) {
    auto cell = makeRow();
    auto candidate = candidates(1).front();
    candidate->name = "Aiko Desk";
    candidate->u_type = c.type;
    cell->setCreateGroupOrAddMemberModel(candidate);
    EXPECT_TRUE(showsNamedPicture(cell->selectImageView->image(), c.mark)) << c.type;
    EXPECT_EQ(cell->isAnimating, c.flashes) << c.type;
    EXPECT_EQ(cell->nameLabel->text(), "Aiko Desk");
    EXPECT_TRUE(showsNamedPicture(cell->iconImageView->image(), "icon_avatar_default"));
  }
}

TEST_F(PickerViewsTest, RowNamesOfMembersAndSearchResults) {
  struct Case {
    const char* nickname;
    const char* extra;
    const char* shown;
  };
  const Case cases[] = {{"Bo", "Bo Lind", "Bo (Bo Lind)"}, {"Bo", "", "Bo"}, {"", "Bo Lind", "(Bo Lind)"}, {"", "", ""}};
  for (const Case& c : cases) {
    auto cell = makeRow();
    auto member = std::make_shared<OVIMTeamMemberInfoModel>();
    member->nickname = c.nickname;
    member->name = c.extra;
    member->u_selectFlag = true;
    cell->setInfoModel(member);
    EXPECT_EQ(cell->nameLabel->text(), c.shown) << "member";
    EXPECT_TRUE(showsNamedPicture(cell->selectImageView->image(), "icon_chat_checkmark1"));
    auto found = std::make_shared<OVIMSearchListModel>();
    found->nickname = c.nickname;
    found->remarkName = c.extra;
    found->type = 2;
    cell->setSearchModel(found);
    EXPECT_EQ(cell->nameLabel->text(), c.shown) << "search";
    EXPECT_TRUE(showsNamedPicture(cell->selectImageView->image(), "icon_chat_checkmark1_gray"));
  }
  // None changes nothing but the stored model.
  auto cell = makeRow();
  auto chat = std::make_shared<OVIMListModel>();
  chat->name = "Desk";
  cell->setModel(chat);
  cell->setModel(nullptr);
  EXPECT_EQ(cell->nameLabel->text(), "Desk");
  EXPECT_EQ(cell->model, nullptr);
}

TEST_F(PickerViewsTest, AChosenRowFlashesOnceForOneAndAHalfSeconds) {
  const auto back = OVApplicationThemeManager::sharedManager().backgroundColor;
  auto cell = makeRow();
  cell->setType(1);
  EXPECT_TRUE(cell->isAnimating);
  EXPECT_EQ(testsupport::hexOf(cell->contentView()->presentationBackgroundColor()), "FAFAFA");
  EXPECT_EQ(cell->contentView()->backgroundColor(), back);
  advance(1.0);
  // Configured again during the flash (a redraw, a reuse): the running flash goes on alone.
  cell->setSelectFlag(true);
  advance(0.6);
  EXPECT_FALSE(cell->isAnimating) << "ended 1.5 s after it began";
  EXPECT_EQ(cell->contentView()->presentationBackgroundColor(), back);
  cell->setSelectFlag(true);
  EXPECT_TRUE(cell->isAnimating) << "a later configuration flashes again";
  advance(1.6);
  cell->setSelectFlag(false);
  EXPECT_FALSE(cell->isAnimating);
}

// Widened into the gaps, a short name reads whole under its photo, and a caption keeps to its own
// slot of a five-wide row, so two neighbours' captions never run into each other.
TEST_F(PickerViewsTest, TileCaptionsReadWholeWithinTheirSlot) {
  const ui::Size item = OVAdvisoryAddGroupCell::itemSize();
  const double slot = item.width + OVAdvisoryAddGroupCell::interitemSpacing();
  for (const char* name : {"Weekend", "Gold desk", "trader"}) {
    SCOPED_TRACE(name);
    auto tile = ui::ReusableView::create<OVAdvisoryAddGroupCell>(ui::Rect{{0, 0}, item});
    tile->widenCaption(OVAdvisoryAddGroupCell::interitemSpacing() / 2);
    auto chat = std::make_shared<OVIMListModel>();
    chat->name = name;
    tile->setModel(chat);
    tile->layoutIfNeeded();
    const ui::Rect caption = tile->textLabel->frame();
    EXPECT_GE(caption.width() + 0.5, mx_sizeWithFont(name, tile->textLabel->font()).width) << "the name is cut";
    EXPECT_LE(caption.width(), slot + 0.5);
    EXPECT_NEAR(caption.midX(), tile->iconImageView->frame().midX(), 0.5) << "centred under the photo";
  }
}

TEST_F(PickerViewsTest, TileStylesAndCaptions) {
  auto tile = ui::ReusableView::create<OVAdvisoryAddGroupCell>(ui::Rect{{0, 0}, {38, 54}});
  EXPECT_EQ(OVAdvisoryAddGroupCell::itemSize(), (ui::Size{38, 54}));
  tile->setStyle(1);
  EXPECT_TRUE(showsNamedPicture(tile->iconImageView->image(), "icon_chat_group_admin_add"));
  EXPECT_EQ(tile->textLabel->text(), OVLocalizedString("Chat_Group_Admin_Add"));
  tile->setStyle(0);
  EXPECT_TRUE(showsNamedPicture(tile->iconImageView->image(), "icon_chat_group_admin_add")) << "style 0 is only kept";
  EXPECT_EQ(tile->style, 0);
  tile->setStyle(2);
  EXPECT_TRUE(showsNamedPicture(tile->iconImageView->image(), "icon_chat_group_admin_minus"));
  EXPECT_EQ(tile->textLabel->text(), OVLocalizedString("Btn_Delete"));

  auto member = std::make_shared<OVIMTeamMemberInfoModel>();
  member->nickname = "Bo";
  tile->setMember(member);
  EXPECT_EQ(tile->textLabel->text(), "Bo");
  EXPECT_TRUE(showsNamedPicture(tile->iconImageView->image(), "icon_avatar_default"));
  member->name = "Bo Lind";
  tile->setMember(member);
  EXPECT_EQ(tile->textLabel->text(), "Bo Lind");
  auto chat = std::make_shared<OVIMListModel>();
  chat->name = "Desk";
  tile->setModel(chat);
  EXPECT_EQ(tile->textLabel->text(), "Desk");
}

}  // namespace
