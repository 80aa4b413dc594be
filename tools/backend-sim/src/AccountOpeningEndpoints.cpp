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

}  // namespace sim
