#include "Host/HeadlessHost.h"

#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/TextField.h"
#include "UIKit/Gestures/TouchDispatcher.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Application/Window.h"

#include "support/FreshApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host {
namespace {

class HeadlessHostTest : public testsupport::FreshApplicationTest {};

// A screen with whatever views a test puts in it.
std::shared_ptr<ui::ViewController> screenWith(const std::vector<ui::ViewPtr>& views) {
  auto c = std::make_shared<ui::ViewController>();
  for (auto& v : views) c->view()->addSubview(v);
  return c;
}

TEST_F(HeadlessHostTest, LaunchesAnActiveAppWithAKeyWindowAtTheScreenSizeAndPutsTheClockBack) {
  foundation::Clock* before = &foundation::Clock::current();
  {
    ui::Screen::Metrics wide;
    wide.portraitSize = {414, 896};
    HeadlessHost host({HostClock::Manual, wide});
    auto& app = host.application();
    EXPECT_TRUE(app.isLaunched());
    EXPECT_EQ(app.applicationState(), ui::ApplicationState::Active);
    EXPECT_EQ(app.keyWindow(), host.window().get());
    EXPECT_EQ(host.window()->frame(), (ui::Rect{0, 0, 414, 896}));
    EXPECT_NE(&foundation::Clock::current(), before) << "a manual clock runs the host";

    bool ran = false;
    dispatch::main().after(1.0, [&] { ran = true; });
    host.wait(0.5);
    EXPECT_FALSE(ran);
    host.wait(0.5);
    EXPECT_TRUE(ran);
  }
  EXPECT_EQ(&foundation::Clock::current(), before);
  EXPECT_EQ(ui::Screen::mainScreen().size(), (ui::Size{375, 812}));
  EXPECT_EQ(ui::Application::sharedApplication().keyWindow(), nullptr);
}

TEST_F(HeadlessHostTest, FindsTheFrontmostVisibleViewByLabelTextOrTitle) {
  HeadlessHost host;
  auto hidden = std::make_shared<ui::Label>(ui::Rect{0, 100, 100, 40});
  hidden->setText("Buy");
  hidden->setHidden(true);
  auto back = std::make_shared<ui::Label>(ui::Rect{0, 200, 100, 40});
  back->setText("Sell");
  auto front = std::make_shared<ui::Label>(ui::Rect{0, 300, 100, 40});
  front->setText("Sell");
  auto button = std::make_shared<ui::Button>(ui::Rect{0, 400, 100, 40});
  button->setTitle("Buy");
  auto icon = std::make_shared<ui::View>(ui::Rect{200, 100, 40, 40});
  icon->setAccessibilityLabel("Close");
  auto clip = std::make_shared<ui::View>(ui::Rect{0, 500, 375, 50});
  clip->setClipsToBounds(true);
  auto clipped = std::make_shared<ui::Label>(ui::Rect{0, 40, 100, 40});  // mostly below the clip
  clipped->setText("Deposit");
  clip->addSubview(clipped);
  auto offScreen = std::make_shared<ui::Label>(ui::Rect{400, 100, 100, 40});
  offScreen->setText("Withdraw");
  auto translated = std::make_shared<ui::Button>(ui::Rect{0, 600, 100, 40});
  translated->setTitle("Einzahlen");
  translated->setAccessibilityIdentifier("deposit");
  host.show(screenWith({hidden, back, front, button, icon, clip, offScreen, translated}));

  EXPECT_EQ(host.findView("Buy"), button) << "the button, not the hidden label nor its own title label";
  EXPECT_EQ(host.findView("Sell"), front);
  EXPECT_EQ(host.findView("Close"), icon);
  EXPECT_EQ(host.findView("Deposit"), nullptr) << "its centre is clipped away";
  EXPECT_EQ(host.findView("Withdraw"), nullptr) << "off the screen";
  EXPECT_EQ(host.findView("Transfer"), nullptr);
  EXPECT_EQ(host.findView("deposit"), translated) << "by its identifier, in any language";
  EXPECT_EQ(host.findView("Einzahlen"), translated) << "and by its title";
}

class KeyLog : public ui::TextFieldDelegate {
 public:
  bool shouldChangeCharactersInRange(ui::TextField&, ui::TextRange, const std::string& s) override {
    keys.push_back(s);
    return s != "x";  // the field refuses this key
  }
  std::vector<std::string> keys;
};

TEST_F(HeadlessHostTest, TypesKeyByKeyIntoTheFieldATapFocused) {
  HeadlessHost host;
  auto field = std::make_shared<ui::TextField>(ui::Rect{20, 200, 300, 40});
  auto keys = std::make_shared<KeyLog>();
  field->setDelegate(keys);
  host.show(screenWith({field}));

  EXPECT_FALSE(host.typeText("1")) << "nothing has the keyboard yet";
  host.touches().tap(*field);
  ASSERT_TRUE(host.typeText("1x.5价"));
  EXPECT_EQ(field->text(), "1.5价");
  EXPECT_EQ(keys->keys, (std::vector<std::string>{"1", "x", ".", "5", "价"}));
}

TEST_F(HeadlessHostTest, GesturesGoThroughTheWindowsDispatcherOnTheHostsTime) {
  HeadlessHost host;
  auto button = std::make_shared<ui::Button>(ui::Rect{100, 300, 120, 44});
  button->setTitle("Buy");
  std::vector<std::string> events;
  button->addTarget([&](ui::Control&, ui::ControlEvent e) { events.push_back(e == ui::ControlEventTouchDown ? "down" : "up"); },
                    ui::ControlEventTouchDown | ui::ControlEventTouchUpInside);
  host.show(screenWith({button}));

  double start = foundation::Clock::current().now();
  host.touches().tap(*host.findView("Buy"));
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
  EXPECT_DOUBLE_EQ(foundation::Clock::current().now() - start, ui::TouchInjector::kTapHold);
  EXPECT_TRUE(host.window()->touchDispatcher().activeTouches().empty());
}

TEST_F(HeadlessHostTest, AWindowTakenOffScreenCancelsTheFingersOnIt) {
  HeadlessHost host;
  auto button = std::make_shared<ui::Button>(ui::Rect{100, 300, 120, 44});
  int cancelled = 0;
  button->addTarget([&](ui::Control&, ui::ControlEvent) { ++cancelled; }, ui::ControlEventTouchCancel);
  host.show(screenWith({button}));
  host.touches().down(ui::TouchInjector::centerOf(*button));
  EXPECT_TRUE(button->isTracking());
  host.window()->resignVisible();
  EXPECT_EQ(cancelled, 1);
  EXPECT_TRUE(host.window()->touchDispatcher().activeTouches().empty());
}

}  // namespace
}  // namespace host
