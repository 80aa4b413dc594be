#pragma once
// The base of the settings-style chat screens (group settings, member details, private chat
// settings): rows held section by section, the grey ground with rounded cards and 12-point gaps,
// and a tap that runs the tapped row's block (switch rows act through their switch). Main thread
// only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "CHAT/ML/OVIMSettingCellModel.h"

#include <memory>
#include <string>
#include <vector>

class OVIMSettingTableViewController : public OVApplicationBaseTableViewController {
 public:
  using Row = std::shared_ptr<OVIMSettingCellModel>;
  // The rows, section by section.
  std::vector<std::vector<Row>> sections;

  uint64_t zud_navigationBarStyle() const override { return 3; }
  ui::Color zud_navigationBarBackgroundColor() const override;

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return int64_t(sections.size()); }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView&, int64_t) override;
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t) override { return 12; }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;

  // After the conversation has gone (left, disbanded, deleted): the message of `doneKey` naming it, the conversation
  // lists told to reload, and 0.5 s later the stack back beneath the chat screen (its root when
  // shorter).
  void p_conversationRemoved(const char* doneKey);
  // Shows `message`, lets the lists reload and leaves this screen and its conversation.
  void p_leaveConversation(const std::string& message);

 protected:
  // The grey ground, separators and top inset, with the cells the screen's rows use.
  void p_setupSettingTable(const std::vector<std::string>& cellIDs);
};
