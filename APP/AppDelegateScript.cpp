// The headless run's script of steps, played on the running application.
#include "APP/AppDelegate.h"
#include "APP/AppScript.h"

#include "CATEGORY/NSString+Common.h"
#include "COMMON/ROOT/OVApplicationRootViewController.h"
#include "APP/ScriptPhotos.h"
#include "Foundation/TerminationSignals.h"
#include "Foundation/Bundle.h"
#include "Foundation/Date.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/Log.h"
#include "Foundation/LogText.h"
#include "Foundation/PrivateTemporaryFolder.h"
#include "Foundation/RunLoop.h"
#include "Host/FrameWaits.h"
#include "NETWORK/NETWORK/OVResponse.h"
#include "RUNINFO/OVApplicationRegionModel.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "Notifications/HeadlessNotificationCenter.h"
#include "Photos/HeadlessPhotoPicker.h"
#include "UIKit/Views/Button.h"
#include "USER/LOGIN/VC/OVApplicationLogInController.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPhoneInputView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPwdInputView.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Gestures/TouchInjector.h"
#include "UIKit/Text/FirstResponder.h"
#include "UIKit/Text/Keyboard.h"
#include "UIKit/Views/TextField.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/ROUTER/OVRouterInterceptor.h"

#include <chrono>
#include <filesystem>
#include <vector>

namespace {

// Why a log-in answer opened no session, for the log: never empty.
std::string refusalReason(const OVResponse& answer) {
  if (answer.responseCode == 0 && answer.responseMessage.empty()) return "the answer is no readable envelope";
  if (answer.responseCode == 200) return "the answer carries no usable session token";
  std::string reason = "code " + std::to_string(answer.responseCode);
  if (!answer.responseMessage.empty()) reason += ": " + answer.responseMessage;
  return reason;
}

// Logs in as a person would: opens the log-in screen, enters the number (a region-phone text
// sets the calling code too; a bare number keeps the one shown) and the password, taps log in
// and waits for the answer and for the screen to close.
bool logIn(const std::string& mobile, const std::string& password) {
  auto& loop = foundation::RunLoop::main();
  if (!OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/login"))) {
    foundation::log::error("log-in refused: no log-in screen opens");
    return false;
  }
  std::shared_ptr<OVApplicationLogInController> screen;
  loop.runUntil(
      [&screen] {
        screen = std::dynamic_pointer_cast<OVApplicationLogInController>(OVRouter::currentViewController());
        return screen && screen->isViewLoaded();
      },
      5);
  if (!screen) {
    foundation::log::error("log-in refused: the log-in screen did not show");
    return false;
  }
  auto& phone = *screen->phoneInputView();
  if (mobile.find('-') != std::string::npos) phone.setRegionPhone(mobile);
  else phone.setPhone(mobile);
  auto& field = *screen->pwdInputView()->textField();
  field.beginEditing();
  field.insertText(password);
  field.endEditing();
  if (!screen->loginButton()->isEnabled()) {
    foundation::log::error("log-in refused: the log-in button stays disabled");
    return false;
  }
  std::optional<OVResponse> answer;
  screen->loginAnswerBlock = [&answer](const OVResponse& r) { answer = r; };
  screen->loginButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  if (!phone.warnMsgLabel()->isHidden()) {
    screen->loginAnswerBlock = nullptr;
    foundation::log::error("log-in refused: {}", foundation::logText(phone.warnMsgLabel()->text()));
    return false;
  }
  loop.runUntil([&answer] { return answer.has_value(); }, 15);
  screen->loginAnswerBlock = nullptr;
  if (!answer) {
    // A stop cut the wait short: the script ends there, and no refusal is reported.
    if (!loop.isEnding()) foundation::log::error("log-in refused: no answer within 15 s");
    return false;
  }
  if (!OVCustomerManager::sharedManager().isLogin()) {
    foundation::log::error("log-in refused: {}", foundation::logText(refusalReason(*answer)));
    return false;
  }
  std::weak_ptr<OVApplicationLogInController> gone = screen;
  screen.reset();
  loop.runUntil([&gone] { return gone.expired(); }, 5);
  return true;
}

// The application's own window on the real clock, as the script's steps see it.
class AppScriptTarget : public host::ScriptTarget {
 public:
  explicit AppScriptTarget(ui::Window& window)
      : window_(window), touches_(window.touchDispatcher(), [this](double seconds) { wait(seconds); }) {}
  ui::Window& scriptWindow() override { return window_; }
  ui::TouchInjector& touches() override { return touches_; }
  // Frames are laid out while the steps wait, as a display would.
  void wait(double seconds) override { host::waitLayingOut(window_, seconds); }
  void waitUntilIdle(double seconds) override { host::waitUntilIdleLayingOut(window_, seconds); }
  // On the real clock a step's answers and transitions need a moment to land.
  void settle() override { foundation::RunLoop::main().runUntilIdle(0.3); }

 private:
  ui::Window& window_;
  ui::TouchInjector touches_;
};

// Whether a local notification holding `text` in its title or body was posted, waiting for it on
// the target's clock at most `seconds`.
bool awaitNotification(const notifications::HeadlessNotificationCenter& center, host::ScriptTarget& target,
                       const std::string& text, double seconds) {
  constexpr double kPoll = 0.1;
  auto posted = [&] {
    for (const auto& request : center.scheduledRequests())
      if (request.content.title.find(text) != std::string::npos || request.content.body.find(text) != std::string::npos)
        return true;
    return false;
  };
  for (double waited = 0; !posted(); waited += kPoll) {
    if (waited >= seconds || foundation::TerminationSignals::requested()) return false;
    target.wait(kPoll);
  }
  return true;
}

}  // namespace

bool AppDelegate::runScript() {
  AppScriptTarget target(*window_);
  // The `photo` pictures: this run's own, out of other users' and other runs' reach, gone afterwards.
  foundation::PrivateTemporaryFolder photoFolder("vuvuz-photos-");
  int picked = 0;
  auto runExtra = [this, &photoFolder, &picked, &target](const host::ScriptStep& step) -> std::optional<std::string> {
    if (step.text == "login") {
      if (!logIn(step.words[0], step.words[1])) return "log-in refused";
    } else if (step.text == "logout") {
      OVCustomerManager::sharedManager().logout();
    } else if (step.text == "clear") {
      // Key by key, as the delete key would, so the field's own edit checks run.
      auto field = std::dynamic_pointer_cast<ui::TextField>(ui::FirstResponder::current());
      if (!field) return "no text field is focused";
      for (size_t left = field->text().size(); left > 0 && !field->text().empty(); --left)
        ui::Keyboard::shared().deleteBackward();
    } else if (step.text == "return") {
      auto field = std::dynamic_pointer_cast<ui::TextField>(ui::FirstResponder::current());
      if (!field) return "no text field is focused";
      field->returnKey();
    } else if (step.text == "open") {
      // A route passes when it opened a screen or said why it could not; one that matched and
      // answered nothing is an error.
      if (!OVRouter::openURLString(step.words[0]) || OVRouter::lastRouteEnd() == OVRouter::RouteEnd::NothingShown)
        return "no screen opens " + step.words[0];
      foundation::log::info("open {}: {}", step.words[0].substr(0, step.words[0].find('?')), OVRouter::lastRouteAnswer());
    } else if (step.text == "notify") {
      auto* center = notifications::HeadlessNotificationCenter::current();
      if (!center) return std::string("no headless notification centre");
      center->deliverRemoteNotification(
          boost::json::object{{"aps", boost::json::object{{"alert", "vuvuz"}, {"link", notifyLinkAt(step.words[0], foundation::Date::now().secondsSince1970() * 1000)}}}});
    } else if (step.text == "await-notification") {
      auto* center = notifications::HeadlessNotificationCenter::current();
      if (!center) return std::string("no headless notification centre");
      if (!awaitNotification(*center, target, step.words[0], std::stod(step.words[1])))
        return "no notification holding \"" + step.words[0] + "\" came";
    } else if (step.text == "agreements") {
      auto& defaults = foundation::UserDefaults::standardUserDefaults();
      if (step.words[0] == "on") defaults.setBool(true, appendUserID(kAcceptProtocolsKey));
      else defaults.removeObjectForKey(appendUserID(kAcceptProtocolsKey));
    } else if (step.text == "region") {
      auto region = std::make_shared<OVApplicationRegionModel>();
      region->code = step.words[0];
      OVApplicationRunInfo::sharedManager().updateRegion(region);
    } else if (step.text == "photos") {
      std::vector<std::filesystem::path> files;
      for (const auto& name : step.words) files.push_back(foundation::Bundle::resourcesDirectory() / name);
      auto session = photos::HeadlessPhotoPicker::lastSession();
      if (session && session->isOpen())
        session->choose(files);
      else
        photos::HeadlessPhotoPicker::queueChoice(files);
    } else if (step.text == "photo") {
      auto session = photos::HeadlessPhotoPicker::lastSession();
      if (!session || !session->isOpen()) return std::string("no photo picker is open");
      const auto file = photoFolder.createFile("picked-photo-" + std::to_string(++picked) + ".png");
      if (!file) return std::string("no private temporary folder for the picture");
      const auto picture = app::scriptPhoto(step.words[0]);
      if (!picture || !picture->writePng(file->string())) return "the picture could not be written to " + file->string();
      session->choose({*file});
    } else if (step.text == "tab") {
      auto root = std::dynamic_pointer_cast<OVApplicationRootViewController>(window_->rootViewController());
      if (!root) return "no tab bar to select from";
      root->setSelectedIndex(size_t(std::stoi(step.words[0])));
    }
    return std::nullopt;
  };
  host::ScriptRunner runner(target, *picturesFolder_, runExtra);
  // A signal ends the script at the step under way, its waits cut short.
  runner.setStopWhen(foundation::TerminationSignals::requested);
  const auto error = runner.run(script_);
  for (const auto& shot : runner.shots()) foundation::log::info("wrote {}", shot.string());
  if (error) {
    foundation::log::error("script {}: {}", scriptFile_.string(), foundation::logText(error->describe()));
    return false;
  }
  return true;
}
