// The live rooms of the demo world: record 7 live now (a quiz and a three-step watch ladder),
// record 8 announced, record 9 and the older recordings ended; a record's detail, the recordings
// list and the column subscriptions, kept per user. Deterministic demo data.
#include "Envelope.h"
#include "FileEndpoints.h"
#include "RestApi.h"

#include <string>

namespace sim {

namespace json = boost::json;

namespace {

constexpr std::int64_t kLiveColumn = 3;
constexpr std::int64_t kMorningColumn = 4;
// Monday 4 December 2023, 09:00 UTC: when record 7 went on air.
constexpr std::int64_t kLiveStart = 1701680400000;

json::object record(std::int64_t id, const Call& c) {
  const std::string files = homePicturesBase(c.http.host);
  json::object r{{"id", id},
                 {"columnId", kLiveColumn},
                 {"subheading", "Markets live with the desk"},
                 {"coverImage", files + "AVATAR-4.png"},
                 {"videoUrl", ""},
                 {"pageviews", 1280},
                 {"commentCount", 96},
                 {"supportCount", 310},
                 {"supportFlag", false},
                 {"repeatableSupportCount", 312},
                 {"liveTeacher", "Mia Chen"},
                 {"liveTeacherAvatar", files + "AVATAR-4.png"},
                 {"banStatus", "DISABLE"},
                 {"categoryList", json::array{json::object{{"symbolCode", "XAUUSD"}}, json::object{{"symbolCode", "EURUSD"}}}}};
  if (id == 7) {
    r["title"] = "Live now: gold after the jobs report";
    r["status"] = "LIVING";
    r["liveTime"] = std::to_string(kLiveStart);
    // The quiz opens 15 minutes into the broadcast.
    r["answerTime"] = std::to_string(kLiveStart + 15 * 60 * 1000);
  } else if (id == 8) {
    r["title"] = "Morning markets: the week ahead";
    r["columnId"] = kMorningColumn;
    r["liveTeacher"] = "Leo Park";
    r["status"] = "NOT_START";
    r["liveTime"] = std::to_string(kLiveStart + 2 * 24 * 3600 * 1000LL);
    r["answerTime"] = "";
  } else {
    const char* titles[] = {"Gold and the dollar: the week in review", "Oil after the OPEC meeting",
                            "Central banks: what the minutes said", "Indices at record highs",
                            "Trading the yen", "Crypto after the halving talk", "Silver breaks out",
                            "Reading the jobs report", "Risk first: sizing a position", "Q&A with the desk"};
    r["title"] = titles[(id - 9) % 10];
    r["status"] = "END";
    r["liveTime"] = std::to_string(kLiveStart - (id - 8) * 24 * 3600 * 1000LL);
    r["answerTime"] = "";
  }
  if (c.user) r["subscribeFlag"] = c.user->liveColumns.count(r.at("columnId").as_int64()) > 0;
  else r["subscribeFlag"] = false;
  return r;
}

bool knownRecord(std::int64_t id) { return id >= 7 && id <= 18; }

}  // namespace

void addLiveEndpoints(Router& r) {
  r.add("GET", "/live/recordDetail", false, [](Call& c) {
    const std::int64_t id = intParam(c.params, "recordId", 0);
    if (!knownRecord(id)) return envelope(kCodeNotFound, "Live record not found");
    return ok(record(id, c));
  });
  // Ten recordings, newest first; "columnId" empty lists every column.
  r.add("GET", "/live/playbackList", false, [](Call& c) {
    json::array all;
    for (std::int64_t id = 9; id <= 18; ++id) all.push_back(record(id, c));
    return ok(page(all, intParam(c.params, "pageNo", 1), intParam(c.params, "pageSize", 20)));
  });
  r.add("POST", "/live/orderColumn", true, [](Call& c) {
    const std::int64_t column = intParam(c.params, "columnId", 0);
    if (column != kLiveColumn && column != kMorningColumn) return envelope(kCodeBadRequest, "Column not found");
    // A form body carries the boolean as "1" or "0".
    const std::string flag = textParam(c.params, "orderFlag");
    const bool on = flag == "1" || flag == "true";
    if (!on && flag != "0" && flag != "false") return envelope(kCodeBadRequest, "orderFlag must be a boolean");
    if (on) c.user->liveColumns.insert(column);
    else c.user->liveColumns.erase(column);
    return ok();
  });
}

}  // namespace sim
