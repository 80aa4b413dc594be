// The message centre's notifications: three types (system messages, price alerts whose newest is a
// fired alert's JSON, bonus messages), the announcements, their pages and unread counts.
// The same for every user; a type shows muted when the user switched it off, and read once a page
// of it was listed.
#include "DemoWorld.h"
#include "Envelope.h"
#include "FileEndpoints.h"
#include "RestApi.h"
#include "ServerTexts.h"

namespace sim {

namespace json = boost::json;

namespace {

constexpr std::int64_t kMinuteMs = 60 * 1000;

// Fired a little under the world's EURUSD quote, to its five decimals.
const char* const kAlert = R"({"symbolCode":"EURUSD","askPrice":"1.08623","bidPrice":"1.08611","triggerPrice":"1.08600"})";

std::string switchOf(const Call& c, const char* key) {
  auto it = c.user->switches.find(key);
  return it == c.user->switches.end() ? "ENABLE" : it->second;
}

// The messages of a type, newest first.
json::array messagesOf(const std::string& type, std::int64_t now, std::int64_t start) {
  json::array list;
  auto add = [&](std::int64_t id, std::string title, std::string content, std::string link, std::int64_t ago) {
    list.push_back(json::object{{"id", id}, {"title", std::move(title)}, {"content", std::move(content)},
                                {"link", std::move(link)}, {"time", now - ago}});
  };
  if (type == "SYSTEM") {
    add(1001, "Withdrawal approved", "Your withdrawal of $100.00 was approved.", "", 5 * kMinuteMs);
    for (int i = 1; i < 25; ++i)
      add(1001 + i, "Account notice " + std::to_string(i), "Your monthly statement " + std::to_string(i) + " is ready.",
          "", (5 + 60 * i) * kMinuteMs);
  } else if (type == "QUOTATION") {
    add(2001, "EURUSD price alert", kAlert, "vuvuz://orv/quotation/detail?symbolCode=EURUSD", 12 * kMinuteMs);
    add(2002, "XAUUSD price alert",
        R"({"symbolCode":"XAUUSD","askPrice":"2320.55","bidPrice":"2320.15","triggerPrice":"2320.00"})",
        "vuvuz://orv/quotation/detail?symbolCode=XAUUSD", 90 * kMinuteMs);
  } else if (type == "BONUS") {
    // Fixed times before the world's start, the bonus records' own: the pages show them to the second.
    const std::int64_t day = 24 * 60 * kMinuteMs;
    auto at = [&](std::int64_t id, std::string title, std::string content, std::int64_t time) {
      list.push_back(json::object{{"id", id}, {"title", std::move(title)}, {"content", std::move(content)},
                                  {"link", ""}, {"time", time}});
    };
    at(3, "Your trading bonus is ready",
       "You earned $15.50 of bonus from last week's trades. Exchange it in the bonus centre.", start - day);
    at(2, "A friend helped you", "Friend 01 traded 2.7 lots and added $13.50 to your bonus.", start - 3 * day);
    at(1, "Welcome bonus credited", "$20.00 of welcome bonus is yours for 30 days.", start - 40 * day);
  } else if (type == "NOTICE") {
    add(3001, "Holiday trading hours", "Trading hours change for the coming holidays.", "", 30 * kMinuteMs);
    add(3002, "New symbols", "Five new share CFDs can be traded from Monday.", "", 26 * 60 * kMinuteMs);
  }
  return list;
}

json::object typeJson(const Call& c, const char* code, const char* desc, const char* switchKey, std::int64_t unread) {
  const json::array messages = messagesOf(code, c.world.now(), c.world.startMs());
  const bool any = !messages.empty();
  return {{"typeCode", code},
          {"typeDesc", serverText(c.http, desc)},
          {"icon", homePicturesBase(c.http.host) + "ICON-" + code + ".png"},
          {"latestMessageContent", any ? messages[0].at("content") : json::value("")},
          {"unreadCount", c.user->readMessageTypes.count(code) ? 0 : unread},
          {"time", any ? messages[0].at("time") : json::value(0)},
          {"switchStatus", switchOf(c, switchKey)}};
}

json::object pageOf(Call& c, const std::string& type) {
  c.user->readMessageTypes.insert(type);
  return page(messagesOf(type, c.world.now(), c.world.startMs()), intParam(c.params, "pageNo", 1), intParam(c.params, "pageSize", 20));
}

}  // namespace

void addMessageEndpoints(Router& r) {
  r.add("GET", "/front/message/type", true, [](Call& c) {
    return ok(json::array{typeJson(c, "SYSTEM", "System messages", "FRONT_MESSAGE_SYSTEM", 2),
                          typeJson(c, "QUOTATION", "Price alerts", "FRONT_MESSAGE_QUOTATION", 1),
                          typeJson(c, "BONUS", "Bonus messages", "FRONT_MESSAGE_BONUS", 0)});
  });
  r.add("GET", "/front/message/notice/info", true, [](Call& c) {
    json::object notice = typeJson(c, "NOTICE", "Announcements", "FRONT_NOTICE", 1);
    notice.erase("typeCode");  // the centre labels the announcements itself
    return ok(std::move(notice));
  });
  r.add("GET", "/front/message/list", true, [](Call& c) {
    const std::string type = textParam(c.params, "type");
    if (type != "SYSTEM" && type != "QUOTATION" && type != "BONUS") return envelope(kCodeBadRequest, "unknown type");
    return ok(pageOf(c, type));
  });
  r.add("GET", "/front/message/notice/list", true, [](Call& c) { return ok(pageOf(c, "NOTICE")); });
  r.add("GET", "/front/message/notice/unread", true,
        [](Call& c) { return ok(c.user->readMessageTypes.count("NOTICE") ? "0" : "1"); });
}

}  // namespace sim
