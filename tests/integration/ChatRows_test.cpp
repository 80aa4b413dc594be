// The chat rows and the image browser against the simulated back end's seeded chats: every kind
// of row drawn from a real history page (pictures and voices fetched from "/files/chat/..."),
// rendered to PNG; a picture downloaded once, a voice played on the clock, a picture saved.
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/TOOL/OVApplicationFileTool.h"
#include "CHAT/TOOL/OVApplicationMediaManager.h"
#include "CHAT/VC/CHAT/OVIMViewController.h"
#include "CHAT/VC/OTHER/OVIMPhotoBrowserViewController.h"
#include "CHAT/VW/CELL/OVIMAdvisoryCells.h"
#include "CHAT/VW/CELL/OVIMAdvisoryQuoteCell.h"
#include "Media/AudioSession.h"
#include "Photos/PhotoLibrary.h"
#include "RestFixture.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Drawing/Render.h"
#include "support/ManualClock.h"
#include "support/RenderPath.h"

#include <algorithm>
#include <filesystem>

using resttest::RestTest;

namespace {

// 16:30 UTC on 19 December 2026; the seeded chats are dated from the back end's own clock.
class ChatRows : public RestTest {
 protected:
  std::vector<std::string> simArguments() const override { return {"--tick-ms", "0", "--demo-chat"}; }
  void SetUp() override {
    RestTest::SetUp();
    OVSetLocalizedStringsStandIn({});  // the shipped texts, as the pictures show them
    ui::Application::sharedApplication().resetForTesting();
    ui::Screen::setMainScreen({});
    OVApplicationMediaManager::sharedManager().clearCaches();
    OVApplicationRecordManager::shareManager().reset();
    media::AudioSession::sharedInstance().reset();
    photos::PhotoLibrary::reset();
    logIn();
    ASSERT_TRUE(waitFor([] { return OVCustomerManager::sharedManager().imUserId() == "900001"; }));
    window = std::make_shared<ui::Window>();
    screen = std::make_shared<OVIMViewController>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    foundation::RunLoop::main().runPending();
  }
  void TearDown() override {
    if (screen && screen->presentedViewController()) screen->dismissViewController(false);
    foundation::RunLoop::main().runPending();
    window.reset();
    screen.reset();
    ui::Application::sharedApplication().resetForTesting();
    OVApplicationRecordManager::shareManager().reset();
    media::AudioSession::sharedInstance().reset();
    OVApplicationMediaManager::sharedManager().clearCaches();
    photos::PhotoLibrary::reset();
    OVSetLocalizedStringsStandIn({{"Net_Error", "Network error"}});
    RestTest::TearDown();
  }

  // The chat's messages, oldest first, as the server pages them.
  std::vector<std::shared_ptr<OVIMMessageDataModel>> history(const std::string& chatId) {
    const OVResponse r = answer([&](OVCompletionClosure done) {
      return OVIMNetService::getHistoryMessageListWithModelClass(OVModelClass::of<OVIMMessageDataModel>(), chatId, 50,
                                                                 OVIMNetService::kNoStartSendTime, done);
    });
    EXPECT_EQ(r.responseCode, 200) << r.responseMessage;
    std::vector<std::shared_ptr<OVIMMessageDataModel>> list;
    for (const auto& m : r.models<OVIMMessageDataModel>()) list.push_back(std::make_shared<OVIMMessageDataModel>(*m));
    std::reverse(list.begin(), list.end());
    return list;
  }
  // A day row before each message that starts a new day, as the chat screen makes them.
  static std::vector<std::shared_ptr<OVIMMessageDataModel>> withDayRows(
      const std::vector<std::shared_ptr<OVIMMessageDataModel>>& list) {
    std::vector<std::shared_ptr<OVIMMessageDataModel>> rows;
    std::string day;
    for (const auto& m : list) {
      const std::string d = m->message()->dateString().substr(0, 5);
      if (d != day) {
        auto row = std::make_shared<OVIMMessageDataModel>();
        row->fileType = "Date";
        row->content = d;
        rows.push_back(row);
        day = d;
      }
      rows.push_back(m);
    }
    return rows;
  }
  // The cell the chat screen would show for the message, filled.
  std::shared_ptr<ui::TableViewCell> cellFor(const std::shared_ptr<OVIMMessageDataModel>& m) {
    const std::string type = m->message()->type;
    if (type == "Date" || type == "GROUP_CREATED" || type == "GROUP_MEMBER_INVITED") {
      auto cell = OVIMSystemCell::cellWithTableView(table, type);
      cell->setMessageF(m->messageFrame());
      return cell;
    }
    std::shared_ptr<OVIMAdvisoryBaseCell> cell;
    if (type == "IMAGE") cell = ui::ReusableView::create<OVIMAdvisoryImageCell>(ui::TableViewCellStyle::Default, type);
    else if (type == "AUDIO") cell = ui::ReusableView::create<OVIMAdvisoryVoiceCell>(ui::TableViewCellStyle::Default, type);
    else if (type == "QUOTE") cell = ui::ReusableView::create<OVIMAdvisoryQuoteCell>(ui::TableViewCellStyle::Default, type);
    else cell = ui::ReusableView::create<OVIMAdvisoryTextCell>(ui::TableViewCellStyle::Default, type);
    cell->setDataModel(m);
    cell->weakChatViewController = screen;
    return cell;
  }
  // The rows stacked on a chat-coloured page of the screen's width.
  std::shared_ptr<ui::View> page(const std::vector<std::shared_ptr<OVIMMessageDataModel>>& rows,
                                 std::vector<std::shared_ptr<ui::TableViewCell>>& cells) {
    auto view = std::make_shared<ui::View>();
    view->setBackgroundColor(ui::Color::hexOr("F5F6FA", ui::Color::whiteColor()));
    double y = 0;
    for (const auto& m : rows) {
      auto cell = cellFor(m);
      cell->setFrame({0, y, 375, m->messageFrame()->cellHight});
      view->addSubview(cell);
      cells.push_back(cell);
      y += m->messageFrame()->cellHight;
    }
    view->setFrame({0, 0, 375, y});
    screen->view()->addSubview(view);
    view->layoutIfNeeded();
    return view;
  }

  ui::TableView table;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<OVIMViewController> screen;
};

template <class T>
std::shared_ptr<T> firstOf(const std::vector<std::shared_ptr<ui::TableViewCell>>& cells,
                           const std::function<bool(const T&)>& match = {}) {
  for (const auto& c : cells)
    if (auto t = std::dynamic_pointer_cast<T>(c); t && (!match || match(*t))) return t;
  return nullptr;
}

TEST_F(ChatRows, EveryKindOfRowDrawsFromTheSeededChatsAndThePicturesArrive) {
  auto messages = history("7001");
  ASSERT_GE(messages.size(), 11u);
  // The user's last words could not be sent: the local copy stays with its retry mark.
  auto failed = std::make_shared<OVIMMessageDataModel>(*messages.back());
  failed->setMessageFrame(nullptr);
  failed->id.clear();
  failed->content = "Shall we buy at 2,320?";
  failed->fileType = "TEXT";
  failed->quoteMessage.clear();
  failed->imUserIdFrom = 900001;
  failed->messageAckStatus.clear();
  failed->sendTime += 60000;
  failed->u_deliveryState = 3;
  messages.push_back(failed);
  const auto rows = withDayRows(messages);
  // Two pages: yesterday's rows, and today's.
  const auto split = std::find_if(rows.begin() + 1, rows.end(), [](const auto& m) { return m->fileType == "Date"; });
  std::vector<std::shared_ptr<ui::TableViewCell>> cells;
  const auto first = page({rows.begin(), split}, cells);
  const auto second = page({split, rows.end()}, cells);

  auto& media = OVApplicationMediaManager::sharedManager();
  // The wide and the standing picture arrive (the quote shows the wide one again); the missing
  // one answers the failure picture at once.
  ASSERT_TRUE(waitFor([&] { return media.photoCacheCount() == 2; }));
  foundation::RunLoop::main().runPending();
  const auto wide = firstOf<OVIMAdvisoryImageCell>(cells, [](const OVIMAdvisoryImageCell& c) {
    return c.dataModel()->imageWidth > c.dataModel()->imageHeight && c.dataModel()->imageWidth == 600;
  });
  ASSERT_TRUE(wide);
  const auto shaped = wide->imageBtn->backgroundImageForState(ui::ControlStateNormal);
  ASSERT_TRUE(shaped);
  EXPECT_NE(shaped, media.placeholderImage());
  EXPECT_EQ(shaped->size(), ui::Size(200, 100));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(OVApplicationFileTool::cacheDirectory() + "/Chat/MyPic"),
                          std::filesystem::directory_iterator()),
            2)
      << "each picture kept once, for its row and the quote";
  const auto missing = firstOf<OVIMAdvisoryImageCell>(
      cells, [](const OVIMAdvisoryImageCell& c) { return c.dataModel()->fileUrl.ends_with("MISSING-1.png"); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->imageBtn->backgroundImageForState(ui::ControlStateNormal), media.placeholderImage());
  const auto retry = firstOf<OVIMAdvisoryTextCell>(cells, [](const OVIMAdvisoryTextCell& c) {
    return c.dataModel()->u_deliveryState == 3;
  });
  ASSERT_TRUE(retry);
  EXPECT_FALSE(retry->retryButton->isHidden());

  EXPECT_TRUE(ui::renderViewToPng(*first, renderPath("chat-rows-yesterday.png").string()));
  EXPECT_TRUE(ui::renderViewToPng(*second, renderPath("chat-rows-today.png").string()));

  std::vector<std::shared_ptr<ui::TableViewCell>> groupCells;
  const auto group = page(withDayRows(history("7002")), groupCells);
  EXPECT_TRUE(firstOf<OVIMSystemCell>(groupCells));
  EXPECT_TRUE(ui::renderViewToPng(*group, renderPath("chat-rows-group.png").string()));
}

TEST_F(ChatRows, AVoiceRowPlaysTheDownloadedVoiceOnTheClock) {
  testsupport::ScopedManualClock clock;
  const auto messages = history("7001");
  std::vector<std::shared_ptr<ui::TableViewCell>> cells;
  page(messages, cells);
  const auto voice = firstOf<OVIMAdvisoryVoiceCell>(cells, [](const OVIMAdvisoryVoiceCell& c) {
    return !c.modelFrame()->model()->isSender;
  });
  ASSERT_TRUE(voice);
  EXPECT_EQ(voice->durationLabel->text(), "3''");
  voice->voiceButtonClicked();
  auto& player = OVApplicationRecordManager::shareManager();
  ASSERT_TRUE(waitFor([&] { return voice->gifImageView->isAnimating(); }));
  ASSERT_TRUE(player.player());
  EXPECT_EQ(player.playDelegate().get(), static_cast<OVApplicationRecordManagerDelegate*>(voice.get()));
  clock.advance(2.5);
  EXPECT_TRUE(voice->gifImageView->isAnimating());
  clock.advance(1);
  EXPECT_FALSE(voice->gifImageView->isAnimating());
}

TEST_F(ChatRows, TheBrowserOpensOnAPictureAndSavesItToTheAlbum) {
  const auto messages = history("7001");
  std::vector<std::shared_ptr<ui::TableViewCell>> cells;
  page(withDayRows(messages), cells);
  const auto tall = firstOf<OVIMAdvisoryImageCell>(
      cells, [](const OVIMAdvisoryImageCell& c) { return c.dataModel()->fileUrl.ends_with("PORTRAIT-2.png"); });
  ASSERT_TRUE(tall);
  ASSERT_TRUE(waitFor([&] { return tall->imageBtn->backgroundImageForState(ui::ControlStateNormal) != nullptr; }));
  tall->imageBtnClick();
  ASSERT_TRUE(waitFor([&] { return screen->presentedViewController() != nullptr; }));
  const auto browser = std::dynamic_pointer_cast<OVIMPhotoBrowserViewController>(screen->presentedViewController());
  ASSERT_TRUE(browser);
  EXPECT_EQ(browser->header()->nicknameLabel->text(), "trader");
  window->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*window, renderPath("chat-photo-browser.png").string()));
  browser->header()->downloadBlock();
  ASSERT_TRUE(waitFor([] { return photos::PhotoLibrary::savedImages().size() == 1; }));
  EXPECT_EQ(photos::PhotoLibrary::savedImages()[0]->pixelWidth(), 300);
}

}  // namespace
