// The small helpers screens call everywhere: attributed texts, URL queries, safe lists, frame
// accessors, main-thread blocks, block buttons, block gestures and stack surgery.
#include "CATEGORY/NSArray+Safe.h"
#include "CATEGORY/NSObject+FireBlock.h"
#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/OVQueryHelper.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UIScrollView+Recognizer.h"
#include "CATEGORY/UIView+Style.h"
#include "CATEGORY/UIView+KZFrame.h"
#include "CATEGORY/UIViewController+Common.h"
#include "Foundation/RunLoop.h"
#include "UIKit/Gestures/LongPressGestureRecognizer.h"
#include "UIKit/Gestures/PanGestureRecognizer.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ControllerTesting.h"
#include "support/RouteRecorder.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

ui::TextAttributes coloured(int r) {
  ui::TextAttributes a;
  a.foregroundColor = ui::Color::rgb255(r, 0, 0);
  return a;
}

TEST(AttributedText, ImportantPartsGetExactlyTheirAttributes) {
  const auto base = coloured(1), important = coloured(2);
  auto text = toAttrMWith("Get {{$50}} or {{10%}} back", base, important);
  EXPECT_EQ(text.string(), "Get $50 or 10% back");
  EXPECT_EQ(text.attributesAt(0), base);
  EXPECT_EQ(text.attributesAt(4), important);
  EXPECT_EQ(text.attributesAt(11), important);
  EXPECT_EQ(text.attributesAt(16), base);
  auto unmarked = toAttrMWith("plain {{}} text", base, important);
  EXPECT_EQ(unmarked.string(), "plain {{}} text");
  auto bare = toAttrMWith("a {{b}}", base, std::nullopt);
  EXPECT_EQ(bare.attributesAt(2), ui::TextAttributes{});
}

TEST(AttributedText, FirstOccurrenceIsExactEveryOccurrenceIgnoresCase) {
  auto text = toAttrMWith("USD and usd", coloured(1));
  changeWithText(text, "usd", coloured(2));
  EXPECT_EQ(text.attributesAt(0), coloured(1));
  EXPECT_EQ(text.attributesAt(8), coloured(2));
  changeWithText(text, "eur", coloured(3));  // absent: unchanged
  auto all = toAttrMWith("USD and usd", coloured(1));
  changeAllWithText(all, "usd", coloured(4));
  EXPECT_EQ(all.attributesAt(0), coloured(4));
  EXPECT_EQ(all.attributesAt(8), coloured(4));
  EXPECT_EQ(all.attributesAt(4), coloured(1));
}

TEST(QueryDictionary, RouteParameters) {
  using M = std::map<std::string, std::string>;
  EXPECT_EQ(OVQueryHelper::queryDicFromURL(std::nullopt), std::nullopt);
  EXPECT_EQ(OVQueryHelper::queryDicFromURL("vuvuz://symbol/detail"), M{});
  EXPECT_EQ(OVQueryHelper::queryDicFromURL("vuvuz://a?code=EUR&code=USD&n=a%20b+c&bare&empty="),
            (M{{"code", "USD"}, {"n", "a b+c"}, {"empty", ""}}));
}

TEST(SafeList, OutOfRangeGivesNothingAndMapDropsNothings) {
  const std::vector<int> list{10, 20, 30};
  EXPECT_EQ(ov_objectOnIndex(list, 1), 20);
  for (int64_t bad : {int64_t(-1), int64_t(3), INT64_MAX}) EXPECT_EQ(ov_objectOnIndex(list, bad), std::nullopt);
  EXPECT_EQ(ov_objectOnIndex(std::vector<int>{}, 0), std::nullopt);
  const auto odd = ov_map(std::vector<int>{1, 2, 3, 4}, [](int v) { return v % 2 ? std::optional<int>(v * 10) : std::nullopt; });
  EXPECT_EQ(odd, (std::vector<int>{10, 30}));
}

TEST(FrameAccessors, EdgesMoveTheFrameAndCentresKeepTheSize) {
  using namespace kzframe;
  ui::View view(ui::Rect{{10, 20}, {100, 40}});
  setKz_right(view, 300);
  EXPECT_EQ(view.frame(), (ui::Rect{{200, 20}, {100, 40}}));
  setKz_width(view, 50);
  EXPECT_EQ(kz_left(view), 200);
  setKz_centerX(view, 100);
  EXPECT_EQ(view.frame(), (ui::Rect{{75, 20}, {50, 40}}));
  ui::ShapeLayer layer;
  layer.setFrame({{0, 0}, {40, 20}});
  EXPECT_EQ(kz_center(layer), (ui::Point{20, 10}));
  setKz_center(layer, {100, 100});
  EXPECT_EQ(layer.frame(), (ui::Rect{{80, 90}, {40, 20}}));
}

class MainThreadBlockTest : public testsupport::ManualClockTest {};

TEST_F(MainThreadBlockTest, RunsAtOnceOnMainAndWaitsFromElsewhere) {
  bool ran = false;
  runMainThreadWithBlock([&] { ran = true; });
  EXPECT_TRUE(ran);
  std::atomic<bool> returned{false}, ranOnMain{false};
  std::thread worker([&] {
    runMainThreadWithBlock([&] { ranOnMain = foundation::isMainThread(); });
    returned = true;
  });
  while (!returned) foundation::RunLoop::main().runPending();
  worker.join();
  EXPECT_TRUE(ranOnMain);

  bool delayed = false;
  performAfterDelay(0, [&] { delayed = true; });
  EXPECT_FALSE(delayed);
  advance(0.01);
  EXPECT_TRUE(delayed);
}

TEST(BlockButton, OneBlockPerButtonForEveryEventSet) {
  auto button = ov_buttonInitWithTitle("Go", ui::Color::black(), ui::Font::systemFont(14));
  EXPECT_FALSE(button->hasTargets(ui::ControlEventAllEvents));
  std::vector<char> ran;
  ov_addEvent(*button, ui::ControlEventTouchDown, [&](ui::Button&) { ran.push_back('A'); });
  ov_addEvent(*button, ui::ControlEventTouchUpInside, [&](ui::Button&) { ran.push_back('B'); });
  button->sendActionsForControlEvents(ui::ControlEventTouchDown);
  button->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(ran, (std::vector<char>{'B', 'B'}));
}

class GestureBlockTest : public testsupport::ControllerTest {};

TEST_F(GestureBlockTest, LongPressFiresOncePerPressAndPanOnEveryMove) {
  auto root = make("root");
  show(root);
  auto target = std::make_shared<ui::View>(ui::Rect{{0, 100}, {375, 200}});
  root->view()->addSubview(target);
  int presses = 0;
  ov_addLongPressActionWithClosure(*target, [&] { ++presses; });
  testsupport::TouchDriver touch(window, clock());
  touch.down({100, 200});
  advance(3);
  touch.up({100, 200});
  EXPECT_EQ(presses, 1);

  int moves = 0;
  auto pan = ov_recognizerWithClosure<ui::PanGestureRecognizer>([&] { ++moves; });
  auto area = std::make_shared<ui::View>(ui::Rect{{0, 400}, {375, 200}});
  root->view()->addSubview(area);
  area->addGestureRecognizer(pan);
  touch.down({100, 450});
  for (int i = 1; i <= 5; ++i) {
    advance(0.016);
    touch.move({100.0 + 20 * i, 450});
  }
  touch.up({200, 450});
  EXPECT_GE(moves, 4);
}

TEST_F(GestureBlockTest, StackSurgeryWithoutAnimation) {
  auto a = make("a"), b = make("b"), c = make("c");
  auto nav = std::make_shared<ui::NavigationController>(a);
  show(nav);
  nav->setViewControllers({a, b, c});
  settle();
  removeCurrentInStack(*c);
  EXPECT_EQ(nav->viewControllers(), (std::vector<ui::ViewControllerPtr>{a, b}));
  auto loose = make("loose");
  removeCurrentInStack(*loose);  // in no stack: nothing

  auto d = make("d");
  nav->setViewControllers({a, b, d});
  settle();
  removeClassInStackExceptSelfWithCls<testsupport::RecordingViewController>(*d);
  EXPECT_EQ(nav->viewControllers(), std::vector<ui::ViewControllerPtr>{d});
}

TEST(DisabledSpinnerLook, ShowsOnlyASpinnerWhileDisabled) {
  auto plain = plainStyle("Send code");
  plain->setEnabled(false);
  EXPECT_EQ(ov_loadingSpinner(*plain), nullptr);  // a button without the look stays a plain button
  EXPECT_EQ(plain->backgroundImageForState(ui::ControlStateDisabled)->pixel(0, 0), 0xFFDBDCE0u);

  // Turned on while disabled: the spinner starts at once and the disabled background goes clear.
  ov_setShowLoadingWhenDisabled(*plain, true);
  auto spinner = ov_loadingSpinner(*plain);
  ASSERT_NE(spinner, nullptr);
  EXPECT_TRUE(spinner->isAnimating());
  EXPECT_EQ(plain->backgroundImageForState(ui::ControlStateDisabled)->pixel(0, 0) >> 24, 0u);
  EXPECT_EQ(plain->titleForState(ui::ControlStateDisabled), "");
  plain->setEnabled(true);
  EXPECT_FALSE(spinner->isAnimating());
  EXPECT_EQ(plain->currentTitle(), "Send code");

  auto later = plainStyle("Go");
  ov_setShowLoadingWhenDisabled(*later, true);
  EXPECT_EQ(ov_loadingSpinner(*later), nullptr);  // enabled: nothing until the next disabling
  later->setEnabled(false);
  EXPECT_TRUE(ov_loadingSpinner(*later)->isAnimating());
}

TEST_F(GestureBlockTest, NeedHelpButtonOpensCustomerServiceFromTheTopScreen) {
  testsupport::RouteRecorder routes({"vuvuz://orv/app/service"});
  auto root = make("root"), top = make("top");
  auto nav = std::make_shared<ui::NavigationController>(root);
  show(nav);
  nav->pushViewController(top, false);
  settle();

  auto help = questionStyle();
  EXPECT_EQ(help->currentTitle(), OVLocalizedString("Btn_NeedHelp"));
  EXPECT_EQ(help->frame().size.height, 26);
  EXPECT_EQ(help->frame().origin, (ui::Point{0, 0}));
  auto fitted = std::make_shared<ui::Button>();
  fitted->setTitle(help->currentTitle());
  fitted->titleLabel()->setFont(help->titleLabel()->font());
  fitted->setImage(help->imageForState(ui::ControlStateNormal));
  fitted->sizeToFit();
  EXPECT_DOUBLE_EQ(help->frame().size.width, fitted->frame().size.width + 36);
  EXPECT_EQ(help->backgroundColor(), ui::Color::rgb255(0xF6, 0xF8, 0xFF));
  EXPECT_EQ(help->cornerRadius(), 13);

  top->view()->addSubview(help);
  help->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(routes.opened, std::vector<std::string>{"vuvuz://orv/app/service"});
}

TEST(ViewStyle, CornersBordersAndShadowCarrier) {
  ui::View view(ui::Rect{{0, 0}, {100, 40}});
  makeBorder(view, ui::Color::black(), 1, 0);
  EXPECT_TRUE(view.clipsToBounds());  // radius 0 still clips
  auto parent = std::make_shared<ui::View>();
  auto card = std::make_shared<ui::View>(ui::Rect{{10, 10}, {100, 40}});
  parent->addSubview(card);
  auto carrier = makeBottomShadowWithColor(*card, ui::Color::black(), 8, {0, 2}, 0.3);
  ASSERT_EQ(parent->subviews().size(), 2u);
  EXPECT_EQ(parent->subviews()[0], carrier);  // right beneath the card
  EXPECT_EQ(carrier->frame(), card->frame());
  ui::View loose(ui::Rect{{0, 0}, {10, 10}});
  EXPECT_EQ(makeBottomShadowWithColor(loose, ui::Color::black(), 4, {0, 1}, 1)->superview(), nullptr);
}

class BackSwipeTest : public testsupport::ControllerTest {
 protected:
  // Whether the list's pan would share a swipe in direction `dx` with another recogniser.
  bool sharesSwipe(double offsetX, double dx) {
    auto root = make("root");
    show(root);
    auto list = std::make_shared<ui::ScrollView>(ui::Rect{{0, 100}, {375, 200}});
    list->setContentSize({1500, 200});
    list->setBounces(false);  // the offset stays at the edge while the finger pulls
    list->setContentOffset({offsetX, 0});
    root->view()->addSubview(list);
    UIScrollView_Recognizer_load();
    testsupport::TouchDriver touch(window, clock());
    const double startX = dx > 0 ? 50 : 300;
    touch.down({startX, 200});
    for (int i = 1; i <= 3; ++i) {
      advance(testsupport::TouchDriver::kFrame);
      touch.move({startX + dx * i, 200});
    }
    ui::TapGestureRecognizer other;
    const bool shares = list->gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
        *list->panGestureRecognizer(), other);
    touch.up({startX + dx * 3, 200});
    return shares;
  }
};

TEST_F(BackSwipeTest, ListAtItsLeftEdgeSharesOnlyARightSwipe) {
  EXPECT_TRUE(sharesSwipe(0, 15));
  EXPECT_FALSE(sharesSwipe(0, -15));
  EXPECT_FALSE(sharesSwipe(400, 15));
}

}  // namespace
