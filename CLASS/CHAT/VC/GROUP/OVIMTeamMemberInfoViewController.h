#pragma once
// One member of a group as the viewer sees them: the person card, the viewer's remark and folders
// for their private chat, and, by the viewer's and the member's roles, the mute and admin
// switches, a row that opens the private chat and one that removes the member. Loads the member
// once; every successful change is announced to the other group screens. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "CHAT/ML/OVIMSettingCellModel.h"

#include <cstdint>
#include <memory>
#include <vector>

struct OVIMCategoryInfoModel;
struct OVIMTeamMemberInfoModel;
struct OVIMTeamSetInfoModel;

class OVIMTeamMemberInfoViewController : public OVApplicationBaseTableViewController {
 public:
  using Row = std::shared_ptr<OVIMSettingCellModel>;
  using Folders = std::vector<std::shared_ptr<OVIMCategoryInfoModel>>;

  // Set by the opener; `model` is replaced by the loaded record ---
  std::shared_ptr<OVIMTeamMemberInfoModel> model;
  std::shared_ptr<OVIMTeamSetInfoModel> infoModel;  // the viewer's role in `roleLevel`
  int64_t groupId = 0;

  // The rows, section by section.
  std::vector<std::vector<Row>> sections;

  void viewDidLoad() override;
  uint64_t zud_navigationBarStyle() const override { return 3; }
  ui::Color zud_navigationBarBackgroundColor() const override;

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
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return int64_t(sections.size()); }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView&, int64_t) override;
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t) override { return 12; }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;

 private:
  void p_setupViews();
  // A refused change: the rows show the record again, and the server says why.
  void p_refused(const OVResponse& r);
};
