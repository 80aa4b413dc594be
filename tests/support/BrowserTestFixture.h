#pragma once
// Test support for the in-app browser: a fresh application with a key window, the broker's web
// domain set to "https://web.example.com/", no back end (requests are refused at once), and a
// browser pushed on a navigation stack over a root screen, with its headless engine at hand.
// Main thread only.

#include "UTIL/WEBVIEW/OVBrowerController.h"
#include "support/ListedPopups.h"

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "COMMON/POPUP/OVPopup.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "support/ControllerTesting.h"
#include "support/TemporaryDataRoot.h"

#include "UIKit/Controllers/NavigationController.h"
#include "WebKit/HeadlessWebEngine.h"

#include <cstdlib>

namespace browsertest {

inline constexpr const char* kBrokerPage = "https://web.example.com/page";

class BrowserTest : public testsupport::ControllerTest {
 protected:
  BrowserTest() {
    ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
    ::setenv("VUVUZ_WEB_DOMAIN", "https://web.example.com/", 1);
    ::unsetenv("VUVUZ_BROKER_WEB_HOSTS");
    ::unsetenv("VUVUZ_PAYMENT_WEB_HOSTS");
    OVApplicationRunInfo::sharedManager().reloadForTesting();
    OVCustomerManager::sharedManager().reloadForTesting();
    OVTradeAccountManager::shardManager().setCurrentAccountStandIn(std::nullopt);
    testsupport::clearListedPopups();
    testsupport::clearListedPopups();
    ui::Application::sharedApplication().setURLHandler(urlHandler);
  }
  ~BrowserTest() override {
    browser.reset();
    navigation.reset();
    if (OVCustomerManager::sharedManager().isLogin()) OVCustomerManager::sharedManager().logout();
    settle();
    OVCustomerManager::sharedManager().reloadForTesting();
    ::unsetenv("VUVUZ_FRONT_DOMAIN");
    ::unsetenv("VUVUZ_WEB_DOMAIN");
    ::unsetenv("VUVUZ_BROKER_WEB_HOSTS");
    ::unsetenv("VUVUZ_PAYMENT_WEB_HOSTS");
    OVApplicationRunInfo::sharedManager().reloadForTesting();
  }

  // Pushes `controller` over a root screen in the key window and lets it appear.
  void present(const std::shared_ptr<OVBrowerController>& controller) {
    browser = controller;
    root = make("Root");
    navigation = std::make_shared<ui::NavigationController>(root);
    show(navigation);
    navigation->pushViewController(browser, false);
    settle();
  }
  // A browser on `url`, shown, with the page loaded.
  void openAndLoad(const std::string& url = kBrokerPage) {
    present(OVBrowerController::initWithURL(url, "Title"));
    engine().finishLoading();
    settle();
    engine().clearEvaluatedScripts();
  }
  webkit::HeadlessWebEngine& engine() { return *webkit::HeadlessWebEngine::of(*browser->webView()); }

  // The page posts `name` (main frame of the page unless given) and the bridge runs on the next pass.
  bool post(const std::string& name, boost::json::value body = boost::json::object{},
            std::optional<webkit::FrameInfo> frame = std::nullopt) {
    const bool delivered = engine().postMessage(name, std::move(body), std::move(frame));
    settle();
    return delivered;
  }
  std::vector<std::string> scripts() {
    auto all = engine().evaluatedScripts();
    engine().clearEvaluatedScripts();
    return all;
  }
  // Signs in. The new session's first account sync (three requests, answered from the HTTP thread
  // in any order) ends by telling the current account, which raises the page's account event: the
  // sign-in waits for that telling rather than for one of the requests, so tests meet the event here.
  void logIn(const std::string& token) {
    auto told = std::make_shared<CurrentAccountTold>();
    auto& accounts = OVTradeAccountManager::shardManager();
    accounts.addDelegate(told);
    OVCustomerManager::sharedManager().onUpdateToken(boost::json::value(token));
    foundation::RunLoop::main().runUntil([&told] { return told->told; }, 10);
    accounts.removeDelegate(told);
    settle();
  }
  struct CurrentAccountTold : OVTradeAccountManagerProtocol {
    void onMTAccountManagerCurrentAccountChanged() override { told = true; }
    bool told = false;
  };

  testsupport::TemporaryDataRoot dataRoot;
  std::shared_ptr<ui::RecordingURLHandler> urlHandler = std::make_shared<ui::RecordingURLHandler>();
  std::shared_ptr<testsupport::RecordingViewController> root;
  std::shared_ptr<ui::NavigationController> navigation;
  std::shared_ptr<OVBrowerController> browser;
};

}  // namespace browsertest
