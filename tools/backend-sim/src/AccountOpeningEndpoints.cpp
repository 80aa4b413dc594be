// The live-account opening's side of the demo: the leverage options of an account, and a demo
// user who has neither a trading account nor a bound e-mail address, so the whole opening flow
// can be walked through.
#include "Envelope.h"
#include "RestApi.h"

namespace sim {

namespace json = boost::json;

void addAccountOpeningDemoUsers(std::vector<User>& users) {
  users.push_back(featureDemoUser(users, "20044", "81-13800000044", "opener", 920044));
}

}  // namespace sim
