#pragma once
// The admin picker, presented over the admins screen: the plain members to make admins, or the
// admins to make members again, with a search over names, nicknames and ids and multiple choice.
// The marks live on the records, cleared when the picker opens; confirm changes every chosen
// member's role with one request. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OVAdvisoryAddGroupBottomSelectView;
class OVAdvisorySearchView;
struct OVIMTeamMemberInfoModel;

class OVIMTeamAddAdminViewController : public OVApplicationBaseTableViewController {
 public:
  using Members = std::vector<std::shared_ptr<OVIMTeamMemberInfoModel>>;

  // Set by the opener ---
  bool add = true;  // false: the chosen admins become members
  Members members;
  int64_t groupId = 0;

  Members searchMembers;  // the rows shown
  std::shared_ptr<OVAdvisoryAddGroupBottomSelectView> bottomView;
  std::shared_ptr<OVAdvisorySearchView> searchView;

  // The records of `list` that `text` finds (any case) in a name or nickname, or in the decimal
  // user or chat identity id; all of them for an empty text.
  static Members filterMembers(const Members& list, const std::string& text);
  // The chosen records, in the order of `members`.
  Members p_selected() const;

  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;
  uint64_t zud_navigationBarStyle() const override { return 3; }
  ui::Color zud_navigationBarBackgroundColor() const override;
  void p_search(const std::string& text);
  void p_selection();
  void p_request();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(searchMembers.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  void p_setupViews();
};
