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
    for (int m = 0; m < kFollowMasterCount; ++m) {
      const std::string id = std::to_string(kFollowFirstMasterId + m);
      if (!c.user->watchedMasters.count(id)) continue;
      // The fifth master lost his status this month, as his profile says.
      all.push_back(json::object{{"masterId", id},
                                 {"master", m != 4},
                                 {"nickname", kFollowMasterNames[m]},
                                 {"profilePhoto", pictures + personPhotoName(kFollowMasterNames[m])},
                                 {"profitPercent", std::to_string(5 + m) + ".25"},
                                 {"followFlag", false}});
    }
    return ok(page(all, intParam(c.params, "pageNum", 1), intParam(c.params, "pageSize", 20)));
  });
}

}  // namespace sim
