#pragma once
// The account-state gates of the route table: a live account, a bound e-mail with the opening
// agreements accepted on this device, an approved identity check, and the first-deposit promotion
// before the deposit page. A failing gate stops the route and leads the user to the missing step.
// They guide the user and guard nothing: the back end refuses what the account may not do.
// Stateless but for what they are given; the router keeps one of each. Main thread only.

#include "NETWORK/NETWORK/OVResponse.h"
#include "UIKit/UIKitForward.h"
#include "UTIL/ROUTER/OVRouterAccountState.h"

#include <functional>
#include <memory>

// The defaults key (per user, see appendUserID) of the accepted opening agreements.
inline constexpr const char* kAcceptProtocolsKey = "kAcceptProtocolsKey";

// The common first step: a screen presented over the one on top is closed at once (one level),
// and the screen now showing beneath it is where the route goes on. None without a window.
std::shared_ptr<ui::ViewController> OVRouterLeavePresentedScreen();
// The navigation stack of that screen, or none.
ui::NavigationController* OVRouterNavigationOf(const std::shared_ptr<ui::ViewController>& screen);
// Pushes the page a guard leads to (animated, the bottom bar hidden); nothing without a stack.
void OVRouterPushHidingBottomBar(ui::NavigationController* navigation, const std::shared_ptr<ui::ViewController>& page);
// A guard that must ask the back end first: leaves a presented screen, shows the loading HUD on
// the screen beneath while `send` runs, and hands its answer to `answered` with that screen, which
// gets nothing if the screen is gone by then. Nothing without a window.
void OVRouterAskFromLeftScreen(const std::function<void(std::function<void(const OVResponse&)>)>& send,
                               std::function<void(const std::shared_ptr<ui::ViewController>& screen,
                                                  const OVResponse& answer)>
                                   answered);

// YES for a signed-in user whose current account is a live one; otherwise the manager leads to
// the sign-in or the live-account opening, and with no navigation stack nothing happens at all.
class OVOpenLiveAccountRouterInterceptor : public OVRouterAccountInterceptor {
 public:
  using OVRouterAccountInterceptor::OVRouterAccountInterceptor;
  bool checkHasValidAccessBeforeOpenWithURL(const foundation::URLComponents& url, const OVRouterItem& item) override;
};

// YES with a bound e-mail and the agreements flag of the signed-in user, or with a bound e-mail
// and a live account (opened with its agreements); otherwise the opening flow, which asks for what
// is missing: started through the manager for a user without a live account, pushed directly for
// one who has one (the manager would do nothing then).
class OVEmailProtocolsRouterInterceptor : public OVRouterAccountInterceptor {
 public:
  using OVRouterAccountInterceptor::OVRouterAccountInterceptor;
  bool checkHasValidAccessBeforeOpenWithURL(const foundation::URLComponents& url, const OVRouterItem& item) override;
};

// YES for an approved identity check; otherwise NO at once and an alert whose one action leads
// to identity verification.
class OVKYCRouterInterceptor : public OVRouterAccountInterceptor {
 public:
  using OVRouterAccountInterceptor::OVRouterAccountInterceptor;
  bool checkHasValidAccessBeforeOpenWithURL(const foundation::URLComponents& url, const OVRouterItem& item) override;
};

// Always NO: asks for the first-deposit promotion and pushes its page with the answer, or the
// deposit channel list when the answer is no promotion. Nothing is pushed once the screen it
// started from is gone.
class OVFirstDepositRouterInterceptor : public OVRouterOpenInterceptor {
 public:
  // Sends the promotion request; the completion runs once on the main thread.
  using Completion = std::function<void(const OVResponse&)>;
  using Request = std::function<void(Completion completion)>;
  // The promotion service's request.
  static Request promotionRequest();

  explicit OVFirstDepositRouterInterceptor(Request request = promotionRequest()) : request_(std::move(request)) {}
  bool checkHasValidAccessBeforeOpenWithURL(const foundation::URLComponents& url, const OVRouterItem& item) override;

 private:
  Request request_;
};
