#pragma once
// The conversation list of one folder tab: loads the folder's conversations, keeps them current
// from the chat push (in place when it lists the conversation, else by loading again), opens a
// conversation on tap and clears its count once the user has left the chat. In multi-select mode
// a tap marks rows for the editor's delete and remove; in forward mode the list picks the
// conversation that receives a message. The message centre owns it; main thread only.

#include "BASE/OVOneSectionRowList.h"
#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "UTIL/SOCKET/OVChatSocketDelegate.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class OVResponse;
struct OVIMCategoryInfoModel;
struct OVIMListModel;
struct OVIMMessageDataModel;
class OVAdvisorySearchView;
class OVIMViewController;

class OVAdvisoryChildController : public OVOneSectionRowList<OVApplicationCommonPagerChildViewController>,
                                  public OVChatSocketDelegate {
 public:
  ~OVAdvisoryChildController() override;

  // Set before the view loads ---
  std::shared_ptr<OVIMCategoryInfoModel> groupModel;
  bool isEdit = false;
  std::function<void()> selectionBlock;
  std::shared_ptr<OVIMMessageDataModel> forwardModel;
  void setGroupModel(std::shared_ptr<OVIMCategoryInfoModel> folder) { groupModel = std::move(folder); }
  void setForwardModel(std::shared_ptr<OVIMMessageDataModel> message) { forwardModel = std::move(message); }

  std::shared_ptr<OVAdvisorySearchView> searchView;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;

  // Asks the server for the folder's conversations (virtual: a stand-in list may count its
  // reloads instead of sending them).
  virtual void p_request();
  // The load's answer: rows replaced (or kept on a failure), the multi-select owner told.
  void p_didLoad(const OVResponse& response);
  void p_clearThenRequest(const std::string& chatId);
  // Forward mode: hands the message to the conversation (the chat screen's forward popup).
  void p_forwardTo(const std::shared_ptr<OVIMListModel>& chat);
  // Ticks every conversation, or unticks them all when all are ticked.
  void selectAll();
  void deleteSelection();
  void removeSelection();
  // The conversations listed, in the server's order.
  std::vector<std::shared_ptr<OVIMListModel>> conversations() const;

  void socket_onReceiveNewMessage(const OVIMMessageDataModel& message) override;

  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  void p_setupViews();
  void p_openChat(const std::shared_ptr<OVIMListModel>& conversation);
  void p_longPress(const ui::IndexPath& indexPath);
  void p_deleteMarked(bool fromFolderOnly);
  std::string folderIdText() const;
  // The row at a table index, none when out of range.
  std::shared_ptr<OVIMListModel> p_rowAt(int64_t index) const;
  // Positions of a conversation's rows, from the index (renewed first if the rows changed behind it).
  const std::vector<std::size_t>& p_positionsOf(std::int64_t chatId);
  bool p_indexHolds(std::int64_t chatId) const;
  void p_reindex();
  bool listening_ = false;
  // Rows by conversation: a push touches only its own rows, not every row of the list.
  std::unordered_map<std::int64_t, std::vector<std::size_t>> rowsByChat_;
  std::size_t indexedRows_ = 0;
  // The chat opened from here, and the conversation whose count is cleared once it has gone.
  std::weak_ptr<OVIMViewController> openChat_;
  std::optional<std::string> clearOnReturn_;
};
