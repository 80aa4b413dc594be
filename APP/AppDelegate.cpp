#include "APP/AppDelegate.h"

#include <cstdlib>
#include <fstream>

#include "APP/AppOptions.h"
#include "APP/AppScript.h"

#include "COMMON/LAUNCH/OVApplicationLoadController.h"
#include "COMMON/LAUNCH/OVApplicationLoadPageView.h"
#include "COMMON/ROOT/OVApplicationRootViewController.h"
#include "FLOATING/MANAGER/OVSuspendBallManager.h"
#include "Foundation/DataRootLock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/SmallFile.h"
#include "Foundation/TerminationSignals.h"
#include "Foundation/Folders.h"
#include "Foundation/NoFollowFile.h"
#include "HOME/OTHER/OVFrontConfigManager.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "Host/DesktopOptions.h"
#include "Foundation/Log.h"
#include "Foundation/RunLoop.h"
#include "MARKETS/OTHER/OVMaketsSettingManager.h"
#include "NETWORK/OVCommonNetwork.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "RUNINFO/OVApplicationIdentifiers.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "Services/DeviceIdentifiers.h"
#include "Services/ServiceKits.h"
#include "TOPUP/ML/OVTransferRemitInfoStore.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Drawing/ImageSpill.h"
#include "UIKit/Drawing/Render.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ME/MANAGER/OVIntroducerManager.h"
#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"
#include "UTIL/LOCALIZED/OVLocalized.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/ROUTER/OVRouterClassList.h"
#include "MARKETS/MANAGER/OVMarketsManager.h"
#include "UTIL/SOCKET/OVChatSocket.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"
#include "UTIL/SOCKET/OVWebSocket.h"

namespace {

// The folder made when missing and proven writable by a file put there and taken away; why not.
std::optional<std::string> usableFolder(const std::filesystem::path& folder) {
  const auto made = foundation::Folders::ensureDirectory(folder);
  if (!made) return made.error;
  if (auto why = foundation::checkFolderWritable(made.path); !why.empty()) return why;
  return std::nullopt;
}

// Account identifiers and kit keys are settings, never constants in code.
std::string setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string sessionUserId() {
  const auto user = OVCustomerManager::sharedManager().user();
  return user ? user->userId : "";
}

}  // namespace

std::shared_ptr<AppDelegate> AppDelegate::create() { return std::make_shared<AppDelegate>(); }

AppDelegate::~AppDelegate() = default;

std::optional<std::string> AppDelegate::prepare(const AppOptions& options) {
  foundation::setupLogging();
  const auto dataRoot = foundation::Folders::chooseDataRoot(options.dataRoot, foundation::processEnvironment());
  if (auto why = usableFolder(dataRoot)) return "the data folder " + dataRoot.string() + " cannot be used: " + *why;
  // Two programs writing one folder's defaults and chat store would overwrite each other.
  if (auto why = foundation::lockDataRoot(dataRoot)) return "the data folder " + dataRoot.string() + " cannot be used: " + *why;
  foundation::Folders::setDataRoot(dataRoot);
  // Large pictures decoded once come back from the Caches folder, not from decoding them again.
  if (const auto caches = foundation::Folders::cachesDirectory()) ui::imageSpill::setFolder(caches.path / "decoded-pictures");
  // Headless runs draw on the phone screen asked for, as a window would show it.
  if (const auto size = options.screen ? host::parseScreenSize(*options.screen) : std::nullopt) {
    ui::Screen::Metrics metrics;
    metrics.portraitSize = *size;
    if (size->height < ui::Screen::Metrics{}.portraitSize.height) metrics.portraitSafeArea = {20, 0, 0, 0};
    ui::Screen::setMainScreen(metrics);
  }

  if (options.script) {
    scriptFile_ = *options.script;
    std::error_code ec;
    if (std::filesystem::is_directory(scriptFile_, ec)) return "the script " + scriptFile_.string() + " is a folder";
    // A tour is a few hundred lines; a device or a huge file would fill the memory before line 1.
    constexpr std::size_t kMaxScriptBytes = 1 << 20;
    const auto read = foundation::readSmallRegularFile(scriptFile_, kMaxScriptBytes);
    using Problem = foundation::SmallFileRead::Problem;
    if (read.problem == Problem::NotRegular) return "the script " + scriptFile_.string() + " is not a regular file";
    if (read.problem == Problem::TooLarge) return "the script " + scriptFile_.string() + " is larger than 1 MB";
    if (!read.text) return "cannot read the script " + scriptFile_.string();
    auto parsed = parseAppScript(*read.text);
    if (parsed.error) return "script " + scriptFile_.string() + ": " + parsed.error->describe();
    script_ = std::move(parsed.steps);
  }
  if (!options.screenshots && !options.script) return std::nullopt;
  picturesFolder_ = options.screenshots.value_or("screenshots");
  if (auto why = usableFolder(*picturesFolder_))
    return "the pictures' folder " + picturesFolder_->string() + " cannot be used: " + *why;
  return std::nullopt;
}

int AppDelegate::run(bool inWindow) {
  // Ctrl+C, a plain kill and a hang-up end every wait of the loop, so the program leaves through its
  // termination path (defaults and archives written, sockets closed) rather than being cut off.
  foundation::TerminationSignals::install([] { foundation::RunLoop::main().end(); });
  foundation::log::info("vuvuz started ({}), data root {}", inWindow ? "window" : "headless",
                        foundation::Folders::dataRoot().string());

  auto& application = ui::Application::sharedApplication();
  application.setDelegate(shared_from_this());
  application.launch();
  application.becomeActive();
  auto& loop = foundation::RunLoop::main();
  loop.runUntil([this] { return handedOver_; }, 5);

  if (picturesFolder_) {
    using foundation::TerminationSignals::requested;
    bool ok = requested() || writeLaunchAdvertisementShot(*picturesFolder_);
    // Start-up answers from the back end arrive within a moment; the pictures wait for them.
    if (!requested()) loop.runFor(1.0);
    if (!requested()) ok = writeScreenshots(*picturesFolder_) && ok;
    if (!requested() && !scriptFile_.empty()) ok = runScript() && ok;
    // A signal ends a scripted run as it ends any other: through the termination, status 0.
    if (requested()) {
      foundation::log::info("vuvuz ending on a signal");
      application.terminate();
      closeInterface();
      return 0;
    }
    closeInterface();
    return ok ? 0 : 1;
  }
  loop.run();
  if (foundation::TerminationSignals::requested()) {
    foundation::log::info("vuvuz ending on a signal");
    application.terminate();
  }
  closeInterface();
  return 0;
}

void AppDelegate::closeInterface() {
  // The screens go now, while the services they call in their last moments still exist; after
  // main returns, the process-wide services end in an order of their own.
  if (!window_) return;
  window_->setRootViewController(nullptr);
  // What they posted on their way out runs; a program that is ending waits for nothing more.
  auto& loop = foundation::RunLoop::main();
  if (loop.isEnding()) loop.runPending();
  else loop.runFor(0.05);
}

bool AppDelegate::writeLaunchAdvertisementShot(const std::filesystem::path& folder) {
  // A launch that installed no screen has no advertisement either.
  if (!window_ || !window_->rootViewController()) return true;
  const auto& root = window_->rootViewController();
  auto& loop = foundation::RunLoop::main();
  auto page = [&root]() -> std::shared_ptr<OVApplicationLoadPageView> {
    for (const auto& view : root->view()->subviews())
      if (auto ad = std::dynamic_pointer_cast<OVApplicationLoadPageView>(view)) return ad;
    return nullptr;
  };
  if (!page()) return true;  // nothing stored yet: a first start shows none
  loop.runFor(0.2);
  const bool ok = writeShot(folder, "launch-advertisement.png");
  loop.runUntil([&page] { return !page(); }, OVApplicationLoadPageView::kDisplaySeconds + 2);
  return ok;
}

bool AppDelegate::writeScreenshots(const std::filesystem::path& folder) {
  if (!window_) return false;
  auto root = std::dynamic_pointer_cast<OVApplicationRootViewController>(window_->rootViewController());
  if (!root) return false;
  const char* names[] = {"home", "markets", "trade", "community", "me"};
  bool ok = true;
  for (size_t i = 0; i < root->viewControllers().size() && i < 5 && !foundation::TerminationSignals::requested(); ++i) {
    root->setSelectedIndex(i);
    // A tab's first showing asks for its data, and its laid-out rows for their pictures: the
    // picture waits for both.
    foundation::RunLoop::main().runFor(0.3);
    for (int pass = 0; pass < 3; ++pass) {
      window_->layoutIfNeeded();
      foundation::RunLoop::main().runUntilIdle(3);
    }
    ok = writeShot(folder, "tab-" + std::to_string(i + 1) + "-" + names[i] + ".png") && ok;
  }
  root->setSelectedIndex(0);
  return ok;
}

bool AppDelegate::writeShot(const std::filesystem::path& folder, const std::string& name) {
  const auto file = folder / name;
  if (!window_) {
    foundation::log::error("cannot write {}: no window", file.string());
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec || !ui::renderViewToPng(*window_, file.string())) {
    foundation::log::error("cannot write {}", file.string());
    return false;
  }
  foundation::log::info("wrote {}", file.string());
  return true;
}

bool AppDelegate::didFinishLaunchingWithOptions(ui::Application& application,
                                                const boost::json::object& launchOptions) {
  // The identifiers go into the very first request's header: read them before anything asks.
  OVApplicationIdentifiers::shared().setIdfv(DeviceIdentifiers::identifierForVendor());
  const bool authorised = DeviceIdentifiers::trackingAuthorizationStatus() == DeviceIdentifiers::Authorized;
  if (authorised) OVApplicationIdentifiers::shared().setIdfa(DeviceIdentifiers::advertisingIdentifier());

  step("initAppsFlyer");
  initAppsFlyer();
  step("supportChat");
  SupportChatKit::setLicense(setting("VUVUZ_SUPPORT_CHAT_LICENSE"));
  step("skeleton");
  SkeletonKit::configure("blink", false, false);
  step("pushMessaging");
  PushMessagingKit::configure("PushMessaging.plist");
  PushMessagingKit::setTokenListener([weak = weak_from_this()](const std::optional<std::string>& token) {
    if (auto self = weak.lock()) self->messagingDidReceiveRegistrationToken(token);
  });
  step("appEvents");
  AppEventsKit::didFinishLaunching();
  AppEventsKit::activateApp();
  AppEventsKit::setAutoLogAppEventsEnabled(true);
  // Advertiser tracking follows the authorisation, never more: on only when authorised.
  AppEventsKit::setAdvertiserTrackingEnabled(authorised);
  AppEventsKit::setAdvertiserIDCollectionEnabled(authorised);

  step("configuration");
  // Push connections sign their CONNECT with the session's token, read at every attempt.
  OVWebSocket::setTokenProvider([] { return OVCustomerManager::sharedManager().token().value_or(""); });
  OVMaketsSettingManager::shared();
  OVApplicationRunInfo::sharedManager().initConfig();
  OVLocalized::sharedInstance().initLanguage();
  OVFrontConfigManager::sharedManager();
  OVSwitchManager::sharedManager();
  OVApplicationThemeManager::applyDefaultTheme();
  // The guide loads the welcome-bonus summary for its card, so the cache is made by then.
  OVIntroducerManager::shared();
  OVCustomerRewardInfoManager::sharedManager();
  // Its log-out purge must run even in a session that never opened the proof form.
  OVTransferRemitInfoStore::shared();

  step("window");
  window_ = std::make_shared<ui::Window>();
  window_->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor);

  step("launchController");
  std::weak_ptr<AppDelegate> weak = weak_from_this();
  window_->setRootViewController(OVApplicationLoadController::loadViewControllerWithLanuchOptions(
      launchOptions, [weak, &application, launchOptions](const boost::json::object&) {
        if (auto self = weak.lock()) self->handOver(application, launchOptions);
      }));
  window_->makeKeyAndVisible();
  return true;
}

void AppDelegate::handOver(ui::Application& application, const boost::json::object& launchOptions) {
  step("handOver.root");
  window_->setRootViewController(OVApplicationRootViewController::create());
  step("handOver.startService");
  onStartService(application, launchOptions);
  step("handOver.floatingWindows");
  // Above the root tab bar's views, so the bubbles float over every tab.
  OVSuspendBallManager::sharedManager();
  handedOver_ = true;
  if (!toJumpUrl_.empty()) {
    step("handOver.openPendingLink");
    const std::string link = std::exchange(toJumpUrl_, std::string());
    OVRouter::openURLStringFromSource(link, toJumpSource_);
  }
}

void AppDelegate::onStartService(ui::Application&, const boost::json::object&) {
  step("service.refreshToken");
  OVCustomerManager::refreshToken();
  step("service.marketsSocket");
  OVMarketsSocket::sharedInstance().connect();
  step("service.marketsManager");
  OVMarketsManager::sharedInstance().config();
  step("service.tradeAccountManager");
  OVTradeAccountManager::shardManager().addDelegate(shared_from_this());
  step("service.startApp");
  OVCommonNetwork::startAppWithModelClass(std::nullopt, [](const OVResponse&) {});
  step("service.router");
  OVRouterRegisterClasses();
  OVRouter::doRegisterAllDefaultConfigRouters();
  step("service.notifications");
  registeNotifications();
  step("service.share");
  ShareKit::registerPlatform("Facebook", setting("VUVUZ_SHARE_APP_ID"), "vuvuz");
}

void AppDelegate::applicationDidBecomeActive(ui::Application& application) {
  requestTracking();
  AttributionKit::start();
  if (OVApplicationConfigSetting::enableScreenBright()) OVApplicationConfigSetting::updateScreenBright(true);
  (void)application;
  // A fresh new-message connection each time; the read receipts are left as they are.
  OVChatSocket::sharedInstance().connect();
}

void AppDelegate::applicationWillResignActive(ui::Application&) { OVChatSocket::sharedInstance().unsubscribe(); }

void AppDelegate::requestTracking() {
  OVApplicationIdentifiers::shared().setIdfv(DeviceIdentifiers::identifierForVendor());
  if (DeviceIdentifiers::trackingAuthorizationStatus() != DeviceIdentifiers::NotDetermined) return;
  DeviceIdentifiers::requestTrackingAuthorization([](DeviceIdentifiers::TrackingStatus status) {
    const bool authorised = status == DeviceIdentifiers::Authorized;
    AppEventsKit::setAdvertiserTrackingEnabled(authorised);
    AppEventsKit::setAdvertiserIDCollectionEnabled(authorised);
    OVApplicationIdentifiers::shared().setIdfa(DeviceIdentifiers::advertisingIdentifier());
  });
}

void AppDelegate::initAppsFlyer() {
  const auto settings = OVApplicationRunInfo::sharedManager().settingModel();
  AttributionKit::configure(setting("VUVUZ_ATTRIBUTION_KEY"), settings ? settings->appstoreID : "");
  AttributionKit::setCustomerUserID(sessionUserId());
  AttributionKit::waitForTrackingAuthorization(60);
  OVApplicationIdentifiers::shared().setAppsFlyerUID(AttributionKit::deviceIdentifier());
}

void AppDelegate::onMTAccountManagerCurrentAccountChanged() {
  AttributionKit::setCustomerUserID(sessionUserId());
}
