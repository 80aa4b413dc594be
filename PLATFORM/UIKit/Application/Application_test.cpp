#include "UIKit/Application/Application.h"

#include "support/ControllerTesting.h"

#include "Foundation/NotificationCenter.h"
#include "UIKit/Controllers/NavigationController.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using testsupport::ControllerTest;
using testsupport::Journal;

class ApplicationTest : public ControllerTest {
 protected:
  Application& app = Application::sharedApplication();
};

class RecordingDelegate : public ApplicationDelegate {
 public:
  explicit RecordingDelegate(std::shared_ptr<Journal> j) : journal(std::move(j)) {}
  bool didFinishLaunchingWithOptions(Application& app, const boost::json::object& options) override {
    note("didFinishLaunching " + std::to_string(options.size()), app);
    return true;
  }
  void applicationDidBecomeActive(Application& app) override { note("didBecomeActive", app); }
  void applicationWillResignActive(Application& app) override { note("willResignActive", app); }
  void applicationDidEnterBackground(Application& app) override { note("didEnterBackground", app); }
  void applicationWillEnterForeground(Application& app) override { note("willEnterForeground", app); }
  void applicationWillTerminate(Application& app) override { note("willTerminate", app); }
  bool openURL(Application&, const std::string& url, const boost::json::object&) override {
    journal->push_back("openURL " + url);
    return url.starts_with("vuvuz://");
  }
  void didReceiveRemoteNotification(Application&, const boost::json::object&,
                                    std::function<void(BackgroundFetchResult)> completion) override {
    completion(BackgroundFetchResult::NewData);
    completion(BackgroundFetchResult::Failed);
  }

  void note(const std::string& what, Application& app) {
    static const char* states[] = {"active", "inactive", "background"};
    journal->push_back(what + " (" + states[int(app.applicationState())] + ")");
  }
  std::shared_ptr<Journal> journal;
};

TEST_F(ApplicationTest, LifeCycleCallsReachTheDelegateInOrder) {
  app.setDelegate(std::make_shared<RecordingDelegate>(journal));
  std::vector<foundation::NotificationCenter::Token> tokens;
  for (const char* name : {UIApplicationDidBecomeActiveNotification, UIApplicationDidEnterBackgroundNotification})
    tokens.push_back(foundation::NotificationCenter::defaultCenter().addObserver(
        name, [this](const foundation::Notification& n) { journal->push_back("posted " + n.name); }));

  app.becomeActive();
  EXPECT_TRUE(take().empty()) << "nothing before launch";
  EXPECT_TRUE(app.launch({{"url", "vuvuz://orv/app/main"}}));
  EXPECT_FALSE(app.launch()) << "launches once";
  app.becomeActive();
  app.becomeActive();
  app.enterBackground();
  app.becomeActive();
  app.resignActive();
  app.terminate();
  EXPECT_EQ(take(), (Journal{"didFinishLaunching 1 (inactive)", "didBecomeActive (active)",
                             "posted UIApplicationDidBecomeActiveNotification", "willResignActive (active)",
                             "didEnterBackground (background)", "posted UIApplicationDidEnterBackgroundNotification",
                             "willEnterForeground (background)", "didBecomeActive (active)",
                             "posted UIApplicationDidBecomeActiveNotification", "willResignActive (active)",
                             "willTerminate (inactive)"}));
}

TEST_F(ApplicationTest, LinksAndNotificationsFromOutsideReachTheDelegate) {
  EXPECT_FALSE(app.handleOpenURL("vuvuz://orv/app/main")) << "no delegate, not handled";
  app.setDelegate(std::make_shared<RecordingDelegate>(journal));
  EXPECT_TRUE(app.handleOpenURL("vuvuz://orv/app/main"));
  EXPECT_FALSE(app.handleOpenURL("other://x"));
  std::vector<BackgroundFetchResult> results;
  app.deliverRemoteNotification({{"aps", boost::json::object{}}}, [&](BackgroundFetchResult r) { results.push_back(r); });
  EXPECT_EQ(results, std::vector<BackgroundFetchResult>{BackgroundFetchResult::NewData}) << "answered once";
}

TEST_F(ApplicationTest, OpeningALinkOutsideIsRecordedAndAnsweredLater) {
  auto handler = std::make_shared<RecordingURLHandler>();
  app.setURLHandler(handler);
  struct Case {
    const char* url;
    bool opens;
  };
  for (const Case& c : {Case{"https://example.com/help", true}, Case{"TEL:+85212345678", true},
                        Case{"mailto:desk@example.com", true}, Case{"vuvuz://orv/app/main", false},
                        Case{"no scheme here", false}, Case{":empty", false}, Case{"", false}}) {
    EXPECT_EQ(app.canOpenURL(c.url), c.opens) << c.url;
    std::optional<bool> answer;
    app.openURL(c.url, {}, [&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer.has_value()) << "the answer comes on a later turn";
    settle();
    EXPECT_EQ(answer, c.opens) << c.url;
  }
  ASSERT_EQ(handler->openedURLs().size(), 3u);
  EXPECT_EQ(handler->openedURLs()[0].url, "https://example.com/help");
}

TEST_F(ApplicationTest, IdleTimerObserversSeeEveryChange) {
  std::vector<bool> seen;
  auto id = app.addIdleTimerObserver([&](bool disabled) { seen.push_back(disabled); });
  // A keep-awake watch that turns the flag back on whenever something clears it.
  auto watch = app.addIdleTimerObserver([&](bool disabled) {
    if (!disabled) app.setIdleTimerDisabled(true);
  });
  app.setIdleTimerDisabled(true);
  app.setIdleTimerDisabled(true);
  app.setIdleTimerDisabled(false);
  EXPECT_TRUE(app.isIdleTimerDisabled()) << "the watch put it back";
  app.removeIdleTimerObserver(watch);
  app.setIdleTimerDisabled(false);
  app.removeIdleTimerObserver(id);
  app.setIdleTimerDisabled(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false}));
}

// Windows ----------------------------------------------------------------------------------------

TEST_F(ApplicationTest, OneKeyWindowAndTheWindowsInLevelOrder) {
  auto main = window;
  main->setRootViewController(make("Root"));
  main->makeKeyAndVisible();
  auto overlay = std::make_shared<Window>(Rect{300, 600, 60, 60});
  overlay->setWindowLevel(kWindowLevelAlert);
  overlay->makeVisible();
  auto second = std::make_shared<Window>();
  EXPECT_EQ(app.windows(), (std::vector<std::shared_ptr<Window>>{main, overlay}));
  EXPECT_TRUE(main->isKeyWindow()) << "an overlay shows without taking the key";

  second->makeKeyAndVisible();
  EXPECT_TRUE(second->isKeyWindow());
  EXPECT_FALSE(main->isKeyWindow());
  EXPECT_EQ(app.windows(), (std::vector<std::shared_ptr<Window>>{main, second, overlay}));

  take();
  main->resignVisible();
  EXPECT_EQ(take(), (Journal{"Root.willDisappear", "Root.didDisappear"}));
  second->resignVisible();
  EXPECT_EQ(app.keyWindow(), nullptr);
  EXPECT_EQ(app.windows(), (std::vector<std::shared_ptr<Window>>{overlay}));
  overlay.reset();
  EXPECT_TRUE(app.windows().empty()) << "the list does not keep windows alive";
}

// Orientation --------------------------------------------------------------------------------------

TEST_F(ApplicationTest, ForcedLandscapeSwapsTheBoundsAndRelaysTheWindowOut) {
  auto nav = std::make_shared<NavigationController>(make("Chart"));
  show(nav);
  app.setInterfaceOrientation(InterfaceOrientation::LandscapeRight);
  EXPECT_EQ(app.statusBarOrientation(), InterfaceOrientation::LandscapeRight);
  EXPECT_EQ(window->bounds().size, (Size{812, 375}));
  EXPECT_EQ(nav->view()->frame(), Rect(0, 0, 812, 375));
  EXPECT_EQ(nav->topViewController()->view()->frame(), Rect(0, 0, 812, 375));
  EXPECT_EQ(nav->navigationBar()->frame(), Rect(0, 0, 812, 44)) << "no status bar above it in landscape";
  app.setInterfaceOrientation(InterfaceOrientation::Portrait);
  EXPECT_EQ(window->bounds().size, (Size{375, 812}));
  EXPECT_EQ(nav->navigationBar()->frame(), Rect(0, 44, 375, 44));
}

TEST_F(ApplicationTest, AFullScreenLandscapeScreenTurnsTheInterfaceWhileShown) {
  auto portrait = make("Portrait");
  show(portrait);
  auto chart = make("Chart");
  chart->orientations = InterfaceOrientationMaskLandscapeRight;
  chart->preferred = InterfaceOrientation::LandscapeRight;
  portrait->presentViewController(chart, true);
  EXPECT_EQ(Screen::mainScreen().orientation(), InterfaceOrientation::LandscapeRight);
  settle();
  EXPECT_EQ(chart->view()->frame(), Rect(0, 0, 812, 375));

  // A popup over it does not turn it back, and a full-screen portrait screen does.
  auto popup = make("Popup");
  popup->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
  chart->presentViewController(popup, false);
  EXPECT_EQ(Screen::mainScreen().orientation(), InterfaceOrientation::LandscapeRight);
  popup->dismissViewController(false);
  auto settings = make("Settings");
  chart->presentViewController(settings, false);
  EXPECT_EQ(Screen::mainScreen().orientation(), InterfaceOrientation::Portrait);
  settings->dismissViewController(false);
  EXPECT_EQ(Screen::mainScreen().orientation(), InterfaceOrientation::LandscapeRight);

  chart->dismissViewController(true);
  settle();
  EXPECT_EQ(Screen::mainScreen().orientation(), InterfaceOrientation::Portrait);
  EXPECT_EQ(portrait->view()->frame(), Rect(0, 0, 375, 812));
}

}  // namespace
}  // namespace ui
