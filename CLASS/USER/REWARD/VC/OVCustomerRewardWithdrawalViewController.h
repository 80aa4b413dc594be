#pragma once
// The exchange records page of the bonus history: each exchange of bonus into account cash under
// pinned column titles. While the pages are dragged sideways its list stops scrolling until it is
// the page at rest again. The history pager owns it; main thread only.

#include "BASE/OVApplicationSGPageControllerProtocol.h"
#include "USER/REWARD/VC/OVCustomerRewardRecordListController.h"

class OVCustomerRewardWithdrawalViewController : public OVCustomerRewardRecordListController,
                                                 public OVApplicationSGPageControllerProtocol {
 public:
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t) override;
  void sg_onPageControllerIsVisableChanged(bool visable) override;

 protected:
  void p_setupViews(ui::TableView& table) override;
  QDLTask requestPage(int64_t pageNo, int64_t pageSize, OVCompletionClosure completion) override;
  // The row class; the message centre's variant draws its own.
  virtual std::string rowCellID() const;
  virtual ui::ViewPtr makeColumnHeader() const;
  virtual double columnHeaderHeight() const;

 private:
  ui::ViewPtr header_;
};
