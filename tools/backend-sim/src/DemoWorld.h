#pragma once
// The simulated broker's state: users and their sessions, trading accounts, the symbol catalogue with
// moving quotes, conversion rates and K-line history. Seeded, so a given seed always gives the same
// world and the same walk. Owned by the server; used from its one I/O thread only (no locks).

#include "BonusBook.h"
#include "ChatIdentity.h"
#include "LiveViewer.h"
#include "PriceHistory.h"
#include "Withdrawals.h"

#include <boost/json/object.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace sim {

// A bank card the user saved; the number is kept masked, the security code never.
struct SavedCard {
  std::int64_t id = 0;
  std::string maskedNo, issuer, firstName, lastName, expiryYear, expiryMonth;
  std::int64_t createTime = 0;
};

// A deposit order as "/pay/order/orderDetail" shows it.
struct DepositOrder {
  std::string orderNo, status, orderRecharge, handingFee, handingFeeRate, currencyType, paymentMoney, failReason;
  std::int64_t expectReceiptTime = 0;
  std::string cashBonus = "0";  // credited by the back end's own rule (DepositPromotion.h)
  // How the deposit records list it (DepositRecords.h).
  std::string channelName = "Visa / Mastercard (HKD)";
  std::int64_t orderTime = 0;
};

struct User {
  std::string id;
  std::string mobile;
  std::string password;
  std::string nickname;
  std::string email;
  std::string profilePhoto;  // the address of the last avatar the user stored
  std::string regionCode = "JP";
  std::string locale = "en";
  std::int64_t imUserId = 0;  // the current chat identity
  // Every chat identity the user owns, made on first use (ChatIdentityEndpoints.cpp), and the
  // remarks the user gave chat partners, by the partner's chat identity.
  std::vector<ChatIdentity> chatIdentities;
  std::map<std::int64_t, std::string> chatRemarks;
  bool restricted = false;  // a demo user limited by the broker: writes answer 540
  bool vip = false;
  bool privateChatUserInfo = true;  // the chat identity may see members' names, phones and ids
  // The identity check: "", "PENDING_REVIEW", "REJECTED" or "APPROVED"; empty follows the live
  // account's review.
  std::string identity;
  std::string identityRejectReason;
  // The identity document the user's check was filed with, and the legal name on it ("" before a
  // submission); "/user/info" answers the name, and payee rows show it as the holder's.
  std::string documentNo;
  std::string name;
  std::string documentType;
  std::map<std::string, std::string> switches;  // type key -> "ENABLE" / "DISABLE"
  std::set<std::string> readMessageTypes;       // notification types a page of which was listed
  // Price alerts (AlarmEndpoints.cpp) as their answers give them, oldest first.
  std::vector<boost::json::object> alarms;
  std::int64_t nextAlarmId = 1;
  bool alarmsSeeded = false;
  std::set<std::int64_t> liveColumns;           // live columns subscribed ("/live/orderColumn")
  bool liveHost = false;                         // hosts the live rooms: may chat in plain text
  std::map<std::int64_t, LiveViewer> liveViewers;  // by live record id (LiveEndpoints.cpp)
  // The purposes ("PHONE") of the codes sent to the user's own number while signed in.
  std::set<std::string> codesSentFor;
  std::vector<std::string> watchlist;
  // Card payments (CardEndpoints.cpp); the demo user's first ones are added on first use.
  std::vector<SavedCard> cards;
  std::vector<DepositOrder> depositOrders;
  bool cardsSeeded = false;
  bool depositOrdersSeeded = false;
  // The deposit promotion (DepositPromotion.h): deposits it credited and their cash bonus in all.
  int promotionDeposits = 0;
  double acquiredCashBonus = 0;
  BonusBook bonus;  // the bonus centre (BonusEndpoints.cpp)
  // Crypto deposit orders, as the order answers give them; the newest last.
  std::vector<boost::json::object> cryptoOrders;
  // Bank remittance orders (DepositFlowEndpoints.cpp), the newest last; the demo user's earlier
  // ones are added on first use.
  std::vector<boost::json::object> remittanceOrders;
  bool remittanceSeeded = false;
  // Withdrawal orders and payees (WithdrawEndpoints.cpp); the demo user's are added on first use.
  WithdrawBook withdraw;
  // Positions the user published for copying (FollowEndpoints.cpp), as published, the newest last.
  std::vector<boost::json::object> publishedOrders;
  // Masters the user watches, by user id (MasterProfileEndpoints.cpp).
  std::set<std::string> watchedMasters;
  // Account deletion (AccountEndpoints.cpp): a "LIVE" request under review, or the account gone.
  bool destroyUnderReview = false;
  bool destroyed = false;
  // Coupons (CouponEndpoints.cpp; the ids are our own choice): those the user may still claim.
  std::set<std::string> claimableCoupons;
  // Communities by association id: "NOT_JOINED" until "/association/join", then "JOINED".
  std::map<std::string, std::string> communities = {{"1", "NOT_JOINED"}, {"2", "JOINED"}};
  // The account manager (AgentEndpoints.cpp): the user's evaluation as last saved (empty: none)
  // and the feedback sent, the newest last.
  boost::json::object agentEvaluation;
  std::vector<boost::json::object> agentFeedback;
};

// The account manager of every user with a live account, and her own user record, through
// which she chats (no demo log-in).
inline constexpr const char* kDemoAgentId = "A-7001";
inline constexpr const char* kDemoAgentUserId = "10010";
inline constexpr std::int64_t kDemoAgentImUserId = 900010;
inline constexpr const char* kDemoAgentName = "Mia Chen";
// Users who register get numbers of their own range (past the ranked traders' 40001 on), counted
// by registrations alone, so that a record added to the seeded world moves nobody's number.
inline constexpr std::int64_t kFirstRegisteredUserId = 50001;
inline constexpr std::int64_t kFirstRegisteredImUserId = 950001;

// The coupon the demo user may claim once.
inline constexpr const char* kDemoCouponId = "CP10001";

// The demo user who is a master: its open positions may be published for copying.
inline constexpr const char* kDemoMasterId = "10001";

struct TradeAccount {
  std::string accountId;
  std::string userId;
  std::string type;  // "DEMO" or "LIVE"
  std::string currency = "USD";
  std::string balance;
  std::string groupId;  // price group; empty for the common prices
  int leverage = 100;
  std::int64_t demoLifetimeMs = 0;  // a demo's lifetime from the start; 0: the standard one
  std::int64_t cashBonusCents = 0;  // bonus exchanged into the account's cash bonus
};

struct Symbol {
  std::string code;
  std::string desc;
  std::string category;
  int digits = 5;
  std::int64_t bid = 0;     // in units of 10^-digits
  std::int64_t spread = 0;  // ask - bid, same units
  std::int64_t step = 1;    // largest move per tick, same units
  std::string contractSize;
  std::string minVolume = "0.01";
  std::string maxVolume = "50";
  std::string stepVolume = "0.01";
  std::string currency = "USD";
  std::string marginCurrency = "USD";
  int leverage = 100;
  bool tradeOpen = true;  // a closed market neither moves nor pushes quotes
  std::string industry;   // shares only: the code "/market/symbol/industry" lists
  std::int64_t drift = 0;  // the live bid's distance from the seeded path, a small bounded walk
};

struct Category {
  std::string code;
  std::string name;
};

struct Quote {
  std::string category;
  std::string symbol;
  std::int64_t timeMs = 0;
  std::string ask;
  std::string bid;
};

struct Rate {
  std::string currency;
  std::string ask;
  std::string bid;
};

struct Bar {
  std::int64_t timeMs;
  std::string open, high, low, close;
  std::int64_t volume;
};

std::string decimalText(std::int64_t units, int digits);

// The verification code the simulated SMS gateway "sends" (the demo world has no real gateway).
inline constexpr const char* kDemoVerificationCode = "888888";

class Broker;
class ChatWorld;

// A demo log-in that a feature's seeding adds: the demo password, the first user's switches and two
// symbols on the watch list.
User featureDemoUser(const std::vector<User>& users, std::string id, std::string mobile, std::string nickname,
                     std::int64_t imUserId);

// The demo user of the withdrawal payee forms (WithdrawEndpoints.cpp), added at seeding.
void addWithdrawDemoUsers(std::vector<User>& users);

// The demo users of the live-account opening (AccountOpeningEndpoints.cpp), added at seeding.
void addAccountOpeningDemoUsers(std::vector<User>& users);

class DemoWorld {
 public:
  using Clock = std::function<std::int64_t()>;  // milliseconds since 1970

  DemoWorld(std::uint64_t seed, Clock clock, std::int64_t tokenLifetimeMs);
  ~DemoWorld();
  DemoWorld(const DemoWorld&) = delete;
  DemoWorld& operator=(const DemoWorld&) = delete;

  // Users and sessions ---
  User* userById(const std::string& id);
  User* userByMobile(const std::string& mobile);
  User* registerUser(const std::string& mobile, const std::string& password);
  // A user keeps at most kMaxSessionsPerUser live tokens; a new log-in ends the oldest.
  static constexpr std::size_t kMaxSessionsPerUser = 16;
  std::string issueToken(const std::string& userId);
  User* userForToken(const std::string& token);  // nullptr when unknown or expired
  void revokeToken(const std::string& token);
  void expireAllTokens();
  std::vector<TradeAccount*> accountsOf(const std::string& userId);
  TradeAccount* account(const std::string& accountId);
  // Adds an account; pointers from accountsOf and account() may move.
  const TradeAccount& addAccount(TradeAccount account);
  // The user's identity check as "/user/info/identity/status" answers it.
  std::string identityStatus(const User& user);
  // The user whose identity check was filed with this document number; none when unused.
  User* userByDocumentNo(const std::string& documentNo);
  // A live account past its review and an approved identity check: what payouts need.
  bool mayWithdraw(const User& user);
  // A live account with an id that is not under review.
  bool hasUsableLiveAccount(const User& user);
  // Ends every session of the user.
  void revokeTokensOf(const std::string& userId);
  // Positions, orders and history of the accounts (Broker.h).
  Broker& broker() { return *broker_; }
  // Conversations and messages (ChatWorld.h).
  ChatWorld& chat() { return *chat_; }
  const ChatWorld& chat() const { return *chat_; }
  // The live rooms' chat and likes (LiveEndpoints.cpp), and how a room message reaches the
  // "/webSocket/im" feed: the destination and body to how many subscribers got it.
  struct LiveRooms {
    std::map<std::string, std::vector<boost::json::object>> messages;  // by room id, oldest first
    std::map<std::int64_t, std::int64_t> likes;                       // by record id, beyond the seeded count
    std::int64_t nextMessageId = 1;
    std::function<std::size_t(const std::string&, const std::string&)> pusher;
  };
  LiveRooms& liveRooms() { return liveRooms_; }

  // Market ---
  const std::vector<Category>& categories() const { return categories_; }
  const std::vector<Symbol>& symbols() const { return symbols_; }
  const Symbol* symbol(const std::string& code) const;
  std::vector<std::string> priceGroups() const;
  Quote quoteOf(const Symbol& s, std::int64_t timeMs, const std::string& groupId = "") const;
  // The spread in ticks that a price group (or, for none, the common prices) quotes `s` on.
  std::int64_t spreadOf(const Symbol& s, const std::string& groupId = "") const;
  // Moves every open symbol a small step of its seeded walk; times strictly grow from tick to tick.
  std::vector<Quote> tick();
  // A market move a test asks for: shifts the symbol's live bid by `units` (of 10^-digits) and
  // lets the broker act on the new price as on a tick. False for an unknown or closed symbol.
  bool moveBid(const std::string& code, std::int64_t units);
  std::vector<Rate> rates() const;
  std::int64_t lastTickMs() const { return lastTickMs_; }
  // Bars of `periodSeconds` ending before `beforeMs` (now when 0), oldest first: the seeded
  // history before the start, the ticks sent since (PriceHistory.h). A bar once closed keeps its
  // prices; the newest ends at the live bid.
  std::vector<Bar> bars(const Symbol& s, std::int64_t periodSeconds, std::int64_t beforeMs, int count) const;
  // Today's bar: the day's open (yesterday's close), high and low over every tick sent since the
  // day opened, and the live bid.
  Bar today(const Symbol& s) const;

  std::int64_t now() const { return clock_(); }
  // The moment the world started: every period, day and date it serves is placed on it.
  std::int64_t startMs() const { return startMs_; }

  const std::vector<User>& users() const { return users_; }
  // Who copied each published order (by its id): user ids, recorded as the copies are opened.
  void noteCopy(const std::string& followOrderId, const std::string& userId) { copies_[followOrderId].insert(userId); }
  const std::map<std::string, std::set<std::string>>& copies() const { return copies_; }

  // Uploaded files kept to be served again (photos, identity documents, chat pictures and
  // voices), by path, with who uploaded them and their upload type.
  struct StoredFile {
    std::string bytes;
    std::string ownerId;
    std::string kind;
  };
  void storeFile(const std::string& path, StoredFile file) { storedFiles_[path] = std::move(file); }
  const StoredFile* storedFile(const std::string& path) const {
    auto it = storedFiles_.find(path);
    return it == storedFiles_.end() ? nullptr : &it->second;
  }
  const std::map<std::string, StoredFile>& storedFiles() const { return storedFiles_; }

 private:
  void seed();

  std::uint64_t seed_;
  Clock clock_;
  std::int64_t startMs_;
  std::int64_t tokenLifetimeMs_;
  std::mt19937_64 rng_;
  std::vector<User> users_;
  std::map<std::string, StoredFile> storedFiles_;
  std::map<std::string, std::set<std::string>> copies_;
  std::vector<TradeAccount> accounts_;
  std::vector<Category> categories_;
  std::vector<Symbol> symbols_;
  struct Session {
    std::string userId;
    std::int64_t expiresMs;
  };
  std::map<std::string, Session> sessions_;
  std::map<std::string, std::vector<std::string>> tokensByUser_;  // oldest first
  std::int64_t lastTickMs_ = 0;
  std::uint64_t tokenCounter_ = 0;
  std::int64_t registered_ = 0;  // users who registered since the world started
  std::unique_ptr<PriceHistory> history_;
  std::unique_ptr<Broker> broker_;
  std::unique_ptr<ChatWorld> chat_;
  LiveRooms liveRooms_;
};

}  // namespace sim
