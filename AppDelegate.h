#pragma once
// The application delegate: brings the application up in its fixed order (service kits,
// configuration singletons, the window with the launch screen), installs the root tab bar and
// starts the services at the hand-over, and follows activation, links and the current trading
// account. Created once by main; lives as long as the process; main thread only.

#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "UIKit/Application.h"
#include "UIKit/Window.h"

#include <boost/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AppDelegate : public ui::ApplicationDelegate,
                    public OVTradeAccountManagerProtocol,
                    public std::enable_shared_from_this<AppDelegate> {
 public:
  static std::shared_ptr<AppDelegate> create();
  ~AppDelegate() override;
  AppDelegate(const AppDelegate&) = delete;
  AppDelegate& operator=(const AppDelegate&) = delete;

  // The process: runs the application headless; returns the exit code. "--data-root PATH" picks
  // the data folder, "--screenshots DIR" writes a PNG of each tab there and ends.
  int run(const std::vector<std::string>& arguments);

  // Application delegate ---
  bool didFinishLaunchingWithOptions(ui::Application& application,
                                     const boost::json::object& launchOptions) override;
  void applicationDidBecomeActive(ui::Application& application) override;
  void applicationWillResignActive(ui::Application& application) override;
  bool openURL(ui::Application& application, const std::string& url,
               const boost::json::object& options) override;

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

  std::shared_ptr<ui::Window> window_;
  std::string toJumpUrl_;
  bool handedOver_ = false;
  std::vector<std::string> trace_;
};
