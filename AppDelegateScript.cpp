// The headless run's script of steps, played on the running application.
#include "AppDelegate.h"
#include "AppScript.h"

#include "COMMON/ROOT/OVApplicationRootViewController.h"
#include "Foundation/Bundle.h"
#include "Foundation/Log.h"
#include "Foundation/RunLoop.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/MANAGER/OVCustomerManager.h"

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

}  // namespace

bool AppDelegate::runScript(const std::filesystem::path& file, const std::filesystem::path& folder) {
  const auto text = foundation::Bundle::readFile(file);
  if (!text) {
    foundation::log::error("cannot read the script {}", file.string());
    return false;
  }
  const AppScript script = parseAppScript(*text);
  if (script.error) {
    foundation::log::error("script {}: {}", file.string(), *script.error);
    return false;
  }
  auto& loop = foundation::RunLoop::main();
  for (const AppScriptStep& step : script.steps) {
    bool ok = true;
    switch (step.kind) {
      case AppScriptStep::Kind::Login:
        ok = logIn(step.words[0], step.words[1]);
        break;
      case AppScriptStep::Kind::Open:
        ui::Application::sharedApplication().handleOpenURL(step.words[0]);
        break;
      case AppScriptStep::Kind::Tab:
        if (auto root = std::dynamic_pointer_cast<OVApplicationRootViewController>(window_->rootViewController()))
          root->setSelectedIndex(size_t(step.tab));
        else
          ok = false;
        break;
      case AppScriptStep::Kind::Wait:
        loop.runFor(step.seconds);
        break;
      case AppScriptStep::Kind::Shot:
        ok = writeShot(folder, step.words[0]);
        break;
    }
    // Each step's own answers and transitions land before the next step.
    loop.runFor(0.3);
    if (!ok) {
      foundation::log::error("script {}: line {} failed", file.string(), step.line);
      return false;
    }
  }
  return true;
}
