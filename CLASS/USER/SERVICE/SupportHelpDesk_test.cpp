// The help desk is an outside provider's page: the channel opens it in the in-app browser, whose
// bridge gives it no session data, while the broker's own page still gets the token.
#include "RUNINFO/OVSupportModel.h"
#include "USER/SERVICE/OTHER/OVSupportChannelAction.h"

#include "Foundation/ModelMapping.h"
#include "UTIL/LOCALIZED/OVLocalized.h"
#include "support/BrowserTestFixture.h"

#include <gtest/gtest.h>

namespace {

using browsertest::BrowserTest;

TEST_F(BrowserTest, TheHelpDeskPageOpenedFromAChannelGetsNoSessionData) {
  OVLocalized::sharedInstance().setLanguage("en");
  openAndLoad();
  logIn("secret-token");
  scripts();
  auto helpDesk = foundation::modelFromJson<OVSupportModel>(
      boost::json::object{{"contactType", "UDESK"}, {"webLink", "https://help.example.net/hc?from=app"}});
  ASSERT_TRUE(helpDesk);
  OVSupportChannelAction::perform(*helpDesk, browser, nullptr);
  settle();
  auto desk = std::dynamic_pointer_cast<OVBrowerController>(navigation->topViewController());
  ASSERT_TRUE(desk && desk != browser);
  EXPECT_EQ(desk->url(), "https://help.example.net/hc?from=app&language=en-us");
  auto& engine = *webkit::HeadlessWebEngine::of(*desk->webView());
  engine.finishLoading();
  settle();
  engine.clearEvaluatedScripts();
  for (const char* name : {"getToken", "getUserInfo", "getGeneralHeader", "getGeneralUserAndDeviceInfo"}) {
    engine.postMessage(name, boost::json::object{{"callback", "cb"}}, std::nullopt);
    settle();
  }
  EXPECT_TRUE(engine.evaluatedScripts().empty()) << "the outside page learns nothing of the session";

  navigation->popViewController(false);
  settle();
  post("getToken", boost::json::object{{"callback", "cb"}});
  EXPECT_EQ(scripts(), std::vector<std::string>{R"(cb("secret-token"))"}) << "the broker's page still does";
}

}  // namespace
