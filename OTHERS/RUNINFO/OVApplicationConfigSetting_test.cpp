#include "RUNINFO/OVApplicationConfigSetting.h"

#include "CATEGORY/NSObject+JSON.h"
#include "Foundation/TimeZone.h"
#include "Foundation/UserDefaults.h"
#include "RUNINFO/OVApplicationIdentifiers.h"
#include "RUNINFO/OVApplicationScreenBrightManager.h"
#include "UIKit/Application/Application.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "support/TemporaryDataRoot.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

class DeviceInfo : public ::testing::Test {
 protected:
  void TearDown() override { foundation::TimeZone::setDefault(std::nullopt); }
  testsupport::TemporaryDataRoot root_;
};

TEST_F(DeviceInfo, HasExactlyTheNineteenKeysWithTextValuesAndOneNumber) {
  OVApplicationIdentifiers::shared().setIdfv("V-1");
  const auto info = OVApplicationConfigSetting::networkDeviceInfoConfig();
  std::set<std::string> keys;
  for (const auto& [k, v] : info) keys.insert(std::string(k));
  const std::set<std::string> expected = {"appType", "apiVersion", "memberId", "appVersion", "os", "osVersion", "deviceId",
                                          "aliasId", "origin", "appChannel", "channel", "manufacturer", "model",
                                          "zoneOffset", "locale", "sysRegion", "idfa", "idfv", "appsflyerId"};
  EXPECT_EQ(keys, expected);
  for (const auto& [k, v] : info) {
    EXPECT_TRUE(k == "zoneOffset" ? v.is_number() : v.is_string()) << k;
  }
  EXPECT_EQ(info.at("apiVersion"), "9");
  EXPECT_EQ(info.at("memberId"), "3");
  EXPECT_EQ(info.at("appType"), "VORKAPLENT");
  EXPECT_EQ(info.at("deviceId"), info.at("aliasId"));
  EXPECT_EQ(info.at("deviceId").as_string().size(), 36u);
  EXPECT_EQ(info.at("idfv"), "V-1");
  OVApplicationIdentifiers::shared().setIdfv("");
}

TEST_F(DeviceInfo, LocaleIsTheLanguageCutAtTheFirstDashExceptTraditionalTaiwan) {
  struct Case {
    std::optional<std::string> stored;
    const char* locale;
  };
  const Case cases[] = {{"zh-Hans", "zh"}, {"zh-Hant-TW", "zh-Hant-TW"}, {"zh-Hant-HK", "zh"}, {"en", "en"}, {std::nullopt, ""}};
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  for (const Case& c : cases) {
    if (c.stored) defaults.setString(*c.stored, "appLanguage");
    else defaults.removeObjectForKey("appLanguage");
    EXPECT_EQ(OVApplicationConfigSetting::networkDeviceInfoConfig().at("locale"), c.locale) << c.stored.value_or("none");
  }
}

TEST_F(DeviceInfo, ZoneOffsetIsHoursToOneDecimalInItsShortestText) {
  struct Case {
    int seconds;
    const char* text;
  };
  for (const Case c : {Case{19800, "5.5"}, {-10800, "-3"}, {28800, "8"}, {20700, "5.8"}, {-12600, "-3.5"}, {0, "0"}}) {
    foundation::TimeZone::setDefault(foundation::TimeZone::fromSecondsFromGMT(c.seconds));
    const auto json = mx_JSONString(boost::json::object{{"z", OVApplicationConfigSetting::networkDeviceInfoConfig().at("zoneOffset")}});
    EXPECT_EQ(*json, std::string(R"({"z":)") + c.text + "}") << c.seconds;
  }
}

TEST(OVApplicationConfigSetting, BaseURLsMustBeSecureUnlessLoopback) {
  struct Case {
    const char* url;
    bool rest;    // accepted as a REST or web base URL
    bool socket;  // accepted as a WebSocket base URL
  };
  const Case cases[] = {
      {"https://api.example.com", true, false},
      {"wss://push.example.com", false, true},
      {"http://api.example.com", false, false},
      {"ws://push.example.com", false, false},
      {"http://127.0.0.1:8080", true, false},
      {"ws://127.0.0.1:8080", false, true},
      {"http://localhost:1", true, false},
      {"ws://[::1]:9", false, true},
      {"http://127.0.0.1.evil.com", false, false},
      {"http://user@127.0.0.1", false, false},
      {"HTTPS://API.EXAMPLE.COM", true, false},
      {"api.example.com", false, false},
      {"https://", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OVApplicationConfigSetting::isAcceptedBaseURL(c.url, "https", "http"), c.rest) << c.url;
    EXPECT_EQ(OVApplicationConfigSetting::isAcceptedBaseURL(c.url, "wss", "ws"), c.socket) << c.url;
  }
}

TEST(OVApplicationConfigSetting, ARejectedDeploymentURLKeepsTheShippedOne) {
  ::setenv("VUVUZ_SOCKET_URL", "ws://push.example.com", 1);
  ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
  const auto table = OVApplicationConfigSetting::settingConfig();
  ::unsetenv("VUVUZ_SOCKET_URL");
  ::unsetenv("VUVUZ_FRONT_DOMAIN");
  EXPECT_EQ(std::string(table.at("market_socketUrl").as_string()).substr(0, 6), "wss://");
  EXPECT_EQ(table.at("frontDomain"), "http://127.0.0.1:9");
  EXPECT_EQ(table.size(), 8u);
  EXPECT_EQ(table.at("minPwdLength"), 8);
  EXPECT_EQ(table.at("maxPwdLength"), 24);
  EXPECT_EQ(table.at("phoneLength"), 3);
}

TEST(OVApplicationConfigSetting, ScreenBrightIsOnUnlessDisabledAndKeepsTheIdleTimerOff) {
  testsupport::TemporaryDataRoot root;
  auto& application = ui::Application::sharedApplication();
  application.resetForTesting();
  auto& keeper = OVApplicationScreenBrightManager::sharedManager();
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  EXPECT_TRUE(OVApplicationConfigSetting::enableScreenBright()) << "a fresh install keeps the screen awake";

  OVApplicationConfigSetting::updateScreenBright(false);
  EXPECT_EQ(defaults.stringForKey("k_Setting_ScreenBright"), std::optional<std::string>("DISABLE"));
  EXPECT_FALSE(OVApplicationConfigSetting::enableScreenBright());
  EXPECT_FALSE(keeper.isNotifing());
  EXPECT_FALSE(application.isIdleTimerDisabled());
  application.setIdleTimerDisabled(true);
  application.setIdleTimerDisabled(false);
  EXPECT_FALSE(application.isIdleTimerDisabled()) << "no watch sets it back while off";

  defaults.setString("yes", "k_Setting_ScreenBright");
  EXPECT_FALSE(OVApplicationConfigSetting::enableScreenBright()) << "only \"ENABLE\" counts as on";

  OVApplicationConfigSetting::updateScreenBright(true);
  EXPECT_EQ(defaults.stringForKey("k_Setting_ScreenBright"), std::optional<std::string>("ENABLE"));
  EXPECT_TRUE(application.isIdleTimerDisabled()) << "the screen stays awake";
  EXPECT_TRUE(keeper.isNotifing());
  application.setIdleTimerDisabled(false);
  EXPECT_TRUE(application.isIdleTimerDisabled()) << "a flag cleared elsewhere is set back";
  OVApplicationConfigSetting::updateScreenBright(true);
  keeper.endNotifing();
  application.setIdleTimerDisabled(false);
  EXPECT_FALSE(application.isIdleTimerDisabled()) << "a second start added no second watch";

  OVApplicationConfigSetting::updateScreenBright(false);
  application.resetForTesting();
}

}  // namespace

namespace {

TEST(OVApplicationConfigSetting, QuickFollowReadsTheUserRecord) {
  testsupport::TemporaryDataRoot root;
  std::optional<bool> flag;
  OVApplicationConfigSetting::enableQuickFollow([&](bool on) { flag = on; });
  EXPECT_EQ(flag, false) << "no record: false, before returning";
  auto user = std::make_shared<OVCustomerModel>();
  user->geniusInfo = std::make_shared<OVMasterMyModel>();
  user->geniusInfo->autoFollowFlag = true;
  OVCustomerManager::sharedManager().updateUserInfo(user);
  OVApplicationConfigSetting::enableQuickFollow([&](bool on) { flag = on; });
  EXPECT_EQ(flag, true) << "the record's flag, not switch 100";
  OVCustomerManager::sharedManager().updateUserInfo(nullptr);
}

}  // namespace
