#pragma once
// The folder editor: the folder's conversations under its card, a search over them and a tick on
// every row; the ticked ones are deleted, taken out of the folder or added to other folders. A
// folder of the user's own can also be renamed and given more conversations; the all-chats folder
// offers neither, nor taking out. The navigation stack owns it; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

#include <memory>
#include <string>
#include <vector>

struct OVIMCategoryInfoModel;
struct OVIMListModel;
class OVAdvisoryEditOperationView;
class OVAdvisorySearchView;

class OVAdvisoryEditGroupController : public OVApplicationBaseTableViewController {
 public:
  std::shared_ptr<OVIMCategoryInfoModel> model;
  void setModel(std::shared_ptr<OVIMCategoryInfoModel> folder) { model = std::move(folder); }

  bool isAll = false;
  ui::ViewPtr topView;
  std::shared_ptr<OVAdvisoryEditOperationView> operationView;
  std::shared_ptr<ui::Label> nameLabel;
  std::shared_ptr<ui::Button> renameButton;
  std::shared_ptr<ui::Label> addLabel;
  std::shared_ptr<OVAdvisorySearchView> searchView;
  std::vector<std::shared_ptr<OVIMListModel>> resultArray;  // the rows shown

  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;
  uint64_t zud_navigationBarStyle() const override { return 3; }
  ui::Color zud_navigationBarBackgroundColor() const override;

  void p_request();
  void p_updateChatCategory(const std::string& name);
  // The whole folder's ticked conversations (rows a search hides included).
  std::vector<std::shared_ptr<OVIMListModel>> ticked() const;

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(resultArray.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  void p_setupViews();
  void p_setupTopView();
  void p_setupBottomView();
  void p_selection();
  void p_search(const std::string& text);
  void p_rename();
  void p_addSessions();
  void deleteSelection();
  void removeSelection();
  void p_showAddToSheetView();
  // Deletes or takes out the ticked conversations, then loads again.
  void p_send(bool fromFolderOnly);
  std::string folderIdText() const;
  foundation::NotificationCenter::Token infoObserver_;
  double topInset_ = -1;
  std::shared_ptr<ui::Button> selectAllButton_;
};
