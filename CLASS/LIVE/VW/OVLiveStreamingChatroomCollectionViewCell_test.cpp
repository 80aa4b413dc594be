// The three room chat lines as a viewer sees them: which badges and name each line shows, the
// first-line indent that makes room for them, the item size (also in landscape, also kept on the
// message), and a picture of a room's lines.
#include "LIVE/VW/OVLiveStreamingChatroomCollectionViewCell.h"

#include "CATEGORY/NSString+TextSize.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Drawing/Render.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ManualClock.h"
#include "support/RenderPath.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Base = OVLiveStreamingChatroomBaseCollectionViewCell;
using Tag = OVLiveStreamingChatroomTagCollectionViewCell;
using TagAndMaster = OVLiveStreamingChatroomTagAndMasterCollectionViewCell;
using Normal = OVLiveStreamingChatroomNormalCollectionViewCell;

std::shared_ptr<OVIMModel> message(std::string nickname, std::string level, bool master, std::string content) {
  auto m = std::make_shared<OVIMModel>();
  m->nickname = std::move(nickname);
  m->level = std::move(level);
  m->masterFlag = master;
  m->content = std::move(content);
  return m;
}

// The room chat tab's rule for the line of a message.
std::string lineFor(const OVIMModel& m) {
  if (m.isHostOrVip() || m.isMaster()) return Tag::cellID();
  if (m.isVipAndMaster()) return TagAndMaster::cellID();
  return Normal::cellID();
}

ui::Size itemSize(const std::shared_ptr<OVIMModel>& m) {
  const auto line = lineFor(*m);
  if (line == Tag::cellID()) return Tag::itemSizeWithModel(m);
  if (line == TagAndMaster::cellID()) return TagAndMaster::itemSizeWithModel(m);
  return Normal::itemSizeWithModel(m);
}

double contentHeight(const std::string& content, double indent, double width) {
  ui::TextAttributes a;
  a.font = ui::Font::systemFont(13);
  a.paragraphStyle = ui::ParagraphStyle{.lineSpacing = 3, .firstLineHeadIndent = indent};
  return boundingSizeWithAttributes(content, a, {width, std::numeric_limits<double>::max()},
                                    StringDrawingUsesLineFragmentOrigin)
      .height;
}

class ChatroomLines : public testsupport::ManualClockTest {
 protected:
  ChatroomLines() {
    ui::Screen::setMainScreen({});
    OVSetLocalizedStringsStandIn({{"Living_Host", "Host"}});
  }
  ~ChatroomLines() override {
    OVSetLocalizedStringsStandIn({});
    ui::Screen::setMainScreen({});
  }
  template <class Cell>
  std::shared_ptr<Cell> filled(const std::shared_ptr<OVIMModel>& m, double y = 0) {
    auto cell = ui::ReusableView::create<Cell>();
    const auto size = Cell::itemSizeWithModel(m);
    cell->setFrame(ui::Rect{{15, y}, size});
    cell->setModel(m);
    window->addSubview(cell);
    window->layoutIfNeeded();
    return cell;
  }
  static double indentOf(const Base& cell) {
    return cell.contentL->attributedText()->attributesAt(0).paragraphStyle->firstLineHeadIndent;
  }
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Rect(0, 0, 375, 812));
};

TEST_F(ChatroomLines, EachLineShowsItsBadgesBeforeTheNameAndIndentsTheContentByThem) {
  auto host = filled<Tag>(message("Mia", "999", true, "Gold is testing 2040."));
  EXPECT_EQ(lineFor(*host->model()), Tag::cellID());
  EXPECT_EQ(host->nickNameL->text(), "\xE2\x81\xA8Host\xE2\x81\xA9: ") << "the name in an isolate";
  EXPECT_EQ(host->levelImageV->frame(), (ui::Rect{0, 10, 25, 15}));
  EXPECT_EQ(host->nickNameL->frame().minX(), 30);
  EXPECT_DOUBLE_EQ(host->nickNameL->frame().midY(), host->levelImageV->frame().midY());
  EXPECT_DOUBLE_EQ(indentOf(*host), Base::nameWidth(*host->model()) + 30);
  EXPECT_EQ(host->contentL->frame().minY(), 8);

  auto vipMaster = filled<TagAndMaster>(message("Ben", "3", true, "Long from 2031"));
  EXPECT_EQ(lineFor(*vipMaster->model()), TagAndMaster::cellID());
  EXPECT_EQ(vipMaster->tagImageView->frame(), (ui::Rect{0, 10, 25, 15}));
  EXPECT_EQ(vipMaster->masterImageView->frame(), (ui::Rect{30, 10, 25, 15}));
  EXPECT_EQ(vipMaster->nickNameL->frame().minX(), 60);
  EXPECT_EQ(vipMaster->nickNameL->frame().minY(), 8);
  EXPECT_DOUBLE_EQ(indentOf(*vipMaster), Base::nameWidth(*vipMaster->model()) + 60);

  auto plain = filled<Normal>(message("", "0", true, "hi"));
  EXPECT_EQ(lineFor(*plain->model()), Normal::cellID());
  EXPECT_EQ(plain->nickNameL->text(), ": ") << "a message without a name";
  EXPECT_EQ(plain->nickNameL->frame().minX(), 0);
  EXPECT_DOUBLE_EQ(indentOf(*plain), Base::nameWidth(*plain->model()));
}

TEST_F(ChatroomLines, ANilMessageLeavesTheLineAsItWas) {
  auto cell = filled<Tag>(message("Ann", "2", false, "first"));
  cell->setModel(nullptr);
  EXPECT_EQ(cell->model(), nullptr);
  EXPECT_EQ(cell->nickNameL->text(), "\xE2\x81\xA8" "Ann\xE2\x81\xA9: ");
  EXPECT_EQ(cell->contentL->attributedText()->string(), "first");
}

TEST_F(ChatroomLines, TheItemIsTheShorterSideLessThirtyWideAndTheMeasuredContentHigh) {
  const std::string wrapping(120, 'w');
  struct Case {
    std::shared_ptr<OVIMModel> m;
    double allowance;
  } cases[] = {
      {message("Mia", "999", false, "Gold is testing 2040."), 30},
      {message("Ben", "3", true, "Long from 2031, stop under 2020 and a target at 2065 before Friday."), 60},
      // The master without level: measured with the same indent as it is laid out.
      {message("Chloe", "-1", true, wrapping), 30},
      {message("Dev", "-4", false, "short"), 0},
      // An expression code is measured as its text.
      {message("Elena", "2", false, "[emo&5;]"), 30},
  };
  for (const auto& c : cases) {
    const double indent = Base::nameWidth(*c.m) + c.allowance;
    const ui::Size size = itemSize(c.m);
    EXPECT_EQ(size.width, 345) << c.m->nickname;
    EXPECT_DOUBLE_EQ(size.height, contentHeight(c.m->content, indent, 345) + 17) << c.m->nickname;
  }
  // A long content wraps to the lines it needs.
  auto one = message("Ann", "1", false, "a");
  auto many = message("Ann", "1", false, std::string(600, 'x'));
  EXPECT_GT(itemSize(many).height, 3 * (itemSize(one).height - 17));

  ui::Screen::mainScreen().setOrientation(ui::InterfaceOrientation::LandscapeLeft);
  auto turned = message("Ann", "1", false, "seen in landscape");
  EXPECT_EQ(itemSize(turned).width, 345) << "in landscape too";
  ui::Screen::mainScreen().setOrientation(ui::InterfaceOrientation::Portrait);
}

TEST_F(ChatroomLines, AHugeLineOrNameFromTheServerIsLaidOutOnlyAsItsHead) {
  std::string manyLines;
  for (int i = 0; i < 20000; ++i) manyLines += "a\n";
  struct Case {
    const char* what;
    std::string nickname;
    std::string content;
    bool cut;
  } cases[] = {
      {"a 128 KB line without spaces", "Ann", std::string(128 * 1024, 'x'), true},
      {"thousands of short lines", "Ann", manyLines, true},
      {"a 1 MB name", std::string(1 << 20, 'n'), "hi", false},
      {"a long name of wide characters", [] { std::string n; for (int i = 0; i < 40; ++i) n += "\xE6\xB8\xAC"; return n; }(), "hi", false},
      {"a line just at the cap", "Ann", std::string(500, 'y'), false},
  };
  for (const auto& c : cases) {
    auto cell = filled<Normal>(message(c.nickname, "0", false, c.content));
    const std::string laidOut = cell->contentL->attributedText()->string();
    // The head, its isolate marks and "…": never the whole text.
    EXPECT_LE(laidOut.size(), 500u + 9) << c.what;
    EXPECT_LE(cell->nickNameL->frame().maxX(), cell->frame().width()) << c.what << ": the name stays in the row";
    if (c.cut) {
      EXPECT_NE(laidOut.find(c.content.substr(0, 16)), std::string::npos) << c.what << ": the head shows";
      EXPECT_TRUE(laidOut.ends_with("\xE2\x80\xA6")) << c.what << ": the cut is marked";
    } else {
      EXPECT_EQ(laidOut, c.content) << c.what;
    }
    // The row is measured on what it lays out.
    const double indent = Base::nameWidth(*cell->model());
    EXPECT_DOUBLE_EQ(cell->frame().height(), contentHeight(laidOut, indent, 345) + 17) << c.what;
  }
}

TEST_F(ChatroomLines, TheKeptSizeIsTheMeasuredOneUntilTheScreenChanges) {
  auto m = message("Ann", "1", false, "The kept size equals a fresh measure.");
  const auto first = Tag::itemSizeWithModel(m);
  EXPECT_EQ(first, Base::measureItemSize(*m, 30));
  ASSERT_TRUE(m->u_measuredSize);
  EXPECT_EQ(Tag::itemSizeWithModel(m), first);
  ui::Screen::setMainScreen({.portraitSize = {320, 568}});
  EXPECT_EQ(Tag::itemSizeWithModel(m).width, 290) << "another screen measures again";
}

TEST_F(ChatroomLines, ARoomOfLinesRendersAsAViewerSeesIt) {
  OVSetLocalizedStringsStandIn({});
  const std::shared_ptr<OVIMModel> room[] = {
      message("Mia Chen", "999", false, "Welcome everyone! We start with gold after the jobs report."),
      message("Aiko", "0", false, "Hello from Tokyo"),
      message("Ben Ortiz", "3", false, "Is 2040 the level to watch today?"),
      message("Chloe", "4", true, "I am long from 2031 with a stop under 2020, target 2065."),
      message("Dev Patel", "-1", true, "Watch the dollar index too, it moves first."),
      message("Felix", "7", false, "Thanks for the session"),
      message("Elena", "0", true, "[emo&3;]"),
      message("Elena", "2", false, "[emo&26;]"),
  };
  window->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor_new);
  double y = 20;
  for (const auto& m : room) {
    const auto line = lineFor(*m);
    std::shared_ptr<Base> cell;
    if (line == Tag::cellID()) cell = filled<Tag>(m, y);
    else if (line == TagAndMaster::cellID()) cell = filled<TagAndMaster>(m, y);
    else cell = filled<Normal>(m, y);
    y += cell->frame().height();
  }
  EXPECT_TRUE(ui::renderViewToPng(*window, renderPath("live-room-chat-lines.png").string(), 2));
}

}  // namespace
