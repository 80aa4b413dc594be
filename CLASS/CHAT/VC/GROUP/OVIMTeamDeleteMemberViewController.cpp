#include "CHAT/VC/GROUP/OVIMTeamDeleteMemberViewController.h"

#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupBottomSelectView.h"
#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupSelectCell.h"
#include "CATEGORY/NSDate+Helper.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "CHAT/VW/GROUP/OVIMTeamDeleteMemberHeader.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>
#include <cmath>

namespace {

using A = ui::LayoutAttribute;
using Members = OVIMTeamDeleteMemberViewController::Members;

}  // namespace

ui::Color OVIMTeamDeleteMemberViewController::zud_navigationBarBackgroundColor() const {
  return colorWithHexStringOrClear("efefef");
}

int64_t OVIMTeamDeleteMemberViewController::noSpeakDeadLine(foundation::Date now) {
  return int64_t(std::floor(dateByAddingMonths(now, -3).secondsSince1970() * 1000));
}

void OVIMTeamDeleteMemberViewController::setMembers(Members list) {
  members.clear();
  muted.clear();
  otherMembers.clear();
  for (auto& m : list) {
    if (!m || m->roleId == kIMGroupRoleOwner) continue;
    (m->banned ? muted : otherMembers).push_back(m);
    members.push_back(std::move(m));
  }
}

void OVIMTeamDeleteMemberViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  // Marks left on the shared records by another screen must not remove anyone from here.
  for (const auto& m : members) m->u_selectFlag = false;
  p_setupViews();
  p_request(true, nullptr);
}

void OVIMTeamDeleteMemberViewController::p_setupViews() {
  const ui::Color background = colorWithHexStringOrClear("efefef");
  setTitle(OVLocalizedString("Chat_Group_Member_Delete"));
  auto root = view();
  auto table = tableView();
  root->setBackgroundColor(background);
  table->setBackgroundColor(background);
  table->setSeparatorColor(ui::Color::black().withAlpha(0.1));
  ov_registeAllWith(*table, {OVAdvisoryAddGroupSelectCell::cellID()});

  auto weak = foundation::weakSelf(this);
  bottomView = OVAdvisoryAddGroupBottomSelectView::init();
  bottomView->setConfirmBlock([weak] {
    if (auto me = weak.lock()) me->p_deleteMember();
  });
  bottomView->pinToBottomOf(*root);
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(0);
    make.bottom().equalTo(ui::anchor(bottomView, A::Top));
  });
}

// Loading ---

void OVIMTeamDeleteMemberViewController::p_request(bool loading, std::function<void()> completion) {
  if (loading) ov_displayPageLoadingView(view());
  auto weak = foundation::weakSelf(this);
  const QDLParams extra{{"noSpeakDeadLineTimestamp", noSpeakDeadLine(foundation::Date::now())}};
  OVIMNetService::getGroupMemberListWithModelClass(
      OVModelClass::of<OVIMTeamMemberInfoModel>(), std::to_string(groupId), 1, kIMGroupMemberPageSize, extra,
      [weak, loading, completion](const OVResponse& r) {
        auto me = weak.lock();
        if (!me) return;
        if (loading) ov_dismissPageLoadingView(me->view());
        if (r.responseCode == 200) {
          me->fileHaventSpoken(r.models<OVIMTeamMemberInfoModel>());
          me->p_selection();
          me->tableView()->reloadData();
        } else {
          ov_displayPageLoading(me->view(), PageLoadConfig::netErrorConfig([weak, loading, completion] {
                                  if (auto again = weak.lock()) again->p_request(loading, completion);
                                }));
        }
        if (completion) completion();
      });
}

void OVIMTeamDeleteMemberViewController::fileHaventSpoken(const Members& answer) {
  haventSpoken.clear();
  for (const auto& m : answer)
    if (m && !m->banned && m->roleId != kIMGroupRoleOwner) haventSpoken.push_back(m);
  std::erase_if(otherMembers, [&](const auto& other) {
    return std::any_of(haventSpoken.begin(), haventSpoken.end(),
                       [&](const auto& silent) { return silent->groupMemberRecordId == other->groupMemberRecordId; });
  });
}

// Marks ---

Members OVIMTeamDeleteMemberViewController::p_selected() const {
  Members out;
  for (const Members* list : {&muted, &haventSpoken, &otherMembers})
    for (const auto& m : *list)
      if (m->u_selectFlag) out.push_back(m);
  return out;
}

void OVIMTeamDeleteMemberViewController::p_selection() {
  if (bottomView) bottomView->setMemberList(p_selected());
}

// Removal ---

void OVIMTeamDeleteMemberViewController::p_deleteMember() {
  std::string ids;
  for (const auto& m : p_selected()) ids += (ids.empty() ? "" : ",") + std::to_string(m->imUserId);
  if (ids.empty()) return;
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVIMNetService::deleteMemberWithGroupId(std::to_string(groupId), ids, [weak](const OVResponse& r) {
    if (r.responseCode == 200) foundation::NotificationCenter::defaultCenter().post(kMessageChatGroupMembersUpdateNotification);
    auto me = weak.lock();
    if (!me) return;
    if (r.responseCode != 200) return ov_dismissHUDLoading(me->view());
    me->p_update();
  });
}

void OVIMTeamDeleteMemberViewController::p_update() {
  auto weak = foundation::weakSelf(this);
  OVIMNetService::getGroupMemberListWithModelClass(
      OVModelClass::of<OVIMTeamMemberInfoModel>(), std::to_string(groupId), 1, kIMGroupMemberPageSize, QDLParams{},
      [weak](const OVResponse& r) {
        auto me = weak.lock();
        if (!me) return;
        if (r.responseCode != 200) return ov_dismissHUDLoading(me->view());
        me->setMembers(r.models<OVIMTeamMemberInfoModel>());
        me->p_request(false, [weak] {
          if (auto later = weak.lock()) ov_dismissHUDLoading(later->view());
        });
      });
}

// Table ---

const Members& OVIMTeamDeleteMemberViewController::p_section(int64_t section) const {
  return section == 0 ? muted : section == 1 ? haventSpoken : otherMembers;
}

bool& OVIMTeamDeleteMemberViewController::p_open(int64_t section) {
  return section == 0 ? muteOpen : section == 1 ? haveSpokenOpen : otherMembersOpen;
}

int64_t OVIMTeamDeleteMemberViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  return p_open(section) ? int64_t(p_section(section).size()) : 0;
}

ui::TableViewCellPtr OVIMTeamDeleteMemberViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                              const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<OVAdvisoryAddGroupSelectCell>(
      table.dequeueReusableCellWithIdentifier(OVAdvisoryAddGroupSelectCell::cellID(), indexPath));
  cell->setInfoModel(p_section(indexPath.section)[std::size_t(indexPath.row)]);
  return cell;
}

std::optional<double> OVIMTeamDeleteMemberViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return OVAdvisoryAddGroupSelectCell::rowHeight();
}

ui::ViewPtr OVIMTeamDeleteMemberViewController::viewForHeaderInSection(ui::TableView&, int64_t section) {
  static const char* const kTitles[] = {"Chat_Group_Muted", "Chat_Group_Not_Spoken", "Chat_Group_Member_Members"};
  auto header = OVIMTeamDeleteMemberHeader::create(section == 0);
  header->setTitle(OVLocalizedString(kTitles[std::clamp<int64_t>(section, 0, 2)]));
  header->setOpen(p_open(section));
  auto weak = foundation::weakSelf(this);
  header->block = [weak, section] {
    auto me = weak.lock();
    if (!me) return;
    me->p_open(section) = !me->p_open(section);
    me->tableView()->reloadSections({section});
  };
  header->allSelectBlock = [weak, section] {
    auto me = weak.lock();
    if (!me) return;
    for (const auto& m : me->p_section(section)) m->u_selectFlag = true;
    me->tableView()->reloadSections({section});
    me->p_selection();
  };
  return header;
}

std::optional<double> OVIMTeamDeleteMemberViewController::heightForHeaderInSection(ui::TableView&, int64_t) {
  return OVIMTeamDeleteMemberHeader::viewHeight();
}

ui::ViewPtr OVIMTeamDeleteMemberViewController::viewForFooterInSection(ui::TableView&, int64_t) {
  return std::make_shared<ui::View>(ui::Rect{{0, 0}, {1, 0.01}});
}

void OVIMTeamDeleteMemberViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  const auto& rows = p_section(indexPath.section);
  if (indexPath.row < 0 || indexPath.row >= int64_t(rows.size())) return;
  auto& record = rows[std::size_t(indexPath.row)];
  record->u_selectFlag = !record->u_selectFlag;
  table.reloadRowsAtIndexPaths({indexPath});
  p_selection();
}
