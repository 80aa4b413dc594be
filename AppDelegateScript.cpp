// The headless run's script of steps, played on the running application.
#include "AppDelegate.h"
#include "AppScript.h"

#include "COMMON/ROOT/OVApplicationRootViewController.h"
#include "Foundation/Log.h"
#include "Foundation/RunLoop.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Gestures/TouchInjector.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {

// Why a log-in answer opened no session, for the log: never empty.
std::string refusalReason(const OVResponse& answer) {
  if (answer.responseCode == 0 && answer.responseMessage.empty()) return "the answer is no readable envelope";
  std::string reason = "code " + std::to_string(answer.responseCode);
  if (!answer.responseMessage.empty()) reason += ": " + answer.responseMessage;
  return reason;
}

// Sends the log-in and waits for its answer; the token then opens the session.
bool logIn(const std::string& mobile, const std::string& password) {
  std::optional<OVResponse> answer;
  OVCustomerNetService::loginWithMobile(mobile, password, std::nullopt, std::nullopt,
                                        [&answer](const OVResponse& r) { answer = r; });
  foundation::RunLoop::main().runUntil([&answer] { return answer.has_value(); }, 15);
  if (!answer) {
    foundation::log::error("log-in refused: no answer within 15 s");
    return false;
  }
  if (answer->responseCode != 200) {
    foundation::log::error("log-in refused: {}", refusalReason(*answer));
    return false;
  }
  const auto* data = answer->responseData.if_object();
  const auto* token = data ? data->if_contains("token") : nullptr;
  if (!token || !OVCustomerManager::sharedManager().onUpdateToken(*token)) {
    foundation::log::error("log-in refused: the answer carries no usable token");
    return false;
  }
  return true;
}

// The application's own window on the real clock, as the script's steps see it.
class AppScriptTarget : public host::ScriptTarget {
 public:
  explicit AppScriptTarget(ui::Window& window)
      : window_(window), touches_(window.touchDispatcher(), [this](double seconds) { wait(seconds); }) {}
  ui::Window& scriptWindow() override { return window_; }
  ui::TouchInjector& touches() override { return touches_; }
  void wait(double seconds) override { foundation::RunLoop::main().runFor(seconds); }
  // On the real clock a step's answers and transitions need a moment to land.
  void settle() override { foundation::RunLoop::main().runFor(0.3); }

 private:
  ui::Window& window_;
  ui::TouchInjector touches_;
};

}  // namespace

bool AppDelegate::runScript() {
  AppScriptTarget target(*window_);
  auto runExtra = [this](const host::ScriptStep& step) -> std::optional<std::string> {
    if (step.text == "login") {
      if (!logIn(step.words[0], step.words[1])) return "log-in refused";
    } else if (step.text == "open") {
      if (!OVRouter::openURLString(step.words[0])) return "no screen opens " + step.words[0];
    } else if (step.text == "tab") {
      auto root = std::dynamic_pointer_cast<OVApplicationRootViewController>(window_->rootViewController());
      if (!root) return "no tab bar to select from";
      root->setSelectedIndex(size_t(std::stoi(step.words[0])));
    }
    return std::nullopt;
  };
  host::ScriptRunner runner(target, *picturesFolder_, runExtra);
  const auto error = runner.run(script_);
  for (const auto& shot : runner.shots()) foundation::log::info("wrote {}", shot.string());
  if (error) {
    foundation::log::error("script {}: {}", scriptFile_.string(), error->describe());
    return false;
  }
  return true;
}
