#include "CHAT/VC/GROUP/OVIMTeamAdminViewController.h"

#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupCell.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/ML/DATA/OVIMTeamSetInfoModel.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "CHAT/VC/GROUP/OVIMTeamAddAdminViewController.h"
#include "CHAT/VC/GROUP/OVIMTeamMemberInfoViewController.h"
#include "CHAT/VW/GROUP/OVIMTeamMemberName.h"
#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

namespace {

using A = ui::LayoutAttribute;
constexpr std::int64_t kAdminTile = 0, kAddTile = 1, kRemoveTile = 2;

}  // namespace

ui::Color OVIMTeamAdminViewController::zud_navigationBarBackgroundColor() const {
  return colorWithHexStringOrClear("efefef");
}

void OVIMTeamAdminViewController::setMembers(Members list) {
  members = std::move(list);
  admins.clear();
  normalMembers.clear();
  for (const auto& m : members) {
    if (!m) continue;
    if (m->roleId == kIMGroupRoleAdmin) admins.push_back(m);
    if (m->roleId == kIMGroupRoleMember) normalMembers.push_back(m);
  }
  if (selectedLabel)
    selectedLabel->setText(ov_stringWithFormat(
        "%@%@", {OVLocalizedString("Chat_Group_Member_Admin"),
                 ov_stringWithFormat("(%ld/%ld)", {std::to_string(admins.size()), std::to_string(members.size())})}));
  if (emptyLabel) {
    emptyLabel->setHidden(!admins.empty());
    emptyLabel->setText(OVLocalizedString(addTileAllowed() ? "Chat_Group_Admin_Empty_Tip" : "Chat_Group_Admin_Empty_No_Members"));
  }
  if (collection) collection->reloadData();
}

bool OVIMTeamAdminViewController::addTileAllowed() const {
  return !normalMembers.empty() && int64_t(admins.size()) < (infoModel ? infoModel->adminLimitCount : 0);
}

int64_t OVIMTeamAdminViewController::tileCount() const {
  const auto n = int64_t(admins.size());
  return n + (addTileAllowed() ? 1 : 0) + (n > 0 ? 1 : 0);
}

int64_t OVIMTeamAdminViewController::tileStyle(int64_t index) const {
  const auto n = int64_t(admins.size());
  if (index < n) return kAdminTile;
  return index == n && addTileAllowed() ? kAddTile : kRemoveTile;
}

void OVIMTeamAdminViewController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  p_setupViews();
  setMembers(members);
  auto weak = foundation::weakSelf(this);
  keepObservation(foundation::NotificationCenter::defaultCenter().addObserver(
      kMessageChatGroupMembersUpdateNotification, [weak](const foundation::Notification&) {
        if (auto me = weak.lock()) me->p_requestMembers();
      }));
}

void OVIMTeamAdminViewController::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto root = view();
  root->setBackgroundColor(colorWithHexStringOrClear("efefef"));
  setTitle(OVLocalizedString("Chat_Group_Member_Admin"));

  // The card: the counts over the grid.
  card_ = std::make_shared<ui::View>();
  auto card = card_;
  card->setBackgroundColor(theme.backgroundColor);
  card->setCornerRadius(6);
  card->setClipsToBounds(true);
  root->addSubview(card);
  ui::makeConstraints(*card, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(12);
    m.right().equalTo(-12);
    m.top().equalTo(ui::anchor(root, A::Top)).offset(6);
    m.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(6));
  });
  selectedLabel = labelWithText("", ui::Font::systemFont(16), theme.titleColor_new, ui::TextAlignment::Left);
  card->addSubview(selectedLabel);
  ui::makeConstraints(*selectedLabel, [](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.right().equalTo(-20);
    m.top().equalTo(18);
    m.height().equalTo(20);
  });

  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->setItemSize(OVAdvisoryAddGroupCell::itemSize());
  layout->setMinimumLineSpacing(14);
  layout->setMinimumInteritemSpacing(OVAdvisoryAddGroupCell::interitemSpacing());
  collection = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
  collection->setBackgroundColor(theme.backgroundColor);
  collection->registerClass<OVAdvisoryAddGroupCell>(OVAdvisoryAddGroupCell::cellID());
  auto self = std::static_pointer_cast<OVIMTeamAdminViewController>(shared_from_this());
  collection->setDataSource(self);
  collection->setDelegate(self);
  card->addSubview(collection);
  ui::makeConstraints(*collection, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.right().equalTo(-20);
    m.top().equalTo(51);
    m.bottom().equalTo(0);
  });
  emptyLabel = labelWithText("", ui::Font::systemFont(14), theme.subTitleColor, ui::TextAlignment::Left);
  emptyLabel->setNumberOfLines(0);
  emptyLabel->setHidden(true);
  card->addSubview(emptyLabel);
  ui::makeConstraints(*emptyLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.right().equalTo(-20);
    m.top().equalTo(51 + OVAdvisoryAddGroupCell::itemSize().height + 14);
  });
}

void OVIMTeamAdminViewController::viewDidLayoutSubviews() {
  OVApplicationBaseViewController::viewDidLayoutSubviews();
  // The card starts 6 points below the bars, wherever they end.
  const double top = safeAreaInsets().top;
  if (!card_ || top == cardTop_) return;
  cardTop_ = top;
  auto root = view();
  ui::updateConstraints(*card_, [&](ui::ConstraintMaker& m) { m.top().equalTo(ui::anchor(root, A::Top)).offset(top + 6); });
  root->setNeedsLayout();
}

void OVIMTeamAdminViewController::p_requestMembers() {
  auto weak = foundation::weakSelf(this);
  OVIMNetService::getGroupMemberListWithModelClass(OVModelClass::of<OVIMTeamMemberInfoModel>(), std::to_string(groupId), 1,
                                                   kIMGroupMemberPageSize, QDLParams{}, [weak](const OVResponse& r) {
                                                     auto me = weak.lock();
                                                     if (me && r.responseCode == 200)
                                                       me->setMembers(r.models<OVIMTeamMemberInfoModel>());
                                                   });
}

void OVIMTeamAdminViewController::p_openPicker(bool add) {
  auto picker = std::make_shared<OVIMTeamAddAdminViewController>();
  picker->add = add;
  picker->members = add ? normalMembers : admins;
  picker->groupId = groupId;
  auto navigation = std::make_shared<OVApplicationNavigationController>(picker);
  // Over the whole window with the admins screen beneath: over the stack's own view its bar
  // would stay on top of the picker's.
  navigation->setModalPresentationStyle(ui::ModalPresentationStyle::OverFullScreen);
  presentViewController(navigation, true);
}

ui::CollectionViewCellPtr OVIMTeamAdminViewController::cellForItemAtIndexPath(ui::CollectionView& view,
                                                                             const ui::IndexPath& path) {
  auto tile = std::static_pointer_cast<OVAdvisoryAddGroupCell>(
      view.dequeueReusableCellWithReuseIdentifier(OVAdvisoryAddGroupCell::cellID(), path));
  const int64_t style = tileStyle(path.row);
  tile->setStyle(style);
  if (style == kAdminTile) {
    tile->setMember(admins[std::size_t(path.row)]);
    tile->textLabel->setText(ov_memberDisplayName(*admins[std::size_t(path.row)]));
  }
  return tile;
}

void OVIMTeamAdminViewController::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) {
  if (path.row < 0 || path.row >= tileCount()) return;
  const int64_t style = tileStyle(path.row);
  if (style != kAdminTile) return p_openPicker(style == kAddTile);
  auto details = std::make_shared<OVIMTeamMemberInfoViewController>();
  details->infoModel = infoModel;
  details->model = admins[std::size_t(path.row)];
  details->groupId = groupId;
  if (auto* navigation = navigationController()) navigation->pushViewController(details, true);
}
