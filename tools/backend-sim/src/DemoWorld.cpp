#include "DemoWorld.h"

#include "Broker.h"
#include "ChatWorld.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sim {

namespace {
constexpr std::int64_t kDemoDayMs = 24LL * 3600 * 1000;
}  // namespace

std::string decimalText(std::int64_t units, int digits) {
  const bool negative = units < 0;
  std::uint64_t u = negative ? static_cast<std::uint64_t>(-units) : static_cast<std::uint64_t>(units);
  std::string s = std::to_string(u);
  if (digits > 0) {
    if (static_cast<int>(s.size()) <= digits) s.insert(0, digits - s.size() + 1, '0');
    s.insert(s.size() - digits, ".");
  }
  return negative ? "-" + s : s;
}

User featureDemoUser(const std::vector<User>& users, std::string id, std::string mobile, std::string nickname,
                     std::int64_t imUserId) {
  User u;
  u.id = std::move(id);
  u.mobile = std::move(mobile);
  u.password = "demo1234";
  u.nickname = std::move(nickname);
  u.imUserId = imUserId;
  if (!users.empty()) u.switches = users.front().switches;
  u.watchlist = {"EURUSD", "XAUUSD"};
  return u;
}

DemoWorld::DemoWorld(std::uint64_t seed, Clock clock, std::int64_t tokenLifetimeMs)
    : seed_(seed),
      clock_(std::move(clock)),
      startMs_(clock_()),
      tokenLifetimeMs_(tokenLifetimeMs),
      rng_(seed),
      history_(std::make_unique<PriceHistory>(seed, startMs_)),
      broker_(std::make_unique<Broker>(*this)),
      chat_(std::make_unique<ChatWorld>(*this)) {
  this->seed();
}

DemoWorld::~DemoWorld() = default;

void DemoWorld::seed() {
  const std::vector<std::string> allSwitches = {
      "AUTO_FOLLOW_ORDER", "OPEN_QUICK_ORDER", "OPEN_QUICK_CLOSE", "MARKET_ALARM",
      "MARKET_FLUCTUATION_PUSH_MESSAGE", "LIVING_PUSH_MESSAGE", "NEWS_ANALYSIS_PUSH_MESSAGE",
      "AUTO_FOLLOW_ORDER_PUSH_MESSAGE", "RED_PACKAGE_REMIND_PUSH_MESSAGE", "NOT_RECEIVE_BONUS_REMIND_PUSH_MESSAGE",
      "NEWS_ANALYSIS_SEND_EMAIL", "RED_PACKAGE_REMIND_EMAIL", "INVITE_PROGRESS_REMIND_EMAIL",
      "ACTIVITY_REMIND_EMAIL", "SYSTEM_NOTIFICATION_EMAIL", "FRONT_NOTICE", "FRONT_MESSAGE_SYSTEM",
      "FRONT_MESSAGE_QUOTATION", "FRONT_MESSAGE_BONUS"};
  auto makeUser = [&](std::string id, std::string mobile, std::string password, std::string nick, std::int64_t im) {
    User u;
    u.id = std::move(id);
    u.mobile = std::move(mobile);
    u.password = std::move(password);
    u.nickname = std::move(nick);
    u.email = u.nickname + "@demo.invalid";
    u.imUserId = im;
    for (const auto& s : allSwitches) u.switches[s] = "ENABLE";
    u.watchlist = {"EURUSD", "XAUUSD", "BTCUSD"};
    return u;
  };
  // Demo log-ins (listed in the README's run section), keyed by the region-phone form.
  users_.push_back(makeUser("10001", "81-13800000001", "demo1234", "demo", 900001));
  users_.back().identity = "APPROVED";
  users_.back().documentNo = "P1000001";
  users_.back().name = "Taro Yamada";
  users_.back().documentType = "PASSPORT";
  users_.back().claimableCoupons = {kDemoCouponId};
  users_.push_back(makeUser("10002", "81-13800000002", "demo1234", "trader", 900002));
  // The name given with the identity check that was turned down.
  users_.back().name = "Kenji Sato";
  users_.back().vip = true;
  users_.back().liveHost = true;
  users_.back().identity = "REJECTED";
  users_.back().identityRejectReason = "the document photo is unreadable";
  users_.push_back(makeUser("10003", "81-13800000003", "demo1234", "restricted", 900003));
  users_.back().restricted = true;
  // The account card states: no account yet, a demo ending in five days, a demo ended a day ago.
  users_.push_back(makeUser("10004", "81-13800000004", "demo1234", "newcomer", 900004));
  users_.back().privateChatUserInfo = false;
  users_.push_back(makeUser("10005", "81-13800000005", "demo1234", "expiring", 900005));
  users_.push_back(makeUser("10006", "81-13800000006", "demo1234", "lapsed", 900006));
  addAccountOpeningDemoUsers(users_);
  addWithdrawDemoUsers(users_);
  // Account deletion: a live account with a little money and no positions (the review route), and
  // a demo account only (deleted at once).
  users_.push_back(makeUser("10008", "81-13800000008", "demo1234", "leaver", 900008));
  users_.back().identity = "APPROVED";
  users_.push_back(makeUser("10009", "81-13800000009", "demo1234", "demoleaver", 900009));
  // The account manager chats as herself; her password is told to nobody.
  users_.push_back(makeUser(kDemoAgentUserId, "81-13800000010", "agent-only-7001", kDemoAgentName, kDemoAgentImUserId));
  users_.back().name = kDemoAgentName;

  accounts_ = {
      {"D10001", "10001", "DEMO", "USD", "100000.00", "", 100},
      // The demo user's live account holds the cash bonus his welcome bonus was exchanged into.
      {"L10001", "10001", "LIVE", "USD", "2500.00", "G1", 200, 0, kDemoCashBonusCents},
      {"D10002", "10002", "DEMO", "USD", "100000.00", "", 100},
      {"L10002", "10002", "LIVE", "USD", "18000.00", "G1", 100},
      {"D10003", "10003", "DEMO", "USD", "100000.00", "", 100},
      {"D10005", "10005", "DEMO", "USD", "100000.00", "", 100, 5 * kDemoDayMs},
      {"D10006", "10006", "DEMO", "USD", "100000.00", "", 100, -kDemoDayMs},
      {"L10007", "10007", "LIVE", "USD", "5000.00", "G1", 100},
      {"L10008", "10008", "LIVE", "USD", "20.00", "G1", 100},
      {"D10009", "10009", "DEMO", "USD", "100000.00", "", 100},
  };

  categories_ = {{"FOREX", "Forex"}, {"METALS", "Metals"}, {"INDICES", "Indices"},
                 {"SHARE", "Shares"}, {"CRYPTO", "Crypto"}};
  auto sym = [](std::string code, std::string desc, std::string cat, int digits, std::int64_t bid,
                std::int64_t spread, std::int64_t step, std::string contract, std::string ccy, std::string marginCcy,
                int leverage) {
    Symbol s;
    s.code = std::move(code);
    s.desc = std::move(desc);
    s.category = std::move(cat);
    s.digits = digits;
    s.bid = bid;
    s.spread = spread;
    s.step = step;
    s.contractSize = std::move(contract);
    s.currency = std::move(ccy);
    s.marginCurrency = std::move(marginCcy);
    s.leverage = leverage;
    return s;
  };
  symbols_ = {
      sym("EURUSD", "Euro vs US Dollar", "FOREX", 5, 108520, 12, 6, "100000", "USD", "EUR", 500),
      sym("GBPUSD", "Great Britain Pound vs US Dollar", "FOREX", 5, 127040, 15, 7, "100000", "USD", "GBP", 500),
      sym("USDJPY", "US Dollar vs Japanese Yen", "FOREX", 3, 151230, 14, 8, "100000", "JPY", "USD", 500),
      sym("AUDUSD", "Australian Dollar vs US Dollar", "FOREX", 5, 65870, 14, 6, "100000", "USD", "AUD", 500),
      sym("XAUUSD", "Gold vs US Dollar", "METALS", 2, 232050, 30, 25, "100", "USD", "USD", 200),
      sym("XAGUSD", "Silver vs US Dollar", "METALS", 3, 27315, 25, 12, "5000", "USD", "USD", 100),
      sym("US30", "Dow Jones 30", "INDICES", 1, 389250, 30, 20, "1", "USD", "USD", 100),
      sym("NAS100", "Nasdaq 100", "INDICES", 1, 181200, 20, 15, "1", "USD", "USD", 100),
      sym("JP225", "Nikkei 225", "INDICES", 0, 39120, 8, 6, "1", "JPY", "JPY", 100),
      sym("AAPL", "Apple Inc", "SHARE", 2, 18950, 6, 8, "1", "USD", "USD", 20),
      sym("TSLA", "Tesla Inc", "SHARE", 2, 17620, 8, 12, "1", "USD", "USD", 20),
      sym("BTCUSD", "Bitcoin vs US Dollar", "CRYPTO", 2, 6712000, 2500, 1800, "1", "USD", "USD", 10),
      sym("ETHUSD", "Ethereum vs US Dollar", "CRYPTO", 2, 352000, 150, 120, "1", "USD", "USD", 10),
  };
  // Tokyo is shut during the demo's hours, so the lists always hold one closed market.
  for (auto& s : symbols_) {
    if (s.code == "JP225") s.tradeOpen = false;
    if (s.code == "AAPL") s.industry = "TECHNOLOGY";
    if (s.code == "TSLA") s.industry = "AUTOMOBILES";
  }
  history_->begin(symbols_);
}

std::string DemoWorld::identityStatus(const User& user) {
  if (!user.identity.empty()) return user.identity;
  std::string status;
  for (TradeAccount* a : accountsOf(user.id))
    if (a->type == "LIVE") status = broker_->accountJson(*a).at("underReview").as_bool() ? "PENDING_REVIEW" : "APPROVED";
  return status;
}

User* DemoWorld::userByDocumentNo(const std::string& documentNo) {
  if (documentNo.empty()) return nullptr;
  for (auto& u : users_)
    if (u.documentNo == documentNo) return &u;
  return nullptr;
}

bool DemoWorld::mayWithdraw(const User& user) {
  if (identityStatus(user) != "APPROVED") return false;
  for (TradeAccount* a : accountsOf(user.id))
    if (a->type == "LIVE" && !broker_->accountJson(*a).at("underReview").as_bool()) return true;
  return false;
}

bool DemoWorld::hasUsableLiveAccount(const User& user) {
  for (TradeAccount* a : accountsOf(user.id))
    if (a->type == "LIVE" && !a->accountId.empty() && !broker_->accountJson(*a).at("underReview").as_bool()) return true;
  return false;
}

User* DemoWorld::userById(const std::string& id) {
  for (auto& u : users_)
    if (u.id == id) return &u;
  return nullptr;
}

User* DemoWorld::userByMobile(const std::string& mobile) {
  for (auto& u : users_)
    if (u.mobile == mobile) return &u;
  return nullptr;
}

User* DemoWorld::registerUser(const std::string& mobile, const std::string& password) {
  if (mobile.empty() || userByMobile(mobile)) return nullptr;
  User u;
  const std::int64_t n = registered_++;
  u.id = std::to_string(kFirstRegisteredUserId + n);
  u.mobile = mobile;
  u.password = password;
  u.nickname = "user" + u.id;
  u.imUserId = kFirstRegisteredImUserId + n;
  u.switches = users_.front().switches;
  users_.push_back(std::move(u));
  accounts_.push_back({"D" + users_.back().id, users_.back().id, "DEMO", "USD", "100000.00", "", 100});
  return &users_.back();
}

std::string DemoWorld::issueToken(const std::string& userId) {
  // Tokens are random even in a seeded world: a guessable token would let one test user act as another.
  unsigned char bytes[16];
  std::string token;
  if (RAND_bytes(bytes, sizeof bytes) == 1) {
    char hex[3];
    for (unsigned char b : bytes) {
      std::snprintf(hex, sizeof hex, "%02x", b);
      token += hex;
    }
  } else {
    token = "t" + std::to_string(rng_()) + std::to_string(++tokenCounter_);
  }
  sessions_[token] = {userId, clock_() + tokenLifetimeMs_};
  auto& mine = tokensByUser_[userId];
  std::erase_if(mine, [&](const std::string& t) { return !sessions_.count(t); });
  mine.push_back(token);
  if (mine.size() > kMaxSessionsPerUser) {
    sessions_.erase(mine.front());
    mine.erase(mine.begin());
  }
  return token;
}

User* DemoWorld::userForToken(const std::string& token) {
  auto it = sessions_.find(token);
  if (it == sessions_.end()) return nullptr;
  if (clock_() >= it->second.expiresMs) {
    sessions_.erase(it);
    return nullptr;
  }
  return userById(it->second.userId);
}

void DemoWorld::revokeToken(const std::string& token) { sessions_.erase(token); }
void DemoWorld::revokeTokensOf(const std::string& userId) {
  auto it = tokensByUser_.find(userId);
  if (it == tokensByUser_.end()) return;
  for (const auto& token : it->second) sessions_.erase(token);
  tokensByUser_.erase(it);
}

void DemoWorld::expireAllTokens() {
  sessions_.clear();
  tokensByUser_.clear();
}

std::vector<TradeAccount*> DemoWorld::accountsOf(const std::string& userId) {
  std::vector<TradeAccount*> out;
  for (auto& a : accounts_)
    if (a.userId == userId) out.push_back(&a);
  return out;
}

TradeAccount* DemoWorld::account(const std::string& accountId) {
  for (auto& a : accounts_)
    if (a.accountId == accountId) return &a;
  return nullptr;
}

const TradeAccount& DemoWorld::addAccount(TradeAccount account) {
  accounts_.push_back(std::move(account));
  return accounts_.back();
}

const Symbol* DemoWorld::symbol(const std::string& code) const {
  for (const auto& s : symbols_)
    if (s.code == code) return &s;
  return nullptr;
}

std::vector<std::string> DemoWorld::priceGroups() const {
  std::vector<std::string> groups;
  for (const auto& a : accounts_)
    if (!a.groupId.empty() && std::find(groups.begin(), groups.end(), a.groupId) == groups.end())
      groups.push_back(a.groupId);
  return groups;
}

std::int64_t DemoWorld::spreadOf(const Symbol& s, const std::string& groupId) const {
  // A price group trades on a narrower spread than the common prices.
  return groupId.empty() ? s.spread : std::max<std::int64_t>(1, s.spread / 2);
}

Quote DemoWorld::quoteOf(const Symbol& s, std::int64_t timeMs, const std::string& groupId) const {
  const std::int64_t spread = spreadOf(s, groupId);
  return {s.category, s.code, timeMs, decimalText(s.bid + spread, s.digits), decimalText(s.bid, s.digits)};
}

std::vector<Quote> DemoWorld::tick() {
  lastTickMs_ = std::max(clock_(), lastTickMs_ + 1);
  std::vector<Quote> out;
  out.reserve(symbols_.size());
  for (auto& s : symbols_) {
    if (!s.tradeOpen) continue;
    // The seeded path goes on, and the bid walks around it by a third of the symbol's step a tick,
    // never further than a minute's wick: the minutes since the start read as the ones before it.
    const std::int64_t reach = std::max<std::int64_t>(1, s.step / 3), jitter = PriceHistory::liveJitter(s);
    std::uniform_int_distribution<std::int64_t> move(-reach, reach);
    const std::int64_t before = s.bid;
    s.drift = std::clamp<std::int64_t>(s.drift + move(rng_), -jitter, jitter);
    s.bid = std::max<std::int64_t>(s.spread + 1, history_->liveLevel(s, lastTickMs_) + s.drift);
    history_->record(s, lastTickMs_, before);
    out.push_back(quoteOf(s, lastTickMs_));
  }
  broker_->onTick();
  return out;
}

bool DemoWorld::moveBid(const std::string& code, std::int64_t units) {
  const auto s = std::find_if(symbols_.begin(), symbols_.end(), [&](const Symbol& x) { return x.code == code; });
  if (s == symbols_.end() || !s->tradeOpen) return false;
  s->bid = std::max<std::int64_t>(s->spread + 1, s->bid + units);
  broker_->onTick();
  return true;
}

std::vector<Rate> DemoWorld::rates() const {
  // Conversion of each quote currency into the account currency (USD).
  auto mid = [&](const char* code) { return symbol(code); };
  std::vector<Rate> out;
  if (auto s = mid("EURUSD")) out.push_back({"EUR", decimalText(s->bid + s->spread, s->digits), decimalText(s->bid, s->digits)});
  if (auto s = mid("GBPUSD")) out.push_back({"GBP", decimalText(s->bid + s->spread, s->digits), decimalText(s->bid, s->digits)});
  if (auto s = mid("AUDUSD")) out.push_back({"AUD", decimalText(s->bid + s->spread, s->digits), decimalText(s->bid, s->digits)});
  if (auto s = mid("USDJPY")) {
    // JPY -> USD is the inverse of USDJPY, to eight places.
    const double bid = 1e3 / static_cast<double>(s->bid + s->spread), ask = 1e3 / static_cast<double>(s->bid);
    out.push_back({"JPY", decimalText(static_cast<std::int64_t>(ask * 1e8 + 0.5), 8),
                   decimalText(static_cast<std::int64_t>(bid * 1e8 + 0.5), 8)});
  }
  out.push_back({"USD", "1", "1"});
  return out;
}

std::vector<Bar> DemoWorld::bars(const Symbol& s, std::int64_t periodSeconds, std::int64_t beforeMs, int count) const {
  return history_->bars(s, periodSeconds, beforeMs, count, clock_());
}

Bar DemoWorld::today(const Symbol& s) const { return bars(s, 86400, 0, 1).back(); }

}  // namespace sim
