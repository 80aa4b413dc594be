// The withdrawal service: the user's channels (EPAY and ZOTA for the demo user, ZOTA alone for the
// others), each channel's page information and fee rule, the payee checks of both kinds, the
// preview, the submission (charged to the live account at once, given back by an undo), the
// records with detail and undo, and the payee forms' lists and saves. Payouts follow the account
// gates; detail and undo answer only the caller's own withdrawals. Account numbers are answered
// by their tail.
#include "Broker.h"
#include "DemoWorld.h"
#include "Envelope.h"
#include "FileEndpoints.h"
#include "FundsTexts.h"
#include "MarketRecords.h"
#include "RestApi.h"
#include "ServerTexts.h"
#include "VerificationCodes.h"

#include <algorithm>
#include <array>
#include <regex>
#include <string>
#include <variant>

namespace sim {

namespace json = boost::json;

namespace {

constexpr const char* kWithdrawDemoUserId = "10001";
constexpr const char* kEpayChannelId = "7";
constexpr const char* kZotaChannelId = "8";
constexpr std::int64_t kCodeNoPayee = 1001;
constexpr std::int64_t kWithdrawHourMs = 3600LL * 1000;

const json::object kWithdrawRefused =
    envelope(kCodeBadRequest, "payouts need a live account and an approved identity check");

// A handler for the payout side: refused for a caller who may not withdraw.
template <class F>
Handler payoutOnly(F f) {
  return [f](Call& c) -> json::object {
    if (!c.world.mayWithdraw(*c.user)) return kWithdrawRefused;
    return f(c);
  };
}

// Money text as cents: digits with at most two decimals, above 0.
std::optional<std::int64_t> withdrawCents(const std::string& text) {
  static const std::regex money("([0-9]{1,9})(?:\\.([0-9]{1,2}))?");
  std::smatch m;
  if (!std::regex_match(text, m, money)) return std::nullopt;
  std::string decimals = m[2].str();
  decimals.resize(2, '0');
  const std::int64_t cents = std::stoll(m[1].str()) * 100 + std::stoll(decimals);
  if (cents <= 0) return std::nullopt;
  return cents;
}

std::string maskedNumber(const std::string& number) {
  if (number.size() <= 4) return number;
  return std::string(number.size() - 4, '*') + number.substr(number.size() - 4);
}

struct WithdrawChannel {
  const char* id;
  const char* type;
  const char* name;
  const char* remark;
  const char* bottom;
  const char* top;
  const char* commission;
  const char* tag;
  std::int64_t feeBasisPoints;  // of the amount, 150 = 1.5 %
  std::int64_t fixedFeeCents;
  std::int64_t minFeeCents;
};

const std::array<WithdrawChannel, 2> kWithdrawChannels{{
    {kEpayChannelId, "EPAY", "E-wallet payout", "Paid to your e-wallet within a day", "20", "10000", "1.50% + $1.00",
     "HOT", 150, 100, 0},
    {kZotaChannelId, "ZOTA", "Bank card", "Paid to your bank account in 1-3 working days", "10", "50000",
     "1.00% + $2.00", "", 100, 200, 0},
}};

std::vector<const WithdrawChannel*> channelsOf(const User& user) {
  std::vector<const WithdrawChannel*> out;
  for (const auto& ch : kWithdrawChannels)
    if (user.id == kWithdrawDemoUserId || std::string(ch.type) == "ZOTA") out.push_back(&ch);
  return out;
}

const WithdrawChannel* channelOf(const User& user, const std::string& id) {
  for (const WithdrawChannel* ch : channelsOf(user))
    if (id == ch->id) return ch;
  return nullptr;
}

bool isZota(const WithdrawChannel& ch) { return std::string(ch.type) == "ZOTA"; }

json::object channelJson(const WithdrawChannel& ch, const std::string& icon) {
  return {{"id", ch.id},         {"name", ch.name},          {"icon", icon},  {"remark", ch.remark},
          {"bottom", ch.bottom}, {"top", ch.top},            {"tag", ch.tag}, {"commission", ch.commission},
          {"type", ch.type}};
}

std::int64_t feeCents(const WithdrawChannel& ch, std::int64_t amountCents) {
  const std::int64_t fee = (amountCents * ch.feeBasisPoints + 5000) / 10000 + ch.fixedFeeCents;
  return std::max(fee, ch.minFeeCents);
}

// The share of a withdrawal taken from the cash bonus while the bonus is locked.
constexpr std::int64_t kBonusLossPercent = 50;

// The bonus money held back from withdrawal: the cash bonus of the user's live account, the one
// its account card shows.
std::int64_t riskCents(DemoWorld& world, const User& user) {
  std::int64_t cents = 0;
  for (const TradeAccount* a : world.accountsOf(user.id))
    if (a->type == "LIVE") cents += a->cashBonusCents;
  return cents;
}

// What the payee receives: the local currency of the user's region for the bank card.
std::pair<const char*, std::int64_t> payoutCurrency(const User& user, const WithdrawChannel& ch) {
  if (!isZota(ch)) return {"USD", 1};
  if (user.regionCode == "JP") return {"JPY", 150};
  if (user.regionCode == "IN") return {"INR", 83};
  return {"USD", 1};
}

std::string withdrawStatusName(const std::string& status) {
  static const std::array<std::pair<const char*, const char*>, 7> names{{{"ORDER", "Submitted"},
                                                                          {"WAIT", "Under review"},
                                                                          {"PROCESSING", "Paying"},
                                                                          {"SUCCESS", "Successful"},
                                                                          {"REFUNDED", "Refunded"},
                                                                          {"CANCEL", "Cancelled"},
                                                                          {"FAIL", "Failed"}}};
  for (const auto& [word, name] : names)
    if (status == word) return name;
  return status;
}

json::object orderJson(const WithdrawOrder& o, std::int64_t index, const HttpIn& http) {
  return {{"id", index + 1},
          {"withdrawNo", o.withdrawNo},
          {"bankName", o.bankName},
          {"cardNo", maskedNumber(o.cardNo)},
          {"createTime", o.createTime},
          {"actualArriveTime", o.createTime + 3 * 24 * kWithdrawHourMs},
          {"exchangeRate", o.exchangeRate},
          {"exchangeRateMoney", o.exchangeRateMoney},
          {"failReason", fundsText(http, o.failReason)},
          {"handingFee", o.handingFee},
          {"receiveCurrency", o.receiveCurrency},
          {"receiveMoney", o.receiveMoney},
          {"status", o.status},
          {"orderStatusName", fundsText(http, withdrawStatusName(o.status))},
          {"cancelAble", o.cancelAble},
          {"withdrawMoney", o.withdrawMoney},
          {"withdrawActualMoney", o.withdrawActualMoney}};
}

// The figures of a withdrawal of `cents` through `ch`, as the preview and the order show them.
struct WithdrawFigures {
  std::string money, fee, actual, rate, converted, currency;
};

std::optional<WithdrawFigures> figures(const User& user, const WithdrawChannel& ch, std::int64_t cents) {
  const std::int64_t fee = feeCents(ch, cents);
  if (fee >= cents) return std::nullopt;
  const auto [currency, rate] = payoutCurrency(user, ch);
  const std::string converted = decimalText((cents - fee) * rate, 2);
  return WithdrawFigures{decimalText(cents, 2), decimalText(fee, 2), decimalText(cents - fee, 2),
                         std::to_string(rate), converted, currency};
}

// The payee's bank and number for the channel, none when nothing is on file.
std::optional<std::pair<std::string, std::string>> payeeOf(const User& user, const WithdrawChannel& ch) {
  const WithdrawBook& b = user.withdraw;
  if (isZota(ch)) {
    if (!b.zota) return std::nullopt;
    return std::pair{b.zota->bankName, b.zota->bankAccountNumber};
  }
  if (!b.epayPayee) return std::nullopt;
  return std::pair{textParam(*b.epayPayee, "cardBank"), textParam(*b.epayPayee, "cardNumber")};
}

// A new order of `cents` through `ch`, charged to `accountId`, paid to `payee` (bank, number).
WithdrawOrder newOrder(User& user, const WithdrawChannel& ch, std::int64_t cents, const WithdrawFigures& f,
                       const std::pair<std::string, std::string>& payee, std::string accountId, std::int64_t now) {
  WithdrawOrder o;
  o.withdrawNo = "WD" + user.id + "-" + std::to_string(1000 + user.withdraw.nextNumber++);
  o.accountId = std::move(accountId);
  o.channelId = ch.id;
  o.status = "WAIT";
  o.withdrawMoney = f.money;
  o.handingFee = f.fee;
  o.withdrawActualMoney = f.actual;
  o.exchangeRate = f.rate;
  o.exchangeRateMoney = f.converted;
  o.receiveMoney = f.converted;
  o.receiveCurrency = f.currency;
  o.bankName = payee.first;
  o.cardNo = payee.second;
  o.amountCents = cents;
  o.createTime = now;
  o.cancelAble = true;
  return o;
}

}  // namespace

void seedDemoWithdrawals(User& user, std::int64_t now) {
  WithdrawBook& b = user.withdraw;
  if (b.seeded) return;
  b.seeded = true;
  if (user.id != kWithdrawDemoUserId) return;
  b.zota = ZotaAccount{"Taro Yamada", "ヤマダ タロウ", "Mizuho Bank", "Shibuya", "1", "Ordinary",
                       "1234567890", "", 101};
  b.epayPayee = json::object{{"firstname", "Taro"},       {"lastname", "Yamada"},         {"gender", "MALE"},
                             {"cardBank", "Mizuho Bank"}, {"cardNumber", "6222021234567890"}, {"bankId", "3"},
                             {"phone", "13800000001"},    {"email", "demo@demo.invalid"}, {"city", "Tokyo"},
                             {"address", "1-2-3 Shibuya"}, {"locationId", "392"},
                             // The form asks for the document's dates everywhere but India.
                             {"issueDate", "2021-04-01"}, {"expireDate", "2031-03-31"}};
  struct Seed {
    const char* status;
    const char* money;
    std::int64_t hoursAgo;
    const char* failReason;
  };
  static const std::array<Seed, 7> seeds{{{"WAIT", "200", 2, ""},
                                          {"PROCESSING", "150", 26, ""},
                                          {"SUCCESS", "300", 74, ""},
                                          {"REFUNDED", "120", 122, "The receiving bank returned the payment"},
                                          {"CANCEL", "80", 170, ""},
                                          {"FAIL", "60", 218, "The account holder's name does not match"},
                                          {"ORDER", "50", 242, ""}}};
  const WithdrawChannel& zota = kWithdrawChannels[1];
  for (const Seed& s : seeds) {
    const std::int64_t cents = *withdrawCents(s.money);
    WithdrawOrder o = newOrder(user, zota, cents, *figures(user, zota, cents),
                               {b.zota->bankName, b.zota->bankAccountNumber}, "L" + user.id,
                               now - s.hoursAgo * kWithdrawHourMs);
    o.status = s.status;
    o.failReason = s.failReason;
    o.cancelAble = o.status == "WAIT" || o.status == "ORDER";
    b.orders.insert(b.orders.begin(), std::move(o));  // the oldest first
  }
}

namespace {

WithdrawBook& bookOf(Call& c) {
  seedDemoWithdrawals(*c.user, c.world.startMs());
  return c.user->withdraw;
}

WithdrawOrder* ownOrder(Call& c) {
  const std::string number = textParam(c.params, "withdrawNo");
  for (WithdrawOrder& o : bookOf(c).orders)
    if (o.withdrawNo == number) return &o;
  return nullptr;
}

json::object zotaJson(const ZotaAccount& z) {
  return {{"name", z.name},
          {"nameInKatakana", z.nameInKatakana},
          {"bankId", z.bankId},
          {"bankName", z.bankName},
          {"bankBranch", z.bankBranch},
          {"bankAccountType", z.bankAccountType},
          {"bankAccountTypeDesc", z.bankAccountTypeDesc},
          {"bankAccountNumber", maskedNumber(z.bankAccountNumber)},
          {"bankRoutingNumber", z.bankRoutingNumber}};
}

const std::array<std::pair<std::int64_t, const char*>, 8> kZotaBanks{{{101, "Mizuho Bank"},
                                                                       {102, "MUFG Bank"},
                                                                       {103, "Sumitomo Mitsui Banking"},
                                                                       {104, "Resona Bank"},
                                                                       {105, "Japan Post Bank"},
                                                                       {106, "Rakuten Bank"},
                                                                       {107, "SBI Sumishin Net Bank"},
                                                                       {108, "PayPay Bank"}}};
const std::array<std::pair<const char*, const char*>, 3> kAccountTypes{
    {{"1", "Ordinary"}, {"2", "Current"}, {"4", "Savings"}}};

json::array accountTypesJson() {
  json::array out;
  for (const auto& [code, desc] : kAccountTypes) out.push_back(json::object{{"accountType", code}, {"accountTypeDesc", desc}});
  return out;
}

// Checks and keeps a ZOTA account from the form's fields; an error envelope when it cannot.
std::optional<json::object> saveZota(Call& c, bool update) {
  WithdrawBook& b = bookOf(c);
  if (update != b.zota.has_value())
    return envelope(kCodeBadRequest, update ? "no bank account to update" : "a bank account is already on file");
  if (!acceptsUserCode(*c.user, "PHONE", textParam(c.params, "verifyCode")))
    return envelope(630, "wrong verification code");
  const std::string bankId = textParam(c.params, "bankId");
  const auto bank = std::find_if(kZotaBanks.begin(), kZotaBanks.end(),
                                 [&](const auto& entry) { return std::to_string(entry.first) == bankId; });
  if (bank == kZotaBanks.end()) return envelope(kCodeBadRequest, "unknown bank");
  const std::string number = textParam(c.params, "bankAccountNumber");
  if (!std::regex_match(number, std::regex("[0-9]{4,20}"))) return envelope(kCodeBadRequest, "account number: 4 to 20 digits");
  ZotaAccount z;
  // The holder is the legal name of the identity check.
  z.name = b.zota ? b.zota->name : (c.user->name.empty() ? c.user->nickname : c.user->name);
  z.bankId = bank->first;
  z.bankName = bank->second;
  z.bankAccountNumber = number;
  const std::string region = c.user->regionCode;
  if (region == "JP") {
    z.nameInKatakana = textParam(c.params, "nameInKatakana");
    z.bankBranch = textParam(c.params, "bankBranch");
    z.bankAccountType = textParam(c.params, "bankAccountType");
    const auto type = std::find_if(kAccountTypes.begin(), kAccountTypes.end(),
                                   [&](const auto& entry) { return z.bankAccountType == entry.first; });
    if (z.nameInKatakana.empty() || z.bankBranch.empty() || type == kAccountTypes.end())
      return envelope(kCodeBadRequest, "katakana name, branch and account type required");
    z.bankAccountTypeDesc = type->second;
  }
  if (region == "IN") {
    z.bankRoutingNumber = textParam(c.params, "bankRoutingNumber");
    if (!std::regex_match(z.bankRoutingNumber, std::regex("[A-Z]{4}0[A-Z0-9]{6}")))
      return envelope(kCodeBadRequest, "IFSC code required");
  }
  b.zota = std::move(z);
  return std::nullopt;
}

// The preview or the order's figures, or an error envelope.
struct WithdrawAsk {
  const WithdrawChannel* channel = nullptr;
  std::int64_t cents = 0;
  WithdrawFigures figures;
  std::pair<std::string, std::string> payee;
};

std::variant<WithdrawAsk, json::object> readAsk(Call& c) {
  bookOf(c);
  WithdrawAsk ask;
  ask.channel = channelOf(*c.user, textParam(c.params, "channelId"));
  if (!ask.channel) return envelope(kCodeBadRequest, "unknown channel");
  const auto cents = withdrawCents(textParam(c.params, "money"));
  if (!cents) return envelope(kCodeBadRequest, "money required");
  ask.cents = *cents;
  const auto f = figures(*c.user, *ask.channel, ask.cents);
  if (!f) return envelope(kCodeBadRequest, "the amount does not cover the fee");
  ask.figures = *f;
  const auto payee = payeeOf(*c.user, *ask.channel);
  if (!payee) return envelope(kCodeNoPayee, "no payee account on file");
  ask.payee = *payee;
  return ask;
}

json::object submit(Call& c) {
  TradeAccount* a = callersAccount(c);
  if (!a || a->type != "LIVE") return envelope(kCodeBadRequest, "a live trading account is needed");
  auto read = readAsk(c);
  if (auto* error = std::get_if<json::object>(&read)) return *error;
  const WithdrawAsk& ask = std::get<WithdrawAsk>(read);
  Broker& broker = c.world.broker();
  if (ask.cents > broker.balanceCents(*a) - riskCents(c.world, *c.user))
    return envelope(kCodeBadRequest, "the amount is more than may be withdrawn");
  WithdrawOrder o = newOrder(*c.user, *ask.channel, ask.cents, ask.figures, ask.payee, a->accountId, c.world.now());
  broker.bookFlow(*a, -ask.cents, "WITHDRAW", "Withdrawal " + o.withdrawNo);
  // The cancelled part of the cash bonus, as the withdrawal page warned.
  o.bonusLossCents = std::min(a->cashBonusCents, ask.cents * kBonusLossPercent / 100);
  a->cashBonusCents -= o.bonusLossCents;
  c.user->withdraw.orders.push_back(o);
  return ok(json::string(o.withdrawNo));
}

json::object undo(Call& c) {
  WithdrawOrder* o = ownOrder(c);
  if (!o) return envelope(kCodeNotFound, "no such withdrawal");
  if (!o->cancelAble) return envelope(kCodeBadRequest, "this withdrawal can no longer be undone");
  o->status = "CANCEL";
  o->cancelAble = false;
  if (TradeAccount* a = c.world.account(o->accountId)) {
    c.world.broker().bookFlow(*a, o->amountCents, "WITHDRAW_CANCEL", "Withdrawal undone " + o->withdrawNo);
    a->cashBonusCents += o->bonusLossCents;
    o->bonusLossCents = 0;
  }
  return ok();
}

json::object pageInfo(Call& c) {
  const WithdrawChannel* ch = channelOf(*c.user, textParam(c.params, "channelId"));
  if (!ch) return envelope(kCodeBadRequest, "unknown channel");
  const std::int64_t risk = riskCents(c.world, *c.user);
  const bool bonus = risk > 0;
  return ok(json::object{
      {"bottomLimit", ch->bottom},
      {"topLimit", ch->top},
      {"withdrawAmountDesc", isZota(*ch) ? "Paid in your local currency at the day's rate" : ""},
      {"riskAmount", decimalText(risk, 2)},
      {"riskAmountDescTitle", "Cash bonus"},
      {"riskAmountDescContent",
       bonus ? "The cash bonus helps you trade but cannot be withdrawn. Trade the required lots to turn it into cash."
             : ""},
      {"bonusLossFactor", bonus ? decimalText(kBonusLossPercent, 2) : "0"},
      {"bonusLossDesc", "This withdrawal cancels ${amount} of your cash bonus."},
      {"bonusLossReason",
       "Every withdrawal before the bonus is unlocked takes half of its amount from the bonus, up to the whole bonus."},
      {"bonusLossClosePositionDesc", "Closing now cancels ${amount} of your cash bonus."},
      {"cashBonusUseRuleTips", bonus ? "Part of your balance is a cash bonus, which is not withdrawable." : ""},
      {"extraPrompt",
       "1. Withdrawals are paid to an account in your own name.\n2. Reviews take 1-3 working days.\n3. The fee is "
       "taken from the amount withdrawn."},
      {"fee", ch->commission}});
}

json::object feeInfo(Call& c) {
  const WithdrawChannel* ch = channelOf(*c.user, textParam(c.params, "channelId"));
  if (!ch || textParam(c.params, "type") != ch->type) return envelope(kCodeBadRequest, "unknown channel");
  return ok(json::object{{"fee", decimalText(ch->fixedFeeCents, 2)},
                         {"feeRate", decimalText(ch->feeBasisPoints, 2)},
                         {"minFee", decimalText(ch->minFeeCents, 2)},
                         {"freeOfCharge", false}});
}

json::object preview(Call& c) {
  auto read = readAsk(c);
  if (auto* error = std::get_if<json::object>(&read)) return *error;
  const WithdrawAsk& ask = std::get<WithdrawAsk>(read);
  return ok(json::object{{"cardBank", ask.payee.first},
                         {"cardNo", maskedNumber(ask.payee.second)},
                         {"exchangeRate", ask.figures.rate},
                         {"exchangeRateMoney", ask.figures.converted},
                         {"fee", ask.figures.fee},
                         {"receiveCurrency", ask.figures.currency},
                         {"receiveMoney", ask.figures.converted},
                         {"withdrawMoney", ask.figures.money},
                         {"withdrawActualMoney", ask.figures.actual}});
}

json::object savePayee(Call& c) {
  for (const char* key : {"firstname", "lastname", "cardNumber"})
    if (textParam(c.params, key).empty()) return envelope(kCodeBadRequest, std::string(key) + " required");
  if (c.params.contains("verifyCode")) {
    const std::string code = textParam(c.params, "verifyCode");
    if (c.user->codesSentFor.count("PHONE") == 0) return envelope(kCodeNoCodeSent, "ask for a verification code first");
    if (!acceptsUserCode(*c.user, "PHONE", code) && code != kDemoPayeeVerificationCode)
      return envelope(630, "wrong verification code");
  }
  json::object payee = c.params;
  payee.erase("verifyCode");
  bookOf(c).epayPayee = std::move(payee);
  return ok();
}

json::array epayBanks() {
  static const std::array<std::array<const char*, 4>, 6> banks{{{"1", "Banco do Brasil", "BR", "76"},
                                                                {"2", "Itaú Unibanco", "BR", "76"},
                                                                {"3", "Mizuho Bank", "JP", "392"},
                                                                {"4", "Bangkok Bank", "TH", "764"},
                                                                {"5", "Kasikorn Bank", "TH", "764"},
                                                                {"6", "Vietcombank", "VN", "704"}}};
  json::array out;
  for (const auto& b : banks)
    out.push_back(json::object{{"bankId", b[0]}, {"bankName", b[1]}, {"countryCode", b[2]}, {"locationId", b[3]}});
  return out;
}

}  // namespace

void addWithdrawDemoUsers(std::vector<User>& users) {
  // May withdraw, with no payee on file: the payee forms start empty.
  User u = featureDemoUser(users, "10007", "81-13800000007", "payee", 900007);
  u.email = "payee@demo.invalid";
  u.identity = "APPROVED";
  u.documentNo = "P1000007";
  u.documentType = "PASSPORT";
  u.name = "Hanako Suzuki";
  users.push_back(std::move(u));
}

void addWithdrawEndpoints(Router& r) {
  r.add("GET", "/pay/withdraw/common/channel", true, [](Call& c) {
    json::array out;
    for (const WithdrawChannel* ch : channelsOf(*c.user)) {
      out.push_back(channelJson(*ch, homePicturesBase(c.http.host) + (isZota(*ch) ? "PAY-BANK.png" : "PAY-EWALLET.png")));
      out.back().as_object()["name"] = serverText(c.http, ch->name);
      out.back().as_object()["remark"] = fundsText(c.http, ch->remark);
    }
    return ok(std::move(out));
  });
  r.add("GET", "/pay/withdraw/common/pageInfo", true, pageInfo);
  r.add("GET", "/pay/withdraw/common/withdrawFeeInfo", true, feeInfo);
  r.add("GET", "/pay/withdraw/common/calcOrder", true, payoutOnly(preview));
  r.add("POST", "/pay/withdraw/common", true, payoutOnly(submit));
  r.add("GET", "/pay/withdraw/common/records", true, [](Call& c) {
    json::array all;
    const auto& orders = bookOf(c).orders;
    for (std::int64_t i = std::int64_t(orders.size()) - 1; i >= 0; --i) all.push_back(orderJson(orders[size_t(i)], i, c.http));
    return ok(page(all, intParam(c.params, "pageNum", 1), intParam(c.params, "pageSize", 20)));
  });
  r.add("GET", "/pay/withdraw/common/detail", true, [](Call& c) {
    WithdrawOrder* o = ownOrder(c);
    if (!o) return envelope(kCodeNotFound, "no such withdrawal");
    return ok(orderJson(*o, o - c.user->withdraw.orders.data(), c.http));
  });
  r.add("PUT", "/pay/withdraw/common/cancel", true, undo);
  r.add("GET", "/pay/withdraw/risk", true, [](Call& c) {
    return ok(json::object{{"riskAmount", decimalText(riskCents(c.world, *c.user), 2)}});
  });

  r.add("GET", "/pay/withdraw/user/check", true, [](Call& c) {
    const WithdrawBook& b = bookOf(c);
    if (!b.epayPayee) return envelope(kCodeNoPayee, "no payee details on file");
    return ok(*b.epayPayee);
  });
  for (const char* path : {"/pay/withdraw/user/add", "/pay/withdraw/user/update"})
    r.add("POST", path, true, payoutOnly(savePayee));
  r.add("GET", "/pay/withdraw/user/accountType", true, [](Call&) { return ok(accountTypesJson()); });
  r.add("GET", "/pay/withdraw/banks", true, [](Call&) { return ok(epayBanks()); });

  r.add("GET", "/pay/withdraw/zota/account/check", true, [](Call& c) {
    const WithdrawBook& b = bookOf(c);
    if (!b.zota) return envelope(kCodeNoPayee, "no bank account on file");
    return ok(zotaJson(*b.zota));
  });
  r.add("GET", "/pay/withdraw/zota/account/query", true, [](Call& c) {
    const WithdrawBook& b = bookOf(c);
    return ok(b.zota ? json::value(zotaJson(*b.zota)) : json::value(nullptr));
  });
  r.add("GET", "/pay/withdraw/zota/account/accountType", true, [](Call&) { return ok(accountTypesJson()); });
  r.add("GET", "/pay/bank/list", true, [](Call& c) {
    if (textParam(c.params, "channel") != "ZOTA" || textParam(c.params, "operationType") != "WITHDRAW")
      return envelope(kCodeBadRequest, "unknown channel or operation");
    json::array out;
    for (const auto& [id, name] : kZotaBanks) out.push_back(json::object{{"id", id}, {"name", name}});
    return ok(std::move(out));
  });
  r.add("POST", "/pay/withdraw/zota/account/add", true, payoutOnly([](Call& c) { return saveZota(c, false).value_or(ok()); }));
  r.add("POST", "/pay/withdraw/zota/account/update", true,
        payoutOnly([](Call& c) { return saveZota(c, true).value_or(ok()); }));
}

}  // namespace sim
