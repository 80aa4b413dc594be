// The promotional picture popup: its size from the picture's proportions, and every way of closing
// it running the dismiss closure exactly once (the picture tap then the tap closure).
#include "HOME/VW/OVHomeWelcomeAlert.h"

#include "support/PopupTesting.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WelcomeAlert : public testsupport::PopupTest {
 public:
  using testsupport::PopupTest::tap;
  using testsupport::PopupTest::tapBackground;

 protected:
  std::shared_ptr<OVHomeWelcomeAlert> shown(const ui::ImagePtr& image) {
    auto alert = OVHomeWelcomeAlert::initWithImage(image, [this] { journal.push_back("dismiss"); });
    alert->ov_showAlertPopupOn(root);
    finish();
    return alert;
  }
  std::vector<std::string> journal;
};

TEST_F(WelcomeAlert, APictureTwiceAsWideAsHighGivesA335By211AndAHalfPopup) {
  auto alert = shown(testsupport::solidImage(200, 100, 0xFF3366CC));
  EXPECT_EQ(alert->frame().size, (ui::Size{335, 211.5}));
  EXPECT_EQ(alert->imageView()->frame(), (ui::Rect{{0, 0}, {335, 167.5}}));
  EXPECT_EQ(alert->closeButton()->frame(), (ui::Rect{{145.5, 167.5}, {44, 44}}));
  EXPECT_EQ(alert->imageView()->contentMode(), ui::ContentMode::ScaleAspectFit);
}

TEST_F(WelcomeAlert, EveryWayOfClosingRunsTheDismissClosureOnce) {
  struct Case {
    const char* name;
    bool withTapBlock;
    std::function<void(WelcomeAlert&, OVHomeWelcomeAlert&)> close;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"close button", true, [](WelcomeAlert& t, OVHomeWelcomeAlert& a) { t.tap(*a.closeButton()); }, {"dismiss"}},
      {"outside", true, [](WelcomeAlert& t, OVHomeWelcomeAlert&) { t.tapBackground(); }, {"dismiss"}},
      {"picture", true, [](WelcomeAlert& t, OVHomeWelcomeAlert& a) { t.tap(*a.imageView()); }, {"dismiss", "tap"}},
      {"picture, no tap closure", false, [](WelcomeAlert& t, OVHomeWelcomeAlert& a) { t.tap(*a.imageView()); },
       {"dismiss"}},
  };
  for (const auto& c : cases) {
    journal.clear();
    auto alert = shown(testsupport::solidImage(200, 100, 0xFF3366CC));
    if (c.withTapBlock) alert->setTapBlock([this] { journal.push_back("tap"); });
    c.close(*this, *alert);
    finish();
    EXPECT_EQ(journal, c.expected) << c.name;
    EXPECT_EQ(root->presentedViewController(), nullptr) << c.name;
  }
}

}  // namespace
