#include "CHAT/VW/CELL/OVIMAdvisoryCells.h"

#include "CHAT/TOOL/OVApplicationFileTool.h"
#include "CHAT/TOOL/UIResponder+chat.h"
#include "CHAT/VC/OTHER/OVIMPhotoBrowserViewController.h"
#include "CHAT/VW/MORE/OVIMHeadImageView.h"
#include "support/ChatRows.h"
#include "support/GeometryPrinters.h"
#include "support/OneShotHttpServer.h"
#include "support/ScopedDefaultTimeZone.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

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
    const std::string shown = "3/15/2026, 2:05\u202fPM";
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
