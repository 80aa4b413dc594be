#pragma once
// The chat screen: one conversation as bubbles with day rows above the input bar. It shows the
// device's newest cached messages at once, then what the server has newer; pages back through the
// device and then the server; or opens at a message found by search and pages both ways. It sends
// with a local copy that shows sending, sent or failed, follows pushed messages and read receipts,
// and offers quote, forward, copy, edit and delete on a long press. In the group-send mode it
// composes one message for many private conversations and loads no history. Main thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "CHAT/VW/BOX/OVIMBoxViewController.h"
#include "CHAT/VW/CELL/OVIMAdvisoryBaseCell.h"
#include "NETWORK/NETWORK/OVBaseNetwork.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Lists/TableViewProtocols.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/View.h"
#include "UTIL/SOCKET/OVChatReadAckSocketDelegate.h"
#include "UTIL/SOCKET/OVChatSocketDelegate.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVEdgeLabel;
class OVIMNavigationTitleView;
struct OVIMReadAckModel;

class OVIMViewController : public OVApplicationBaseViewController,
                           public OVIMBoxViewControllerDelegate,
                           public BaseCellDelegate,
                           public ui::TableViewDataSource,
                           public ui::TableViewDelegate,
                           public OVChatSocketDelegate,
                           public OVChatReadAckSocketDelegate {
 public:
  using Row = std::shared_ptr<OVIMMessageDataModel>;
  using Rows = std::vector<Row>;

  // Set by the opener before the push ---
  std::shared_ptr<OVIMListModel> chatListModel;
  std::shared_ptr<OVIMMessageDataModel> locationModel;  // located mode
  bool isGroupSend = false;
  std::int64_t chatCategoryId = 0;
  std::vector<std::shared_ptr<OVIMListModel>> groupSendChatList;
  std::function<void()> clearAndReloadBlock;  // runs once, when the screen goes

  // A screen for the route's values: "jsonParam" names the conversation by its "chatId" only; the
  // conversation itself comes from the user's chat list (OVIMChatDetailRouterHandler).
  static std::optional<std::int64_t> chatIdFromJsonParam(const std::string& jsonParam);

  ~OVIMViewController() override;

  // Life cycle ---
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  // Views (made on first use) ---
  const std::shared_ptr<OVIMBoxViewController>& chatBoxVC();
  const std::shared_ptr<ui::TableView>& tableView();
  Rows dataSource;
  std::shared_ptr<OVIMNavigationTitleView> titleView;
  std::shared_ptr<ui::View> titleButtons;  // the right bar button's container
  std::shared_ptr<ui::Button> settingButton;
  std::shared_ptr<ui::View> quoteView;
  std::shared_ptr<OVEdgeLabel> quoteLabel;
  std::shared_ptr<ui::Button> quoteCloseButton;
  Row quoteModel;
  std::shared_ptr<ui::View> groupSendHeader;

  // History ---
  void handleDataSourceAndRefresh();
  void p_getHistory();
  void p_handleHistoryCache(double after);
  void p_pullDown();
  void p_getHistoryBefore(double before);
  void p_getMoreBeforeTime(double before);
  void p_getMoreAfterTime(double after);
  void p_locationRequest(double sendTime);
  bool shouldScrollToBottom();
  void scrollToBottom();

  // Day rows: rows oldest first; a day row carries only its type and its label.
  static Rows reverseArray(const Rows& rows);
  static Rows handleToInsertTimeData(const Rows& block);
  static Rows appendArrayWithArray1(const Rows& older, const Rows& newer);
  static bool isSameDayWithModel1(const OVIMMessageDataModel& a, const OVIMMessageDataModel& b);
  static std::string dateString(const OVIMMessageDataModel& row);
  static bool isDayRow(const OVIMMessageDataModel& row);
  // One catch-up page (newest first) against the rows held: the messages not yet listed, oldest
  // first, and whether to ask again (a full page that brought something new).
  struct CatchUpStep {
    Rows fresh;
    bool again = false;
  };
  static CatchUpStep catchUpStep(const Rows& page, const Rows& held, std::int64_t pageSize);
  // Drops `row` and the day row left with nothing under it; answers whether the row was listed.
  static bool removeRowKeepingDays(Rows& rows, const Row& row, std::vector<std::size_t>* removedIndexes = nullptr);

  // Sending, pushes and receipts ---
  void sendTextMessageWithContent(const std::string& text);
  void sendImageMessage(const ui::ImagePtr& image);
  void sendAuidoMessage(const std::string& path);
  void p_sendMessage(const Row& message, const QDLParams& extra);
  void p_readAckRequest();
  void p_clearUnread();
  void p_getBannedStatus();
  void socket_onReceiveNewMessage(const OVIMMessageDataModel& message) override;
  void socket_onReceiveReadAck(const OVIMReadAckModel& receipt) override;

  // Input bar delegate ---
  void jumpToLatest() override;
  void chatBoxViewControllerDidChangeChatBoxHeight(OVIMBoxViewController& box, double height) override;
  void chatBoxViewControllerSendTextMessage(OVIMBoxViewController& box, const std::string& text) override;
  void chatBoxViewControllerEditThenResendTextMessage(OVIMBoxViewController& box, const std::string& text) override;
  void chatBoxViewControllerQuoteThenSendTextMessage(OVIMBoxViewController& box, const std::string& text) override;
  void chatBoxViewControllerSendImageMessage(OVIMBoxViewController& box, const ui::ImagePtr& image,
                                             const std::string& imagePath) override;
  void chatBoxViewControllerSendVoiceMessage(OVIMBoxViewController& box, const std::string& path) override;
  void chatBoxViewControllerDidVideoViewAppeared(OVIMBoxViewController& box,
                                                 const std::shared_ptr<OVIMVideoView>& videoView) override;

  // Bubble cells ---
  void longPress(ui::GestureRecognizer& recognizer) override;
  void reSendMessage(OVIMAdvisoryBaseCell& cell) override;

  // Actions ---
  void showMenuSheetWithMessage(const Row& message);
  // The sheet's items for the message, in order: their title keys.
  static std::vector<std::string> menuItemKeysForMessage(const OVIMMessageDataModel& message);
  void copyMessage(const Row& message);
  void editMessage(const Row& message);
  void editMessageRequest(const std::string& text);
  void deleteMessage(const Row& message);
  void quoteMessage(const Row& message);
  void quoteMessageRequest(const std::string& text);
  virtual void quoteMessage(const std::shared_ptr<OVIMMessageDataModel>& message, const std::string& content);
  virtual void forwardMessage(const std::shared_ptr<OVIMMessageDataModel>& message);
  void closeQuote();
  void placeQuoteBar();

  // Table ---
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(dataSource.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override;
  std::optional<double> estimatedHeightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void scrollViewWillBeginDragging(ui::ScrollView&) override;

  // Title ---
  void setupTitleView();
  void p_refreshGroupTitle();
  void p_chatInfoChanged(const foundation::Notification& note);
  void p_messageForwarded(const foundation::Notification& note);
  // The message held for the next edit (the last long-pressed one).
  const Row& editingMessage() const { return editingMessage_; }

 private:
  void setupUI();
  void setupQuoteView();
  void registerCell();
  void p_showRows(Rows rows, bool scroll);
  // Reloads the rows; a chat read at its end stays at its end.
  void p_reloadKeepingTheEnd();
  void p_catchUp(double after);
  void p_requestPage(double time, std::int64_t count, bool after, bool keep);
  void p_removeListeners();
  void p_send(const Row& message, const QDLParams& extra);
  std::optional<std::size_t> indexOfRow(const Row& row) const;
  std::int64_t chatId() const { return chatListModel ? chatListModel->chatId : 0; }

  std::shared_ptr<OVIMBoxViewController> chatBoxVC_;
  std::shared_ptr<ui::TableView> tableView_;
  Row longPressed_;
  Row editingMessage_;
  // The extra fields of each local copy, kept for its retry.
  std::map<const OVIMMessageDataModel*, QDLParams> pendingExtras_;
  bool listening_ = false;
  std::shared_ptr<void> mediaCacheHold_;  // OVApplicationMediaManager::holdCaches, from the screen's load
};
