// The conversation row: badge, mute mark and time of any year, the veil and check mark of
// multi-select with its one flash, and name and photo notices for its own conversation only.
#include "ADVISORY/VW/NEW/OVIMMessageTableViewCell.h"

#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Drawing/Render.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/DeviceTimeZone.h"
#include "support/HexColor.h"
#include "support/ManualClock.h"
#include "support/NamedPicture.h"
#include "support/RenderPath.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<OVIMMessageTableViewCell> makeConversationRow() {
  return ui::ReusableView::create<OVIMMessageTableViewCell>(ui::TableViewCellStyle::Default,
                                                           OVIMMessageTableViewCell::cellID());
}

std::shared_ptr<OVIMListModel> listedConversation(std::int64_t chatId, std::int64_t unread, bool mute) {
  auto c = std::make_shared<OVIMListModel>();
  c->chatId = chatId;
  c->name = "Desk " + std::to_string(chatId);
  c->latestMessageContent = "See you at the open";
  c->unreadCount = unread;
  c->mute = mute;
  c->sendTime = 1573737180000;  // 14 November 2019, 22:13 in Tokyo
  return c;
}

class ConversationRow : public testsupport::ManualClockTest {
 protected:
  ConversationRow() { OVSetLocalizedStringsStandIn({}); }
  ~ConversationRow() override { OVSetLocalizedStringsStandIn({}); }
  testsupport::DeviceTimeZone zone{"Asia/Tokyo"};
};

TEST_F(ConversationRow, BadgeMuteAndTime) {
  struct Case {
    std::int64_t unread;
    bool mute;
    const char* badge;  // nullptr: hidden
  } cases[] = {{0, false, nullptr}, {-2, true, nullptr}, {1, false, "1"}, {100, true, "100"}, {150, false, "150"}};
  auto row = makeConversationRow();
  for (const auto& c : cases) {
    row->setModel(listedConversation(7, c.unread, c.mute));
    EXPECT_EQ(row->badgeLabel->isHidden(), c.badge == nullptr) << c.unread;
    if (c.badge) {
      EXPECT_EQ(row->badgeLabel->text(), c.badge);
    }
    EXPECT_EQ(row->muteImageView->isHidden(), !c.mute);
    EXPECT_EQ(row->timeLabel->text(), "11/14/2019, 10:13\u00a0PM") << "another year: the year too";
    EXPECT_EQ(row->titleLabel->text(), "Desk 7");
    EXPECT_EQ(row->subtitleLabel->text(), "See you at the open");
  }
  row->setModel(nullptr);
  EXPECT_EQ(row->model, nullptr);
  EXPECT_EQ(row->titleLabel->text(), "Desk 7") << "nothing filled";
  EXPECT_EQ(row->container->frame().width(), 375) << "full width";
  EXPECT_TRUE(testsupport::showsNamedPicture(row->selectImageView->image(), "icon_chat_checkmark"));
}

// The last message's custom expressions show as their pictures, as in the bubble; a code that
// names no expression stays text.
TEST_F(ConversationRow, ThePreviewDrawsExpressionsNotTheirCodes) {
  struct Case {
    const char* content;
    std::size_t pictures;
  } cases[] = {{"Gold is moving [emo&0;]", 1}, {"[emo&3;][emo&26;]", 2}, {"[emo&27;] stays", 0}};
  auto row = makeConversationRow();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    auto conversation = listedConversation(7, 0, false);
    conversation->latestMessageContent = c.content;
    row->setModel(conversation);
    const auto& shown = row->subtitleLabel->attributedText();
    if (c.pictures == 0) {
      EXPECT_FALSE(shown);
      EXPECT_EQ(row->subtitleLabel->text(), c.content);
      continue;
    }
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->string().find("[emo&"), std::string::npos) << shown->string();
    std::size_t pictures = 0;
    for (const auto& run : shown->runs()) pictures += run.attributes.attachment ? 1 : 0;
    EXPECT_EQ(pictures, c.pictures);
  }
}

TEST_F(ConversationRow, AConversationWithoutAPhotoShowsTheDefaultAvatar) {
  auto row = makeConversationRow();
  for (const char* photo : {"", "not an address", "http://127.0.0.1:9/gone.png"}) {
    auto c = listedConversation(8, 0, false);
    c->profilePhoto = photo;
    row->setModel(c);
    EXPECT_TRUE(testsupport::showsNamedPicture(row->iconImageView->image(), "icon_avatar_default")) << photo;
  }
}

TEST_F(ConversationRow, MultiSelectVeilsTheOthersAndFlashesOnce) {
  auto row = makeConversationRow();
  auto chosen = listedConversation(7, 2, false);
  row->setModel(chosen);
  EXPECT_FALSE(row->iconImageViewCover->isHidden()) << "not chosen: veiled";
  EXPECT_TRUE(row->selectImageView->isHidden());
  EXPECT_FALSE(row->isAnimating);

  const auto cardBack = row->container->backgroundColor();
  chosen->u_selectFlag = true;
  row->setModel(chosen);
  EXPECT_TRUE(row->iconImageViewCover->isHidden());
  EXPECT_FALSE(row->selectImageView->isHidden());
  EXPECT_TRUE(row->isAnimating);
  EXPECT_EQ(testsupport::hexOf(row->container->presentationBackgroundColor()), "F3F3F3");
  EXPECT_EQ(testsupport::hexOf(row->contentView()->presentationBackgroundColor()), "F3F3F3");
  advance(1.0);
  row->setModel(chosen);  // filled again during the flash: it goes on alone
  advance(0.6);
  EXPECT_FALSE(row->isAnimating) << "over 1.5 s after it began";
  EXPECT_EQ(row->container->presentationBackgroundColor(), cardBack);
  row->setModel(chosen);
  EXPECT_TRUE(row->isAnimating) << "filled again later: another flash";
  advance(1.6);
}

TEST_F(ConversationRow, NameAndPhotoNoticesReachOnlyTheirConversation) {
  auto mine = makeConversationRow(), other = makeConversationRow();
  mine->setModel(listedConversation(7, 0, false));
  other->setModel(listedConversation(8, 0, false));
  auto post = [](boost::json::object info) {
    foundation::NotificationCenter::defaultCenter().post(kMessageChatInfoChangedNotification, {}, std::move(info));
  };
  struct Case {
    boost::json::object info;
    const char* title;
    const char* photo;
  } cases[] = {
      {{}, "Desk 7", ""},
      {{{"name", "Nope"}}, "Desk 7", ""},
      {{{"chatId", "9"}, {"name", "Nope"}}, "Desk 7", ""},
      {{{"chatId", "7x"}, {"name", "Nope"}}, "Desk 7", ""},
      {{{"chatId", "7"}, {"name", ""}, {"avatar", ""}}, "Desk 7", ""},
      {{{"chatId", "7"}, {"name", "Asia desk"}}, "Asia desk", ""},
      {{{"chatId", "7"}, {"avatar", "https://img/7.png"}}, "Asia desk", "https://img/7.png"},
  };
  for (const auto& c : cases) {
    post(c.info);
    EXPECT_EQ(mine->titleLabel->text(), c.title) << boost::json::serialize(c.info);
    EXPECT_EQ(mine->model->name, c.title);
    EXPECT_EQ(mine->model->profilePhoto, c.photo);
    EXPECT_EQ(other->titleLabel->text(), "Desk 8");
  }
}

TEST_F(ConversationRow, RenderedInAList) {
  auto page = std::make_shared<ui::View>(ui::Rect{{0, 0}, {375, 144}});
  auto a = makeConversationRow(), b = makeConversationRow();
  a->setModel(listedConversation(7, 3, true));
  auto chosen = listedConversation(8, 150, false);
  chosen->u_selectFlag = true;
  b->setModel(chosen);
  advance(1.6);
  a->setFrame({{0, 0}, {375, 72}});
  b->setFrame({{0, 72}, {375, 72}});
  page->addSubview(a);
  page->addSubview(b);
  page->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*page, renderPath("conversation-rows.png").string(), 2));
}

}  // namespace
