#pragma once
// The owner's removal screen: every member but the owner in three foldable sections (muted, silent
// for three months, the rest), marked one by one or a section at once, removed together with one
// request. The marks live on the records; the screen clears them when it opens. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "Foundation/Date.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class OVAdvisoryAddGroupBottomSelectView;
struct OVIMTeamMemberInfoModel;

class OVIMTeamDeleteMemberViewController : public OVApplicationBaseTableViewController {
 public:
  using Members = std::vector<std::shared_ptr<OVIMTeamMemberInfoModel>>;

  OVIMTeamDeleteMemberViewController() : OVApplicationBaseTableViewController(ui::TableViewStyle::Grouped) {}

  // Set by the opener ---
  int64_t groupId = 0;
  // Drops the owner and splits the rest into muted and other members.
  void setMembers(Members list);

  Members members;
  Members muted;         // section 0
  Members haventSpoken;  // section 1
  Members otherMembers;  // section 2
  bool muteOpen = false, haveSpokenOpen = false, otherMembersOpen = false;
  std::shared_ptr<OVAdvisoryAddGroupBottomSelectView> bottomView;

  // The moment three calendar months before `now`, in ms since 1970.
  static int64_t noSpeakDeadLine(foundation::Date now);

  void viewDidLoad() override;
  uint64_t zud_navigationBarStyle() const override { return 3; }
  ui::Color zud_navigationBarBackgroundColor() const override;

  void p_request(bool loading, std::function<void()> completion);
  // Files the not-spoken answer into section 1: not the muted, not the owner; they leave section 2.
  void fileHaventSpoken(const Members& answer);
  // The marked members, section by section.
  Members p_selected() const;
  void p_selection();
  void p_deleteMember();
  void p_update();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 3; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView&, int64_t) override;
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t) override { return 0.01; }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;

 private:
  void p_setupViews();
  const Members& p_section(int64_t section) const;
  bool& p_open(int64_t section);
};
