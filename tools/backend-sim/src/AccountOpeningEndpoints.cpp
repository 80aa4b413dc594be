// The live-account opening's side of the demo: the leverage options of an account, and a demo
// user who has neither a trading account nor a bound e-mail address, so the whole opening flow
// can be walked through.
#include "Envelope.h"
#include "RestApi.h"

namespace sim {

namespace json = boost::json;

void addAccountOpeningDemoUsers(std::vector<User>& users) {
  User u;
  u.id = "20044";
  u.mobile = "81-13800000044";
  u.password = "demo1234";
  u.nickname = "opener";
  u.imUserId = 920044;
  if (!users.empty()) u.switches = users.front().switches;
  u.watchlist = {"EURUSD", "XAUUSD"};
  users.push_back(std::move(u));
}

void addAccountOpeningEndpoints(Router& r) {
  // The options of the named account, or of the user's live account without one; the option equal
  // to that account's leverage is the current one.
  r.add("GET", "/trade/account/leverageList", true, [](Call& c) {
    const TradeAccount* account = nullptr;
    const std::string id = textParam(c.params, "accountId");
    if (!id.empty()) {
      account = c.world.account(id);
      if (!account || account->userId != c.user->id) return envelope(kCodeBadRequest, "no such account");
    } else {
      for (TradeAccount* a : c.world.accountsOf(c.user->id))
        if (a->type == "LIVE") account = a;
    }
    json::array options;
    for (int proportion : {50, 100, 200, 400, 500}) {
      options.push_back(json::object{{"proportion", std::to_string(proportion)},
                                     {"current", account != nullptr && account->leverage == proportion}});
    }
    return ok(std::move(options));
  });
}

}  // namespace sim
