#pragma once
// The signed-in user's chat identities: one card each, the current one marked; a tap on another
// makes it current for every later chat request, and the nickname and photo of any identity can
// be edited. Opened from the message centre's more menu. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <cstdint>
#include <memory>
#include <string>

struct OVIMImUserInfoModel;

class OVIMSwitchAccountViewController : public OVApplicationBaseTableViewController {
 public:
  void viewDidLoad() override;
  uint64_t zud_navigationBarStyle() const override { return 2; }

  void p_requestAccountList();
  void p_switchAccount(std::int64_t imUserId);
  void p_editName(const std::shared_ptr<OVIMImUserInfoModel>& identity);
  void p_editAvatar(const std::shared_ptr<OVIMImUserInfoModel>& identity);
  // Saves one entry ("nickname" or "profilePhoto"); `undo` puts the row back when refused.
  void p_updateInfoWithImUserId(std::int64_t imUserId, const std::string& key, const std::string& value,
                                std::function<void()> undo);

  // One identity per section.
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return int64_t(dataSourceArray.size()); }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 1; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t) override { return 12; }
  ui::ViewPtr viewForFooterInSection(ui::TableView&, int64_t) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 0; }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;

 private:
  void p_setupViews();
  std::shared_ptr<OVIMImUserInfoModel> identityAt(int64_t section) const;
};
