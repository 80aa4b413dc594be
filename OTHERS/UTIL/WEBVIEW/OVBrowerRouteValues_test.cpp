// What a route's values become on the way through the router into the screens it opens: each is
// decoded exactly once, whatever a link or a hostile server writes in it.
#include "support/BrowserTestFixture.h"

#include "FOLLOW/VC/OVMasterOrderDetailController.h"
#include "Foundation/PercentEncoding.h"
#include "Foundation/URLPatternRegistry.h"
#include "support/HudText.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/ROUTER/OVRouterClassList.h"

#include <gtest/gtest.h>

namespace {

using browsertest::BrowserTest;

class RouteValues : public BrowserTest {
 protected:
  RouteValues() {
    foundation::URLPatternRegistry::shared().removeAllForTesting();
    OVRouterClasses::removeAllForTesting();
    OVRouterRegisterClasses();
    OVRouter::doRegisterAllDefaultConfigRouters();
  }
  ~RouteValues() override {
    foundation::URLPatternRegistry::shared().removeAllForTesting();
    OVRouterClasses::removeAllForTesting();
  }

  // Opens `route` over a fresh root screen: nothing an earlier case left (a popup) is in the way.
  template <class Screen>
  std::shared_ptr<Screen> open(const std::string& route) {
    root = make("Root");
    navigation = std::make_shared<ui::NavigationController>(root);
    show(navigation);
    EXPECT_TRUE(OVRouter::openURLString(route)) << route;
    settle();
    return std::dynamic_pointer_cast<Screen>(navigation->topViewController());
  }
};

// A value as a link writes it, and what the screen must receive.
struct Hostile {
  const char* written;
  std::string received;
};

const Hostile kHostile[] = {
    {"%2525", "%25"},  // one level off, not two ("%") and not none
    {"%00", std::string(1, '\0')},
    {"..%2F..%2Fadmin", "../../admin"},
    {"..%252F..", "..%2F.."},  // stays one level encoded, as written
    {"../", "../"},
    {"javascript:alert(1)", "javascript:alert(1)"},
    {"a%26b%3Dc", "a&b=c"},  // one value, not a second pair
    {"caf%C3%A9", "caf\xC3\xA9"},
};

TEST_F(RouteValues, AScreenBuiltFromTheQueryReceivesEachValueDecodedOnce) {
  for (const Hostile& h : kHostile) {
    SCOPED_TRACE(h.written);
    auto detail = open<OVMasterOrderDetailController>(std::string("vuvuz://orv/follow/order/detail?followOrderId=") +
                                                     h.written + "&other=1");
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->followOrderId, h.received);
  }
}

TEST_F(RouteValues, TheBrowserLoadsTheAddressAndShowsTheTitleDecodedOnce) {
  for (const Hostile& h : kHostile) {
    SCOPED_TRACE(h.written);
    // The address itself sits in the route encoded once, as the router writes a web link.
    const std::string address = std::string(browsertest::kBrokerPage) + "?q=" + h.written;
    browser = open<OVBrowerController>("vuvuz://orv/app/browser?url=" +
                                       foundation::addingPercentEncoding(address, foundation::URLCharacterSet::queryValue()) +
                                       "&title=" + h.written);
    ASSERT_NE(browser, nullptr);
    ASSERT_EQ(engine().loadedRequests().size(), 1u);
    EXPECT_EQ(engine().loadedRequests().front().url, address) << "the page's own query as the link wrote it";
    EXPECT_EQ(browser->navigationItem()->title().value_or(""), h.received);
  }
}

TEST_F(RouteValues, AWebLinkOpenedAsARouteLoadsExactlyThatLink) {
  const std::string link = std::string(browsertest::kBrokerPage) + "?a=%2525&b=x%26y%3Dz&c=..%2F";
  browser = open<OVBrowerController>(link);
  ASSERT_NE(browser, nullptr);
  ASSERT_EQ(engine().loadedRequests().size(), 1u);
  EXPECT_EQ(engine().loadedRequests().front().url, link);
}

TEST_F(RouteValues, ANonWebAddressStaysRefusedHoweverItIsEncoded) {
  for (const char* url : {"javascript%3Aalert(1)", "javascript%253Aalert(1)", "file%3A%2F%2F%2Fetc%2Fpasswd",
                          "%6A%61%76%61script:alert(1)"}) {
    SCOPED_TRACE(url);
    testsupport::clearListedPopups();
    browser = open<OVBrowerController>(std::string("vuvuz://orv/app/browser?url=") + url);
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(engine().loadedRequests().empty());
    const auto popups = testsupport::listedPopups<OVPopup>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups.front()->content(), OVLocalizedString("Msg_Failed"));
  }
}

TEST_F(RouteValues, TheBrowserWithNoAddressStaysWhereTheUserWasAndSaysWhy) {
  EXPECT_EQ(open<OVBrowerController>("vuvuz://orv/app/browser?title=Help"), nullptr);
  EXPECT_EQ(navigation->topViewController(), root);
  EXPECT_EQ(testsupport::hudText(*root->view()), OVLocalizedString("Route_No_Page"));
}

}  // namespace
