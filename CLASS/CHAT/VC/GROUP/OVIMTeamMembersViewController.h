#pragma once
// Every member of one group in two sections, the owner and admins first, then the members; a tap
// opens the member's details. The owner also gets a menu to invite and to remove members. Shows
// the records the opener hands over and loads them again on every change announced by the
// other group screens. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <cstdint>
#include <memory>
#include <vector>

class OVApplicationOptionsView;
class OVIMStartGroupChatViewController;
struct OVIMTeamMemberInfoModel;
struct OVIMTeamSetInfoModel;

class OVIMTeamMembersViewController : public OVApplicationBaseTableViewController {
 public:
  using Members = std::vector<std::shared_ptr<OVIMTeamMemberInfoModel>>;

  // Set by the opener ---
  std::shared_ptr<OVIMTeamSetInfoModel> infoModel;
  int64_t groupId = 0;
  // Splits the records into the two sections and hands them to an open invitation screen.
  void setMembers(Members list);

  Members members;
  Members adminAndOwners;  // roleId below 3
  Members normalMembers;   // roleId 3
  std::weak_ptr<OVIMStartGroupChatViewController> inviteViewController;

  void viewDidLoad() override;
  uint64_t zud_navigationBarStyle() const override { return 2; }
  void p_requestMembers();
  // The owner's menu, built on first use.
  std::shared_ptr<OVApplicationOptionsView> menuView();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 2; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView&, int64_t section) override;
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;

 private:
  void p_setupViews();
  void p_setTitleCount(int64_t count);
  const Members& p_rows(int64_t section) const { return section == 0 ? adminAndOwners : normalMembers; }
  std::shared_ptr<OVApplicationOptionsView> menuView_;
};
