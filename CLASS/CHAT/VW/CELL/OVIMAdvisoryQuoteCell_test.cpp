#include "CHAT/VW/CELL/OVIMAdvisoryQuoteCell.h"

#include "CHAT/ML/IM/OVAdvisoryShownText.h"
#include "CHAT/VC/OTHER/OVIMPhotoBrowserViewController.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ChatRows.h"
#include "support/GeometryPrinters.h"
#include "support/OneShotHttpServer.h"
#include "support/ScopedFrontDomain.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

using testsupport::chatMessage;

namespace {

class QuoteCellTest : public testsupport::ChatRowTest {
 protected:
  // A reply of the user's to `quoted`.
  std::shared_ptr<OVIMAdvisoryQuoteCell> replyTo(const std::shared_ptr<OVIMMessageDataModel>& quoted, bool own = true) {
    reply = chatMessage("TEXT", own, "ok");
    reply->quoteMessage = testsupport::quoteOf(*quoted);
    return row<OVIMAdvisoryQuoteCell>(reply);
  }
  std::shared_ptr<OVIMMessageDataModel> reply;
};

TEST_F(QuoteCellTest, TheBlockSitsInTheBubblesTopAndShowsEachQuotedKind) {
  auto text = chatMessage("TEXT", false, "Gold just broke 2,320. Are you in?");
  const auto t = replyTo(text);
  const ui::Rect bubble = reply->messageFrame()->bubbleViewF();
  EXPECT_EQ(t->quoteContainer->frame(), ui::Rect(bubble.origin.x + 15, bubble.origin.y, 118, 50));
  EXPECT_GE(bubble.size.width, 15 + 118 - 15 + 20) << "the block fits a one-word reply";
  EXPECT_EQ(t->chatLabel->frame(), reply->messageFrame()->chatLabelF());
  EXPECT_EQ(t->titleLabel->text(), "Lena");
  EXPECT_EQ(t->titleLabel->frame(), ui::Rect(10, 7.5, 84, 17));
  EXPECT_EQ(t->contentLabel->text(), advisoryIsolated(text->content));
  EXPECT_EQ(t->contentLabel->frame(), ui::Rect(10, 28.5, 84, 17));
  EXPECT_EQ(t->contentLabel->numberOfLines(), 1);
  EXPECT_TRUE(t->imgView->isHidden());
  EXPECT_TRUE(t->audioImageView->isHidden());

  auto picture = chatMessage("IMAGE", true);
  const auto p = replyTo(picture);
  EXPECT_FALSE(p->imgView->isHidden());
  EXPECT_TRUE(p->contentLabel->isHidden());
  EXPECT_EQ(p->imgView->frame(), ui::Rect(10, 9, 32, 32));
  EXPECT_EQ(p->imgView->contentMode(), ui::ContentMode::ScaleAspectFit);
  EXPECT_EQ(p->titleLabel->frame(), ui::Rect(48, 9, 46, 17));
  EXPECT_EQ(p->imgView->image(), OVApplicationMediaManager::sharedManager().placeholderImage())
      << "a quoted picture without an address shows the failure picture";

  auto voice = chatMessage("AUDIO", false);
  voice->audioDuration = 3.5;
  const auto v = replyTo(voice);
  EXPECT_FALSE(v->audioImageView->isHidden());
  EXPECT_FALSE(v->audioTimeLabel->isHidden());
  EXPECT_TRUE(v->imgView->isHidden());
  EXPECT_EQ(v->titleLabel->frame(), ui::Rect(10, 7.5, 84, 17));
  EXPECT_EQ(v->audioImageView->frame(), ui::Rect(10, 30.5, 38, 12));
  EXPECT_EQ(v->audioTimeLabel->frame(), ui::Rect(53, 30.5, 28, 17));
  EXPECT_EQ(v->audioTimeLabel->text(), "3.5\u2019\u2019 ");

  auto other = chatMessage("NQFile", false, "report.pdf");
  EXPECT_EQ(replyTo(other)->contentLabel->text(), advisoryIsolated("report.pdf")) << "any other kind quotes its content";

  OVSetLocalizedStringsStandIn({{"Chat_Video_Description", "[Video]"}});
  const auto video = replyTo(chatMessage("VIDEO", false));
  EXPECT_EQ(video->contentLabel->text(), advisoryIsolated("[Video]")) << "a video, which has no text, by its name";
  EXPECT_FALSE(video->contentLabel->isHidden());
  OVSetLocalizedStringsStandIn({});
}

TEST_F(QuoteCellTest, ColoursFollowTheRepliesSide) {
  const auto own = replyTo(chatMessage("TEXT", false, "q"), true);
  EXPECT_EQ(own->chatLabel->textColor(), ui::Color::whiteColor());
  EXPECT_EQ(own->lineView->backgroundColor(), ui::Color::whiteColor());
  EXPECT_TRUE(testsupport::isNamedImage(own->audioImageView->image(), "icon_chat_quote_audio_white"));
  const auto other = replyTo(chatMessage("TEXT", true, "q"), false);
  EXPECT_EQ(other->lineView->backgroundColor(), OVApplicationThemeManager::sharedManager().mainColor);
  EXPECT_TRUE(testsupport::isNamedImage(other->audioImageView->image(), "icon_chat_quote_audio_black"));
}

TEST_F(QuoteCellTest, AQuotedPictureOpensTheBrowserOnTheReplyOnceLoaded) {
  testsupport::OneShotHttpServer server(200, "image/png", testsupport::solidPngBytes(30, 30, 0xFF22AA66));
  testsupport::ScopedFrontDomain backEnd(server.url(""));
  server.holdAnswers();
  auto picture = chatMessage("IMAGE", false);
  picture->fileUrl = server.url("/files/chat/PICTURE-1.png");
  const auto cell = replyTo(picture);
  cell->p_imageTapAction();
  finish();
  EXPECT_FALSE(root->presentedViewController()) << "a tap before the thumbnail has loaded does nothing";

  server.releaseAnswers();
  waitFor([&] { return cell->imgView->image() != nullptr; });
  ASSERT_TRUE(cell->imgView->image());
  cell->p_imageTapAction();
  finish();
  const auto browser = std::dynamic_pointer_cast<OVIMPhotoBrowserViewController>(root->presentedViewController());
  ASSERT_TRUE(browser);
  EXPECT_EQ(browser->dataModel(), reply);
  tap(*browser->header()->shareButton);
  finish();
  EXPECT_FALSE(root->presentedViewController());
  ASSERT_EQ(chat->forwarded.size(), 1u);
  EXPECT_EQ(chat->forwarded[0], reply) << "sharing forwards the reply itself";
}

TEST_F(QuoteCellTest, AQuotedVoicePlaysAndItsEndStopsTheMark) {
  testsupport::OneShotHttpServer server(200, "audio/amr", testsupport::amrVoiceBytes(1));
  testsupport::ScopedFrontDomain backEnd(server.url(""));
  auto voice = chatMessage("AUDIO", false);
  voice->fileUrl = server.url("/files/chat/VOICE-1.amr");
  voice->audioDuration = 1;
  const auto cell = replyTo(voice);
  cell->p_voiceTapAction();
  waitFor([&] { return cell->audioImageView->isAnimating(); });
  EXPECT_TRUE(cell->audioImageView->isAnimating());
  advance(2);
  EXPECT_FALSE(cell->audioImageView->isAnimating());
  EXPECT_TRUE(testsupport::isNamedImage(cell->audioImageView->image(), "icon_chat_quote_audio_white"));
}

TEST_F(QuoteCellTest, AQuoteThatIsNoMessageShowsAnEmptyBlockAndTheReply) {
  reply = chatMessage("TEXT", true, "still here");
  reply->quoteMessage = "{not json";
  const auto cell = row<OVIMAdvisoryQuoteCell>(reply);
  EXPECT_EQ(cell->contentLabel->text(), "");
  EXPECT_EQ(cell->chatLabel->attributedText()->string(), advisoryIsolated("still here"));
}

}  // namespace
