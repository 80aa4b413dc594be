#include "UIKit/Views/MainThreadCheck.h"

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Views/View.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace ui {
namespace {

#ifndef NDEBUG
TEST(MainThreadCheck, ViewAndControllerChangesFromAnotherThreadStopInDebugBuilds) {
  auto parent = std::make_shared<View>();
  auto child = std::make_shared<View>();
  auto controller = std::make_shared<ViewController>();
  std::thread([&] {
    EXPECT_THROW(parent->addSubview(child), std::logic_error);
    EXPECT_THROW(parent->setBackgroundColor(Color::black()), std::logic_error);
    EXPECT_THROW(controller->setTitle("Off the main thread"), std::logic_error);
  }).join();
  EXPECT_TRUE(parent->subviews().empty());
  parent->addSubview(child);  // the main thread may
  EXPECT_EQ(child->superview(), parent);
}
#endif

}  // namespace
}  // namespace ui
