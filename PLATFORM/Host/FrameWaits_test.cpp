// Waits that lay the window out as a display's frames would: rows built by a layout ask for their
// figures during the wait, and the answer is laid out before the wait ends.
#include "Host/FrameWaits.h"

#include "Foundation/Dispatch.h"
#include "Foundation/RunLoop.h"
#include "Foundation/WorkInFlight.h"
#include "UIKit/Controllers/ViewController.h"

#include "support/FreshApplication.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace host {
namespace {

// A list that asks for its rows' figures when first laid out; the answer lays it out again.
class AskingList : public ui::View {
 public:
  void layoutSubviews() override {
    ui::View::layoutSubviews();
    ++layouts;
    if (asked) return;
    asked = true;
    std::weak_ptr<ui::View> weak = weak_from_this();
    dispatch::main().async([this, weak] {
      if (weak.expired()) return;
      answered = true;
      setNeedsLayout();
    });
  }
  int layouts = 0;
  bool asked = false, answered = false;
};

class FrameWaits : public testsupport::FreshApplicationTest {
 protected:
  std::shared_ptr<AskingList> showList() {
    auto list = std::make_shared<AskingList>();
    auto screen = std::make_shared<ui::ViewController>();
    screen->view()->addSubview(list);
    window->setRootViewController(screen);
    return list;
  }
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
};

TEST_F(FrameWaits, BothWaitsLayOutWhatATouchBroughtInAndWhatItsAnswerChanged) {
  const std::function<void(ui::Window&)> waits[] = {
      [](ui::Window& w) { waitUntilIdleLayingOut(w, 1); },
      [](ui::Window& w) { waitLayingOut(w, 0.1); },
  };
  for (const auto& wait : waits) {
    auto list = showList();
    wait(*window);
    EXPECT_TRUE(list->asked) << "laid out during the wait, not at the next picture";
    EXPECT_TRUE(list->answered);
    EXPECT_EQ(list->layouts, 2) << "the answer laid out too";
    EXPECT_FALSE(list->needsLayout());
  }
}

// The program ending (a signal) cuts either wait short, even one the application keeps busy.
TEST_F(FrameWaits, BothWaitsEndSoonAfterTheLoopStartsEnding) {
  const std::function<void(ui::Window&)> waits[] = {
      [](ui::Window& w) { waitUntilIdleLayingOut(w, 60); },
      [](ui::Window& w) { waitLayingOut(w, 60); },
  };
  auto& loop = foundation::RunLoop::main();
  for (const auto& wait : waits) {
    loop.removeAllWork();
    showList();
    auto busy = foundation::beginWorkInFlight();
    dispatch::main().after(0.05, [&loop] { std::thread([&loop] { loop.end(); }).join(); });
    const auto started = std::chrono::steady_clock::now();
    wait(*window);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 30)
        << "the wait ran out its length";
  }
  loop.removeAllWork();
}

}  // namespace
}  // namespace host
