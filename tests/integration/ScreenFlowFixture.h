#pragma once
// Shared set-up of the tests that drive screens against the simulated back end: the shipped route
// table, the application's navigation stack in a key window, and the waits and reads these tests
// have in common. Test thread (the main thread).

#include "RestFixture.h"

#include "BASE/OVApplicationBaseViewController.h"
#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "Foundation/URLPatternRegistry.h"
#include "Services/KitJournal.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UIKit/Views/TextField.h"
#include "UTIL/ROUTER/OVRouterClassList.h"
#include "support/ListedPopups.h"
#include "support/RenderPath.h"

#include <algorithm>
#include <memory>
#include <string>

namespace resttest {

class ScreenFlowTest : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    OVSetLocalizedStringsStandIn({});  // the shipped texts, as the pictures show them
    foundation::URLPatternRegistry::shared().removeAllForTesting();
    OVRouterRegisterClasses();
    OVRouter::doRegisterAllDefaultConfigRouters();
    ui::Application::sharedApplication().resetForTesting();
    window = std::make_shared<ui::Window>();
    first = std::make_shared<OVApplicationBaseViewController>();
    navigation = std::make_shared<OVApplicationNavigationController>(first);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    KitJournal::clear();
  }
  void TearDown() override {
    closeScreens();
    RestTest::TearDown();
  }
  // The window and its screens go before the session does, so no screen sees the sign-out.
  void closeScreens() {
    testsupport::clearListedPopups();
    navigation.reset();
    first.reset();
    window.reset();
    ui::Application::sharedApplication().resetForTesting();
  }

  template <class T>
  std::shared_ptr<T> push(std::shared_ptr<T> screen) {
    navigation->pushViewController(screen, false);
    foundation::RunLoop::main().runPending();
    window->layoutIfNeeded();
    return screen;
  }
  bool topIs(const ui::ViewControllerPtr& screen) {
    return waitFor([&] { return navigation->topViewController() == screen && !navigation->isTransitioning(); });
  }
  template <class T>
  std::shared_ptr<T> waitForTop() {
    std::shared_ptr<T> found;
    waitFor([&] {
      found = std::dynamic_pointer_cast<T>(navigation->topViewController());
      return found && !navigation->isTransitioning();
    });
    if (found) window->layoutIfNeeded();
    return found;
  }
  static void type(ui::TextField& field, const std::string& text) {
    field.beginEditing();
    field.insertText(text);
    field.endEditing();
  }
  // Puts `text` in place of the field's text as editing does: focused first, the change announced.
  static void replaceText(ui::TextField& field, const std::string& text) {
    field.beginEditing();
    field.setText(text);
    field.sendActionsForControlEvents(ui::ControlEventEditingChanged);
  }
  static size_t journalCount(const std::string& prefix) {
    const auto& lines = KitJournal::lines();
    return size_t(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }
  // The text of the message HUD shown on the view; none while no message shows.
  static std::optional<std::string> messageHudText(const ui::View& view) {
    auto hud = ui::ProgressHUD::forView(view);
    if (!hud || hud->mode() != ui::ProgressHUD::Mode::Text || hud->isHidden()) return std::nullopt;
    return hud->label()->text();
  }
  // Writes the window as the user sees it once the stack has stopped moving.
  void shot(const std::string& name) {
    waitFor([&] { return !navigation->isTransitioning(); });
    window->layoutIfNeeded();
    EXPECT_TRUE(ui::renderViewToPng(*window, renderPath(name + ".png").string(), 1)) << name;
  }

  std::shared_ptr<ui::Window> window;
  ui::ViewControllerPtr first;
  std::shared_ptr<ui::NavigationController> navigation;
};

}  // namespace resttest
