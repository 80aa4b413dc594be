#pragma once
// The application delegate: brings the application up in its fixed order (service kits,
// configuration singletons, the window with the launch screen), installs the root tab bar and
// starts the services at the hand-over, and follows activation, links and the current trading
// account. It is also the listener of the notification centre and the push-messaging client: remote
// and local notifications and links from outside all end as routes. Created once by main; lives
// as long as the process; main thread only.

#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "Host/HostScript.h"
#include "Notifications/UserNotificationCenter.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Window.h"
#include "UTIL/ROUTER/OVRouteSource.h"

#include <boost/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct AppOptions;

class AppDelegate : public ui::ApplicationDelegate,
                    public notifications::UserNotificationCenterDelegate,
                    public OVTradeAccountManagerProtocol,
                    public std::enable_shared_from_this<AppDelegate> {
 public:
  static std::shared_ptr<AppDelegate> create();
  ~AppDelegate() override;
  AppDelegate(const AppDelegate&) = delete;
  AppDelegate& operator=(const AppDelegate&) = delete;

  // The process ---
  // Checks what the command line names before anything starts: the data folder (made when
  // missing), the pictures' folder, and the script, read and checked whole. Why the run cannot
  // start, or none.
  std::optional<std::string> prepare(const AppOptions& options);
  // Runs the application (shown in the desktop window when `inWindow`); returns the exit code.
  // When pictures were asked for (--screenshots or --script) it writes a PNG of the launch
  // advertisement (when one shows) and of each tab, plays the script (see AppScript.h) and ends
  // with 0, or 1 when a picture or step failed; otherwise it runs until its loop ends.
  int run(bool inWindow);

  // Application delegate ---
  bool didFinishLaunchingWithOptions(ui::Application& application,
                                     const boost::json::object& launchOptions) override;
  void applicationDidBecomeActive(ui::Application& application) override;
  void applicationWillResignActive(ui::Application& application) override;
  bool openURL(ui::Application& application, const std::string& url,
               const boost::json::object& options) override;
  bool continueUserActivity(ui::Application& application, const ui::UserActivity& activity) override;
  void didReceiveRemoteNotification(ui::Application& application, const boost::json::object& userInfo,
                                    std::function<void(ui::BackgroundFetchResult)> completion) override;

  // Notifications and links ---
  // Listener of the notification centre, permission request, remote registration.
  void registeNotifications();
  // The push-messaging client's (new) registration token: "FCMToken" and the upload.
  void messagingDidReceiveRegistrationToken(const std::optional<std::string>& token);
  void willPresentNotification(notifications::UserNotificationCenter& center,
                               const notifications::Notification& notification,
                               std::function<void(uint32_t)> completion) override;
  void didReceiveNotificationResponse(notifications::UserNotificationCenter& center,
                                      const notifications::NotificationResponse& response,
                                      std::function<void()> completion) override;
  // Opens the link now when the root tab bar is the window's root, else keeps it for the hand-over.
  void handleWithURLString(const std::string& url, OVRouteSource source = OVRouteSource::application);
  // A local notification 0.25 s from now. Chat notifications share one identifier per
  // conversation (a newer message replaces an older one); every other one has its own.
  static void pushLocalNotificationWithName(const std::string& title, const std::string& content,
                                            const boost::json::object& userInfo);

  // Start-up steps ---
  void onStartService(ui::Application& application, const boost::json::object& launchOptions);
  void requestTracking();
  void initAppsFlyer();
  void onMTAccountManagerCurrentAccountChanged() override;

  // State ---
  const std::shared_ptr<ui::Window>& window() const { return window_; }
  const std::string& toJumpUrl() const { return toJumpUrl_; }
  // Launch, hand-over and service-start steps, in the order they ran.
  const std::vector<std::string>& launchTrace() const { return trace_; }

  AppDelegate() = default;  // for create() only

 private:
  void handOver(ui::Application& application, const boost::json::object& launchOptions);
  void step(std::string name) { trace_.push_back(std::move(name)); }
  bool writeScreenshots(const std::filesystem::path& folder);
  bool writeLaunchAdvertisementShot(const std::filesystem::path& folder);
  // The window as the PNG `name` in `folder` (made when missing).
  bool writeShot(const std::filesystem::path& folder, const std::string& name);
  bool runScript();
  // Releases every screen before the process-wide services end.
  void closeInterface();

  std::shared_ptr<ui::Window> window_;
  std::string toJumpUrl_;
  OVRouteSource toJumpSource_ = OVRouteSource::application;
  bool handedOver_ = false;
  std::vector<std::string> trace_;
  std::optional<std::filesystem::path> picturesFolder_;  // set when pictures were asked for
  std::filesystem::path scriptFile_;
  std::vector<host::ScriptStep> script_;
};
