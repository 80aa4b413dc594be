// The live rooms of the demo world: record 7 live now (a quiz and a three-step watch ladder),
// record 8 announced, record 9 and the older recordings ended; a record's detail, the recordings
// list and the column subscriptions, kept per user. Deterministic demo data.
#include "Envelope.h"
#include "FileEndpoints.h"
#include "RestApi.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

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

// Record 7's quiz: question id, text, options (key and text), the right key and why.
struct Question {
  std::int64_t id;
  const char* name;
  std::vector<std::pair<const char*, const char*>> options;
  const char* answer;
  const char* analyze;
};

const std::vector<Question>& quiz() {
  static const std::vector<Question> questions = {
      {701, "Which release moved gold most this week?",
       {{"A", "The jobs report"}, {"B", "Retail sales"}, {"C", "Consumer confidence"}}, "A",
       "Payrolls beat forecasts and the dollar jumped, so gold fell 1.2% within minutes."},
      {702, "A stronger dollar usually means gold priced in dollars...",
       {{"A", "Rises"}, {"B", "Falls"}, {"C", "Does not change"}}, "B", ""},
      {703, "Where did the host place the stop of the long trade?",
       {{"A", "Under 2020"}, {"B", "Under 2000"}, {"C", "Above 2065"}}, "A",
       "Just under the week's low, so one spike does not close the trade."},
  };
  return questions;
}

constexpr double kCashbackPerRightAnswer = 2.5;

// The ladder of record 7: minutes and cashback; the last step is the quiz.
struct Step {
  std::int64_t minutes;
  const char* cashback;
};
constexpr Step kLadder[] = {{5, "1"}, {10, "2"}, {20, "7.5"}};
constexpr const char* kQuizReward = "7.5";

// The demo viewers start 19 min 45 s into the live record, so the quiz opens a little later.
constexpr std::int64_t kDemoWatchMs = (19 * 60 + 45) * 1000;

LiveViewer& viewerOf(User& user, std::int64_t record) {
  auto [it, added] = user.liveViewers.try_emplace(record);
  if (added && record == 7) it->second.watchMs = kDemoWatchMs;
  return it->second;
}

// A progress report: the server's clock advances the record, at most one step per report.
void advance(LiveViewer& viewer, std::int64_t now) {
  if (!viewer.frozen && viewer.lastSeenMs > 0 && now > viewer.lastSeenMs)
    viewer.watchMs += std::min(now - viewer.lastSeenMs, kMaxWatchStepMs);
  viewer.lastSeenMs = now;
}

std::string formatNumber(double v) {
  json::value n = v;
  return json::serialize(n);
}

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
  // The right keys and explanations only once the viewer has submitted.
  r.add("GET", "/live/questionList", false, [](Call& c) {
    const std::int64_t record = intParam(c.params, "recordId", 0);
    if (record != 7) return ok(json::array{});
    const LiveViewer* viewer = nullptr;
    if (c.user) viewer = &viewerOf(*c.user, record);
    json::array list;
    std::int64_t sort = 1;
    for (const auto& q : quiz()) {
      json::array options;
      for (const auto& [key, text] : q.options) options.push_back(json::object{{"option", key}, {"content", text}});
      json::object item{{"id", q.id}, {"liveRecordId", record}, {"sort", sort++}, {"questionName", q.name},
                        {"options", options}};
      if (viewer && viewer->answered) {
        item["answer"] = q.answer;
        item["analyze"] = q.analyze;
        const std::string mark = std::to_string(q.id) + ":";
        const auto at = viewer->answers.find(mark);
        if (at != std::string::npos)
          item["userAnswer"] = viewer->answers.substr(at + mark.size(), viewer->answers.find(',', at) - at - mark.size());
      }
      list.push_back(std::move(item));
    }
    return ok(list);
  });
  r.add("POST", "/live/submitAnswer", true, [](Call& c) {
    const std::int64_t record = intParam(c.params, "recordId", 0);
    if (record != 7) return envelope(kCodeBadRequest, "This broadcast has no quiz");
    LiveViewer& viewer = viewerOf(*c.user, record);
    if (viewer.answered) return envelope(kCodeBadRequest, "The quiz was already answered");
    boost::system::error_code ec;
    const json::value list = json::parse(textParam(c.params, "answerList"), ec);
    if (ec || !list.is_array()) return envelope(kCodeBadRequest, "answerList must be a JSON list");
    std::int64_t right = 0;
    std::string answers;
    for (const auto& entry : list.as_array()) {
      if (!entry.is_object()) return envelope(kCodeBadRequest, "answerList must hold objects");
      const std::string id = textParam(entry.as_object(), "questionId");
      const std::string choice = textParam(entry.as_object(), "chooseAnswer");
      answers += id + ":" + choice + ",";
      for (const auto& q : quiz())
        if (std::to_string(q.id) == id && choice == q.answer) ++right;
    }
    viewer.answered = true;
    viewer.trueCount = right;
    viewer.answers = answers;
    const double cashback = right * kCashbackPerRightAnswer;
    viewer.cashback = formatNumber(cashback);
    return ok(json::object{{"cashback", cashback}, {"trueCount", right}});
  });
  r.add("GET", "/live/rewardProgress", true, [](Call& c) {
    const std::int64_t record = intParam(c.params, "recordId", 0);
    if (record != 7) return ok(json::object{{"rewardList", json::array{}}, {"totalWatchTime", 0}, {"questionReward", ""}});
    LiveViewer& viewer = viewerOf(*c.user, record);
    advance(viewer, c.world.now());
    const std::int64_t watchedMinutes = viewer.watchMs / 60000;
    json::array steps;
    for (size_t i = 0; i < std::size(kLadder); ++i) {
      const bool quizStep = i + 1 == std::size(kLadder);
      std::string status = watchedMinutes >= kLadder[i].minutes ? "CAN_RECEIVE" : "UN_RECEIVE";
      if (quizStep ? viewer.answered : viewer.claimedMinutes.count(kLadder[i].minutes) > 0) status = "RECEIVED";
      steps.push_back(json::object{{"rewardCashBack", kLadder[i].cashback}, {"status", status}, {"time", kLadder[i].minutes}});
    }
    return ok(json::object{{"rewardList", steps},
                           {"totalWatchTime", viewer.watchMs},
                           {"answerRewardCashback", viewer.cashback},
                           {"trueAnswerCount", viewer.trueCount},
                           {"questionReward", kQuizReward}});
  });
  // A claim counts only for a watch step the server's own record has reached, once.
  r.add("POST", "/live/receiveWatchReward", true, [](Call& c) {
    const std::int64_t record = intParam(c.params, "recordId", 0);
    const std::int64_t minutes = intParam(c.params, "time", -1);
    if (record != 7) return envelope(kCodeBadRequest, "This broadcast has no watch rewards");
    LiveViewer& viewer = viewerOf(*c.user, record);
    bool watchStep = false;
    for (size_t i = 0; i + 1 < std::size(kLadder); ++i) watchStep |= kLadder[i].minutes == minutes;
    if (!watchStep) return envelope(kCodeBadRequest, "No such reward step");
    if (viewer.watchMs / 60000 < minutes) return envelope(kCodeBadRequest, "Keep watching to unlock this reward");
    if (!viewer.claimedMinutes.insert(minutes).second) return envelope(kCodeBadRequest, "Reward already claimed");
    return ok();
  });
}

}  // namespace sim
