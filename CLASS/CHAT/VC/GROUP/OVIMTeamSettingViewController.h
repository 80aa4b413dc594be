#pragma once
// The hub of one group conversation: the group header with its member grid, the introduction,
// the owner's mute and admin tools, the identity's own switches (pinned, no notifications, only
// admins' messages) and the leave or disband row. Loads the settings and the whole member list,
// hands the same member records to every group screen it opens, and keeps the group photo
// composed from two members' photos until the owner picks one. Main thread only.

#include "CHAT/ML/OVIMSettingCellModel.h"
#include "CHAT/VC/OVIMSettingTableViewController.h"
#include "UTIL/QDLNetWorkManager/QDLNetWorkManager.h"

#include <cstdint>
#include <memory>
#include <vector>

struct OVIMListModel;
struct OVIMTeamSetInfoModel;
struct OVIMTeamMemberInfoModel;

class OVIMTeamSettingViewController : public OVIMSettingTableViewController {
 public:
  using Members = std::vector<std::shared_ptr<OVIMTeamMemberInfoModel>>;

  // Set by the opener ---
  void setModel(std::shared_ptr<OVIMListModel> m) { model = std::move(m); }
  std::shared_ptr<OVIMListModel> model;

  // From the load ---
  std::shared_ptr<OVIMTeamSetInfoModel> infoModel;  // none until the first successful load
  Members members;                                  // the server's order

  void viewDidLoad() override;

  void p_request();
  void p_handleDatas();
  // Sends the identity's own switches; `announce`: the conversation lists must reload.
  void p_updateRequest(bool announce);
  void p_updateGroupInfo(const QDLParams& params, bool showLoading);
  void p_editName();
  void p_editAvatar();
  void p_updateAutoAvatar();
  void p_exit();
  // The group answered that the user is not in it (removed, or the group disbanded): tells the
  // user and leaves the settings and the group's chat; true then.
  bool p_leaveIfGone(const OVResponse& response);
  // After a refused change: asks the settings again and leaves when the group is gone.
  void p_checkMembership();
  // The signed-in identity owns the group (its role in the settings record).
  bool isOwner() const;

  // Table ---
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;

 private:
  void p_setupViews();
  void p_push(const ui::ViewControllerPtr& screen);
  void p_openIntroduction();
  // Leave or disband was confirmed.
  void p_sendExit();
  // The switches as the server last confirmed them, to put back after a refusal.
  struct Switches {
    bool mute = false, onlyReceiveAdmin = false, stickyTop = false;
  };
  Switches confirmed_;
  bool gone_ = false;  // told the user the group is gone; leaving
  std::int64_t groupId() const;
};
