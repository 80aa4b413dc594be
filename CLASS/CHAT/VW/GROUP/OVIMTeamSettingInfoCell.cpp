#include "CHAT/VW/GROUP/OVIMTeamSettingInfoCell.h"

#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UILabel+Category.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/ML/DATA/OVIMTeamSetInfoModel.h"
#include "CHAT/VC/GROUP/OVIMTeamMemberInfoViewController.h"
#include "CHAT/VW/GROUP/OVIMTeamMemberCell.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"
#include "UTIL/LOCALIZED/OVLocalizedPlural.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

namespace {

constexpr std::size_t kOwnerTiles = 8, kOtherTiles = 10;

// A tap on `view` runs the cell's block chosen by `pick`, when the cell is still there.
void teamInfoOnTap(const ui::ViewPtr& view, std::weak_ptr<OVIMTeamSettingInfoCell> weak,
                   std::function<void(OVIMTeamSettingInfoCell&)> pick) {
  view->setUserInteractionEnabled(true);
  view->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak, pick](ui::GestureRecognizer&) {
    if (auto me = weak.lock()) pick(*me);
  }));
}

}  // namespace

OV_REGISTER_TABLE_CELL(OVIMTeamSettingInfoCell);

double OVIMTeamSettingInfoCell::heightForMembersCount(std::int64_t count) {
  const std::int64_t m = std::clamp<std::int64_t>(count, 0, 8);
  const std::int64_t tiles = m > 0 ? m + 2 : 1;
  const std::int64_t rows = (tiles - 1) / 5 + 1;
  return 127 + 69.0 * double(rows);
}

bool OVIMTeamSettingInfoCell::p_isOwner() const { return info && info->roleLevel == kIMGroupRoleOwner; }

void OVIMTeamSettingInfoCell::qrn_onInitViews() {
  OVApplicationBaseContainerTableViewCell::qrn_onInitViews();
  using A = ui::LayoutAttribute;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = std::weak_ptr<OVIMTeamSettingInfoCell>(std::static_pointer_cast<OVIMTeamSettingInfoCell>(shared_from_this()));
  // The container takes the row's height, which follows the member count.
  ui::makeConstraints(*container, [](ui::ConstraintMaker& m) {
    m.left().equalTo(12);
    m.right().equalTo(-12);
    m.top().bottom().equalTo(0);
  });

  groupImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_avatar_default"));
  groupImageView->setCornerRadius(24);
  groupImageView->setClipsToBounds(true);
  groupImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
  groupNameLabel = labelWithText("", ui::Font::systemFont(16, ui::FontWeight::Semibold), theme.titleColor_new,
                                 ui::TextAlignment::Left);
  groupNameLabel->setLineBreakMode(ui::LineBreakMode::TruncateTail);
  editNameButton = std::make_shared<ui::Button>();
  editNameButton->setImage(ui::Image::named("icon_chat_edit_gray"));
  editNameButton->setAccessibilityLabel(OVLocalizedString("Btn_Edit"));
  editNameButton->setHidden(true);
  ov_addEvent(*editNameButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto me = weak.lock(); me && me->editNameBlock) me->editNameBlock();
  });
  seperator = std::make_shared<ui::View>();
  seperator->setBackgroundColor(theme.separatorColor);
  groupMembersTextLabel = labelWithText(OVLocalizedString("Chat_Group_Member"), ui::Font::systemFont(16),
                                        theme.titleColor_new, ui::TextAlignment::Left);
  arrowImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_chat_arrow"));
  groupMembersLabel = labelWithText("", ui::Font::systemFont(14), theme.subTitleColor_new_lighter, ui::TextAlignment::Right);

  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->setItemSize(OVIMTeamMemberCell::itemSize());
  layout->setMinimumLineSpacing(15);
  layout->setMinimumInteritemSpacing(OVIMTeamMemberCell::interitemSpacing());
  collection = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
  collection->setBackgroundColor(theme.backgroundColor);
  collection->setScrollEnabled(false);
  // The edge tiles' names reach into the margin beside the grid, which does not scroll.
  collection->setClipsToBounds(false);
  collection->registerClass<OVIMTeamMemberCell>(OVIMTeamMemberCell::cellID());
  auto self = std::static_pointer_cast<OVIMTeamSettingInfoCell>(shared_from_this());
  collection->setDataSource(self);
  collection->setDelegate(self);

  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{groupImageView, groupNameLabel, editNameButton, seperator,
                                                       groupMembersTextLabel, arrowImageView, groupMembersLabel, collection})
    container->addSubview(v);

  ui::makeConstraints(*groupImageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{48, 48});
    m.left().top().equalTo(15);
  });
  ui::makeConstraints(*groupNameLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(groupImageView, A::Right)).offset(15);
    m.right().lessThanOrEqualTo(-45);
    m.centerY().equalTo(ui::anchor(groupImageView, A::CenterY));
  });
  ui::makeConstraints(*editNameButton, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{16, 16});
    m.left().equalTo(ui::anchor(groupNameLabel, A::Right)).offset(15);
    m.centerY().equalTo(ui::anchor(groupNameLabel, A::CenterY));
  });
  ui::makeConstraints(*seperator, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(13);
    m.right().equalTo(-13);
    m.height().equalTo(std::max(0.5, theme.separatorHeight));
    m.top().equalTo(ui::anchor(groupImageView, A::Bottom)).offset(15);
  });
  ui::makeConstraints(*groupMembersTextLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.height().equalTo(20);
    m.top().equalTo(ui::anchor(seperator, A::Bottom)).offset(10);
  });
  ui::makeConstraints(*arrowImageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{14, 14});
    m.right().equalTo(-15);
    m.centerY().equalTo(ui::anchor(groupMembersTextLabel, A::CenterY));
  });
  ui::makeConstraints(*groupMembersLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(ui::anchor(arrowImageView, A::Left)).offset(-4);
    m.centerY().equalTo(ui::anchor(groupMembersTextLabel, A::CenterY));
  });
  ui::makeConstraints(*collection, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(18);
    m.right().equalTo(-18);
    m.top().equalTo(ui::anchor(groupMembersTextLabel, A::Bottom)).offset(13);
    m.bottom().equalTo(-5);
  });

  teamInfoOnTap(groupImageView, weak, [](OVIMTeamSettingInfoCell& me) {
    if (me.avatarTapBlock && me.p_isOwner()) me.avatarTapBlock();
  });
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{arrowImageView, groupMembersLabel})
    teamInfoOnTap(v, weak, [](OVIMTeamSettingInfoCell& me) {
      if (me.membersBlock) me.membersBlock();
    });
}

void OVIMTeamSettingInfoCell::setInfo(std::shared_ptr<OVIMTeamSetInfoModel> i, Members m) {
  info = std::move(i);
  members = std::move(m);
  if (info) {
    ov_setImageWithURL(groupImageView, info->groupProfilePhoto, ui::Image::named("icon_avatar_default"));
    groupNameLabel->setText(info->groupName);
    editNameButton->setHidden(!p_isOwner());
  }
  handleMembers();
}

void OVIMTeamSettingInfoCell::handleMembers() {
  groupMembersLabel->setText(OVLocalizedPlural("Chat_Group_Members_Count", static_cast<int64_t>(members.size())));
  const std::size_t limit = p_isOwner() ? kOwnerTiles : kOtherTiles;
  showMembers.assign(members.begin(), members.begin() + std::ptrdiff_t(std::min(limit, members.size())));
  collection->reloadData();
}

int64_t OVIMTeamSettingInfoCell::numberOfItemsInSection(ui::CollectionView&, int64_t) {
  const auto n = int64_t(showMembers.size());
  if (!p_isOwner()) return n;
  return n > 0 ? n + 2 : n + 1;
}

ui::CollectionViewCellPtr OVIMTeamSettingInfoCell::cellForItemAtIndexPath(ui::CollectionView& view,
                                                                         const ui::IndexPath& path) {
  auto tile = std::static_pointer_cast<OVIMTeamMemberCell>(
      view.dequeueReusableCellWithReuseIdentifier(OVIMTeamMemberCell::cellID(), path));
  const auto n = int64_t(showMembers.size());
  tile->setModel(path.row >= 0 && path.row < n ? showMembers[std::size_t(path.row)] : nullptr);
  std::int64_t style = OVIMTeamMemberCellStyleMember;
  if (p_isOwner() && path.row == n) style = OVIMTeamMemberCellStyleAdd;
  if (p_isOwner() && path.row == n + 1) style = OVIMTeamMemberCellStyleDelete;
  tile->setStyle(style);
  return tile;
}

void OVIMTeamSettingInfoCell::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) {
  const auto n = int64_t(showMembers.size());
  if (path.row >= 0 && path.row < n) {
    auto details = std::make_shared<OVIMTeamMemberInfoViewController>();
    details->model = showMembers[std::size_t(path.row)];
    details->groupId = groupId;
    details->infoModel = info;
    if (auto* navigation = OVCommon::currentNavigationViewController()) navigation->pushViewController(details, true);
    return;
  }
  // The tiles past the members exist only for the owner.
  if (path.row == n && addBlock) addBlock();
  if (path.row == n + 1 && deleteBlock) deleteBlock();
}
