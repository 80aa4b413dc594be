#pragma once
// The message centre: a foldable card of notification types (announcements first) as the page
// header, then the chat folders as tabs pinned under it, each tab a conversation list. It loads
// types, announcements, folders and the all-chats count together and rebuilds tabs and card once
// all have answered; it reloads when folders change or are re-sorted and when the chat identity
// changes. Main thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Lists/TableView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class OVAdvisoryCategoryTitleCell;
class OVAdvisoryCategoryTitleView;
class OVResponse;
class OVDispatchGroup;
class OVApplicationOptionsView;
struct OVAdvisoryTypeModel;
struct OVIMCategoryInfoModel;

class OVAdvisoryPagerController : public OVApplicationCommonPagerListRefreshViewController,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate {
 public:
  void viewDidLoad() override;
  void handlePagerDatas() override;
  void viewDidLayoutSubviews() override;
  void viewWillAppear(bool animated) override;
  uint64_t zud_navigationBarStyle() const override { return 2; }

  std::vector<std::shared_ptr<OVIMCategoryInfoModel>> groups;
  bool groupsLoaded = false;  // nil until the first build
  // Shows the more menu, built anew each time so that it follows the identity's permissions.
  void p_moreAction();
  const std::shared_ptr<OVApplicationOptionsView>& menuView() const { return menuView_; }

  // Read by tests and the tour ---
  const std::shared_ptr<ui::TableView>& typeTable() const { return tableView_; }
  const std::vector<std::shared_ptr<OVAdvisoryTypeModel>>& types() const { return types_; }
  bool foldSystemMessages() const { return fold_; }
  int64_t allChatUnreadCount() const { return allChatUnreadCount_; }
  std::shared_ptr<OVAdvisoryCategoryTitleView> folderTabs() const;

  void p_request();
  void p_switchAccountAction();

  // Menus and read actions ---
  int64_t longtapIndex = 0;
  const std::shared_ptr<OVApplicationOptionsView>& groupMenuView();
  const std::shared_ptr<OVApplicationOptionsView>& allChatGroupMenuView();
  void p_tabLongPress(OVAdvisoryCategoryTitleCell& cell);
  void p_clearAll();
  void p_clearAllChats();
  void p_clearCategoryWith(int64_t chatCategoryId);
  void updateCategoryView();
  void p_renameAction();
  void p_updateChatCategory(const std::string& name);
  void p_groupSendAction();

  // Type card ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t) override { return fold_ ? 64 : 55; }
  ui::ViewPtr viewForFooterInSection(ui::TableView&, int64_t) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  void p_setupViews();
  void p_setupTableView();
  void p_setupCategoryView();
  void p_handleHeader();
  void p_requestTypes(const std::shared_ptr<OVDispatchGroup>& group);
  void p_joinTypes();
  bool appeared_ = false;
  std::shared_ptr<OVIMCategoryInfoModel> pressedFolder() const;
  void p_readAction(const std::function<void(std::function<void(const OVResponse&)>)>& send,
                    const std::function<bool(const OVIMCategoryInfoModel&)>& covers);
  void p_clearLists(const std::function<bool(const OVIMCategoryInfoModel&)>& covers);
  std::shared_ptr<OVApplicationOptionsView> groupMenuView_, allChatGroupMenuView_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<OVApplicationOptionsView> menuView_;
  std::vector<std::shared_ptr<OVAdvisoryTypeModel>> messageTypes_, noticeTypes_, types_;
  bool fold_ = false;
  int64_t allChatUnreadCount_ = 0;
  std::vector<foundation::NotificationCenter::Token> observers_;
};
