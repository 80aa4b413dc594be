// The live rooms of the demo world: records 7 (a quiz and a three-step watch ladder) and 19 live
// now, records 8 and 20 announced, record 9 and the older recordings ended; a record's detail,
// the lists, the column subscriptions kept per user, page views, likes, presence reports and the
// room chat, whose accepted messages go out on the room's topic of "/webSocket/im". Deterministic
// demo data.
#include "DepositRecords.h"
#include "Envelope.h"
#include "FileEndpoints.h"
#include "HomePictures.h"
#include "HomeTexts.h"
#include "LiveShows.h"
#include "FormText.h"
#include "RestApi.h"
#include "WorldPeriods.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace sim {

namespace json = boost::json;

namespace {

constexpr std::int64_t kLiveColumn = 3;
constexpr std::int64_t kMorningColumn = 4;
constexpr std::int64_t kLiveHourMs = 3600 * 1000LL;

// When record 7 went on air: the whole minute half an hour before the world started. The other
// rooms are placed around it: record 19 on air since 20 minutes before, the announced ones at 09:00
// UTC the next days, the recordings at 09:00 on the days before.
std::int64_t liveStart(const Call& c) { return (c.world.startMs() - 30 * 60 * 1000) / 60000 * 60000; }
std::int64_t nineOClock(const Call& c, int daysLater) {
  return dayStartMs(c.world.startMs(), -daysLater) + 9 * kLiveHourMs;
}

// The likes given in this run on top of the seeded count.
std::int64_t likesOf(const Call& c, std::int64_t id) {
  const auto& likes = c.world.liveRooms().likes;
  const auto it = likes.find(id);
  return it == likes.end() ? 0 : it->second;
}

// A room's audience: none before it starts, a live room's largest, older recordings fewer. Its
// comments are the messages its chat holds, so the count agrees with the chat.
struct Audience {
  std::int64_t views, likes;
};
Audience audienceOf(std::int64_t id, const std::string& status) {
  if (status == "NOT_START") return {0, 0};
  if (status == "LIVING") return id == 7 ? Audience{1280, 312} : Audience{734, 158};
  const std::int64_t age = id < 19 ? id - 8 : id - 10;
  return {2400 - 70 * age, 420 - 13 * age};
}

json::object record(std::int64_t id, const Call& c) {
  const std::string files = homePicturesBase(c.http.host);
  const std::int64_t onAir = liveStart(c);
  json::object r{{"id", id},
                 {"columnId", kLiveColumn},
                 {"subheading", homeText(c.http, "Markets live with the desk")},
                 {"coverImage", ""},
                 {"videoUrl", ""},
                 {"supportFlag", false},
                 {"liveTeacher", "Mia Chen"},
                 {"liveTeacherAvatar", ""},
                 {"banStatus", "DISABLE"},
                 {"categoryList", json::array{json::object{{"symbolCode", "XAUUSD"}}, json::object{{"symbolCode", "EURUSD"}}}}};
  const LiveShow& show = *liveShow(id);
  r["liveTeacher"] = show.host;
  if (show.state == ShowState::Recorded) {
    r["title"] = show.title;
    r["status"] = "END";
    // The recording of the broadcast, a film of its own.
    r["videoUrl"] = files + "replay-" + std::to_string(id) + ".mp4";
    const std::int64_t age = id < 19 ? id - 8 : id - 10;  // days before record 7
    r["liveTime"] = std::to_string(nineOClock(c, -static_cast<int>(age)));
    r["answerTime"] = "";
  } else {
    r["title"] = homeText(c.http, show.title);
  }
  if (id == 7) {
    r["status"] = "LIVING";
    r["videoUrl"] = files + "live-7.m3u8";
    r["liveTime"] = std::to_string(onAir);
    // The quiz opens 15 minutes into the broadcast.
    r["answerTime"] = std::to_string(onAir + 15 * 60 * 1000);
  } else if (id == 19) {
    r["videoUrl"] = files + "live-19.m3u8";
    r["columnId"] = kMorningColumn;
    r["status"] = "LIVING";
    r["liveTime"] = std::to_string(onAir + 10 * 60 * 1000);
    r["answerTime"] = "";
  } else if (id == 8 || id == 20) {
    r["columnId"] = id == 8 ? kMorningColumn : kLiveColumn;
    r["status"] = "NOT_START";
    r["liveTime"] = std::to_string(nineOClock(c, id == 8 ? 1 : 2));
    r["answerTime"] = "";
  }
  const Audience audience = audienceOf(id, std::string(r.at("status").as_string()));
  r["pageviews"] = audience.views;
  const auto& chats = c.world.liveRooms().messages;
  const auto chat = chats.find(std::to_string(id));
  r["commentCount"] = chat == chats.end() ? std::int64_t{0} : static_cast<std::int64_t>(chat->second.size());
  r["supportCount"] = audience.likes;
  r["repeatableSupportCount"] = audience.likes + likesOf(c, id);
  if (c.user) r["subscribeFlag"] = c.user->liveColumns.count(r.at("columnId").as_int64()) > 0;
  else r["subscribeFlag"] = false;
  // The cover shows the room's host in the studio of the broadcast; the host's photo is theirs everywhere.
  r["coverImage"] = files + "COVER-" + std::to_string(id) + ".png";
  r["liveTeacherAvatar"] = files + personPhotoName(show.host);
  return r;
}

bool knownRecord(std::int64_t id) { return liveShow(id) != nullptr; }
// Recordings newest first: 9 to 18, then 21 on.
std::vector<std::int64_t> recordings() {
  std::vector<std::int64_t> ids;
  for (const auto& show : liveShows())
    if (show.state == ShowState::Recorded) ids.push_back(show.id);
  return ids;
}

// A live-now room as "/live/livingList" gives it: the column's subscription as a number.
json::object livingRoom(std::int64_t id, const Call& c) {
  json::object r = record(id, c);
  json::object room;
  for (const char* key : {"categoryList", "coverImage", "id", "liveTime", "pageviews", "status", "title",
                          "liveTeacherAvatar"})
    room[key] = r.at(key);
  room["subscribeFlag"] = r.at("subscribeFlag").as_bool() ? 1 : 0;
  return room;
}

// A coming broadcast as "/live/columnList" gives it: the subscription as a boolean.
json::object broadcast(std::int64_t id, const Call& c) {
  json::object r = record(id, c);
  json::object b;
  for (const char* key : {"columnId", "coverImage", "id", "liveTime", "pageviews", "status", "subscribeFlag", "title"})
    b[key] = r.at(key);
  return b;
}

bool allDigitText(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char ch) { return ch >= '0' && ch <= '9'; });
}

// One of the room's custom expressions ("[emo&0;]" to "[emo&26;]").
bool isExpressionCode(const std::string& s) {
  if (s.size() < 8 || s.rfind("[emo&", 0) != 0 || s.substr(s.size() - 2) != ";]") return false;
  const std::string n = s.substr(5, s.size() - 7);
  return allDigitText(n) && n.size() <= 2 && std::stoi(n) <= 26;
}

// Whether the UTF-8 text holds a pictograph or emoji symbol (what a viewer's keyboard types).
bool holdsEmoji(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    std::uint32_t cp = b;
    size_t n = 1;
    if (b >= 0xF0) n = 4, cp = b & 0x07;
    else if (b >= 0xE0) n = 3, cp = b & 0x0F;
    else if (b >= 0xC0) n = 2, cp = b & 0x1F;
    if (i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    if ((cp >= 0x1F000 && cp <= 0x1FAFF) || (cp >= 0x2600 && cp <= 0x27BF) || (cp >= 0x2B00 && cp <= 0x2BFF)) return true;
    i += n;
  }
  return false;
}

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
       // Says nothing of the figures: the calendar gives the release its own.
       "The jobs report moved the dollar most, and gold moved against it within minutes of the release."},
      {702, "A stronger dollar usually means gold priced in dollars...",
       {{"A", "Rises"}, {"B", "Falls"}, {"C", "Does not change"}}, "B", ""},
      {703, "Where did the host place the stop of the long trade?",
       {{"A", "Under 2300"}, {"B", "Under 2280"}, {"C", "Above 2365"}}, "A",
       "Just under the week's low, so one spike does not close the trade."},
  };
  return questions;
}

// Paid only when every question is answered right, as the quiz promises.
constexpr double kQuizCashback = 7.5;

// The ladder of record 7: minutes and cashback; the last step is the quiz.
struct Step {
  std::int64_t minutes;
  const char* cashback;
};
constexpr Step kLadder[] = {{5, "1"}, {10, "2"}, {20, "7.5"}};  // the last: kQuizCashback
constexpr const char* kQuizReward = "7.5";

// The demo viewers start 19 min 45 s into the live record, so the quiz opens a little later.
constexpr std::int64_t kDemoWatchMs = (19 * 60 + 45) * 1000;

LiveViewer& viewerOf(User& user, std::int64_t record) {
  auto [it, added] = user.liveViewers.try_emplace(record);
  if (added && record == 7) it->second.watchMs = kDemoWatchMs;
  return it->second;
}

// A progress report: the server's clock advances the record, at most one step per report, and
// only while its own presence record has the viewer in the room.
void advance(LiveViewer& viewer, std::int64_t now) {
  if (!viewer.frozen && viewer.present && viewer.lastSeenMs > 0 && now > viewer.lastSeenMs)
    viewer.watchMs += std::min(now - viewer.lastSeenMs, kMaxWatchStepMs);
  viewer.lastSeenMs = now;
}

std::string formatNumber(double v) {
  json::value n = v;
  return json::serialize(n);
}

void addLiveRoomEndpoints(Router& r);

}  // namespace

void addLiveEndpoints(Router& r) {
  r.add("GET", "/live/recordDetail", false, [](Call& c) {
    const std::int64_t id = intParam(c.params, "recordId", 0);
    if (!knownRecord(id)) return envelope(kCodeNotFound, "Live record not found");
    return ok(record(id, c));
  });
  // 25 recordings, newest first; "columnId" empty lists every column.
  r.add("GET", "/live/playbackList", false, [](Call& c) {
    json::array all;
    for (std::int64_t id : recordings()) all.push_back(record(id, c));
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
    std::set<std::int64_t> rightIds;  // a question answered twice counts once
    std::string answers;
    for (const auto& entry : list.as_array()) {
      if (!entry.is_object()) return envelope(kCodeBadRequest, "answerList must hold objects");
      const std::string id = textParam(entry.as_object(), "questionId");
      const std::string choice = textParam(entry.as_object(), "chooseAnswer");
      answers += id + ":" + choice + ",";
      for (const auto& q : quiz())
        if (std::to_string(q.id) == id && choice == q.answer) rightIds.insert(q.id);
    }
    const auto right = static_cast<std::int64_t>(rightIds.size());
    viewer.answered = true;
    viewer.trueCount = right;
    viewer.answers = answers;
    const double cashback = rightIds.size() == quiz().size() ? kQuizCashback : 0;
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
  addLiveRoomEndpoints(r);
}

namespace {

// The lists, the room's counts and reports, and its chat.
void addLiveRoomEndpoints(Router& r) {
  // "accountId", when sent, must name an account of the signed-in user.
  r.add("GET", "/live/livingList", false, [](Call& c) {
    const std::string account = textParam(c.params, "accountId");
    if (!account.empty()) {
      const TradeAccount* a = c.world.account(account);
      if (!c.user || !a || a->userId != c.user->id) return envelope(kCodeBadRequest, "Unknown trading account");
    }
    return ok(json::array{livingRoom(7, c), livingRoom(19, c)});
  });
  r.add("GET", "/live/columnList", false, [](Call& c) { return ok(json::array{broadcast(8, c), broadcast(20, c)}); });
  r.add("POST", "/live/addPageviews", false, [](Call& c) {
    if (!knownRecord(intParam(c.params, "recordId", 0))) return envelope(kCodeNotFound, "Live record not found");
    return ok();
  });
  r.add("POST", "/live/repeatSupport", false, [](Call& c) {
    const std::int64_t id = intParam(c.params, "recordId", 0);
    if (!knownRecord(id)) return envelope(kCodeNotFound, "Live record not found");
    ++c.world.liveRooms().likes[id];
    return ok();
  });
  // Presence is reward-bearing: a signed-in viewer only.
  r.add("POST", "/live/uploadLiveInfo", true, [](Call& c) {
    if (!knownRecord(intParam(c.params, "recordId", 0))) return envelope(kCodeNotFound, "Live record not found");
    const std::string direction = textParam(c.params, "direction");
    if (direction != "IN" && direction != "HEARTBEAT" && direction != "OUT")
      return envelope(kCodeBadRequest, "direction must be IN, HEARTBEAT or OUT");
    if (!allDigitText(textParam(c.params, "time"))) return envelope(kCodeBadRequest, "time must be milliseconds");
    // Watch time follows the server's own clock between these reports, never the client's "time".
    const std::int64_t record = intParam(c.params, "recordId", 0);
    LiveViewer& viewer = viewerOf(*c.user, record);
    if (direction == "IN") {
      viewer.present = true;
      viewer.lastSeenMs = c.world.now();
    } else {
      advance(viewer, c.world.now());
      if (direction == "OUT") viewer.present = false;
    }
    return ok();
  });
  r.add("GET", "/im/lastList", false, [](Call& c) {
    const auto& room = c.world.liveRooms().messages[textParam(c.params, "roomId")];
    const std::int64_t length = std::max<std::int64_t>(0, intParam(c.params, "length", 100));
    json::array list;
    for (size_t i = room.size() > size_t(length) ? room.size() - size_t(length) : 0; i < room.size(); ++i)
      list.push_back(room[i]);
    return ok(list);
  });
  r.add("GET", "/im/houseMasterList", false, [](Call& c) {
    const auto& room = c.world.liveRooms().messages[textParam(c.params, "roomId")];
    json::array list;
    for (const auto& m : room)
      if (m.at("level").as_string() == "999") list.push_back(m);
    return ok(list);
  });
  // Who hosts is the server's to say, never the client's.
  r.add("GET", "/im/houseMasterFlag", true, [](Call& c) { return ok(c.user->liveHost); });
  // The bar's rule, applied here as well: a viewer's text needs an emoji (or is one expression).
  // The keyboard sends expression codes percent-encoded: "content" is decoded once more.
  r.add("POST", "/im/sendMsg", true, [](Call& c) {
    const std::string roomId = textParam(c.params, "roomId");
    if (!allDigitText(roomId) || !knownRecord(std::stoll(roomId.substr(0, 9)))) return envelope(kCodeNotFound, "Live room not found");
    // A text that is no percent-encoding (a host's "100%") is taken as it came.
    const std::string raw = textParam(c.params, "content");
    const auto content = percentDecode(raw).value_or(raw);
    if (content.empty()) return envelope(kCodeBadRequest, "content must not be empty");
    if (content.size() > 500) return envelope(kCodeBadRequest, "content is too long");
    if (!c.user->liveHost && !isExpressionCode(content) && !holdsEmoji(content))
      return envelope(kCodeBadRequest, "Viewers chat with emoji only");
    auto& rooms = c.world.liveRooms();
    json::object message{{"id", std::to_string(rooms.nextMessageId++)},
                         {"roomId", roomId},
                         {"userId", c.user->id},
                         {"nickname", c.user->nickname},
                         // A viewer who is no VIP on Me carries no level mark ("-1").
                         {"level", c.user->liveHost ? "999" : (isVip(c.world, *c.user) ? "3" : "-1")},
                         {"content", content},
                         {"time", std::to_string(c.world.now())},
                         {"masterFlag", false}};
    rooms.messages[roomId].push_back(message);
    if (rooms.pusher) rooms.pusher("/topic/new_message_" + roomId, json::serialize(message));
    return ok();
  });
}

}  // namespace

// Moderation: takes a message out of its room's history and tells the room's blocked topic.
bool blockLiveMessage(DemoWorld& world, const std::string& roomId, const std::string& messageId) {
  auto& rooms = world.liveRooms();
  auto& list = rooms.messages[roomId];
  auto it = std::find_if(list.begin(), list.end(), [&](const json::object& m) { return m.at("id").as_string() == messageId; });
  if (it == list.end()) return false;
  const json::object message = *it;
  list.erase(it);
  if (rooms.pusher) rooms.pusher("/topic/message_blocked_" + roomId, json::serialize(message));
  return true;
}

}  // namespace sim
