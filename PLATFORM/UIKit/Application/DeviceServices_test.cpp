#include "UIKit/Application/FeedbackGenerator.h"
#include "UIKit/Text/Pasteboard.h"
#include "UIKit/Views/StatusBar.h"
#include "UIKit/Application/SystemSound.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(Pasteboard, ACopyReplacesWhatWasThereAndCounts) {
  Pasteboard board;
  EXPECT_FALSE(board.hasStrings());
  board.setString("0x4f3a");
  board.setString("0x4f3a");  // the same text again is still a copy
  EXPECT_EQ(board.changeCount(), 2);
  EXPECT_EQ(board.string(), "0x4f3a");
  board.setImage(Image::filled({4, 4}, Color::black()));
  EXPECT_FALSE(board.hasStrings());
  EXPECT_TRUE(board.hasImages());
  board.setString("");  // an absent value is copied as empty text, which is still a string
  EXPECT_EQ(board.string(), "");
  EXPECT_FALSE(board.hasImages());
  board.setString("\xFF\xFE bad");  // what a paste reads is always valid UTF-8
  EXPECT_NE(board.string()->find("bad"), std::string::npos);
  EXPECT_EQ(board.string()->find('\xFF'), std::string::npos);
  EXPECT_EQ(&Pasteboard::generalPasteboard(), &Pasteboard::generalPasteboard());
}

TEST(FeedbackGenerator, EveryRequestIsRecordedInOrder) {
  FeedbackLog& log = FeedbackLog::shared();
  log.clear();
  ImpactFeedbackGenerator heavy(ImpactFeedbackStyle::Heavy);
  heavy.impactOccurred();
  heavy.prepare();
  SelectionFeedbackGenerator().selectionChanged();
  NotificationFeedbackGenerator().notificationOccurred(NotificationFeedbackType::Error);
  using K = FeedbackLog::Kind;
  EXPECT_EQ(log.entries(), (std::vector<FeedbackLog::Entry>{{K::Impact, 2}, {K::Prepare, 0}, {K::Selection, 0},
                                                            {K::Notification, 2}}));
  EXPECT_EQ(log.supportLevel(), 2);
  log.clear();
}

TEST(SystemSound, PlayedSoundsAreRecorded) {
  SystemSoundLog::shared().clear();
  playSystemSound(1521);
  playSystemSound(1519);
  EXPECT_EQ(SystemSoundLog::shared().played(), (std::vector<SystemSoundID>{1521, 1519}));
  SystemSoundLog::shared().clear();
}

TEST(StatusBar, HoldsTheStyleScreensAskFor) {
  StatusBar& bar = StatusBar::shared();
  EXPECT_EQ(bar.style(), StatusBarStyle::Default);
  bar.setStyle(StatusBarStyle::LightContent);
  bar.setHidden(true);
  EXPECT_EQ(int(bar.style()), 1);
  EXPECT_TRUE(bar.isHidden());
  bar.setStyle(StatusBarStyle::Default);
  bar.setHidden(false);
}

}  // namespace
}  // namespace ui
