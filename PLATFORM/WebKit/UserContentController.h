#pragma once
// The script message handlers of one or more web views, by message name: a page's
// postMessage under a registered name reaches its handler; under any other name it reaches
// nobody and is not kept. Handlers are held weakly (the screen that owns the web view is usually
// the handler, and the web view owns this controller). Shared by its web views and engines
// through a shared_ptr; main thread only.

#include "WebKit/WebKitTypes.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace webkit {

class UserContentController;

class ScriptMessageHandler {
 public:
  virtual ~ScriptMessageHandler() = default;
  virtual void userContentControllerDidReceiveScriptMessage(UserContentController& controller,
                                                            const ScriptMessage& message) = 0;
};

class UserContentController {
 public:
  UserContentController() = default;
  UserContentController(const UserContentController&) = delete;
  UserContentController& operator=(const UserContentController&) = delete;

  // Registration ---
  // Registering a name again replaces its handler.
  void addScriptMessageHandler(const std::weak_ptr<ScriptMessageHandler>& handler, const std::string& name);
  void removeScriptMessageHandlerForName(const std::string& name);
  void removeAllScriptMessageHandlers();
  bool hasScriptMessageHandlerForName(const std::string& name) const;
  // Registered names, in name order.
  std::vector<std::string> scriptMessageHandlerNames() const;

  // Delivery, for engines ---
  // Hands the message to the handler of its name; false when none is registered (or it has gone).
  bool didReceiveScriptMessage(const ScriptMessage& message);

  // Engines that keep their own table of names (to expose them to page scripts) follow changes.
  using NamesObserver = std::function<void(const std::string& name, bool registered)>;
  uint64_t addNamesObserver(NamesObserver observer);
  void removeNamesObserver(uint64_t id);

 private:
  void tell(const std::string& name, bool registered);

  std::map<std::string, std::weak_ptr<ScriptMessageHandler>> handlers_;
  std::vector<std::pair<uint64_t, NamesObserver>> observers_;
  uint64_t nextObserver_ = 1;
};

}  // namespace webkit
