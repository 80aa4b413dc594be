// What the back end configures at run time, across a real socket: front configuration texts,
// per-user switches, server menus, the version check and image uploads.
#include "RestFixture.h"
#include "support/ListedPopups.h"
#include "support/TestImages.h"

#include "HOME/OTHER/OVFrontConfigManager.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "USER/MENU/OVApplicationOptionsManager.h"
#include "UTIL/UPLOAD/OVUploadImageHelper.h"
#include "UTIL/VERSION/OVApplicationVersionAlertView.h"
#include "UTIL/VERSION/OVApplicationVersionUpdateManager.h"

#include "Foundation/Folders.h"
#include "UIKit/Views/ProgressHUD.h"
#include "WebImage/ImageCache.h"

#include <fstream>

namespace {

using resttest::RestTest;
namespace json = boost::json;

std::string paramOf(const json::object& request, const char* key) {
  const auto& params = request.at("params").as_object();
  const auto* v = params.if_contains(key);
  return v && v->is_string() ? std::string(v->get_string()) : "";
}

// Front configuration ---

class FrontConfig : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    OVFrontConfigManager::resetForTesting();
  }
  void TearDown() override {
    OVFrontConfigManager::resetForTesting();
    RestTest::TearDown();
  }
  // The manager with its first fetch answered.
  OVFrontConfigManager& loaded() {
    auto& manager = OVFrontConfigManager::sharedManager();
    EXPECT_TRUE(waitFor([&] { return record(104)->result.has_value() && record(1)->result.has_value(); }));
    return manager;
  }
  static std::shared_ptr<OVFrontConfigModel> record(std::int64_t type) {
    for (const auto& m : OVFrontConfigManager::sharedManager().modelsArray())
      if (m->type == type) return m;
    return nullptr;
  }
};

TEST_F(FrontConfig, HeldValuesAreDeliveredAtOnceInOrderAndUnknownTypesCallNothing) {
  auto& manager = loaded();
  std::vector<std::string> calls;
  manager.getResultWithType(
      104, [&](const std::optional<json::value>& v) { calls.push_back(v && v->is_array() ? "value" : "other"); },
      [&] { calls.push_back("start"); }, [&] { calls.push_back("end"); });
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "value", "end"}));
  calls.clear();
  for (std::int64_t type : {50, 110, -1})
    manager.getResultWithType(type, [&](const auto&) { calls.push_back("value"); }, [&] { calls.push_back("start"); },
                              [&] { calls.push_back("end"); });
  EXPECT_TRUE(calls.empty());
  ASSERT_TRUE(record(1)->result->is_array()) << "the reward tiers arrive decoded";
}

TEST_F(FrontConfig, AMissingValueIsFetchedFromBothEndpointsAndDeliveredWhenBothAnswered) {
  auto& manager = loaded();
  record(103)->result.reset();
  control().clearRequests();
  control().fault({{"path", "/front/common/text"}, {"hold", true}});
  std::vector<std::string> calls;
  manager.getResultWithType(
      103, [&](const std::optional<json::value>& v) { calls.push_back(v ? "value" : "none"); },
      [&] { calls.push_back("start"); }, [&] { calls.push_back("end"); });
  EXPECT_EQ(calls, std::vector<std::string>{"start"});
  EXPECT_TRUE(waitFor([&] { return !control().requests("/front/common/config").empty(); }));
  foundation::RunLoop::main().runUntil([] { return false; }, 0.2);
  EXPECT_EQ(calls, std::vector<std::string>{"start"}) << "the text answer is still held";
  releaseWhenHeld("/front/common/text");
  EXPECT_TRUE(waitFor([&] { return calls.size() == 3; }));
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "value", "end"}));
  EXPECT_EQ(paramOf(lastRequest("/front/common/config"), "keys"), "");
  EXPECT_EQ(paramOf(lastRequest("/front/common/text"), "keys"), "openAccountLeverageText");
}

TEST_F(FrontConfig, JsonTextsAreDecodedProseIsKeptAndAMissingConfigurationValueIsCleared) {
  auto& manager = loaded();
  control().fault({{"path", "/front/common/text"},
                   {"data", json::object{{"list", json::array{json::object{{"key", "bonusRule"}, {"value", "[1,2]"}},
                                                              json::object{{"key", "bonusTypeDesc"}, {"value", "Plain words."}},
                                                              json::value("not an entry")}}}}});
  control().fault({{"path", "/front/common/config"}, {"data", json::object{}}});
  bool done = false;
  manager.requestFrontConfig(manager.modelsArray(), [&] { done = true; });
  ASSERT_TRUE(waitFor([&] { return done; }));
  EXPECT_EQ(record(104)->result, json::value(json::array{1, 2}));
  EXPECT_EQ(record(106)->result, json::value("Plain words."));
  EXPECT_FALSE(record(1)->result.has_value()) << "a requested configuration key without an entry clears";
  EXPECT_TRUE(record(101)->result.has_value()) << "a text key the answer does not list keeps its value";

  manager.config();
  EXPECT_FALSE(record(104)->result.has_value()) << "a language change drops what was held";
}

// Switches ---

class Switches : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    OVSwitchManager::resetForTesting();
    logIn();
  }
  void TearDown() override {
    OVSwitchManager::resetForTesting();
    RestTest::TearDown();
  }
  static std::size_t loads() { return control().requests("/common/switch/getSwitchList").size(); }
};

TEST_F(Switches, ReadsBeforeTheFirstLoadAnswerFalseAndStartALoad) {
  control().fault({{"path", "/common/switch/getSwitchList"}, {"hold", true}});
  control().clearRequests();
  OVSwitchManager::sharedManager();
  EXPECT_FALSE(OVSwitchManager::switchForType(101));
  EXPECT_TRUE(waitFor([] { return loads() == 2; })) << "creation and the read each load";
  control().clearFaults();
  control().call("POST", "/__sim/release", "{}");
  EXPECT_TRUE(waitFor([] { return OVSwitchManager::sharedManager().isSetted(); }));
  EXPECT_TRUE(OVSwitchManager::switchForType(101));
  const auto request = lastRequest("/common/switch/getSwitchList");
  EXPECT_EQ(paramOf(request, "types").rfind("AUTO_FOLLOW_ORDER,OPEN_QUICK_ORDER,OPEN_QUICK_CLOSE,MARKET_ALARM", 0), 0u);
}

TEST_F(Switches, OnlyAnExactEnableReadsTrue) {
  control().fault({{"path", "/common/switch/getSwitchList"},
                   {"data", json::array{json::object{{"type", "OPEN_QUICK_ORDER"}, {"status", "DISABLE"}},
                                        json::object{{"type", "MARKET_ALARM"}, {"status", "enable"}},
                                        json::object{{"type", "FRONT_NOTICE"}, {"status", "ENABLE"}}}}});
  OVSwitchManager::sharedManager();
  ASSERT_TRUE(waitFor([] { return OVSwitchManager::sharedManager().isSetted(); }));
  EXPECT_FALSE(OVSwitchManager::switchForType(101));
  EXPECT_FALSE(OVSwitchManager::switchForType(102)) << "missing from the answer";
  EXPECT_FALSE(OVSwitchManager::switchForType(200)) << "lower case";
  EXPECT_TRUE(OVSwitchManager::switchForType(400));
  const auto push = OVSwitchManager::switchForTypes({200, 201, 202, 203, 204, 205, 206, 207});
  EXPECT_EQ(push.size(), 8u);
  EXPECT_FALSE(push.back()) << "207 has no record";
}

// A list asked for before a change is confirmed is older than the change: its answer, arriving
// after it, leaves the changed record and still brings the others up to date.
TEST_F(Switches, AListAnswerOlderThanAConfirmedChangeLeavesThatChange) {
  OVSwitchManager::sharedManager();
  ASSERT_TRUE(waitFor([] { return OVSwitchManager::sharedManager().isSetted(); }));
  std::optional<bool> result;
  OVSwitchManager::updateSwitchForType(400, false, [&](bool ok) { result = ok; });
  ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
  ASSERT_TRUE(*result);

  control().fault({{"path", "/common/switch/getSwitchList"},
                   {"hold", true},
                   {"data", json::array{json::object{{"type", "NEWS_ANALYSIS_PUSH_MESSAGE"}, {"status", "ENABLE"}},
                                        json::object{{"type", "FRONT_NOTICE"}, {"status", "ENABLE"}}}}});
  const std::size_t asked = loads();
  foundation::NotificationCenter::defaultCenter().post("kUserLoginStateChangeNotification");  // loads again
  ASSERT_TRUE(waitFor([&] { return loads() == asked + 1; }));

  result.reset();
  OVSwitchManager::updateSwitchForType(203, false, [&](bool ok) { result = ok; });
  ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
  ASSERT_TRUE(*result);
  control().clearFaults();
  control().call("POST", "/__sim/release", "{}");
  ASSERT_TRUE(waitFor([] { return OVSwitchManager::switchForType(400); })) << "the held answer arrived";
  EXPECT_FALSE(OVSwitchManager::switchForType(203)) << "the change confirmed after the list was asked for";
}

TEST_F(Switches, AChangeReportsItsResultAndSignOutClearsEverything) {
  OVSwitchManager::sharedManager();
  ASSERT_TRUE(waitFor([] { return OVSwitchManager::switchForType(203); }));
  std::optional<bool> result;
  OVSwitchManager::updateSwitchForType(203, false, [&](bool ok) { result = ok; });
  ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
  EXPECT_TRUE(*result);
  EXPECT_FALSE(OVSwitchManager::switchForType(203)) << "read back without a reload";
  EXPECT_EQ(paramOf(lastRequest("/common/switch/updateSwitch"), "status"), "DISABLE");

  control().fault({{"path", "/common/switch/updateSwitch"}, {"code", 500}});
  result.reset();
  OVSwitchManager::updateSwitchForType(203, true, [&](bool ok) { result = ok; });
  ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
  EXPECT_FALSE(*result) << "the caller can undo its toggle";
  EXPECT_FALSE(OVSwitchManager::switchForType(203));
  control().clearFaults();

  const size_t sentBefore = control().requests("/common/switch/updateSwitch").size();
  result.reset();
  OVSwitchManager::updateSwitchForType(999, true, [&](bool ok) { result = ok; });
  ASSERT_TRUE(waitFor([&] { return result.has_value(); })) << "a type without a record still answers";
  EXPECT_FALSE(*result);
  EXPECT_EQ(control().requests("/common/switch/updateSwitch").size(), sentBefore) << "and sends nothing";

  result.reset();
  OVApplicationConfigSetting::updateQuickOpen(false, [&](bool ok) { result = ok; });
  ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
  EXPECT_TRUE(*result);
  EXPECT_EQ(paramOf(lastRequest("/common/switch/updateSwitch"), "type"), "OPEN_QUICK_ORDER");
  EXPECT_FALSE(OVApplicationConfigSetting::enableQuickOpen());

  OVCustomerManager::sharedManager().logout();
  foundation::RunLoop::main().runUntil([] { return false; }, 0.2);
  for (const auto& model : OVSwitchManager::sharedManager().modelsArray()) EXPECT_FALSE(model.on) << model.keyString;
  control().clearRequests();
  logIn();
  EXPECT_TRUE(waitFor([] { return OVSwitchManager::switchForType(400); })) << "signing in loads again";
  EXPECT_FALSE(OVSwitchManager::switchForType(101)) << "as changed before";
}

// Menus ---

class Menus : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    OVApplicationOptionsManager::resetForTesting();
    notifications = foundation::NotificationCenter::defaultCenter().addObserver(
        kMenusUpdateNotification, [this](const foundation::Notification&) { ++posted; });
  }
  void TearDown() override {
    OVApplicationOptionsManager::resetForTesting();
    RestTest::TearDown();
  }
  static json::array menuOf(const char* code) {
    return json::array{json::object{{"menu", code}, {"link", "vuvuz://orv/app/main"}, {"icon", ""}, {"menuName", code}}};
  }
  int posted = 0;
  foundation::NotificationCenter::Token notifications;
};

TEST_F(Menus, AnAnswerWithoutDataGivesAnEmptyList) {
  control().fault({{"path", "/front/common/menu"}, {"data", nullptr}});
  auto& manager = OVApplicationOptionsManager::sharedManager();
  ASSERT_TRUE(waitFor([&] { return manager.indexMenus() && manager.menus() && manager.serviceMenus(); }));
  EXPECT_TRUE(manager.indexMenus()->empty());
  EXPECT_EQ(posted, 0) << "the first load is silent";
}

TEST_F(Menus, TwoQuickReloadsLeaveTheSecondAnswers) {
  auto& manager = OVApplicationOptionsManager::sharedManager();
  ASSERT_TRUE(waitFor([&] { return manager.indexMenus() && manager.menus() && manager.serviceMenus(); }));
  control().fault({{"path", "/front/common/menu"}, {"hold", true}, {"data", menuOf("FIRST")}});
  int closures = 0;
  manager.request([&] { ++closures; });
  EXPECT_TRUE(waitFor([] { return control().requests("/front/common/menu").size() >= 6; }));
  control().fault({{"path", "/front/common/menu"}, {"data", menuOf("SECOND")}});
  manager.request([&] { ++closures; });
  EXPECT_TRUE(waitFor([&] { return closures == 2; }));
  control().call("POST", "/__sim/release", "{}");
  foundation::RunLoop::main().runUntil([] { return false; }, 0.3);
  EXPECT_EQ(posted, 2);
  for (const auto* list : {&manager.indexMenus(), &manager.menus(), &manager.serviceMenus()}) {
    ASSERT_TRUE(*list);
    ASSERT_EQ((*list)->size(), 1u);
    EXPECT_EQ((*list)->front()->menu, "SECOND");
  }
}

TEST_F(Menus, ALoadOfOneTypeLeavesTheOthersInFlight) {
  auto& manager = OVApplicationOptionsManager::sharedManager();
  ASSERT_TRUE(waitFor([&] { return manager.indexMenus() && manager.menus() && manager.serviceMenus(); }));
  control().fault({{"path", "/front/common/menu"}, {"hold", true}, {"data", menuOf("NEW")}});
  int done = 0;
  manager.requestMineMenus([&] { ++done; });
  manager.requestMineServiceMenus([&] { ++done; });
  EXPECT_TRUE(waitFor([] { return control().release("/front/common/menu") > 0; }));
  EXPECT_TRUE(waitFor([&] {
    control().release("/front/common/menu");
    return done == 2;
  }));
  EXPECT_EQ(manager.menus()->front()->menu, "NEW") << "the MINE load was not cancelled";
  EXPECT_EQ(manager.serviceMenus()->front()->menu, "NEW");
  EXPECT_NE(manager.indexMenus()->front()->menu, "NEW");
}

// Version check ---

class VersionCheck : public RestTest {};

TEST_F(VersionCheck, ShowsThePopupOnlyForA200WithAVersion) {
  auto screen = std::make_shared<ui::ViewController>();
  testsupport::clearListedPopups();
  control().fault({{"path", "/front/common/update"},
                   {"data", json::object{{"currentVersion", "999.0"}, {"minVersion", ""}, {"info", "n"}, {"url", ""}}}});
  OVApplicationVersionUpdateManager::checkVersionUpdateOnController(screen, 0, true, std::string("latest"));
  ASSERT_TRUE(waitFor([] { return !testsupport::listedPopups<OVBasePopup>().empty(); }));
  auto popup = std::dynamic_pointer_cast<OVApplicationVersionAlertView>(testsupport::listedPopups<OVBasePopup>().back());
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->disableClose);

  testsupport::clearListedPopups();
  control().fault({{"path", "/front/common/update"}, {"code", 500}});
  OVApplicationVersionUpdateManager::checkVersionUpdateOnController(screen, 0, true, std::string("latest"));
  ASSERT_TRUE(waitFor([] { return !control().requests("/front/common/update").empty(); }));
  foundation::RunLoop::main().runUntil([] { return false; }, 0.3);
  EXPECT_TRUE(testsupport::listedPopups<OVBasePopup>().empty());
  auto hud = ui::ProgressHUD::forView(*screen->view());
  EXPECT_TRUE(!hud || hud->label()->text() != "latest") << "a failed check shows nothing";
}

// Uploads ---

class Uploads : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    logIn();
  }
  struct Result {
    ui::ImagePtr image;
    std::optional<std::string> url, message;
  };
  template <class Start>
  Result upload(Start start) {
    std::optional<Result> got;
    start([&](const ui::ImagePtr& i, const std::optional<std::string>& u, const std::optional<std::string>& m) {
      got = Result{i, u, m};
    });
    EXPECT_TRUE(waitFor([&] { return got.has_value(); }));
    return got.value_or(Result{});
  }
};

TEST_F(Uploads, AnImageComesBackUnderItsAddressAndIsCached) {
  auto image = ui::Image::filled({8, 8}, ui::Color::rgb255(200, 10, 10));
  auto hudView = std::make_shared<ui::View>(ui::Rect(0, 0, 100, 100));
  const auto r = upload([&](auto done) { OVUploadImageHelper::doUploadImage(image, 0, hudView, done); });
  ASSERT_TRUE(r.url) << r.message.value_or("");
  EXPECT_EQ(r.image, image);
  EXPECT_EQ(r.message, std::nullopt);
  EXPECT_EQ(r.url->rfind("/files/PROFILE_PHOTO/", 0), 0u) << *r.url;
  EXPECT_EQ(paramOf(lastRequest("/common/upload"), "uploadType"), "PROFILE_PHOTO");
  auto& cache = webimage::ImageCache::sharedImageCache();
  const auto cached = cache.imageFromCacheForKey(*r.url);
  ASSERT_TRUE(cached);
  EXPECT_EQ(testsupport::drawnPixels(*cached), testsupport::drawnPixels(*image));
  cache.clearMemory();
  const auto fromDisk = cache.imageFromCacheForKey(*r.url);
  ASSERT_TRUE(fromDisk) << "kept on disk too";
  EXPECT_EQ(testsupport::drawnPixels(*fromDisk), testsupport::drawnPixels(*image));
}

TEST_F(Uploads, AnAnswerWithoutAListFailsWithItsMessage) {
  control().fault({{"path", "/common/upload"}, {"data", json::object{{"url", "/x"}}}, {"msg", "storage is full"}});
  auto hudView = std::make_shared<ui::View>(ui::Rect(0, 0, 100, 100));
  const auto r = upload([&](auto done) {
    OVUploadImageHelper::doUploadImage(ui::Image::filled({4, 4}, ui::Color::white(1)), 3, hudView, done);
  });
  EXPECT_EQ(r.url, std::nullopt);
  EXPECT_EQ(r.image, nullptr);
  EXPECT_EQ(r.message, "storage is full");
  auto hud = ui::ProgressHUD::forView(*hudView);
  ASSERT_TRUE(hud);
  EXPECT_EQ(hud->label()->text(), "storage is full");
}

TEST_F(Uploads, AVoiceFileComesBackWithoutAnImage) {
  const auto path = foundation::Folders::dataRoot() / "voice.amr";
  std::ofstream(path) << "#!AMR\n";
  const auto r = upload([&](auto done) { OVUploadImageHelper::doUploadDataWithPath(path.string(), 9, nullptr, done); });
  ASSERT_TRUE(r.url) << r.message.value_or("");
  EXPECT_EQ(r.image, nullptr);
  EXPECT_EQ(paramOf(lastRequest("/common/upload"), "uploadType"), "CHAT_MESSAGE_AUDIO");
}

}  // namespace
