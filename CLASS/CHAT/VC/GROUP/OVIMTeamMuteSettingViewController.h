#pragma once
// The owner's mute settings: a switch that mutes the whole group, and the members muted one by
// one, each with a button that lifts the mute. Loads the muted members once; changes are
// announced to the other group screens. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "BASE/OVOneSectionRowList.h"

#include <cstdint>
#include <memory>
#include <vector>

class OVIMTeamMuteSettingHeader;
struct OVIMTeamMemberInfoModel;
struct OVIMTeamSetInfoModel;

class OVIMTeamMuteSettingViewController : public OVOneSectionRowList<OVApplicationBaseTableViewController> {
 public:
  // Set by the opener ---
  int64_t groupId = 0;
  std::shared_ptr<OVIMTeamSetInfoModel> info;  // only `allBanned` is read, when the views are built

  std::shared_ptr<OVIMTeamMuteSettingHeader> header;
  // The muted members shown, in the server's order.
  std::vector<std::shared_ptr<OVIMTeamMemberInfoModel>> mutedMembers() const;

  void viewDidLoad() override;
  uint64_t zud_navigationBarStyle() const override { return 3; }
  ui::Color zud_navigationBarBackgroundColor() const override;

  void p_request();
  void p_groupMuteStatus(bool on);
  void p_unmute(const std::shared_ptr<OVIMTeamMemberInfoModel>& member);

  // Table ---
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;

 private:
  void p_setupViews();
};
