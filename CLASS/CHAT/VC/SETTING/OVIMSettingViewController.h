#pragma once
// The settings of one private conversation: the partner (a card with legal name, phone and user
// id for an identity allowed to see them, else photo and name), and once the conversation exists
// the remark, its folders, mute, pinning and deleting it. Every value comes from and goes back to
// the chat service. Opened from the chat screen's settings button. Main thread only.

#include "CHAT/VC/OVIMSettingTableViewController.h"
#include "CHAT/ML/OVIMSettingCellModel.h"

#include <memory>
#include <string>
#include <vector>

struct OVIMListModel;
struct OVIMPrivateSetInfoModel;

class OVIMSettingViewController : public OVIMSettingTableViewController {
 public:

  // Set by the opener ---
  void setModel(std::shared_ptr<OVIMListModel> m) { model_ = std::move(m); }
  const std::shared_ptr<OVIMListModel>& model() const { return model_; }

  std::shared_ptr<OVIMPrivateSetInfoModel> infoModel;  // none until the first successful load
  bool showDetailInfo = false;

  void viewDidLoad() override;
  uint64_t zud_navigationBarStyle() const override { return 2; }

  void p_requestInfo();
  void p_handleDatas();
  void p_editRemark();
  void p_updateInfo();
  void p_showAddToSheetView();
  void p_delelteSession();

  // Table ---
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;

 private:
  void p_setupViews();
  void p_sendDelete();
  std::string chatIdText() const;
  std::shared_ptr<OVIMListModel> model_;
  // The record's values as the server last confirmed them, put back after a refused save.
  struct Confirmed {
    bool mute = false, stickyTop = false;
    std::string remark;
  };
  Confirmed confirmed_;
};
