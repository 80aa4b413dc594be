#pragma once
// Creating a group chat (a name, an optional photo and the people chosen) or inviting people into
// one. The people on offer are the partners of the user's private conversations while the search
// field is empty, and the users found for its text after Search; the chosen ones stay chosen
// across both lists and show in the bottom bar. Without a picked photo the group gets one composed
// from the user's own photo and a chosen person's. Results are announced by notification; the
// screen hands nothing back. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "BASE/OVOneSectionRowList.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/TextField.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OVAdvisorySearchView;
class OVAdvisoryAddGroupBottomSelectView;
struct OVApplicationCreateGroupOrAddMemberModel;
struct OVIMTeamMemberInfoModel;

class OVIMStartGroupChatViewController : public OVOneSectionRowList<OVApplicationBaseTableViewController> {
 public:
  using Candidate = OVApplicationCreateGroupOrAddMemberModel;
  using CandidatePtr = std::shared_ptr<Candidate>;

  // Set by the opener before the push ---
  bool isAddToGroup = false;  // invite mode
  int64_t groupId = 0;
  // The group's members (invite mode); the opener may replace them while the screen is shown.
  std::vector<std::shared_ptr<OVIMTeamMemberInfoModel>> members;

  // State ---
  std::vector<CandidatePtr> selectedMembers;  // in the order chosen
  std::vector<CandidatePtr> originMembers;    // the conversation partners of the last load
  std::string imageUrl;                       // the uploaded group photo
  std::shared_ptr<OVAdvisorySearchView> searchView;
  std::shared_ptr<ui::View> topView;
  std::shared_ptr<ui::Button> imageButton;
  std::shared_ptr<ui::TextField> field;
  std::shared_ptr<OVAdvisoryAddGroupBottomSelectView> bottomView;

  // The candidates shown, in row order.
  std::vector<CandidatePtr> rows() const;

  void viewDidLoad() override;
  // The card sits 12 points below the bars, and the search row takes the list's width.
  void viewDidLayoutSubviews() override;
  void p_request();
  void p_createGroupRequest();
  void p_addToGroup();

  // Table ---
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;

 private:
  void p_setupViews();
  void p_setupTopView();
  void p_requestWithKeywords(const std::string& keywords);
  void p_requestAllChats();
  void p_onImageButton();
  // Members get 2, then the chosen 1; everyone else 0.
  void p_mark(const std::vector<CandidatePtr>& items) const;
  bool p_isMember(const Candidate& c) const;
  bool p_isChosen(const Candidate& c) const;
  // Drops groups and the user's own identity: neither can be invited.
  std::vector<CandidatePtr> p_candidates(const OVResponse& response) const;
  void p_setRows(const std::vector<CandidatePtr>& items);
  void p_composePhotoThenCreate();
  void p_sendCreate(const std::string& name);
  // Ends a create or invite answer's HUD with its message (on success `doneKey`'s, naming what was
  // done); true on success.
  bool p_finishWrite(const OVResponse& r, const char* doneKey);

  bool autoGroupProfilePhoto_ = false;
  double topInset_ = 0;
};
