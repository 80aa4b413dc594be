#include "COMMON/TOAST/OVApplicationCommonToastView.h"

#include "support/ControllerTesting.h"
#include "support/TouchDriver.h"

#include "UIKit/Drawing/Image.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Views/TabBar.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

class ToastTest : public testsupport::ControllerTest {
 protected:
  ToastTest() { show(make("root")); }
  bool onWindow(const ui::View& v) const { return v.superview().get() == window.get(); }
};

// Where the card's bottom edge comes to rest: 8 points above the bar or inset below it.
double cardBottom(const OVApplicationCommonToastView& toast) {
  return toast.frame().minY() + toast.container->frame().maxY();
}

TEST_F(ToastTest, RisesStaysTwoSecondsAndLeaves) {
  int taps = 0;
  auto toast = OVApplicationCommonToastView::viewWithTitle("Position opened", "EURUSD\nBuy 0.01 lots", [&] { ++taps; });
  const double height = toast->frame().height();
  EXPECT_EQ(toast->frame(), (ui::Rect{{0, 812}, {375, height}})) << "waits below the bottom edge";
  const double t0 = now();
  toast->show();
  ASSERT_TRUE(onWindow(*toast));
  advance(0.25);
  EXPECT_NE(toast->presentationCenter().y, toast->center().y) << "still on its way in";
  advance(0.25);
  EXPECT_DOUBLE_EQ(cardBottom(*toast), 812 - 34 - 8) << "above the home indicator's inset";

  testsupport::TouchDriver finger(window->touchDispatcher(), clock());
  advance(1);
  finger.tap(*toast->titleLabel);
  finger.tap(*toast->container);
  EXPECT_EQ(taps, 2);
  advance(t0 + 2.5 - now() - 0.01);
  EXPECT_DOUBLE_EQ(cardBottom(*toast), 812 - 34 - 8) << "taps do not shorten the stay";
  advance(0.02);
  EXPECT_DOUBLE_EQ(toast->frame().minY(), 812) << "leaving";
  EXPECT_TRUE(onWindow(*toast));
  advance(0.25);
  EXPECT_FALSE(onWindow(*toast));
}

// The toast keeps clear of the tab bar the user sees and of the page's texts where the page leaves
// a blank band; what is not shown does not move it.
TEST_F(ToastTest, RestsOverBlankSpaceAboveTheTabBarShown) {
  struct Case {
    const char* name;
    bool barHidden;
    bool pageHidden;
    std::vector<ui::Rect> texts;
    double expectedBottom;
    std::optional<ui::Rect> bareButton = std::nullopt;
    std::optional<ui::Rect> picture = std::nullopt;
    std::optional<ui::Rect> tappableCard = std::nullopt;
  };
  const Case cases[] = {
      {"a tab bar shown", false, false, {}, 729 - 8},
      {"a hidden tab bar", true, false, {}, 812 - 34 - 8},
      {"a tab bar inside a hidden page", false, true, {}, 812 - 34 - 8},
      {"a text just above the bar", false, false, {{{20, 600}, {200, 100}}}, 600},
      {"a text off the screen", false, false, {{{20, 900}, {200, 100}}}, 729 - 8},
      {"texts from the bar up to the navigation bar", false, false, {{{20, 88}, {200, 640}}}, 729 - 8},
      {"a button without a label above the bar", false, false, {}, 650, ui::Rect{{300, 650}, {50, 50}}},
      {"a poster down to a sheet's buttons: over the poster", false, false, {}, 600, ui::Rect{{20, 600}, {335, 120}},
       ui::Rect{{20, 88}, {335, 500}}},
      {"a card a tap opens, with no text of its own", false, false, {}, 600, std::nullopt, std::nullopt,
       ui::Rect{{20, 600}, {335, 120}}},
      {"over the blank part of a page a tap closes the keyboard on", false, false, {}, 729 - 8, std::nullopt,
       std::nullopt, ui::Rect{{0, 88}, {375, 641}}},
      {"a poster a tap enlarges, down to a sheet's buttons: over the poster", false, false, {}, 600,
       ui::Rect{{20, 600}, {335, 120}}, ui::Rect{{20, 88}, {335, 500}}, ui::Rect{{20, 88}, {335, 500}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    auto page = std::make_shared<ui::View>(window->bounds());
    page->setHidden(c.pageHidden);
    window->addSubview(page);
    for (const ui::Rect& r : c.texts) {
      auto label = std::make_shared<ui::Label>(r);
      label->setText("Text");
      page->addSubview(label);
    }
    if (c.picture) {
      auto poster = std::make_shared<ui::ImageView>(ui::Image::filled({1, 1}, ui::Color::black()));
      poster->setFrame(*c.picture);
      page->addSubview(poster);
    }
    if (c.bareButton) page->addSubview(std::make_shared<ui::Button>(*c.bareButton));
    if (c.tappableCard) {
      auto card = std::make_shared<ui::View>(*c.tappableCard);
      card->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([](ui::GestureRecognizer&) {}));
      page->addSubview(card);
    }
    auto bar = ui::TabBar::create();
    bar->setFrame({{0, 729}, {375, 83}});
    bar->setHidden(c.barHidden);
    page->addSubview(bar);
    auto toast = OVApplicationCommonToastView::viewWithTitle("T", "S", nullptr);
    toast->show();
    advance(0.5);
    EXPECT_DOUBLE_EQ(cardBottom(*toast), c.expectedBottom);
    advance(3);
  }
}

// Over a list of rows at its end, with no band free, the list lowers its end and scrolls while
// the toast shows, and stands as it was once the toast has gone.
TEST_F(ToastTest, AListFullOfRowsMakesRoomWhileTheToastShows) {
  window = std::make_shared<ui::Window>();
  window->makeKeyAndVisible();
  auto list = std::make_shared<ui::ScrollView>(ui::Rect{{0, 0}, {375, 729}});
  list->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
  for (int i = 0; i < 20; ++i) {
    auto row = std::make_shared<ui::Label>(ui::Rect{{20, 50.0 * i}, {335, 40}});
    row->setText("Row");
    list->addSubview(row);
  }
  list->setContentSize({375, 1000});
  list->setContentOffset({0, 1000 - 729});
  window->addSubview(list);
  auto bar = ui::TabBar::create();
  bar->setFrame({{0, 729}, {375, 83}});
  window->addSubview(bar);
  auto toast = OVApplicationCommonToastView::viewWithTitle("Position opened", "EURUSD", nullptr);
  toast->show();
  advance(0.5);
  EXPECT_DOUBLE_EQ(cardBottom(*toast), 729 - 8);
  const ui::Rect card = toast->container->convertRectTo(toast->container->bounds(), nullptr);
  for (const auto& row : list->subviews())
    EXPECT_FALSE(row->convertRectTo(row->bounds(), nullptr).intersects(card)) << "a row under the card";
  advance(3);
  EXPECT_FALSE(onWindow(*toast));
  EXPECT_DOUBLE_EQ(list->contentOffset().y, 1000 - 729);
  EXPECT_DOUBLE_EQ(list->contentInset().bottom, 0);
}

// Shown as a screen was pushed or popped, the toast finds its band again under the page that
// settled there: a bottom button or a newest bubble that came after it rose lies above or below it.
TEST_F(ToastTest, MovesOffWhatThePageShowsOnceItSettles) {
  struct Case {
    const char* name;
    ui::Rect arrives;
    double expectedBottom;
  };
  const Case cases[] = {
      {"a bottom button of the page popped to", {{15, 700}, {345, 48}}, 700},
      {"a newest bubble above the input bar", {{60, 640}, {250, 60}}, 640},
      {"a text far above its band", {{20, 100}, {200, 40}}, 812 - 34 - 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    auto page = std::make_shared<ui::View>(window->bounds());
    window->addSubview(page);
    auto toast = OVApplicationCommonToastView::viewWithTitle("Password changed", "Log in with the new one", nullptr);
    toast->show();
    advance(0.5);
    ASSERT_DOUBLE_EQ(cardBottom(*toast), 812 - 34 - 8);
    auto label = std::make_shared<ui::Label>(c.arrives);
    label->setText("Later");
    page->addSubview(label);
    advance(0.6);
    EXPECT_DOUBLE_EQ(cardBottom(*toast), c.expectedBottom);
    advance(3);
    EXPECT_FALSE(onWindow(*toast)) << "it still leaves on time";
  }
}

TEST_F(ToastTest, RestsEightPointsUpWithoutASafeArea) {
  ui::ScopedMainScreen screen({{375, 667}, 2, {20, 0, 0, 0}});
  window = std::make_shared<ui::Window>();
  window->makeKeyAndVisible();
  auto toast = OVApplicationCommonToastView::viewWithTitle("T", "S", nullptr);
  toast->show();
  advance(0.5);
  EXPECT_DOUBLE_EQ(cardBottom(*toast), 667 - 8);
}

TEST_F(ToastTest, CardKeepsItsMarginsWithAnEmptySubtitle) {
  auto toast = OVApplicationCommonToastView::viewWithTitle("Position opened", "", nullptr);
  toast->layoutIfNeeded();
  const auto& card = toast->container;
  EXPECT_EQ(card->frame().minX(), 15);
  EXPECT_EQ(card->frame().width(), 375 - 30);
  EXPECT_DOUBLE_EQ(toast->frame().height(), card->frame().maxY() + 15);
  EXPECT_DOUBLE_EQ(toast->subtitleLabel->frame().minY(), toast->titleLabel->frame().maxY() + 3);
  EXPECT_DOUBLE_EQ(card->frame().height(), toast->subtitleLabel->frame().maxY() + 15);
  EXPECT_EQ(toast->titleLabel->frame().width(), 375 - 102);
  EXPECT_EQ(toast->imageView->frame().size, (ui::Size{22, 22}));
  EXPECT_EQ(toast->imageView->frame().minX(), 20);
  EXPECT_DOUBLE_EQ(toast->imageView->frame().midY(), card->bounds().height() / 2);
  EXPECT_EQ(card->shadow().radius, 5);
}

TEST_F(ToastTest, TwoToastsLeaveEachOnItsOwnTimer) {
  auto first = OVApplicationCommonToastView::viewWithTitle("One", "1", nullptr);
  auto second = OVApplicationCommonToastView::viewWithTitle("Two", "2", nullptr);
  first->show();
  advance(1);
  second->show();
  EXPECT_EQ(window->subviews().back(), second) << "the later one lies on top";
  advance(1.76);
  EXPECT_FALSE(onWindow(*first));
  EXPECT_TRUE(onWindow(*second));
  advance(1);
  EXPECT_FALSE(onWindow(*second));
}

}  // namespace
