#pragma once
// The running application: its delegate and the life-cycle calls the host drives (launch,
// becoming active, resigning, background, foreground, terminate), links and remote
// notifications handed in from outside, links opened to the outside through a handler (the
// headless one records them; nothing leaves the machine), the idle-timer flag, the windows
// with the key window, the status bar and the interface orientation. One per process,
// main thread only.

#include "UIKit/Application/ApplicationNotifications.h"
#include "UIKit/Application/InterfaceOrientation.h"

#include <boost/json/object.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ui {

class Application;
class Window;

enum class ApplicationState { Active, Inactive, Background };
enum class BackgroundFetchResult { NewData, NoData, Failed };

// A universal link handed to the application.
struct UserActivity {
  std::string activityType;  // "NSUserActivityTypeBrowsingWeb" for a web page
  std::string webpageURL;
};
inline constexpr const char* NSUserActivityTypeBrowsingWeb = "NSUserActivityTypeBrowsingWeb";

class ApplicationDelegate {
 public:
  virtual ~ApplicationDelegate() = default;
  virtual bool didFinishLaunchingWithOptions(Application&, const boost::json::object& /*launchOptions*/) {
    return true;
  }
  virtual void applicationDidBecomeActive(Application&) {}
  virtual void applicationWillResignActive(Application&) {}
  virtual void applicationDidEnterBackground(Application&) {}
  virtual void applicationWillEnterForeground(Application&) {}
  virtual void applicationWillTerminate(Application&) {}
  // A link opened from outside; true when handled.
  virtual bool openURL(Application&, const std::string& /*url*/, const boost::json::object& /*options*/) {
    return false;
  }
  virtual bool continueUserActivity(Application&, const UserActivity&) { return false; }
  virtual void didRegisterForRemoteNotificationsWithDeviceToken(Application&, const std::vector<uint8_t>&) {}
  virtual void didFailToRegisterForRemoteNotificationsWithError(Application&, const std::string& /*error*/) {}
  // The delegate must call `completion` once.
  virtual void didReceiveRemoteNotification(Application&, const boost::json::object& /*userInfo*/,
                                            std::function<void(BackgroundFetchResult)> completion) {
    completion(BackgroundFetchResult::NoData);
  }
};

// The link that opens the application's own page of the system settings.
inline constexpr const char* ApplicationOpenSettingsURLString = "app-settings:";

// Where links to the outside go (browser, mail, phone, store).
class ExternalURLHandler {
 public:
  virtual ~ExternalURLHandler() = default;
  virtual bool canOpenURL(const std::string& url) const = 0;
  virtual bool openURL(const std::string& url, const boost::json::object& options) = 0;
};

// The headless handler: opens nothing, records every link it is asked to open, and answers
// "can open" for the schemes it knows.
class RecordingURLHandler : public ExternalURLHandler {
 public:
  struct Opened {
    std::string url;
    boost::json::object options;
  };
  RecordingURLHandler();
  bool canOpenURL(const std::string& url) const override;
  bool openURL(const std::string& url, const boost::json::object& options) override;
  const std::vector<Opened>& openedURLs() const { return opened_; }
  void clear() { opened_.clear(); }
  void setOpenableSchemes(std::set<std::string> schemes) { schemes_ = std::move(schemes); }

 private:
  std::set<std::string> schemes_;
  std::vector<Opened> opened_;
};

class Application {
 public:
  static Application& sharedApplication();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  const std::shared_ptr<ApplicationDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::shared_ptr<ApplicationDelegate> d) { delegate_ = std::move(d); }
  ApplicationState applicationState() const { return state_; }

  // Life cycle, as the host drives it ---------------------------------------------------------
  // Calls didFinishLaunchingWithOptions once; the application is then inactive.
  bool launch(const boost::json::object& launchOptions = {});
  // Coming from the background passes through willEnterForeground first.
  void becomeActive();
  void resignActive();
  // An active application resigns first.
  void enterBackground();
  void terminate();
  bool isLaunched() const { return launched_; }

  // From outside ------------------------------------------------------------------------------
  bool handleOpenURL(const std::string& url, const boost::json::object& options = {});
  bool handleUserActivity(const UserActivity& activity);
  void deliverDeviceToken(const std::vector<uint8_t>& token);
  void deliverRegistrationError(const std::string& error);
  // The completion gets the delegate's answer (once; a second answer is ignored).
  void deliverRemoteNotification(const boost::json::object& userInfo,
                                 std::function<void(BackgroundFetchResult)> completion = {});

  // To outside --------------------------------------------------------------------------------
  // Hands the link to the handler; the completion runs on a later main-queue turn with the result.
  void openURL(const std::string& url, const boost::json::object& options = {},
               std::function<void(bool)> completion = {});
  bool canOpenURL(const std::string& url) const;
  ExternalURLHandler& urlHandler() const { return *urlHandler_; }
  void setURLHandler(std::shared_ptr<ExternalURLHandler> handler);
  void registerForRemoteNotifications() { registeredForRemote_ = true; }
  bool isRegisteredForRemoteNotifications() const { return registeredForRemote_; }

  // Idle timer --------------------------------------------------------------------------------
  bool isIdleTimerDisabled() const { return idleTimerDisabled_; }
  void setIdleTimerDisabled(bool disabled);
  // Told after every change of the flag (the keep-awake watch uses it).
  using IdleTimerObserver = std::function<void(bool disabled)>;
  uint64_t addIdleTimerObserver(IdleTimerObserver observer);
  void removeIdleTimerObserver(uint64_t id);
  bool hasIdleTimerObserver(uint64_t id) const;

  // Windows -----------------------------------------------------------------------------------
  Window* keyWindow() const;
  // The visible windows, lowest level first (same level: in the order they were shown).
  std::vector<std::shared_ptr<Window>> windows() const;

  // Status bar and orientation ----------------------------------------------------------------
  InterfaceOrientation statusBarOrientation() const;
  StatusBarStyle statusBarStyle() const { return statusBarStyle_; }
  bool isStatusBarHidden() const { return statusBarHidden_; }
  // A full-screen view (a video player) hides the bar itself; the next appearance update decides again.
  void setStatusBarHidden(bool hidden) { statusBarHidden_ = hidden; }
  // Reads the preferences of the controller that decides the status bar now.
  void updateStatusBarAppearance();
  // Turns the interface: the main screen's orientation and every window's frame and layout.
  void setInterfaceOrientation(InterfaceOrientation orientation);

  // Tests: back to a fresh, unlaunched application (delegate, windows, handler, flags).
  void resetForTesting();

 private:
  friend class Window;
  Application();
  void registerWindow(const std::shared_ptr<Window>& window);
  void setKeyWindow(const std::shared_ptr<Window>& window) { key_ = window; }
  void post(const char* name);

  std::shared_ptr<ApplicationDelegate> delegate_;
  ApplicationState state_ = ApplicationState::Inactive;
  bool launched_ = false;
  bool registeredForRemote_ = false;
  std::shared_ptr<ExternalURLHandler> urlHandler_;
  bool idleTimerDisabled_ = false;
  std::vector<std::pair<uint64_t, IdleTimerObserver>> idleObservers_;
  uint64_t nextObserver_ = 1;
  std::vector<std::weak_ptr<Window>> windows_;
  std::weak_ptr<Window> key_;
  StatusBarStyle statusBarStyle_ = StatusBarStyle::Default;
  bool statusBarHidden_ = false;
};

}  // namespace ui
