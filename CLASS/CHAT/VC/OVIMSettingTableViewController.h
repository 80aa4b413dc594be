#pragma once
// The base of the settings-style chat screens (group settings, private chat settings): rows in
// sections, a 12-point gap under each section, and a tap that runs the row's block. Main thread
// only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "CHAT/ML/OVIMSettingCellModel.h"

#include <memory>
#include <vector>

class OVIMSettingTableViewController : public OVApplicationBaseTableViewController {
 public:
  using Row = std::shared_ptr<OVIMSettingCellModel>;
  // The rows, section by section.
  std::vector<std::vector<Row>> sections;

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return int64_t(sections.size()); }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView&, int64_t) override;
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t) override { return 12; }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;

  // After the conversation has gone (left, disbanded, deleted): "Msg_Successful", the conversation
  // lists told to reload, and 0.5 s later the stack back beneath the chat screen (its root when
  // shorter).
  void p_conversationRemoved();
};
