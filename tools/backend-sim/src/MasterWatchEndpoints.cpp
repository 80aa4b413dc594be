// The masters the signed-in user watches, in the order of the demo masters, as pages of
// "/follow/likeMaster/followList"; the watch state is the user's own, changed by
// "/follow/likeMaster/follow".
#include "Envelope.h"
#include "FileEndpoints.h"
#include "HomePictures.h"
#include "FollowMasters.h"
#include "RestApi.h"

#include <string>

namespace sim {

namespace json = boost::json;

void addMasterWatchEndpoints(Router& r) {
  r.add("GET", "/follow/likeMaster/followList", true, [](Call& c) {
    json::array all;
    const std::string pictures = homePicturesBase(c.http.host);
    for (const DemoMaster& m : kDemoMasters) {
      if (!c.user->watchedMasters.count(m.userId)) continue;
      all.push_back(json::object{{"masterId", m.userId},
                                 {"master", m.master},
                                 {"nickname", m.nickname},
                                 {"profilePhoto", masterPhoto(m, pictures)},
                                 {"profitPercent", m.weekProfitPercent},
                                 {"followFlag", false}});
    }
    return ok(page(all, intParam(c.params, "pageNum", 1), intParam(c.params, "pageSize", 20)));
  });
}

}  // namespace sim
