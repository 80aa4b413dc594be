#include "Host/DesktopInput.h"

#include "Host/HeadlessHost.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Gestures/PinchGestureRecognizer.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Views/TextField.h"
#include "UIKit/Gestures/TouchDispatcher.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Application/Window.h"

#include "support/FreshApplication.h"

#include <gtest/gtest.h>

#include <limits>

namespace host {
namespace {

class DesktopInputTest : public testsupport::FreshApplicationTest {
 protected:
  DesktopInputTest() : input([this](ui::Point) { return host.window(); }) {}

  std::shared_ptr<ui::ViewController> show(const std::vector<ui::ViewPtr>& views) {
    auto c = std::make_shared<ui::ViewController>();
    for (auto& v : views) c->view()->addSubview(v);
    host.show(c);
    return c;
  }

  HeadlessHost host;
  DesktopInput input;
};

TEST_F(DesktopInputTest, AClickIsATapAndADragAwayFromTheButtonIsNot) {
  auto button = std::make_shared<ui::Button>(ui::Rect{20, 100, 120, 44});
  int taps = 0;
  button->addTarget([&](ui::Control&, ui::ControlEvent) { ++taps; }, ui::ControlEventTouchUpInside);
  show({button});

  input.press({60, 120});
  EXPECT_TRUE(input.isPressed());
  host.wait(0.05);
  input.release({60, 120});
  EXPECT_FALSE(input.isPressed());
  EXPECT_EQ(taps, 1);

  input.press({60, 120});
  input.drag({60, 300});
  input.release({60, 300});
  EXPECT_EQ(taps, 1) << "lifted far outside the button";
  EXPECT_TRUE(host.window()->touchDispatcher().activeTouches().empty());
}

TEST_F(DesktopInputTest, TheWheelDragsTheScrollViewUnderThePointerAndLiftsWhenStill) {
  auto scroll = std::make_shared<ui::ScrollView>(ui::Rect{0, 100, 375, 400});
  scroll->setContentSize({375, 4000});
  show({scroll});

  for (int i = 0; i < 3; ++i) {
    input.wheel({180, 300}, 0, 1, false);
    host.wait(0.02);
  }
  EXPECT_TRUE(input.isWheeling());
  EXPECT_GT(scroll->contentOffset().y, 0) << "down scrolls the content up";
  host.wait(DesktopInput::kWheelIdleSeconds + 0.05);
  EXPECT_FALSE(input.isWheeling());
  EXPECT_TRUE(host.window()->touchDispatcher().activeTouches().empty());

  host.wait(2);  // any fling runs out
  const double settled = scroll->contentOffset().y;
  input.wheel({180, 300}, 0, -1, false);
  host.wait(0.02);
  input.wheel({180, 300}, 0, -1, false);
  input.endWheel();
  host.wait(2);
  EXPECT_LT(scroll->contentOffset().y, settled) << "up scrolls back";
}

TEST_F(DesktopInputTest, TheWheelWithThePinchModifierSpreadsOrClosesTwoFingers) {
  auto target = std::make_shared<ui::View>(ui::Rect{0, 100, 375, 500});
  auto pinch = std::make_shared<ui::PinchGestureRecognizer>();
  double lastScale = 1;
  pinch->addTarget([&](ui::GestureRecognizer& g) { lastScale = static_cast<ui::PinchGestureRecognizer&>(g).scale(); });
  target->addGestureRecognizer(pinch);
  show({target});

  for (int i = 0; i < 4; ++i) {
    input.wheel({180, 300}, 0, -1, true);
    host.wait(0.02);
  }
  EXPECT_EQ(host.window()->touchDispatcher().activeTouches().size(), 2u);
  EXPECT_GT(lastScale, 1.3) << "wheel up zooms in";
  input.endWheel();

  for (int i = 0; i < 4; ++i) {
    input.wheel({180, 300}, 0, 1, true);
    host.wait(0.02);
  }
  EXPECT_LT(lastScale, 0.8) << "wheel down zooms out";
  host.wait(DesktopInput::kWheelIdleSeconds + 0.05);
  EXPECT_TRUE(host.window()->touchDispatcher().activeTouches().empty());
}

TEST_F(DesktopInputTest, TheWheelWaitsWhileTheButtonIsDownAndBadDeltasAreDropped) {
  auto scroll = std::make_shared<ui::ScrollView>(ui::Rect{0, 100, 375, 400});
  scroll->setContentSize({375, 4000});
  show({scroll});

  input.press({180, 300});
  input.wheel({180, 300}, 0, 3, false);
  EXPECT_FALSE(input.isWheeling());
  input.release({180, 300});

  input.wheel({180, 300}, 0, std::numeric_limits<double>::quiet_NaN(), false);
  input.wheel({180, 300}, std::numeric_limits<double>::infinity(), 0, false);
  input.wheel({180, 300}, 0, 0, false);
  EXPECT_FALSE(input.isWheeling());
  EXPECT_EQ(scroll->contentOffset().y, 0);
}

TEST_F(DesktopInputTest, KeysTypeIntoTheFirstResponderOnly) {
  struct Returns : ui::TextFieldDelegate {
    int returns = 0;
    bool textFieldShouldReturn(ui::TextField&) override {
      ++returns;
      return true;
    }
  };
  auto field = std::make_shared<ui::TextField>(ui::Rect{20, 100, 300, 44});
  auto delegate = std::make_shared<Returns>();
  field->setDelegate(delegate);
  show({field});

  EXPECT_FALSE(input.typeText("a")) << "nothing takes text yet";
  EXPECT_FALSE(input.deleteBackward());

  ASSERT_TRUE(field->becomeFirstResponder());
  EXPECT_TRUE(input.typeText("h"));
  EXPECT_TRUE(input.typeText("é"));
  EXPECT_TRUE(input.typeText("x"));
  EXPECT_TRUE(input.deleteBackward());
  EXPECT_EQ(field->text(), "hé");
  EXPECT_FALSE(input.typeText("")) << "an empty key types nothing";
  EXPECT_TRUE(input.returnKey());
  EXPECT_EQ(delegate->returns, 1);
}

TEST_F(DesktopInputTest, CancellingLiftsEveryFingerWithoutATap) {
  auto button = std::make_shared<ui::Button>(ui::Rect{20, 100, 120, 44});
  int taps = 0;
  button->addTarget([&](ui::Control&, ui::ControlEvent) { ++taps; }, ui::ControlEventTouchUpInside);
  show({button});

  input.press({60, 120});
  input.cancelAll();
  input.release({60, 120});
  EXPECT_EQ(taps, 0);
  EXPECT_TRUE(host.window()->touchDispatcher().activeTouches().empty());
}

}  // namespace
}  // namespace host
