#include "CHAT/VW/BOX/OVIMBoxViewController.h"

#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct BarCalls : OVIMBoxViewControllerDelegate {
  void jumpToLatest() override { calls.push_back("latest"); }
  void chatBoxViewControllerSendTextMessage(OVIMBoxViewController&, const std::string& t) override {
    calls.push_back("send " + t);
  }
  void chatBoxViewControllerEditThenResendTextMessage(OVIMBoxViewController&, const std::string& t) override {
    calls.push_back("edit " + t);
  }
  void chatBoxViewControllerQuoteThenSendTextMessage(OVIMBoxViewController&, const std::string& t) override {
    calls.push_back("quote " + t);
  }
  std::vector<std::string> calls;
};

class InputBarStandIn : public testsupport::ManualClockTest {
 protected:
  InputBarStandIn() {
    bar->delegate = calls;
    bar->loadViewIfNeeded();
  }
  void type(const std::string& text) {
    bar->chatBox()->textView()->setText(text);
    bar->chatBox()->send();
  }
  std::shared_ptr<OVIMBoxViewController> bar = std::make_shared<OVIMBoxViewController>();
  std::shared_ptr<BarCalls> calls = std::make_shared<BarCalls>();
};

TEST_F(InputBarStandIn, ASendIsReportedByTheModeItWasTypedIn) {
  type("one");
  bar->chatBox()->startEditWithContent("old");
  EXPECT_EQ(bar->chatBox()->textView()->text(), "old");
  type("two");
  bar->chatBox()->startQuote();
  type("three");
  bar->chatBox()->startQuote();
  bar->chatBox()->endQuote();
  type("four");
  EXPECT_EQ(calls->calls, (std::vector<std::string>{"send one", "edit two", "quote three", "send four"}));
  EXPECT_TRUE(bar->chatBox()->textView()->text().empty());
}

TEST_F(InputBarStandIn, AMutedBarSendsNothingUntilUnlocked) {
  bar->setBanned(true);
  type("hello");
  EXPECT_TRUE(calls->calls.empty());
  EXPECT_FALSE(bar->chatBox()->textView()->placeholder().empty());
  bar->setBanned(false);
  type("hello");
  EXPECT_EQ(calls->calls, (std::vector<std::string>{"send hello"}));
}

TEST_F(InputBarStandIn, StartingToTypeAsksForTheLatestMessages) {
  bar->chatBox()->textView()->becomeFirstResponder();
  EXPECT_EQ(calls->calls, (std::vector<std::string>{"latest"}));
}

}  // namespace
