#pragma once
// The guard of the withdrawal entry "/account/withdrawal", after the account gates. It never lets
// the route open its own page: it asks which withdrawal channels the user may use, keeps those
// this client can pay out through (EPAY and Zota) in the server's order, and pushes the form for
// a single one or the channel list for several. A refusal shows the server's message, and no
// usable channel says so. A screen gone before the answer gets nothing. Stateless but for its
// request; the router keeps one. Main thread only.

#include "NETWORK/NETWORK/OVResponse.h"
#include "UTIL/ROUTER/OVRouterOpenInterceptor.h"

#include <functional>

class OVWithdrawalRouterInterceptor : public OVRouterOpenInterceptor {
 public:
  // Sends the channel request; the completion runs once on the main thread.
  using Completion = std::function<void(const OVResponse&)>;
  using Request = std::function<void(Completion completion)>;
  // The withdrawal service's channel request.
  static Request channelRequest();

  explicit OVWithdrawalRouterInterceptor(Request request = channelRequest()) : request_(std::move(request)) {}
  bool checkHasValidAccessBeforeOpenWithURL(const foundation::URLComponents& url, const OVRouterItem& item) override;
  void customePageOpenHandleWithURL(const foundation::URLComponents&, const OVRouterItem&) override {}

 private:
  Request request_;
};
