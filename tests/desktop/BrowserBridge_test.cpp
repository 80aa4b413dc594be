// The in-app browser on the real web engine: a page of the simulated back end asks for the
// application's name through the script bridge and puts the answer in its title.
#include "UTIL/WEBVIEW/OVBrowerController.h"

#include "Foundation/Bundle.h"
#include "Foundation/RunLoop.h"
#include "Foundation/RunLoopWaiter.h"
#include "Host/Desktop/GLibRunLoopWaiter.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Application/Window.h"
#include "WebKit/Desktop/GtkWebEngine.h"
#include "WebKit/WebView.h"

#include "support/BackendSim.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>

namespace {

constexpr double kPatience = 30;  // seconds: the first page starts the engine's own processes

TEST(DesktopBrowserBridge, APageOfTheBackEndGetsTheAppNameThroughTheBridge) {
  if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
  auto sim = testsupport::BackendSim::start();
  ::setenv("VUVUZ_WEB_DOMAIN", (sim->httpBase() + "/").c_str(), 1);
  OVApplicationRunInfo::sharedManager().reloadForTesting();
  foundation::setRunLoopWaiter(std::make_shared<host::GLibRunLoopWaiter>());
  webkit::setWebEngineFactory(webkit::GtkWebEngine::factory());

  const std::string name = foundation::Bundle::infoValue("CFBundleDisplayName").value_or("");
  ASSERT_FALSE(name.empty());
  {
    auto window = std::make_shared<ui::Window>();
    auto browser = OVBrowerController::initWithURL(sim->httpBase() + "/web/bridge-demo.html", "Bridge");
    window->setRootViewController(std::make_shared<ui::NavigationController>(browser));
    window->makeKeyAndVisible();
    ASSERT_TRUE(browser->webView());
    EXPECT_TRUE(foundation::RunLoop::main().runUntil([&] { return browser->webView()->title() == name; }, kPatience))
        << "title: " << browser->webView()->title();
  }
  webkit::setWebEngineFactory({});
  foundation::setRunLoopWaiter(nullptr);
  ::unsetenv("VUVUZ_WEB_DOMAIN");
}

}  // namespace
