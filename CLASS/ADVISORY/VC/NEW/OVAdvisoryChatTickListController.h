#pragma once
// The base of the conversation pickers: one section of conversations with a tick mark each (the
// row model's own flag), a select-all button that ticks them all (or, once all are ticked, unticks
// them), and the bottom bar that shows the ticked ones and confirms. Subclasses load the rows and
// decide what confirm does. The navigation stack owns it; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "BASE/OVOneSectionRowList.h"

#include <memory>
#include <vector>

struct OVIMListModel;
class OVAdvisoryAddGroupBottomSelectView;

class OVAdvisoryChatTickListController : public OVOneSectionRowList<OVApplicationBaseTableViewController> {
 public:
  using Chats = std::vector<std::shared_ptr<OVIMListModel>>;
  std::shared_ptr<OVAdvisoryAddGroupBottomSelectView> bottomView;

  // The ticked rows, in list order.
  Chats selection() const;

  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 68; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 48; }
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 protected:
  // The select-all button, the bar pinned to the bottom and the list above it (its last
  // `underBar` points under the bar); the section header on a grey band when `banded`.
  void p_setupTickList(double underBar, bool banded);
  // After every change of the ticks: the bar shows them.
  virtual void p_selection();
  // The select-all title after rows arrive with ticks of their own.
  void p_refreshSelectAll();
  virtual void p_confirm() = 0;

 private:
  bool banded_ = false;
  std::shared_ptr<ui::Button> selectAllButton_;
};
