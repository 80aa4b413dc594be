#pragma once
// The two tabs of a master's profile: the master's published orders still open (rows with live
// profit and Follow) and those closed in full. Twins that differ in the "type" they ask for and
// their rows. Each loads page 1 when its view is first asked for, again on pull-down, and the
// next page on load-more; a row tap does nothing. The profile screen owns both and is held
// weakly as the screen the copy flow starts from. Main thread only.

#include "BASE/OVOneSectionRowList.h"
#include "FOLLOW/VC/OVMasterPagedListController.h"

#include <memory>
#include <string>

struct OVMasterFollowListModel;

class OVMasterOrderListController : public OVOneSectionRowList<OVMasterPagedListController> {
 public:
  void viewDidLoad() override;

  void setWeakSuperVC(const std::shared_ptr<ui::ViewController>& host) { weakSuperVC_ = host; }
  std::shared_ptr<ui::ViewController> weakSuperVC() const { return weakSuperVC_.lock(); }
  void setGeniusId(const std::string& id) { geniusId = id; }
  std::string geniusId;

  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {}
  std::shared_ptr<OVMasterFollowListModel> orderAt(int64_t row) const;

 protected:
  virtual std::string p_cellClassName() const = 0;

 private:
  std::weak_ptr<ui::ViewController> weakSuperVC_;
};

// The open orders ("type" "NEW"); Follow copies the row's order on the master's side and lots.
class OVMasterTranscationController : public OVMasterOrderListController {
 public:
  void p_request() override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 protected:
  std::string p_cellClassName() const override;
};

// The orders closed in full ("type" "HISTORY").
class OVMasterHistoryController : public OVMasterOrderListController {
 public:
  void p_request() override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 protected:
  std::string p_cellClassName() const override;
};
