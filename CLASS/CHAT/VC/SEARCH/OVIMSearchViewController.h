#pragma once
// The chat search: one query finds chat users, groups and the conversations whose messages
// match, shown two of each with a "more" footer that opens the whole list; past queries show as
// chips over the results until a query answers. Opened from the message centre's search row.
// Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Lists/CollectionViewProtocols.h"
#include "UIKit/Views/TextField.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OVIMSearchListModel;
struct OVIMSearchGroupListModel;
struct OVIMSearchHistoryListModel;

class OVIMSearchViewController : public OVApplicationBaseTableViewController,
                                 public ui::TextFieldDelegate,
                                 public ui::CollectionViewDataSource,
                                 public ui::CollectionViewDelegateFlowLayout {
 public:
  OVIMSearchViewController(const OVIMSearchViewController&) = delete;
  OVIMSearchViewController() = default;

  std::shared_ptr<ui::TextField> field;
  std::shared_ptr<ui::CollectionView> collection;
  std::vector<std::string> history;
  std::vector<std::shared_ptr<OVIMSearchListModel>> users;
  std::vector<std::shared_ptr<OVIMSearchGroupListModel>> groups;
  std::vector<std::shared_ptr<OVIMSearchHistoryListModel>> histories;
  std::string keywords;

  void viewDidLoad() override;
  uint64_t zud_navigationBarStyle() const override { return 3; }
  ui::Color zud_navigationBarBackgroundColor() const override;

  // Queries ---
  void p_searchRequest(const std::string& q);
  void p_handleHistory(const std::string& q);
  void p_onTextFieldEditingChanged(ui::TextField& textField);
  bool textFieldShouldReturn(ui::TextField& textField) override;

  // Taps ---
  void p_startSession(const std::shared_ptr<OVIMSearchListModel>& user);
  void p_startGroupSession(const std::shared_ptr<OVIMSearchGroupListModel>& group);
  void p_historyList(const std::shared_ptr<OVIMSearchHistoryListModel>& conversation);
  void p_openMore(int64_t section);

  // Result table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 3; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t section) override;
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView&, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;

  // History chips ---
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override { return int64_t(history.size()); }
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView& view, const ui::IndexPath& indexPath) override;
  std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElementOfKind(ui::CollectionView& view,
                                                                               const std::string& kind,
                                                                               const ui::IndexPath& indexPath) override;
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                 const ui::IndexPath& indexPath) override;
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& indexPath) override;

 private:
  void p_setupNavigationViews();
  void p_setupViews();
  int64_t countOfSection(int64_t section) const;
  std::string userId_;     // whose history this is
  std::uint64_t query_ = 0;  // the latest query's number; older answers are dropped
};
