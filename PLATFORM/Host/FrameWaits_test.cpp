// Waits that lay the window out as a display's frames would: rows built by a layout ask for their
// figures during the wait, and the answer is laid out before the wait ends.
#include "Host/FrameWaits.h"

#include "Foundation/Dispatch.h"
#include "UIKit/Controllers/ViewController.h"

#include "support/FreshApplication.h"

#include <gtest/gtest.h>

#include <functional>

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

}  // namespace
}  // namespace host
