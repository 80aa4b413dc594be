// Chat folders and group sends against the simulated back end: the folder manager's drag, a new
// folder from its picker, multi-select over a folder, the composer's batch, the history, and one
// run end to end. Rendered to $VUVUZ_RENDER_DIR.
#include "ChatScreenFixture.h"
#include "AmrFrames.h"

#include "ADVISORY/VC/NEW/OVAdvisoryAddGroupController.h"
#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupCell.h"
#include "CATEGORY/NSString+TextSize.h"
#include "ADVISORY/VC/NEW/OVAdvisoryEditGroupController.h"
#include "ADVISORY/VC/NEW/OVAdvisoryEditPagerController.h"
#include "ADVISORY/VC/NEW/OVAdvisoryGroupAddSessionController.h"
#include "ADVISORY/VC/NEW/OVAdvisoryGroupSendController.h"
#include "ADVISORY/VC/NEW/OVAdvisoryGroupSendListController.h"
#include "ADVISORY/VC/NEW/OVAdvisoryGroupSendPlayback.h"
#include "ADVISORY/VC/NEW/OVAdvisoryManageGroupController.h"
#include "ADVISORY/VC/OVAdvisoryChildController.h"
#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupBottomSelectView.h"
#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupTopView.h"
#include "ADVISORY/VW/NEW/OVAdvisoryEditOperationView.h"
#include "ADVISORY/VW/NEW/OVAdvisoryGroupSendListCell.h"
#include "ADVISORY/VW/OVAdvisoryGroupSendHeaderView.h"
#include "ADVISORY/VW/OVAdvisorySearchView.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "CHAT/ML/DATA/OVIMMulitiSendModel.h"
#include "CHAT/VC/CHAT/OVIMViewController.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "CHAT/VW/BOX/OVIMBoxViewController.h"
#include "COMMON/POPUP/OVPopup.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Gestures/TouchInjector.h"
#include "UIKit/Views/ProgressHUD.h"
#include "support/ListedPopups.h"
#include "support/RenderPath.h"

#include <fstream>
#include <set>

namespace resttest {
namespace {

namespace json = boost::json;

class ChatFoldersTest : public ChatScreenTest {
 protected:
  void SetUp() override {
    ChatScreenTest::SetUp();
    control().call("POST", "/__sim/chat/receivers");
  }
  void TearDown() override {
    for (const auto& popup : testsupport::listedPopups<OVBasePopup>()) popup->ov_dismissPopup();
    waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); });
    testsupport::clearListedPopups();
    ChatScreenTest::TearDown();
  }
  template <class T>
  std::shared_ptr<T> pushed(std::shared_ptr<T> screen) {
    nav_->pushViewController(screen, false);
    pause(0.4);
    window_->layoutIfNeeded();
    return screen;
  }
  template <class T>
  std::shared_ptr<T> top() {
    std::shared_ptr<T> found;
    EXPECT_TRUE(waitFor([&] { return (found = std::dynamic_pointer_cast<T>(nav_->topViewController())) != nullptr; }));
    pause(0.4);
    window_->layoutIfNeeded();
    return found;
  }
  static std::vector<std::shared_ptr<OVIMCategoryInfoModel>> folders() {
    return answer([](OVCompletionClosure d) {
             return OVIMNetService::getChatCategoryListWithModelClass(OVModelClass::of<OVIMCategoryInfoModel>(), "900001", d);
           }).models<OVIMCategoryInfoModel>();
  }
  static std::vector<std::shared_ptr<OVIMListModel>> chats() {
    return answer([](OVCompletionClosure d) {
             return OVIMNetService::getChatListWithModelClass(OVModelClass::of<OVIMListModel>(), "", "900001", d);
           }).models<OVIMListModel>();
  }
  static std::string ids(const std::vector<std::shared_ptr<OVIMCategoryInfoModel>>& list) {
    std::string out;
    for (const auto& f : list) out += (out.empty() ? "" : ",") + std::to_string(f->chatCategoryId);
    return out;
  }
  void shot(const std::string& name) {
    window_->layoutIfNeeded();
    EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath(name).string(), 2)) << name;
  }
  ui::TouchInjector& finger() {
    if (!finger_) finger_.emplace(window_->touchDispatcher(), [](double s) { pause(s); });
    return *finger_;
  }
  // The middle of a row of a table, in window points.
  ui::Point rowCenter(ui::TableView& table, int64_t row) {
    const ui::Rect r = table.rectForRowAtIndexPath(ui::IndexPath::forRow(row, 0));
    return table.convertPointTo(r.center(), window_.get());
  }
  std::shared_ptr<OVAdvisoryManageGroupController> openManager() {
    auto manager = std::make_shared<OVAdvisoryManageGroupController>();
    manager->allModel = std::make_shared<OVIMCategoryInfoModel>();
    manager->allModel->u_isAll = true;
    manager->allModel->name = "All chats";
    const auto list = folders();
    manager->dataSourceArray.assign(list.begin(), list.end());
    return pushed(manager);
  }
  // Presses row `from`, drags it over row `to` and lets go; answers once the order went out.
  void drag(OVAdvisoryManageGroupController& manager, int64_t from, int64_t to, const std::string& midShot = "") {
    auto table = manager.tableView();
    const auto sorts = control().requests("/chat/chatCategory/updateSort").size();
    const ui::Point start = rowCenter(*table, from), end = rowCenter(*table, to);
    finger().down(start);
    finger().wait(0.7);
    finger().moveTo(start, end, 0.2);
    finger().wait(0.3);
    if (!midShot.empty()) shot(midShot);
    finger().up(end);
    ASSERT_TRUE(waitFor([&] { return control().requests("/chat/chatCategory/updateSort").size() > sorts; }));
    pause(0.3);
  }
  std::optional<ui::TouchInjector> finger_;
};

TEST_F(ChatFoldersTest, DraggingAFolderStoresTheOrderOnceAndARefusalPutsItBack) {
  auto manager = openManager();
  ASSERT_EQ(ids(manager->folders()), "6001,6002,6003");
  shot("folder-manager.png");
  drag(*manager, 1, 0, "folder-manager-mid-drag.png");
  EXPECT_EQ(lastRequest("/chat/chatCategory/updateSort").at("params").at("chatCategoryIdList"), "6002,6001,6003");
  EXPECT_EQ(ids(manager->folders()), "6002,6001,6003");
  EXPECT_EQ(ids(folders()), "6002,6001,6003") << "stored";
  EXPECT_FALSE(manager->dragSnapshot()) << "the floating copy has gone";

  control().clearRequests();
  drag(*manager, 2, 2);
  const auto once = control().requests("/chat/chatCategory/updateSort");
  ASSERT_EQ(once.size(), 1u) << "a release in place still stores the order, once";
  EXPECT_EQ(once[0].at("params").at("chatCategoryIdList"), "6002,6001,6003");

  control().fault({{"path", "/chat/chatCategory/updateSort"}, {"code", 500}});
  drag(*manager, 0, 2);
  ASSERT_TRUE(waitFor([&] { return ids(manager->folders()) == "6002,6001,6003"; }))
      << "refused: back to the order before the drag, now " << ids(manager->folders());
  control().clearFaults();
}

TEST_F(ChatFoldersTest, ANewFolderOfThreeChosenInTwoVisitsIsMadeInOneRequest) {
  auto screen = pushed(std::make_shared<OVAdvisoryAddGroupController>());
  const auto pick = [&](std::vector<int64_t> rows) {
    screen->p_addSessions();
    auto picker = top<OVAdvisoryGroupAddSessionController>();
    ASSERT_TRUE(picker);
    ASSERT_TRUE(waitFor([&] { return picker->dataSourceArray.size() == 4; }));
    for (auto row : rows) picker->didSelectRowAtIndexPath(*picker->tableView(), ui::IndexPath::forRow(row, 0));
    picker->bottomView->confirmButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    ASSERT_TRUE(top<OVAdvisoryAddGroupController>());
  };
  pick({0});
  EXPECT_EQ(screen->selectedLabel->text(), "1 chat chosen");
  pick({1, 2});
  ASSERT_EQ(screen->chatList.size(), 3u);
  EXPECT_EQ(screen->selectedLabel->text(), "3 chats chosen");
  shot("new-folder.png");
  // Each chosen chat's name reads whole under its photo, inside the grid.
  for (const auto& item : screen->collection->visibleCells()) {
    auto tile = std::dynamic_pointer_cast<OVAdvisoryAddGroupCell>(item);
    ASSERT_TRUE(tile);
    const std::string name = tile->textLabel->text();
    SCOPED_TRACE(name);
    const ui::Rect caption = tile->textLabel->convertRectTo(tile->textLabel->bounds(), screen->collection.get());
    EXPECT_GE(caption.width() + 0.5, mx_sizeWithFont(name, tile->textLabel->font()).width) << "the name is cut";
    EXPECT_GE(caption.minX(), screen->collection->bounds().minX());
    EXPECT_LE(caption.maxX(), screen->collection->bounds().maxX());
  }

  const auto listed = chats();
  const std::string expected = std::to_string(listed[0]->chatId) + "," + std::to_string(listed[1]->chatId) + "," +
                               std::to_string(listed[2]->chatId);
  screen->p_confirm();
  pause(0.3);
  EXPECT_TRUE(control().requests("/chat/chatCategory/add").empty()) << "no name, nothing sent";

  int announced = 0;
  auto watch = foundation::NotificationCenter::defaultCenter().addObserver(
      kMessageChatCategoryInfoUpdateNotification, [&](const foundation::Notification&) { ++announced; });
  screen->topView->field->setText("Desk A");
  screen->p_confirm();
  ASSERT_TRUE(waitFor([&] { return announced == 1; }));
  const auto sent = control().requests("/chat/chatCategory/add");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].at("params").at("chatIds").as_string(), expected);
  EXPECT_EQ(sent[0].at("params").at("name"), "Desk A");
  ASSERT_TRUE(waitFor([&] { return nav_->topViewController() == root_; })) << "closes half a second later";
  EXPECT_EQ(folders().back()->name, "Desk A");
}

TEST_F(ChatFoldersTest, MultiSelectOffersRemoveOnlyOnAFolderAndCountsTheTicks) {
  auto all = std::make_shared<OVIMCategoryInfoModel>();
  all->u_isAll = true;
  all->name = "All chats";
  auto gold = folders()[1];
  struct Case {
    int64_t tab;
    bool canRemove;
  } cases[] = {{0, false}, {1, true}};
  for (const auto& c : cases) {
    auto editor = std::make_shared<OVAdvisoryEditPagerController>();
    editor->groups = {all, gold};
    editor->defaultSelectIndex = c.tab;
    auto presented = std::make_shared<ui::NavigationController>(editor);
    root_->presentViewController(presented, false);
    pause(0.3);
    auto list = editor->currentList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitFor([&] { return !list->conversations().empty(); }));
    window_->layoutIfNeeded();
    auto& bar = *editor->operationView;
    EXPECT_EQ(!bar.removeButton->isHidden(), c.canRemove) << c.tab;
    EXPECT_FALSE(bar.deleteButton->isEnabled());
    EXPECT_EQ(bar.addToButton->titleForState(ui::ControlStateDisabled), std::optional<std::string>("Add to"));
    if (c.tab == 0) {
      for (int row = 0; row < 3; ++row) list->didSelectRowAtIndexPath(*list->tableView(), ui::IndexPath::forRow(row, 0));
      EXPECT_EQ(bar.selectionCount, 3);
      EXPECT_TRUE(bar.addToButton->isEnabled());
      EXPECT_EQ(bar.addToButton->currentTitle(), std::optional<std::string>("Add to (3)"));
      EXPECT_EQ(bar.removeButton->titleForState(ui::ControlStateNormal), std::optional<std::string>("Remove (3)"));
      shot("multi-select-all-chats.png");
    }
    presented->dismissViewController(false);
    pause(0.3);
  }
}

TEST_F(ChatFoldersTest, TheComposerOffersPrivateChatsAndOneTextGoesAsOneBatch) {
  auto composer = std::make_shared<OVAdvisoryGroupSendController>();
  composer->chatCategoryId = 0;
  pushed(composer);
  ASSERT_TRUE(waitFor([&] { return composer->dataSourceArray.size() == 3; })) << "the group is left out";
  window_->layoutIfNeeded();
  auto table = composer->tableView();
  for (int row = 0; row < 3; ++row) composer->didSelectRowAtIndexPath(*table, ui::IndexPath::forRow(row, 0));
  composer->didSelectRowAtIndexPath(*table, ui::IndexPath::forRow(1, 0));
  ASSERT_EQ(composer->selection().size(), 2u);
  shot("group-send-composer.png");
  composer->bottomView->confirmButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  auto chat = top<OVIMViewController>();
  ASSERT_TRUE(chat);
  EXPECT_TRUE(chat->isGroupSend);
  control().clearRequests();
  chat->chatBoxVC()->chatBox()->textView()->setText("Gold opens at 9");
  chat->chatBoxVC()->chatBox()->send();
  ASSERT_TRUE(waitFor([] { return !control().requests("/chat/sendMsg/batch").empty(); }));
  const auto params = lastRequest("/chat/sendMsg/batch").at("params").as_object();
  const auto& list = params.at("chatList").as_array();
  ASSERT_EQ(list.size(), 2u);
  const auto expected = composer->selection();
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(list[i].at("chatId"), expected[i]->chatId) << "list order";
    EXPECT_EQ(list[i].at("chatType"), "PRIVATE");
  }
  EXPECT_EQ(params.at("receiveCount"), 2);
  EXPECT_EQ(params.at("receiveNames").as_string(), expected[0]->name + "," + expected[1]->name);
  EXPECT_FALSE(params.contains("chatCategoryId")) << "folder 0 sends none";
}

TEST_F(ChatFoldersTest, SelectAllNamesWhatItsNextTapDoes) {
  auto composer = std::make_shared<OVAdvisoryGroupSendController>();
  composer->chatCategoryId = 0;
  pushed(composer);
  ASSERT_TRUE(waitFor([&] { return composer->dataSourceArray.size() == 3; }));
  window_->layoutIfNeeded();
  auto item = composer->navigationItem()->rightBarButtonItem();
  ASSERT_TRUE(item);
  auto button = std::dynamic_pointer_cast<ui::Button>(item->customView());
  ASSERT_TRUE(button);
  auto table = composer->tableView();
  const auto tapAll = [&] { button->sendActionsForControlEvents(ui::ControlEventTouchUpInside); };
  const auto tapRow = [&] { composer->didSelectRowAtIndexPath(*table, ui::IndexPath::forRow(1, 0)); };
  struct Step {
    const char* what;
    std::function<void()> act;
    size_t ticked;
    const char* title;
  };
  const std::vector<Step> steps = {
      {"nothing ticked yet", [] {}, 0, "Message_Select_All"},
      {"select all", tapAll, 3, "Message_Deselect_All"},
      {"one row unticked", tapRow, 2, "Message_Select_All"},
      {"the row ticked again", tapRow, 3, "Message_Deselect_All"},
      {"deselect all", tapAll, 0, "Message_Select_All"},
      {"select all from none", tapAll, 3, "Message_Deselect_All"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(composer->selection().size(), step.ticked);
    EXPECT_EQ(button->titleForState(ui::ControlStateNormal).value_or(""), OVLocalizedString(step.title));
    EXPECT_EQ(composer->bottomView->confirmButton->isEnabled(), step.ticked > 0);
  }
}

TEST_F(ChatFoldersTest, AFailedBatchMarksTheMessageFailed) {
  auto chat = std::make_shared<OVIMViewController>();
  chat->isGroupSend = true;
  for (const auto& c : chats())
    if (!c->u_isGroup()) chat->groupSendChatList.push_back(c);
  pushed(chat);
  control().fault({{"path", "/chat/sendMsg/batch"}, {"code", 500}});
  chat->chatBoxVC()->chatBox()->textView()->setText("will fail");
  chat->chatBoxVC()->chatBox()->send();
  ASSERT_TRUE(waitFor([&] { return !chat->dataSource.empty() && chat->dataSource.back()->u_deliveryState == 3; }))
      << "failed, with the chat's resend";
  control().clearFaults();
}

TEST_F(ChatFoldersTest, EndToEndAFolderOfThreeDraggedFirstGetsATextAndAVoice) {
  // A folder of three chats, made on the new-folder screen.
  auto manager = openManager();
  nav_->pushViewController(std::make_shared<OVAdvisoryAddGroupController>(), false);
  auto screen = top<OVAdvisoryAddGroupController>();
  screen->p_addSessions();
  auto picker = top<OVAdvisoryGroupAddSessionController>();
  ASSERT_TRUE(waitFor([&] { return picker->dataSourceArray.size() == 4; }));
  std::vector<std::int64_t> chosen;
  for (int row = 0; row < 4; ++row) {
    auto c = std::dynamic_pointer_cast<OVIMListModel>(picker->dataSourceArray[size_t(row)]);
    if (c->u_isGroup()) continue;
    picker->didSelectRowAtIndexPath(*picker->tableView(), ui::IndexPath::forRow(row, 0));
    chosen.push_back(c->chatId);
  }
  ASSERT_EQ(chosen.size(), 3u);
  picker->bottomView->confirmButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  top<OVAdvisoryAddGroupController>();
  screen->topView->field->setText("Receivers");
  screen->p_confirm();
  // Back on the manager, which reloaded on the announcement: the new folder is last; drag it first.
  ASSERT_TRUE(waitFor([&] { return nav_->topViewController() == manager && manager->folders().size() == 4; }));
  pause(0.4);
  window_->layoutIfNeeded();
  const auto made = manager->folders().back();
  drag(*manager, 3, 0);
  ASSERT_EQ(folders().front()->chatCategoryId, made->chatCategoryId);

  // Group-send a text and a voice to it from the composer.
  auto composer = std::make_shared<OVAdvisoryGroupSendController>();
  composer->chatCategoryId = made->chatCategoryId;
  pushed(composer);
  ASSERT_TRUE(waitFor([&] { return composer->dataSourceArray.size() == 3; }));
  for (int row = 0; row < 3; ++row) composer->didSelectRowAtIndexPath(*composer->tableView(), ui::IndexPath::forRow(row, 0));
  composer->bottomView->confirmButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  auto chat = top<OVIMViewController>();
  chat->chatBoxVC()->chatBox()->textView()->setText("Desk opens at 9");
  chat->chatBoxVC()->chatBox()->send();
  ASSERT_TRUE(waitFor([] { return control().requests("/chat/sendMsg/batch").size() == 1; }));
  const auto file = RestTest::root_.path() / "voice.amr";
  std::ofstream(file, std::ios::binary) << amrFrames(180);
  chat->sendAuidoMessage(file.string());
  ASSERT_TRUE(waitFor([] { return control().requests("/chat/sendMsg/batch").size() == 2; }));
  pause(0.3);
  for (const auto& params : control().requests("/chat/sendMsg/batch"))
    EXPECT_EQ(params.at("params").at("chatCategoryId").as_string(), std::to_string(made->chatCategoryId));

  // Each receiver's chat holds both.
  for (auto chatId : chosen) {
    const auto history = answer([&](OVCompletionClosure d) {
      return OVIMNetService::getHistoryMessageListWithModelClass(OVModelClass::of<OVIMMessageDataModel>(),
                                                                 std::to_string(chatId), 2, OVIMNetService::kNoStartSendTime, d);
    }).models<OVIMMessageDataModel>();
    ASSERT_EQ(history.size(), 2u) << chatId;
    std::set<std::string> kinds{history[0]->fileType, history[1]->fileType};
    EXPECT_EQ(kinds, (std::set<std::string>{"TEXT", "AUDIO"})) << chatId;
  }

  // The history lists both sends; send-again opens the chat screen with those receivers.
  const auto records = answer([&](OVCompletionClosure d) {
    return OVIMNetService::getBatchMsgRecordWithModelClass(OVModelClass::of<OVIMMulitiSendModel>(),
                                                           std::to_string(made->chatCategoryId), "900001", 1, 20, d);
  }).models<OVIMMulitiSendModel>();
  ASSERT_EQ(records.size(), 2u);
  auto history = std::make_shared<OVAdvisoryGroupSendListController>();
  history->chatCategoryId = made->chatCategoryId;
  history->dataSourceArray.assign(records.begin(), records.end());
  pushed(history);
  shot("group-send-history-e2e.png");
  history->p_sendAnother(records[1]);
  auto again = top<OVIMViewController>();
  ASSERT_TRUE(again && again != chat);
  std::vector<std::int64_t> receivers;
  for (const auto& c : again->groupSendChatList) receivers.push_back(c->chatId);
  std::sort(receivers.begin(), receivers.end());
  std::sort(chosen.begin(), chosen.end());
  EXPECT_EQ(receivers, chosen);
}

std::shared_ptr<OVIMMulitiSendModel> voiceRecord(std::int64_t id, const std::string& url, double seconds) {
  auto r = std::make_shared<OVIMMulitiSendModel>();
  r->batchSendRecordId = id;
  r->receiveCount = 2;
  r->receiveNames = "trader,newcomer";
  r->chatMessage = std::make_shared<OVIMMessageDataModel>();
  r->chatMessage->fileType = "AUDIO";
  r->chatMessage->fileUrl = url;
  r->chatMessage->audioDuration = seconds;
  return r;
}

TEST_F(ChatFoldersTest, TheHistoryKeepsWhichVoicePlaysSoARefilledRowShowsItsOwnRecord) {
  const std::string voice = sim_->httpBase() + "/files/chat/VOICE-3.amr";
  const std::string hostile = sim_->httpBase() + "/files/chat/..%2F..%2F..%2Fescaped.amr";
  auto history = std::make_shared<OVAdvisoryGroupSendListController>();
  auto playing = voiceRecord(1, voice, 3.4), other = voiceRecord(2, voice, 3.6), bad = voiceRecord(3, hostile, 1);
  history->dataSourceArray = {playing, other, bad};
  pushed(history);
  const auto row = [&](int64_t i) {
    return std::dynamic_pointer_cast<OVAdvisoryGroupSendListVoiceCell>(
        history->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(i, 0)));
  };
  ASSERT_TRUE(row(0) && row(1));
  EXPECT_EQ(row(0)->voiceTimeLabel->text(), "3\u2019\u2019");
  EXPECT_EQ(row(1)->voiceTimeLabel->text(), "4\u2019\u2019");
  row(0)->voiceButtonClicked();
  ASSERT_TRUE(waitFor([&] { return history->playback->playingId() == 1; }));
  window_->layoutIfNeeded();
  EXPECT_TRUE(row(0)->playing);
  EXPECT_TRUE(row(0)->voiceImageView->isAnimating());
  shot("group-send-history-voice-playing.png");

  // The playing row filled with another record (as reuse does) shows that record idle.
  auto reused = row(0);
  reused->setModel(other);
  EXPECT_FALSE(reused->playing);
  EXPECT_FALSE(reused->voiceButton->isSelected());
  EXPECT_FALSE(reused->voiceImageView->isAnimating());
  reused->setModel(playing);
  EXPECT_TRUE(reused->playing);

  // A second voice takes over: the first row goes back to idle.
  row(1)->voiceButtonClicked();
  ASSERT_TRUE(waitFor([&] { return history->playback->playingId() == 2; }));
  window_->layoutIfNeeded();
  EXPECT_FALSE(row(0)->playing);
  EXPECT_TRUE(row(1)->playing);

  // A voice that cannot be fetched clears its mark, and nothing lands outside the chat folders.
  ASSERT_TRUE(row(2));
  row(2)->voiceButtonClicked();
  EXPECT_TRUE(row(2)->voiceButton->isSelected()) << "starting";
  ASSERT_TRUE(waitFor([&] { return history->playback->startingId() == 0; }));
  window_->layoutIfNeeded();
  EXPECT_FALSE(row(2)->voiceButton->isSelected());
  for (const auto& entry : std::filesystem::recursive_directory_iterator(RestTest::root_.path()))
    EXPECT_EQ(entry.path().filename().string().find("escaped"), std::string::npos) << entry.path();
}

TEST_F(ChatFoldersTest, ReceiverNamesPastThreeLinesFoldBehindTheUnfoldLink) {
  std::vector<std::shared_ptr<OVIMListModel>> few, many, huge;
  for (int i = 0; i < 400; ++i) {
    auto c = std::make_shared<OVIMListModel>();
    c->name = "Receiver " + std::to_string(i);
    if (i < 3) few.push_back(c);
    if (i < 40) many.push_back(c);
    huge.push_back(c);
  }
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<OVIMListModel>>* receivers;
    bool folds;
    const char* unfoldedEnd;  // after a tap
  } cases[] = {
      {"three names fit", &few, false, nullptr},
      {"forty names fold, and unfold whole", &many, true, "Show less"},
      {"past twenty lines, unfolded still ends in the unfold link", &huge, true, "... Show all"},
  };
  for (const auto& c : cases) {
    auto header = OVAdvisoryGroupSendHeaderView::initWithModels(*c.receivers);
    int updates = 0;
    header->setUpdateBlock([&] { ++updates; });
    header->setFrame({{0, 0}, header->systemLayoutSizeFittingCompressed(375)});
    const double folded = header->frame().size.height;
    const std::string shown = header->receiverLabel->shownText();
    if (c.receivers == &many) {
      EXPECT_TRUE(ui::renderViewToPng(*header, renderPath("group-send-header-folded.png").string(), 2));
    }
    EXPECT_EQ(shown.ends_with("... Show all"), c.folds) << c.what << ": " << shown;
    if (!c.folds) {
      EXPECT_EQ(shown, "Receiver 0, Receiver 1, Receiver 2") << c.what;
      EXPECT_EQ(header->receiverText, "Receiver 0,Receiver 1,Receiver 2") << c.what << ": as the wire joins them";
    }
    // The names keep 5 points between their lines, folded or not.
    const auto spaced = [&] {
      const auto text = header->receiverLabel->attributedText();
      if (!text || text->runs().empty()) return false;
      for (const auto& run : text->runs())
        if (!run.attributes.paragraphStyle || run.attributes.paragraphStyle->lineSpacing != 5) return false;
      return true;
    };
    EXPECT_TRUE(spaced()) << c.what;
    header->p_toggle();
    EXPECT_TRUE(spaced()) << c.what;
    EXPECT_EQ(updates, 1) << c.what;
    EXPECT_EQ(header->receiverLabel->numberOfLines(), 20) << c.what;
    if (c.receivers == &many) {
      EXPECT_TRUE(ui::renderViewToPng(*header, renderPath("group-send-header-unfolded.png").string(), 2));
    }
    if (c.unfoldedEnd) {
      EXPECT_TRUE(header->receiverLabel->shownText().ends_with(c.unfoldedEnd)) << c.what;
      EXPECT_GT(header->frame().size.height, folded) << c.what;
    }
    header->p_toggle();
    EXPECT_EQ(header->receiverLabel->numberOfLines(), 3) << c.what;
    EXPECT_EQ(header->frame().size.height, folded) << c.what;
  }
  auto header = OVAdvisoryGroupSendHeaderView::initWithModels(many);
  EXPECT_EQ(header->titleLabel->text(), "Sending to 40 chats");
}

TEST_F(ChatFoldersTest, APickerWhoseLoadFailedCannotHandBackAnEmptyChoice) {
  control().fault({{"path", "/chat/chatList"}, {"code", 500}});
  auto picker = std::make_shared<OVAdvisoryGroupAddSessionController>();
  auto kept = std::make_shared<OVIMListModel>();
  kept->chatId = 7001;
  picker->setSourceList({kept});
  picker->setIsCreate(true);
  bool handedBack = false;
  picker->setBlock([&](const OVAdvisoryGroupAddSessionController::Chats&) { handedBack = true; });
  pushed(picker);
  ASSERT_TRUE(waitFor([] { return !control().requests("/chat/chatList").empty(); }));
  pause(0.3);
  EXPECT_FALSE(picker->bottomView->confirmButton->isEnabled()) << "the preselection shows, but cannot be confirmed";
  picker->bottomView->confirmButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_FALSE(handedBack);
  control().clearFaults();
}

TEST_F(ChatFoldersTest, TheEditorPutsARefusedNameBackAndKeepsItsSearchAcrossReloads) {
  auto folder = folders()[1];  // "Gold watchers", holding the group
  auto editor = std::make_shared<OVAdvisoryEditGroupController>();
  editor->setModel(folder);
  pushed(editor);
  ASSERT_TRUE(waitFor([&] { return editor->resultArray.size() == 1; }));
  editor->searchView->field->setText("zzz");
  editor->searchView->block("zzz");
  EXPECT_TRUE(editor->resultArray.empty());
  const auto loads = control().requests("/chat/chatList").size();
  foundation::NotificationCenter::defaultCenter().post(kMessageChatCategoryInfoUpdateNotification);
  ASSERT_TRUE(waitFor([&] { return control().requests("/chat/chatList").size() > loads; }));
  pause(0.3);
  EXPECT_TRUE(editor->resultArray.empty()) << "the field's text still filters";

  control().fault({{"path", "/chat/chatCategory/update"}, {"code", 500}});
  editor->nameLabel->setText("Silver watchers");
  editor->p_updateChatCategory("Silver watchers");
  ASSERT_TRUE(waitFor([&] { return editor->nameLabel->text() == "Gold watchers"; })) << "back to the folder's name";
  EXPECT_EQ(folder->name, "Gold watchers");
  control().clearFaults();
  editor->p_updateChatCategory("Gold watchers");
  pause(0.3);
  EXPECT_EQ(control().requests("/chat/chatCategory/update").size(), 1u) << "the same name sends nothing";
}

TEST_F(ChatFoldersTest, TakingChatsOutOfAFolderTellsTheCentreBeneath) {
  auto all = std::make_shared<OVIMCategoryInfoModel>();
  all->u_isAll = true;
  auto editor = std::make_shared<OVAdvisoryEditPagerController>();
  editor->groups = {all, folders()[1]};
  editor->defaultSelectIndex = 1;
  auto presented = std::make_shared<ui::NavigationController>(editor);
  root_->presentViewController(presented, false);
  pause(0.3);
  auto list = editor->currentList();
  ASSERT_TRUE(waitFor([&] { return list->conversations().size() == 1; }));
  int sorted = 0;
  auto watch = foundation::NotificationCenter::defaultCenter().addObserver(
      kMessageChatCategorySortUpdateNotification, [&](const foundation::Notification&) { ++sorted; });
  list->didSelectRowAtIndexPath(*list->tableView(), ui::IndexPath::forRow(0, 0));
  list->removeSelection();
  ASSERT_TRUE(waitFor([&] { return sorted == 1; }));
  ASSERT_TRUE(waitFor([&] { return list->conversations().empty(); }));
  EXPECT_EQ(editor->operationView->selectionCount, 0);
  presented->dismissViewController(false);
  pause(0.3);
}

}  // namespace
}  // namespace resttest
