#pragma once
// One member of a group as the viewer sees them: the person card, the viewer's remark and folders
// for their private chat, and, by the viewer's and the member's roles, the mute and admin
// switches, a row that opens the private chat and one that removes the member. Loads the member
// once; every successful change is announced to the other group screens. Main thread only.

#include "CHAT/VC/OVIMSettingTableViewController.h"

#include <cstdint>
#include <memory>
#include <vector>

struct OVIMCategoryInfoModel;
struct OVIMTeamMemberInfoModel;
struct OVIMTeamSetInfoModel;

class OVIMTeamMemberInfoViewController : public OVIMSettingTableViewController {
 public:
  using Folders = std::vector<std::shared_ptr<OVIMCategoryInfoModel>>;

  // Set by the opener; `model` is replaced by the loaded record ---
  std::shared_ptr<OVIMTeamMemberInfoModel> model;
  std::shared_ptr<OVIMTeamSetInfoModel> infoModel;  // the viewer's role in `roleLevel`
  int64_t groupId = 0;


  void viewDidLoad() override;

  void p_request();
  void p_handleDatas();

  // Row actions ---
  void p_editRemark();
  void p_updateInfo(const std::string& oldRemark);
  void p_showAddToSheetView();
  void p_addToRequest(const Folders& folders, const std::string& chatIds);
  void p_updateBanned(bool banned);
  void p_updateMemberGroupRole(bool admin);
  void p_sendMessages();
  void p_delete();

  // Table ---
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;

 private:
  void p_setupViews();
  // A refused change: the rows show the record again, and the server says why.
  void p_refused(const OVResponse& r);
};
