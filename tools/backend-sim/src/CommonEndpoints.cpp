// The common service: switches, server-driven configuration and texts, menus, banners, version
// check, support channels, start-up report, push token, feedback and uploads.
#include "Envelope.h"
#include "FileEndpoints.h"
#include "HomePictures.h"
#include "Multipart.h"
#include "RestApi.h"
#include "ServerTexts.h"

#include <openssl/rand.h>

#include <cstdio>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

namespace sim {

namespace json = boost::json;

namespace {

std::vector<std::string> splitCommas(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream ss(text);
  std::string item;
  while (std::getline(ss, item, ','))
    if (!item.empty()) out.push_back(item);
  return out;
}

const std::map<std::string, std::string>& configValues() {
  static const std::map<std::string, std::string> values = {
      {"liveDisplaySwitch", "true"},
      // Copy cashback by lots, as FollowEndpoints.cpp's "/follow/order/followBonus" pays it.
      {"followerRewardRule",
       R"([{"startVolume":0.01,"endVolume":0.1,"reward":1},{"startVolume":0.1,"endVolume":1,"reward":5},)"
       R"({"startVolume":1,"endVolume":5,"reward":20}])"},
      {"inviteReward", R"({"amount":"50","currency":"USD"})"},
  };
  return values;
}

// Rules written as explanation items (JSON text of {"type", "text"} items); other keys get one sentence.
const std::map<std::string, std::string>& ruleItems() {
  static const std::map<std::string, std::string> items = {
      {"followOrderPartRule",
       R"([{"type":"title","text":"Copy cashback"},)"
       R"({"type":"subTitle","text":"How much you earn"},)"
       R"({"type":"text","text":"0.01 to 0.1 lots earn $1; above 0.1 up to 1 lot, $5; above 1 up to 5 lots, $20. )"
       R"(Larger copies earn the $20 of the highest tier."},)"
       R"({"type":"subTitle","text":"When it is paid"},)"
       R"({"type":"text","text":"The cashback reaches your bonus balance once the copied order is closed."}])"},
      // The leaderboard's rules: the master ranking's as explanation items, the daily profit
      // ranking's as sections, one of them the reward table (rows of "ranking" and "reward").
      {"followOrderRule",
       R"([{"type":"title","text":"Master ranking"},)"
       R"({"type":"subTitle","text":"Who becomes a master"},)"
       R"({"type":"text","text":"A live account qualifies for a week by closing at least 10 trades and 5 lots with )"
       R"($500 of profit and a 3% profit rate, and for a month with 40 trades, 20 lots, $2000 and 10%. Qualified )"
       R"(accounts are ranked by their profit rate; the top 20 of the period become its masters."},)"
       R"({"type":"subTitle","text":"What masters can do"},)"
       R"({"type":"text","text":"Masters publish their orders for others to copy and can turn on automatic follow in )"
       R"(the trade settings."}])"},
      {"profitRankingRule",
       R"([{"title":"How the day is ranked","content":"Every live account that closes a trade takes part. )"
       R"(Accounts are ranked by the profit of their trades closed that day (UTC)."},)"
       R"({"title":"Rewards","content":"The top places of each day earn a bonus, paid the next morning."},)"
       R"({"title":"Table","content":[{"ranking":"Place","reward":"Bonus"},{"ranking":"1st","reward":"$100"},)"
       R"({"ranking":"2nd","reward":"$50"},{"ranking":"3rd","reward":"$20"},{"ranking":"4th to 10th","reward":"$5"}]}])"},
      // The bonus centre's rules: seven texts in display order; friends help's: exactly three.
      {"bonusRule",
       R"(["Earn bonus as you trade",)"
       R"("Every lot you trade on your live account earns bonus, and friends you invite add to it as they trade.",)"
       R"("Exchange your convertible bonus into account cash with one tap.",)"
       R"("1. Each closed lot earns $0.50 of bonus.\n2. Bonus becomes convertible in stages of $50 of equity.\n)"
       R"(3. You may exchange up to three times a month.\n4. Bonus expires 30 days after it was granted.",)"
       R"("Exchanged bonus arrives as cash bonus on your live account at once.",)"
       R"("Bonus cannot be withdrawn directly; profits made with it can.",)"
       R"("The broker may change these rules with notice in the app."])"},
      {"friendHelpRule",
       R"(["Friends you invite help you earn bonus when they trade.",)"
       R"("Each lot a friend closes adds $0.50 to your bonus.",)"
       R"("The ranking shows the friends who helped most this month."])"},
  };
  return items;
}

// 128 random bits as hex: a stored file's address must not be found by counting.
std::optional<std::string> uploadName() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1) return std::nullopt;
  std::string name;
  char hex[3];
  for (unsigned char b : bytes) {
    std::snprintf(hex, sizeof hex, "%02x", b);
    name += hex;
  }
  return name;
}

json::object menuItem(const char* menu, const char* name, const char* link, const HttpIn& http) {
  const std::string icon = homePicturesBase(http.host) + "ICON-" + menu + ".png";
  return {{"menu", menu}, {"link", link}, {"icon", icon}, {"menuName", serverText(http, name)}};
}

}  // namespace

void addCommonEndpoints(Router& r) {
  r.add("GET", "/common/switch/getSwitchList", true, [](Call& c) {
    json::array list;
    for (const auto& type : splitCommas(textParam(c.params, "types"))) {
      auto it = c.user->switches.find(type);
      if (it != c.user->switches.end()) list.push_back(json::object{{"type", type}, {"status", it->second}});
    }
    return ok(std::move(list));
  });
  r.add("PUT", "/common/switch/updateSwitch", true, [](Call& c) {
    const std::string type = textParam(c.params, "type"), status = textParam(c.params, "status");
    auto it = c.user->switches.find(type);
    if (it == c.user->switches.end()) return envelope(kCodeBadRequest, "unknown switch");
    if (status != "ENABLE" && status != "DISABLE") return envelope(kCodeBadRequest, "status must be ENABLE or DISABLE");
    it->second = status;
    return ok();
  });
  r.add("GET", "/front/common/config", false, [](Call& c) {
    json::object data;
    for (const auto& key : splitCommas(textParam(c.params, "keys"))) {
      auto it = configValues().find(key);
      if (it != configValues().end()) data[key] = it->second;
    }
    return ok(std::move(data));
  });
  r.add("GET", "/front/common/text", false, [](Call& c) {
    json::array list;
    for (const auto& key : splitCommas(textParam(c.params, "keys"))) {
      auto it = ruleItems().find(key);
      const std::string value = it != ruleItems().end() ? it->second : "Rules of " + key + " in the demo world.";
      list.push_back(json::object{{"key", key}, {"value", value}});
    }
    return ok(json::object{{"list", std::move(list)}});
  });
  r.add("GET", "/front/common/menu", false, [](Call& c) {
    const std::string type = textParam(c.params, "type");
    json::array list;
    if (type == "INDEX") {
      list = {menuItem("DEPOSIT", "Deposit", "vuvuz://orv/account/recharge", c.http),
              menuItem("COUPONS", "Coupons", "vuvuz://orv/app/coupons", c.http),
              menuItem("GROUP", "Community", "vuvuz://orv/app/community", c.http),
              menuItem("INVITE", "Invite friends", "vuvuz://orv/app/invite", c.http),
              menuItem("SERVICE", "Help centre", "vuvuz://orv/app/service", c.http)};
    } else if (type == "MINE") {
      list = {menuItem("QUESTION", "Quiz", "vuvuz://orv/app/service", c.http),
              menuItem("GROUP", "Community", "vuvuz://orv/app/community", c.http),
              menuItem("SETTING", "Settings", "vuvuz://orv/app/setting", c.http),
              menuItem("FEEDBACK", "Feedback", "vuvuz://orv/app/feedback", c.http),
              menuItem("SERVICE", "Help centre", "vuvuz://orv/app/service", c.http)};
    } else if (type == "MINE_SERVICE") {
      list = {menuItem("COUPONS", "Coupons", "vuvuz://orv/account/redpackage", c.http),
              menuItem("INVITE", "Invite friends", "vuvuz://orv/app/invite/home", c.http),
              menuItem("HISTORY", "Funds records", "vuvuz://orv/account/history", c.http)};
    } else {
      return envelope(kCodeBadRequest, "unknown menu type");
    }
    return ok(std::move(list));
  });
  r.add("GET", "/front/common/banner", false, [](Call& c) {
    const std::string type = textParam(c.params, "type");
    if (type != "START" && type != "INDEX" && type != "INDEX_POPUP") return envelope(kCodeBadRequest, "unknown banner type");
    // Pictures are whole addresses on this server, as the real back end's are on its file host.
    const std::string files = c.http.host.empty() ? "/files/banners/" : "http://" + c.http.host + "/files/banners/";
    json::array list{json::object{{"img", files + type + "-1.png"}, {"link", "vuvuz://orv/app/main"}}};
    // The Home tab's carousel, promotional picture and launch advertisement are drawn in their
    // own proportions.
    const std::string home = homePicturesBase(c.http.host);
    if (type == "START") list = {json::object{{"img", home + "LAUNCH-0.png"}, {"link", "vuvuz://orv/app/main"}}};
    if (type == "INDEX") {
      // Drawn in the request's language; the name carries it, so a cached picture is never another
      // language's.
      const std::string language = requestLanguage(c.http);
      const std::string suffix = (language == "en" ? "" : "-" + language) + ".png";
      list = {json::object{{"img", home + "BANNER-0" + suffix}, {"link", "vuvuz://orv/app/main"}},
              json::object{{"img", home + "BANNER-1" + suffix}, {"link", "vuvuz://orv/quotation/detail?symbolCode=XAUUSD"}},
              json::object{{"img", home + "BANNER-2" + suffix}, {"link", ""}}};
    } else if (type == "INDEX_POPUP") {
      // The promotion is for members: a visitor's start-up shows none.
      list = json::array{};
      if (c.user) list.push_back(json::object{{"img", home + "PROMO-3.png"}, {"link", "vuvuz://orv/app/main?tab=quotation"}});
    }
    return ok(std::move(list));
  });
  r.add("GET", "/front/common/update", false, [](Call&) {
    return ok(json::object{{"currentVersion", "1.0.0"}, {"minVersion", "1.0.0"}, {"info", "Demo build."}, {"url", ""}});
  });
  r.add("GET", "/front/common/support", false, [](Call& c) {
    // Every kind once, a second phone and e-mail (the client shows the first of each) and the
    // help desk, which the general list leaves out.
    const std::string icons = homePicturesBase(c.http.host) + "ICON-";
    const auto channel = [&](const char* type, const char* name, const char* info, const char* icon,
                             const char* appLink, const char* webLink) {
      return json::object{{"contactType", type}, {"contactTypeName", name}, {"icon", icons + icon + ".png"},
                          {"info", info}, {"appLink", appLink}, {"webLink", webLink}};
    };
    return ok(json::array{
        channel("UDESK", "Help centre", "Questions and answers", "UDESK", "", "https://help.vuvuz.example/hc?from=app"),
        channel("EMAIL", "E-mail", "support@demo.invalid", "EMAIL", "", "mailto:support@demo.invalid"),
        channel("PHONE", "Phone", "81-3-5555-0100", "PHONE", "", ""),
        channel("PHONE", "Phone", "+44 20 5555 0100", "PHONE", "", ""),
        channel("WHATSAPP", "WhatsApp", "+81 90 5555 0101", "WHATSAPP", "whatsapp://send?phone=819055550101",
                "https://wa.example/819055550101"),
        channel("FACEBOOK_MESSENGER", "Messenger", "vuvuz.support", "MESSENGER", "fb-messenger://user/vuvuz.support",
                "https://m.example/vuvuz.support"),
        channel("LINE", "LINE", "@vuvuz", "LINE", "line://ti/p/@vuvuz", "https://line.example/@vuvuz"),
        channel("SKYPE", "Skype", "vuvuz.support", "SKYPE", "skype:vuvuz.support?chat", "https://skype.example/vuvuz.support"),
        channel("ZALO", "Zalo", "vuvuz", "ZALO", "zalo://vuvuz", "https://zalo.example/vuvuz"),
        channel("LIVE_CHAT", "Live chat", "1", "CHAT", "", ""),
        channel("EMAIL", "E-mail", "sales@demo.invalid", "EMAIL", "", "")});
  });
  r.add("PUT", "/front/common/start", false, [](Call&) { return ok(); });
  r.add("PUT", "/front/common/fcmToken", false, [](Call&) { return ok(); });
  r.add("GET", "/front/common/profitPost", false, [](Call& c) {
    json::array all;
    const char* symbols[] = {"EURUSD", "XAUUSD", "BTCUSD", "US30", "AAPL"};
    const double contracts[] = {100000, 100, 1, 1, 1};
    const std::string home = homePicturesBase(c.http.host);
    for (int i = 0; i < 45; ++i) {
      const Symbol* s = c.world.symbol(symbols[i % 5]);
      if (!s) continue;
      const int lots = i % 9 + 1;  // tenths of a lot
      // The trade's prices are the market's own: two hours of its history up to the close.
      const std::int64_t closeMs = c.world.now() - 600000LL * (i + 1);
      const std::vector<Bar> held = c.world.bars(*s, 60, closeMs, 120);
      const std::string first = held.front().open, last = held.back().close;
      const double move = std::stod(last) - std::stod(first);
      // Each shared trade caught the move: bought before a rise, sold before a fall.
      const bool buy = move >= 0;
      char profit[32];
      std::snprintf(profit, sizeof profit, "%.2f", std::abs(move) * contracts[i % 5] * lots / 10.0);
      all.push_back(json::object{{"nickname", "trader" + std::to_string(i + 1)},
                                 {"profilePhoto", home + personPhotoName("trader" + std::to_string(i + 1))},
                                 {"symbol", symbols[i % 5]},
                                 {"openDirection", buy ? "BUY" : "SELL"},
                                 {"openPrice", first},
                                 {"closePrice", last},
                                 {"volume", "0." + std::to_string(lots) + "0"},
                                 {"closeTime", std::to_string(closeMs)},
                                 {"profit", profit}});
    }
    return ok(page(all, intParam(c.params, "pageNo", 1), intParam(c.params, "pageSize", 20)));
  });
  r.add("POST", "/front/common/feedback", true, [](Call& c) {
    if (textParam(c.params, "content").empty()) return envelope(kCodeBadRequest, "content required");
    return ok();
  });
  r.add("POST", "/common/upload", true, [](Call& c) {
    auto file = c.params.find("file");
    if (file == c.params.end() || !file->value().is_object()) return envelope(kCodeBadRequest, "file part required");
    std::string type = textParam(c.params, "uploadType");
    if (type.empty() || type.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_") != std::string::npos) type = "OTHER";
    const std::string name(file->value().as_object().at("fileName").as_string());
    // The stored name is ours; the client's file name never becomes part of a path.
    const auto dot = name.rfind('.');
    std::string ext = dot == std::string::npos ? "" : name.substr(dot);
    if (ext.size() > 6 || ext.find_first_of("/\\") != std::string::npos) ext.clear();
    // The count keeps names in the order uploads were handled; the random part makes them
    // impossible to find by counting.
    static std::uint64_t counter = 0;
    const auto unguessable = uploadName();
    if (!unguessable) return envelope(kCodeServerError, "no name could be made for the file");
    const std::string path = "/files/" + type + "/" + std::to_string(++counter) + "-" + *unguessable + ext;
    // Chat photos, the pictures and voices of chat messages, and identity documents and payment
    // vouchers are shown again (to others, on the order's proof page), so their bytes are kept
    // and the address is whole; who may fetch them is settled when they are asked for.
    if (type == "IM_PROFILE_PHOTO" || type == "USER_IDENTITY" || type == "CHAT_MESSAGE_IMAGE" ||
        type == "CHAT_MESSAGE_AUDIO") {
      if (auto parts = parseMultipart(c.http.contentType, c.http.body))
        for (auto& part : *parts)
          if (part.name == "file") c.world.storeFile(path, {std::move(part.content), c.user->id, type});
      return ok(json::array{(c.http.host.empty() ? "" : "http://" + c.http.host) + path});
    }
    return ok(json::array{path});
  });
}

}  // namespace sim
