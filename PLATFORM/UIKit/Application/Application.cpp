#include "UIKit/Application/Application.h"

#include "Foundation/Dispatch.h"
#include "Foundation/Log.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Application/Window.h"

#include <algorithm>

namespace ui {

// Recording handler ----------------------------------------------------------------------------

RecordingURLHandler::RecordingURLHandler()
    : schemes_{"http", "https", "mailto", "tel", "sms", "itms-apps", "itms-appss", "app-settings"} {}

namespace {

std::string schemeOf(const std::string& url) {
  auto colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return {};
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  bool valid = std::isalpha(static_cast<unsigned char>(scheme[0])) &&
               std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
                 return std::isalnum(c) || c == '+' || c == '-' || c == '.';
               });
  return valid ? scheme : std::string();
}

}  // namespace

bool RecordingURLHandler::canOpenURL(const std::string& url) const {
  std::string scheme = schemeOf(url);
  return !scheme.empty() && schemes_.count(scheme) > 0;
}

bool RecordingURLHandler::openURL(const std::string& url, const boost::json::object& options) {
  if (!canOpenURL(url)) return false;
  opened_.push_back({url, options});
  return true;
}

// Application ----------------------------------------------------------------------------------

Application::Application() : urlHandler_(std::make_shared<RecordingURLHandler>()) {}

Application& Application::sharedApplication() {
  static Application app;
  return app;
}

void Application::post(const char* name) { foundation::NotificationCenter::defaultCenter().post(name); }

// Life cycle -----------------------------------------------------------------------------------

bool Application::launch(const boost::json::object& launchOptions) {
  if (launched_) return false;
  launched_ = true;
  state_ = ApplicationState::Inactive;
  bool result = delegate_ ? delegate_->didFinishLaunchingWithOptions(*this, launchOptions) : true;
  post(UIApplicationDidFinishLaunchingNotification);
  return result;
}

void Application::becomeActive() {
  if (!launched_) {
    foundation::log::warn("application: becoming active before launch is ignored");
    return;
  }
  if (state_ == ApplicationState::Active) return;
  if (state_ == ApplicationState::Background) {
    if (delegate_) delegate_->applicationWillEnterForeground(*this);
    post(UIApplicationWillEnterForegroundNotification);
    state_ = ApplicationState::Inactive;
  }
  state_ = ApplicationState::Active;
  if (delegate_) delegate_->applicationDidBecomeActive(*this);
  post(UIApplicationDidBecomeActiveNotification);
}

void Application::resignActive() {
  if (state_ != ApplicationState::Active) return;
  if (delegate_) delegate_->applicationWillResignActive(*this);
  post(UIApplicationWillResignActiveNotification);
  state_ = ApplicationState::Inactive;
}

void Application::enterBackground() {
  if (!launched_ || state_ == ApplicationState::Background) return;
  resignActive();
  state_ = ApplicationState::Background;
  if (delegate_) delegate_->applicationDidEnterBackground(*this);
  post(UIApplicationDidEnterBackgroundNotification);
}

void Application::terminate() {
  if (!launched_) return;
  resignActive();
  if (delegate_) delegate_->applicationWillTerminate(*this);
  post(UIApplicationWillTerminateNotification);
}

// From outside -----------------------------------------------------------------------------------

bool Application::handleOpenURL(const std::string& url, const boost::json::object& options) {
  return delegate_ && delegate_->openURL(*this, url, options);
}

bool Application::handleUserActivity(const UserActivity& activity) {
  return delegate_ && delegate_->continueUserActivity(*this, activity);
}

void Application::deliverDeviceToken(const std::vector<uint8_t>& token) {
  if (delegate_) delegate_->didRegisterForRemoteNotificationsWithDeviceToken(*this, token);
}

void Application::deliverRegistrationError(const std::string& error) {
  if (delegate_) delegate_->didFailToRegisterForRemoteNotificationsWithError(*this, error);
}

void Application::deliverRemoteNotification(const boost::json::object& userInfo,
                                            std::function<void(BackgroundFetchResult)> completion) {
  auto answered = std::make_shared<bool>(false);
  auto once = [answered, completion = std::move(completion)](BackgroundFetchResult r) {
    if (*answered) return;
    *answered = true;
    if (completion) completion(r);
  };
  if (delegate_) delegate_->didReceiveRemoteNotification(*this, userInfo, once);
  else once(BackgroundFetchResult::NoData);
}

// To outside -------------------------------------------------------------------------------------

void Application::openURL(const std::string& url, const boost::json::object& options,
                          std::function<void(bool)> completion) {
  bool opened = urlHandler_->openURL(url, options);
  if (completion) dispatch::main().async([completion = std::move(completion), opened] { completion(opened); });
}

bool Application::canOpenURL(const std::string& url) const { return urlHandler_->canOpenURL(url); }

void Application::setURLHandler(std::shared_ptr<ExternalURLHandler> handler) {
  urlHandler_ = handler ? std::move(handler) : std::make_shared<RecordingURLHandler>();
}

// Idle timer ---------------------------------------------------------------------------------------

void Application::setIdleTimerDisabled(bool disabled) {
  if (disabled == idleTimerDisabled_) return;
  idleTimerDisabled_ = disabled;
  // An observer may add or remove observers (or set the flag again) while we run.
  auto observers = idleObservers_;
  for (auto& [id, observer] : observers) {
    bool live = std::any_of(idleObservers_.begin(), idleObservers_.end(), [id = id](auto& o) { return o.first == id; });
    if (live) observer(idleTimerDisabled_);
  }
}

bool Application::hasIdleTimerObserver(uint64_t id) const {
  return std::any_of(idleObservers_.begin(), idleObservers_.end(), [id](auto& o) { return o.first == id; });
}

uint64_t Application::addIdleTimerObserver(IdleTimerObserver observer) {
  idleObservers_.emplace_back(nextObserver_, std::move(observer));
  return nextObserver_++;
}

void Application::removeIdleTimerObserver(uint64_t id) {
  std::erase_if(idleObservers_, [id](auto& o) { return o.first == id; });
}

// Windows ----------------------------------------------------------------------------------------

void Application::registerWindow(const std::shared_ptr<Window>& window) {
  std::erase_if(windows_, [](auto& w) { return w.expired(); });
  for (auto& w : windows_)
    if (w.lock() == window) return;
  windows_.push_back(window);
}

Window* Application::keyWindow() const {
  auto key = key_.lock();
  return key && key->isVisible() ? key.get() : nullptr;
}

std::vector<std::shared_ptr<Window>> Application::windows() const {
  std::vector<std::shared_ptr<Window>> list;
  for (auto& w : windows_)
    if (auto window = w.lock(); window && window->isVisible()) list.push_back(window);
  std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a->windowLevel() < b->windowLevel(); });
  return list;
}

// Status bar and orientation ---------------------------------------------------------------------

InterfaceOrientation Application::statusBarOrientation() const { return Screen::mainScreen().orientation(); }

void Application::updateStatusBarAppearance() {
  Window* key = keyWindow();
  auto top = key ? key->topPresentedViewController() : nullptr;
  ViewController* decider = top.get();
  while (decider)
    if (ViewController* child = decider->childViewControllerForStatusBarStyle(); child && child != decider)
      decider = child;
    else
      break;
  statusBarStyle_ = decider ? decider->preferredStatusBarStyle() : StatusBarStyle::Default;
  statusBarHidden_ = decider && decider->prefersStatusBarHidden();
}

void Application::setInterfaceOrientation(InterfaceOrientation orientation) {
  Screen& screen = Screen::mainScreen();
  if (screen.orientation() == orientation) return;
  Rect before = screen.bounds();
  screen.setOrientation(orientation);
  for (auto& window : windows()) {
    // Windows that cover the screen turn with it; small overlay windows keep their frame.
    if (window->frame() == before) window->setFrame(screen.bounds());
    window->setNeedsLayout();
    window->layoutIfNeeded();
  }
  updateStatusBarAppearance();
}

void Application::resetForTesting() {
  delegate_.reset();
  state_ = ApplicationState::Inactive;
  launched_ = false;
  registeredForRemote_ = false;
  urlHandler_ = std::make_shared<RecordingURLHandler>();
  idleTimerDisabled_ = false;
  idleObservers_.clear();
  windows_.clear();
  key_.reset();
  statusBarStyle_ = StatusBarStyle::Default;
  statusBarHidden_ = false;
}

}  // namespace ui
