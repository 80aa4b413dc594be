#include "WebKit/UserContentController.h"

#include <algorithm>

namespace webkit {

void UserContentController::addScriptMessageHandler(const std::weak_ptr<ScriptMessageHandler>& handler,
                                                    const std::string& name) {
  const bool added = handlers_.insert_or_assign(name, handler).second;
  if (added) tell(name, true);
}

void UserContentController::removeScriptMessageHandlerForName(const std::string& name) {
  if (handlers_.erase(name) > 0) tell(name, false);
}

void UserContentController::removeAllScriptMessageHandlers() {
  const auto names = scriptMessageHandlerNames();
  handlers_.clear();
  for (const auto& name : names) tell(name, false);
}

bool UserContentController::hasScriptMessageHandlerForName(const std::string& name) const {
  return handlers_.contains(name);
}

std::vector<std::string> UserContentController::scriptMessageHandlerNames() const {
  std::vector<std::string> names;
  names.reserve(handlers_.size());
  for (const auto& [name, handler] : handlers_) names.push_back(name);
  return names;
}

bool UserContentController::didReceiveScriptMessage(const ScriptMessage& message) {
  const auto found = handlers_.find(message.name);
  if (found == handlers_.end()) return false;
  const auto handler = found->second.lock();
  if (!handler) return false;
  handler->userContentControllerDidReceiveScriptMessage(*this, message);
  return true;
}

uint64_t UserContentController::addNamesObserver(NamesObserver observer) {
  observers_.emplace_back(nextObserver_, std::move(observer));
  return nextObserver_++;
}

void UserContentController::removeNamesObserver(uint64_t id) {
  std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
}

void UserContentController::tell(const std::string& name, bool registered) {
  const auto observers = observers_;  // an observer may remove itself
  for (const auto& [id, observer] : observers) observer(name, registered);
}

}  // namespace webkit
