#include "Host/DeviceEvents.h"

#include "Host/HeadlessHost.h"
#include "UIKit/Application/Window.h"

#include "support/FreshApplication.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <fstream>

namespace host {
namespace {

struct RecordingDelegate : ui::ApplicationDelegate {
  std::vector<std::string> links;
  std::vector<boost::json::object> payloads;
  std::vector<std::string> calls;
  bool openURL(ui::Application&, const std::string& url, const boost::json::object&) override {
    links.push_back(url);
    return true;
  }
  void didReceiveRemoteNotification(ui::Application&, const boost::json::object& userInfo,
                                    std::function<void(ui::BackgroundFetchResult)> completion) override {
    payloads.push_back(userInfo);
    completion(ui::BackgroundFetchResult::NewData);
  }
  void applicationWillResignActive(ui::Application&) override { calls.push_back("resign"); }
  void applicationDidEnterBackground(ui::Application&) override { calls.push_back("background"); }
  void applicationWillEnterForeground(ui::Application&) override { calls.push_back("foreground"); }
  void applicationDidBecomeActive(ui::Application&) override { calls.push_back("active"); }
};

class DeviceEventsTest : public testsupport::FreshApplicationTest {
 protected:
  DeviceEventsTest() { ui::Application::sharedApplication().setDelegate(delegate); }
  ~DeviceEventsTest() override { ui::Application::sharedApplication().setInterfaceOrientation(ui::InterfaceOrientation::Portrait); }

  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
  HeadlessHost host;
};

TEST_F(DeviceEventsTest, RotatingTurnsTheScreenAndTheWindowAndBack) {
  EXPECT_EQ(rotateDevice(), ui::InterfaceOrientation::LandscapeLeft);
  EXPECT_EQ(host.window()->frame(), (ui::Rect{0, 0, 812, 375}));
  EXPECT_EQ(rotateDevice(), ui::InterfaceOrientation::Portrait);
  EXPECT_EQ(host.window()->frame(), (ui::Rect{0, 0, 375, 812}));
}

TEST_F(DeviceEventsTest, BackgroundAndBackResignsAndBecomesActiveInOrder) {
  delegate->calls.clear();
  EXPECT_EQ(toggleBackground(), ui::ApplicationState::Background);
  EXPECT_EQ(toggleBackground(), ui::ApplicationState::Active);
  EXPECT_EQ(delegate->calls, (std::vector<std::string>{"resign", "background", "foreground", "active"}));
}

TEST_F(DeviceEventsTest, TypedLinksReachTheApplicationAndMalformedOnesDoNot) {
  struct Case {
    const char* typed;
    const char* opened;  // none: refused
  };
  const Case cases[] = {
      {"vuvuz://orv/markets", "vuvuz://orv/markets"},
      {"  vuvuz://orv/trade?symbol=EURUSD\n", "vuvuz://orv/trade?symbol=EURUSD"},
      {"https://example.org/a", "https://example.org/a"},
      {"", nullptr},
      {"   ", nullptr},
      {"orv/markets", nullptr},
      {"://orv", nullptr},
      {"1vuvuz://orv", nullptr},
      {"vuvuz://orv/a b", nullptr},
      {"vuvuz://orv/a\tb", nullptr},
  };
  for (const auto& c : cases) {
    delegate->links.clear();
    const std::string error = openTypedLink(c.typed);
    if (c.opened) {
      EXPECT_EQ(error, "") << c.typed;
      EXPECT_EQ(delegate->links, std::vector<std::string>{c.opened}) << c.typed;
    } else {
      EXPECT_NE(error, "") << c.typed;
      EXPECT_TRUE(delegate->links.empty()) << c.typed;
    }
  }
}

TEST_F(DeviceEventsTest, APayloadFileIsDeliveredOnlyWhenItHoldsAJsonObject) {
  testsupport::TemporaryFolder folder;
  auto write = [&](const std::string& name, const std::string& text) {
    auto path = folder.path() / name;
    std::ofstream(path) << text;
    return path;
  };
  EXPECT_EQ(deliverRemoteNotificationFile(write("good.json", R"({"aps":{"alert":"Price alert"},"link":"vuvuz://orv/x"})")), "");
  ASSERT_EQ(delegate->payloads.size(), 1u);
  EXPECT_EQ(delegate->payloads[0].at("link"), "vuvuz://orv/x");

  const std::filesystem::path bad[] = {
      write("broken.json", R"({"aps":)"),
      write("list.json", "[1,2]"),
      write("empty.json", ""),
      write("large.json", "{\"pad\":\"" + std::string(kMaxPayloadFileBytes, 'x') + "\"}"),
      folder.path() / "missing.json",
  };
  for (const auto& path : bad) EXPECT_NE(deliverRemoteNotificationFile(path), "") << path;
  EXPECT_EQ(delegate->payloads.size(), 1u) << "nothing more was delivered";
}

}  // namespace
}  // namespace host
