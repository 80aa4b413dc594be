#pragma once
// Test support: a listener of the trading-account manager that writes down every call it hears,
// in order, as short texts: "current", "status", "info", "capital" (or "capital(none)"),
// "list(N)" (or "list(none)") and "position <orderId>". Main thread only.

#include "Foundation/RunLoop.h"
#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class TradeAccountRecorder : public OVTradeAccountManagerProtocol {
 public:
  struct Options {
    bool capitalBalance = false;  // "capital <balance>" instead of "capital"
    bool positions = true;        // also the recompute of each position
  };

  TradeAccountRecorder() = default;
  explicit TradeAccountRecorder(Options options) : options_(options) {}

  std::vector<std::string> calls;

  // Runs the queued listener calls and answers what was heard since the last time.
  std::vector<std::string> heard() {
    foundation::RunLoop::main().runPending();
    return std::exchange(calls, {});
  }

  void onMTAccountManagerCurrentAccountChanged() override { calls.push_back("current"); }
  void onMTAccountManagerOpenAccountStatusChanged() override { calls.push_back("status"); }
  void onMTAccountManagerOpenUserInfoChanged() override { calls.push_back("info"); }
  void onMTAccountManagerCapitalChanged(const std::shared_ptr<OVTradeCapitalModel>& c) override {
    if (!c) calls.push_back("capital(none)");
    else calls.push_back(options_.capitalBalance ? "capital " + c->balance : "capital");
  }
  void onMTAccountManagerPositionListChanged(const std::optional<OVTradePositionList>& list) override {
    calls.push_back(list ? "list(" + std::to_string(list->size()) + ")" : "list(none)");
  }
  void onMTAccountManagerPositionChanged(const std::shared_ptr<OVTradePositionModel>& p) override {
    if (options_.positions) calls.push_back("position " + std::to_string(p->orderId));
  }

 private:
  Options options_;
};

}  // namespace testsupport
