#pragma once
// Stand-in for the message centre's conversation list until it lands: the rows of the user's
// "/chat/chatList" by name, and its forward mode, in which a tap on a conversation opens the
// forward popup for the list's message (a group first checks that the user is not muted there).
// Main thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Lists/TableViewProtocols.h"

#include <memory>
#include <vector>

class OVAdvisoryChildController : public OVApplicationBaseViewController,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate {
 public:
  void setGroupModel(std::shared_ptr<OVIMCategoryInfoModel> model) { groupModel = std::move(model); }
  void setForwardModel(std::shared_ptr<OVIMMessageDataModel> model) { forwardModel = std::move(model); }

  std::shared_ptr<OVIMCategoryInfoModel> groupModel;
  std::shared_ptr<OVIMMessageDataModel> forwardModel;
  std::vector<std::shared_ptr<OVIMListModel>> rows;
  std::shared_ptr<ui::TableView> tableView;

  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;
  void p_request();
  // Forward mode: the popup for the conversation, after the muted check for a group.
  void p_forwardTo(const std::shared_ptr<OVIMListModel>& chat);

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(rows.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 72; }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override;
};
