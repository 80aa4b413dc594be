// The back end's share page in the in-app browser: its script's "showShareDialog" opens the
// share-a-link screen with the page's picture, and the platform action hands the share client
// exactly the page's title, picture and link, once.
#include "RestFixture.h"

#include "CATEGORY/UIButton+Common.h"
#include "Services/ServiceKits.h"
#include "SHARE/VC/OVApplicationShareLinkViewController.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/Button.h"
#include "UTIL/WEBVIEW/OVBrowerController.h"
#include "WebKit/HeadlessWebEngine.h"
#include "support/RenderPath.h"
#include "support/TestImages.h"

#include <cstdlib>

namespace {

using resttest::RestTest;

class BrowserShare : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    // The back end's own pages are the broker's pages here.
    ::setenv("VUVUZ_WEB_DOMAIN", (sim_->httpBase() + "/").c_str(), 1);
    OVApplicationRunInfo::sharedManager().reloadForTesting();
    ShareKit::registerPlatform("Facebook", "app", "vuvuz");
    window = std::make_shared<ui::Window>();
  }
  void TearDown() override {
    navigation.reset();
    browser.reset();
    window.reset();
    ::unsetenv("VUVUZ_WEB_DOMAIN");
    OVApplicationRunInfo::sharedManager().reloadForTesting();
    RestTest::TearDown();
  }
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> navigation;
  std::shared_ptr<OVBrowerController> browser;
};

TEST_F(BrowserShare, TheSharePageOpensTheLinkScreenAndTheShareCarriesItsThreeValuesOnce) {
  logIn();
  const std::string page = sim_->httpBase() + "/web/share.html";
  browser = OVBrowerController::initWithURL(page, "Gold weekly");
  navigation = std::make_shared<ui::NavigationController>(browser);
  window->setRootViewController(navigation);
  window->makeKeyAndVisible();
  foundation::RunLoop::main().runPending();
  auto& engine = *webkit::HeadlessWebEngine::of(*browser->webView());
  engine.finishLoading();
  foundation::RunLoop::main().runPending();

  // What the page's script posts on load.
  const std::string picture = sim_->httpBase() + "/files/home/BANNER-1.png";
  ASSERT_TRUE(engine.postMessage("showShareDialog",
                                 boost::json::object{{"title", "Gold weekly outlook"}, {"link", page}, {"imgUrl", picture}}));
  std::shared_ptr<OVApplicationShareLinkViewController> link;
  ASSERT_TRUE(waitFor([&] {
    link = std::dynamic_pointer_cast<OVApplicationShareLinkViewController>(browser->presentedViewController());
    return link != nullptr;
  }));
  foundation::RunLoop::main().runPending();
  window->layoutIfNeeded();
  ASSERT_TRUE(link->image) << "the page's picture came from the back end";
  EXPECT_TRUE(ui::renderViewToPng(*window, renderPath("share-link-from-page.png").string(), 2));
  ASSERT_EQ(link->actionButtons.size(), 1u);
  invoke(*link->actionButtons.front());
  ASSERT_TRUE(waitFor([&] { return !browser->presentedViewController(); })) << "a shared link closes the screen";
  ASSERT_EQ(ShareKit::shares().size(), 1u);
  const auto& shared = ShareKit::shares().front();
  EXPECT_EQ(shared.title, "Gold weekly outlook");
  EXPECT_EQ(shared.link, page);
  EXPECT_TRUE(testsupport::samePixels(shared.image, link->image));
}

}  // namespace
