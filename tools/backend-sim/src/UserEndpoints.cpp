// The user service: log-in, registration, token renewal, the user record and the requests the
// session merges into it, and the user's region.
#include "ChatIdentity.h"
#include "DepositRecords.h"
#include "Envelope.h"
#include "RestApi.h"
#include "ServerTexts.h"
#include "VerificationCodes.h"

namespace sim {

namespace json = boost::json;

namespace {

json::object region(const std::string& code) {
  if (code == "GB") return {{"code", "GB"}, {"desc", "United Kingdom"}, {"phoneCode", "44"}};
  if (code == "TH") return {{"code", "TH"}, {"desc", "Thailand"}, {"phoneCode", "66"}};
  return {{"code", "JP"}, {"desc", "Japan"}, {"phoneCode", "81"}};
}

json::array regions() { return {region("JP"), region("GB"), region("TH")}; }

json::object userRecord(const User& u) {
  return {{"id", u.id},           {"nickname", u.nickname},          {"mobile", u.mobile},
          {"profilePhoto", u.profilePhoto}, {"email", u.email},                {"regionCode", u.regionCode},
          {"regionDesc", region(u.regionCode).at("desc")},           {"name", u.name},
          {"documentNo", ""},     {"documentType", ""},              {"locale", u.locale}};
}

// The region-phone form: calling-code digits, "-", number digits.
bool isRegionPhone(const std::string& mobile) {
  const auto dash = mobile.find('-');
  if (dash == std::string::npos || dash == 0 || dash + 1 == mobile.size()) return false;
  auto digits = [](std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; };
  return digits(std::string_view(mobile).substr(0, dash)) && digits(std::string_view(mobile).substr(dash + 1));
}

json::object signedIn(Call& c, const User& u) { return ok(json::object{{"token", c.world.issueToken(u.id)}, {"userId", u.id}}); }

}  // namespace

void addUserEndpoints(Router& r) {
  r.add("PUT", "/user/auth/login", false, [](Call& c) {
    User* u = c.world.userByMobile(textParam(c.params, "mobile"));
    if (!u || u->destroyed) return envelope(604, serverText(c.http, "No account uses this phone number."));
    if (u->password != textParam(c.params, "password")) return envelope(603, serverText(c.http, "The password is wrong. Please try again."));
    return signedIn(c, *u);
  });
  r.add("POST", "/user/auth/register", false, [](Call& c) {
    const std::string mobile = textParam(c.params, "mobile");
    const std::string code = textParam(c.params, "verificationCode");
    if (!isRegionPhone(mobile)) return envelope(513, "invalid phone number");
    if (code.empty()) return envelope(631, "verification code required");
    if (code != kDemoVerificationCode) return envelope(630, "wrong verification code");
    if (textParam(c.params, "password").size() < 6) return envelope(kCodeBadRequest, "password too short");
    User* u = c.world.registerUser(mobile, textParam(c.params, "password"));
    if (!u) return envelope(513, "this phone number is already registered");
    return signedIn(c, *u);
  });
  r.add("PUT", "/user/auth/token/refresh", true, [](Call& c) {
    const std::string userId = c.user->id;
    c.world.revokeToken(c.token);
    return ok(boost::json::string(c.world.issueToken(userId)));
  });
  r.add("POST", "/user/vcode/send", false, [](Call& c) {
    const std::string type = textParam(c.params, "type");
    if (type != "PHONE" && type != "EMAIL") return envelope(kCodeBadRequest, "type must be PHONE or EMAIL");
    const std::string dest = textParam(c.params, "dest");
    if (dest.empty()) return envelope(kCodeBadRequest, "dest required");
    // A signed-in user's phone codes guard the account (payee details, deletion): they go to the
    // number on the account and nowhere else. Codes for signing up have no user yet.
    if (type == "PHONE" && c.user) {
      if (dest != c.user->mobile) return envelope(kCodeWrongDestination, "codes go only to the account's own number");
      c.user->codesSentFor.insert(type);
    }
    return ok();
  });
  r.add("PUT", "/user/vcode/verify", false, [](Call& c) {
    const std::string code = textParam(c.params, "verificationCode");
    if (code != kDemoVerificationCode) return envelope(630, "wrong verification code");
    if (textParam(c.params, "type") == "PHONE" && c.user && !acceptsUserCode(*c.user, "PHONE", code))
      return envelope(630, "no code was sent to this account");
    return ok();
  });
  r.add("GET", "/user/info", true, [](Call& c) { return ok(userRecord(*c.user)); });
  r.add("PUT", "/user/info/update", true, [](Call& c) {
    if (c.params.contains("nickname")) c.user->nickname = textParam(c.params, "nickname");
    if (c.params.contains("locale")) c.user->locale = textParam(c.params, "locale");
    if (c.params.contains("profilePhoto")) c.user->profilePhoto = textParam(c.params, "profilePhoto");
    return ok();
  });
  r.add("GET", "/user/vip", true, [](Call& c) {
    // The VIP demo user holds a trial that ended 30 days before the world started; the others none.
    return ok(json::object{{"vip", isVip(c.world, *c.user)},
                           {"trial", c.user->vip},
                           {"trialEndTime", c.user->vip ? json::value(c.world.startMs() - 30LL * 24 * 3600 * 1000) : json::value(nullptr)}});
  });
  r.add("GET", "/user/tag", true, [](Call& c) {
    bool live = false;
    for (auto* a : c.world.accountsOf(c.user->id)) live = live || a->type == "LIVE";
    return ok(json::object{{"finishFirstDeposit", hasDeposited(c.world, *c.user)}, {"openLiveAccount", live}});
  });
  r.add("GET", "/chat/lastImUserInfo", true,
        [](Call& c) { return ok(chatIdentityJson(*c.user, currentChatIdentity(*c.user))); });
  r.add("GET", "/activity/answer/answerStatus", true, [](Call&) { return ok(true); });
  r.add("GET", "/front/message/unread", true, [](Call&) { return ok(false); });

  r.add("GET", "/common/region/code", false, [](Call&) { return ok(regions()); });
  r.add("GET", "/user/region", false, [](Call& c) { return ok(region(c.user ? c.user->regionCode : "JP")); });
  r.add("GET", "/user/region/available", false, [](Call&) { return ok(regions()); });
  r.add("PUT", "/user/region/update", true, [](Call& c) {
    const std::string code = textParam(c.params, "region");
    if (region(code).at("code").as_string() != code) return envelope(kCodeBadRequest, "unknown region");
    c.user->regionCode = code;
    return ok();
  });
}

}  // namespace sim
