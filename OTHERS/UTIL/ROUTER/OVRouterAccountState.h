#pragma once
// What the account gates and handlers of the route table read and start on the trading-account
// manager: account and identity status, the bound e-mail, and the four ways towards a usable
// account. shared() is the manager itself; tests hand the gates a fake instead. Main thread only.

#include "UIKit/UIKitForward.h"
#include "UTIL/ROUTER/OVRouterOpenInterceptor.h"

#include <cstdint>
#include <memory>
#include <string>

class OVRouterAccountState {
 public:
  virtual ~OVRouterAccountState() = default;

  // The trading-account manager.
  static std::shared_ptr<OVRouterAccountState> shared();

  // 2 a live account exists, 1 only a demo account, 0 none.
  virtual int64_t status() const = 0;
  // 3 approved, 1 pending review, 2 rejected, 0 otherwise.
  virtual int64_t openInfoStatus() const = 0;
  // The e-mail of the opening information; empty when none is known.
  virtual std::string boundEmail() const = 0;
  // True when the user already holds what an opening of that type ("LIVE", "DEMO") would give
  // them: a live account, or a demo one that is not waiting for a reset.
  virtual bool holdsAccountOfType(const std::string& type) const = 0;

  virtual bool checkHasLiveAccessAndHanleOpenLiveAccess(const std::shared_ptr<ui::ViewController>& controller) = 0;
  virtual void doOpenLiveAccoutOnController(ui::NavigationController* controller) = 0;
  virtual void doOpenDemoAccountOnController(ui::NavigationController* controller) = 0;
  virtual void kycOnController(ui::NavigationController* controller) = 0;
};

// The base of the gates and handlers that decide from the trading-account manager.
class OVRouterAccountInterceptor : public OVRouterOpenInterceptor {
 public:
  explicit OVRouterAccountInterceptor(std::shared_ptr<OVRouterAccountState> accounts = OVRouterAccountState::shared())
      : accounts_(std::move(accounts)) {}

 protected:
  const std::shared_ptr<OVRouterAccountState>& accounts() const { return accounts_; }

 private:
  std::shared_ptr<OVRouterAccountState> accounts_;
};
