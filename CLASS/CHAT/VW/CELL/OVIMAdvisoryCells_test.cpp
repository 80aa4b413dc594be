#include "CHAT/VW/CELL/OVIMAdvisoryCells.h"

#include "CHAT/TOOL/OVApplicationFileTool.h"
#include "CHAT/TOOL/UIResponder+chat.h"
#include "CHAT/VC/OTHER/OVIMMessageTextViewController.h"
#include "CHAT/VC/OTHER/OVIMPhotoBrowserViewController.h"
#include "CHAT/VW/MORE/OVIMHeadImageView.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Controllers/PopupPresentationController.h"
#include "UIKit/Views/PopupAlertView.h"
#include "support/ChatRows.h"
#include "support/GeometryPrinters.h"
#include "support/OneShotHttpServer.h"
#include "support/ScopedFrontDomain.h"
#include "support/ScopedDefaultTimeZone.h"
#include "support/TestImages.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;
using testsupport::chatMessage;

namespace {

class AdvisoryCellTest : public testsupport::ChatRowTest {
 protected:
  std::shared_ptr<OVIMPhotoBrowserViewController> browser() const {
    return std::dynamic_pointer_cast<OVIMPhotoBrowserViewController>(root->presentedViewController());
  }
  testsupport::ScopedDefaultTimeZone zone_{"UTC"};
};

TEST_F(AdvisoryCellTest, TheReadMarkFollowsTheTimeOnlyOnTheUsersOwnReadMessages) {
  const struct {
    bool own;
    const char* ack;
    bool mark;
  } cases[] = {{true, "READ", true}, {true, "UNREAD", false}, {false, "READ", false}, {false, "", false}};
  for (const auto& c : cases) {
    auto m = chatMessage("TEXT", c.own, "hello");
    m->messageAckStatus = c.ack;
    const auto cell = row<OVIMAdvisoryTextCell>(m);
    const ui::Rect measured = m->messageFrame()->timeLabelF;
    const auto& text = cell->timeLabel->attributedText();
    EXPECT_EQ(text.has_value() && text->hasAttachments(), c.mark) << c.own << c.ack;
    EXPECT_EQ(cell->timeLabel->frame(),
              c.mark ? ui::Rect(measured.origin.x - 20, measured.origin.y, measured.size.width + 20, measured.size.height)
                     : measured);
    const std::string shown = "3/15/2026, 2:05\u00a0PM";
    EXPECT_EQ(c.mark ? text->string().substr(0, shown.size()) : cell->timeLabel->text(), shown);
  }
}

TEST_F(AdvisoryCellTest, TheDeliveryStateDrivesIndicatorAndRetryOnOwnRows) {
  const struct {
    bool own;
    int state;
    bool spinning, retry;
  } cases[] = {{true, 1, true, false}, {true, 2, false, false}, {true, 3, false, true}, {false, 3, false, false}};
  for (const auto& c : cases) {
    auto m = chatMessage("TEXT", c.own, "hi");
    m->u_deliveryState = c.state;
    const auto cell = row<OVIMAdvisoryTextCell>(m);
    EXPECT_EQ(cell->activityView->isAnimating(), c.spinning) << c.state;
    EXPECT_EQ(!cell->activityView->isHidden(), c.spinning) << c.state;
    EXPECT_EQ(!cell->retryButton->isHidden(), c.retry) << c.own << c.state;
    if (c.retry) {
      tap(*cell->retryButton);
      ASSERT_EQ(delegate->resent.size(), 1u);
      EXPECT_EQ(delegate->resent[0], cell.get());
    }
    cell->removeFromSuperview();
  }
}

TEST_F(AdvisoryCellTest, ALongPressAnywhereOnTheRowAndAnAvatarTapReachTheDelegate) {
  const auto cell = row<OVIMAdvisoryTextCell>(chatMessage("TEXT", false, "hold me"));
  const ui::Rect bubble = cell->convertRectTo(cell->bubbleView->frame(), root->view().get());
  finger->longPress(bubble.center());
  finger->longPress(ui::Point{360, 105});  // right of the bubble, on no view of the row
  finish();
  EXPECT_EQ(delegate->presses, 2);
  tap(*cell->headImageView);
  EXPECT_EQ(delegate->heads, std::vector<std::string>{"900002"});
}

TEST_F(AdvisoryCellTest, ATextRowDrawsItsTextInTheSidesColourAndLinksRaiseTheEvent) {
  struct EventSink : ui::View, OVChatEventResponder {
    void routerEventWithName(const std::string& name, const OVChatEventInfo& info) override {
      events.push_back(name + " " + std::any_cast<std::string>(info.at("url")));
    }
    std::vector<std::string> events;
  };
  auto sink = std::make_shared<EventSink>();
  root->view()->addSubview(sink);
  const auto own = row<OVIMAdvisoryTextCell>(chatMessage("TEXT", true, "see https://example.com/a"));
  sink->addSubview(own);
  EXPECT_EQ(own->chatLabel->frame(), own->modelFrame()->chatLabelF());
  EXPECT_EQ(own->chatLabel->attributedText()->runs().front().attributes.foregroundColor, ui::Color::whiteColor());
  ASSERT_EQ(own->chatLabel->links().size(), 1u);
  own->chatLabel->linkTapHandler(own->chatLabel->links()[0]);
  EXPECT_EQ(sink->events, std::vector<std::string>{"NQRouterEventURLSkip https://example.com/a"});
}

TEST_F(AdvisoryCellTest, OnlyAWebAddressOpensFromATextRowAnythingElseShowsTheInvalidLinkAlert) {
  auto handler = std::make_shared<ui::RecordingURLHandler>();
  auto& application = ui::Application::sharedApplication();
  application.setURLHandler(handler);
  const auto cell = row<OVIMAdvisoryTextCell>(chatMessage("TEXT", false, "a link"));
  const struct {
    const char* url;
    bool opens;
  } cases[] = {{"https://example.com/a", true}, {"HTTP://example.com/b", true}, {"ftp://example.com/c", false},
               {"javascript:alert(1)", false},   {"httpsexample", false},         {"", false}};
  for (const auto& c : cases) {
    handler->clear();
    cell->attemptOpenURL(c.url);
    advance(0.1);
    const auto popup = std::dynamic_pointer_cast<ui::PopupPresentationController>(root->presentedViewController());
    if (c.opens) {
      ASSERT_EQ(handler->openedURLs().size(), 1u) << c.url;
      EXPECT_EQ(handler->openedURLs()[0].url, c.url);
      EXPECT_FALSE(popup) << c.url;
      continue;
    }
    EXPECT_TRUE(handler->openedURLs().empty()) << c.url;
    ASSERT_TRUE(popup) << c.url;
    const auto alert = std::dynamic_pointer_cast<ui::PopupAlertView>(popup->popupView());
    ASSERT_TRUE(alert) << c.url;
    EXPECT_EQ(alert->title(), "警示");
    EXPECT_EQ(alert->message(), "您的链接无效");
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions()[0].title, "确定");
    root->dismissViewController(false);
    advance(0.5);
  }
  application.setURLHandler(nullptr);
}

TEST_F(AdvisoryCellTest, AHugeTextShowsItsHeadAndItsShowAllLineOpensTheWholeText) {
  const std::string megabyte(1000000, 'x');
  const auto cell = row<OVIMAdvisoryTextCell>(chatMessage("TEXT", false, megabyte));
  const std::string shown = cell->chatLabel->attributedText()->string();
  const std::string showAll = OVLocalizedString("Chat_Show_All");
  EXPECT_LT(shown.size(), 600u);
  ASSERT_TRUE(shown.ends_with("\n" + showAll)) << shown;
  const auto links = cell->chatLabel->links();
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0].url, kAdvisoryShowAllLink);
  EXPECT_EQ(shown.substr(links[0].range.location, links[0].range.length), showAll);

  cell->chatLabel->linkTapHandler(links[0]);
  finish();
  const auto reader = std::dynamic_pointer_cast<OVIMMessageTextViewController>(root->presentedViewController());
  ASSERT_TRUE(reader) << "the whole text opens, not the browser";
  EXPECT_EQ(reader->pageCount(), 1000u);
  EXPECT_EQ(reader->textLabel->text(), advisoryIsolated(std::string(1000, 'x')));

  const auto shortText = row<OVIMAdvisoryTextCell>(chatMessage("TEXT", false, "short"));
  EXPECT_TRUE(shortText->chatLabel->links().empty());
}

TEST_F(AdvisoryCellTest, AVoiceLengthOutsideARecordingsShowsAsUnknown) {
  const struct {
    double seconds;
    const char* shown;
  } cases[] = {{3, "3''"}, {0, "0''"}, {60, "60''"}, {-5, "--''"}, {1e9, "--''"}, {NAN, "--''"}, {INFINITY, "--''"}};
  for (const auto& c : cases) {
    auto m = chatMessage("AUDIO", false);
    m->audioDuration = c.seconds;
    EXPECT_EQ(row<OVIMAdvisoryVoiceCell>(m)->durationLabel->text(), c.shown) << c.seconds;
  }
}

TEST_F(AdvisoryCellTest, AFailedPictureShowsTheFailurePictureUnmaskedAndStillOpensTheBrowser) {
  auto m = chatMessage("IMAGE", false);
  m->imageWidth = 400;
  m->imageHeight = 100;
  const auto cell = row<OVIMAdvisoryImageCell>(m);
  const auto failure = OVApplicationMediaManager::sharedManager().placeholderImage();
  EXPECT_EQ(cell->imageBtn->frame(), ui::Rect(52, 15, 200, 50));
  EXPECT_EQ(cell->imageBtn->backgroundImageForState(ui::ControlStateNormal), failure);
  EXPECT_FALSE(cell->bubbleView->image()) << "picture rows have no bubble behind them";
  tap(*cell->imageBtn);
  finish();
  ASSERT_TRUE(browser());
  EXPECT_EQ(browser()->image(), failure);
  EXPECT_EQ(browser()->dataModel(), m);
}

TEST_F(AdvisoryCellTest, ADownloadedPictureIsCutToTheBubbleAndALateAnswerLeavesAReusedCellAlone) {
  testsupport::OneShotHttpServer server(200, "image/png", testsupport::solidPngBytes(40, 10, 0xFF3366CC));
  testsupport::ScopedFrontDomain backEnd(server.url(""));
  server.holdAnswers();
  auto slow = chatMessage("IMAGE", true);
  slow->fileUrl = server.url("/files/chat/a.png");
  slow->imageWidth = 400;
  slow->imageHeight = 100;
  const auto cell = row<OVIMAdvisoryImageCell>(slow);
  EXPECT_FALSE(cell->imageBtn->backgroundImageForState(ui::ControlStateNormal));
  tap(*cell->imageBtn);
  EXPECT_FALSE(browser()) << "nothing opens before the picture has come";

  auto other = chatMessage("IMAGE", false);  // no address: the failure picture at once
  other->imageWidth = other->imageHeight = 100;
  cell->setDataModel(other);
  const auto shown = cell->imageBtn->backgroundImageForState(ui::ControlStateNormal);
  EXPECT_EQ(shown, OVApplicationMediaManager::sharedManager().placeholderImage());
  server.releaseAnswers();
  waitFor([] { return OVApplicationMediaManager::sharedManager().photoCacheCount() > 0; });
  settle();
  EXPECT_EQ(cell->imageBtn->backgroundImageForState(ui::ControlStateNormal), shown);

  cell->setDataModel(slow);  // from memory now, cut to the own bubble
  const auto picture = cell->imageBtn->backgroundImageForState(ui::ControlStateNormal);
  ASSERT_TRUE(picture);
  EXPECT_NE(picture, shown);
  EXPECT_EQ(picture->size(), ui::Size(200, 50));
  EXPECT_EQ(server.targets().size(), 1u) << "downloaded once";
}

TEST_F(AdvisoryCellTest, AVoiceTapDownloadsConvertsAndPlaysAndTheEndResetsTheIcon) {
  testsupport::OneShotHttpServer server(200, "audio/amr", testsupport::amrVoiceBytes(2));
  testsupport::ScopedFrontDomain backEnd(server.url(""));
  auto first = chatMessage("AUDIO", false);
  first->fileUrl = server.url("/files/chat/VOICE-2.amr");
  first->audioDuration = 2;
  auto silentDuration = chatMessage("AUDIO", true);
  silentDuration->fileUrl = first->fileUrl;
  const auto a = row<OVIMAdvisoryVoiceCell>(first);
  const auto b = row<OVIMAdvisoryVoiceCell>(silentDuration);
  EXPECT_EQ(a->durationLabel->text(), "2''");
  EXPECT_EQ(b->durationLabel->text(), "0''") << "a voice without a stored duration";
  EXPECT_EQ(a->voiceButton->frame(), first->messageFrame()->bubbleViewF());
  EXPECT_TRUE(a->redView->isHidden());

  auto& player = OVApplicationRecordManager::shareManager();
  a->voiceButtonClicked();
  waitFor([&] { return player.player() != nullptr; });
  ASSERT_TRUE(player.player());
  EXPECT_TRUE(testsupport::isNamedImage(a->statusImageView->image(), "icon_chat_subspend_black"));
  EXPECT_TRUE(a->gifImageView->isAnimating());
  const fs::path wav = fs::path(player.player()->url());
  EXPECT_EQ(wav.extension(), ".wav");
  EXPECT_EQ(wav.parent_path(), fs::path(OVApplicationFileTool::cacheDirectory()) / "Chat/Recoder");
  EXPECT_TRUE(fs::exists(wav));

  b->voiceButtonClicked();  // the second voice takes the player and its delegate
  waitFor([&] { return b->gifImageView->isAnimating(); });
  advance(3);
  EXPECT_TRUE(testsupport::isNamedImage(b->statusImageView->image(), "icon_chat_play_white"));
  EXPECT_FALSE(b->gifImageView->isAnimating());
  EXPECT_TRUE(a->gifImageView->isAnimating()) << "only the last cell is told of the end";
  EXPECT_EQ(server.targets().size(), 1u);
}

TEST_F(AdvisoryCellTest, ASystemRowShowsItsLineOrItsContentAndNeverSharesACell) {
  ui::TableView table;
  const auto first = OVIMSystemCell::cellWithTableView(table, "Date");
  const auto second = OVIMSystemCell::cellWithTableView(table, "Date");
  EXPECT_NE(first, second);
  auto day = chatMessage("Date", false, "03-15");
  first->setMessageF(day->messageFrame());
  EXPECT_EQ(first->contentLabel()->text(), "03-15");
  auto group = chatMessage("GROUP_CREATED", true);
  group->extension = R"({"creatorNickname":"Boss","groupName":"Gold desk"})";
  second->setMessageF(group->messageFrame());
  ASSERT_TRUE(second->contentLabel()->attributedText());
  EXPECT_EQ(second->contentLabel()->attributedText()->string(), group->u_extension_attr().text);
  EXPECT_NE(group->u_extension_attr().text.find("Boss"), std::string::npos);
}

}  // namespace
