#pragma once
// The simulated broker's trading book: per trading account its open positions, pending orders,
// closed deals and capital flows, and the account facts the account service reports (MT5 login,
// review and expiry state, MT5 password). Market orders fill at the side's current price (buy at
// the ask, sell at the bid); pending orders, stop-losses and take-profits wait for the seeded walk
// to cross their price. Money is kept in cents, prices in the symbol's units, lots in hundredths.
// Owned by the demo world; its one I/O thread only.

#include <boost/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sim {

class DemoWorld;
struct Symbol;
struct TradeAccount;

inline constexpr std::int64_t kCodeInsufficientMargin = 803;
inline constexpr std::int64_t kCodeWrongPassword = 604;

// The outcome of a trading request: code 200 with data, or another code with its message.
struct BrokerAnswer {
  std::int64_t code = 200;
  std::string msg = "success";
  boost::json::value data = nullptr;
};

class Broker {
 public:
  explicit Broker(DemoWorld& world) : world_(world) {}
  Broker(const Broker&) = delete;
  Broker& operator=(const Broker&) = delete;

  // Accounts ---
  boost::json::object accountJson(const TradeAccount& account);
  boost::json::object capitalJson(const TradeAccount& account);
  // Opens "DEMO" or "LIVE" for the user: a demo when there is none or the expired one may be
  // reset, a live account (under review at first) when there is none.
  BrokerAnswer openAccount(const std::string& userId, const std::string& type, const std::string& leverage);
  BrokerAnswer changePassword(const TradeAccount& account, const std::string& oldPassword,
                              const std::string& newPassword);

  // Orders ---
  // Parameters as the trade service sends them: texts for prices and lots, "BUY" or "SELL".
  BrokerAnswer openOrder(TradeAccount& account, const boost::json::object& params);
  BrokerAnswer closePosition(TradeAccount& account, const boost::json::object& params);
  BrokerAnswer updatePosition(TradeAccount& account, const boost::json::object& params);
  BrokerAnswer addPending(TradeAccount& account, const boost::json::object& params);
  BrokerAnswer cancelPending(TradeAccount& account, const boost::json::object& params);
  BrokerAnswer updatePending(TradeAccount& account, const boost::json::object& params);

  // Queries ---
  boost::json::array positionsJson(const TradeAccount& account, const std::string& symbol = "", bool detail = false);
  std::optional<boost::json::object> positionDetailJson(const TradeAccount& account, std::int64_t orderId);
  // Copy trading: marks an open position published (its detail, or none when there is no such
  // position) and lists the copy tags of the account's orders, open and closed.
  std::optional<boost::json::object> publishPosition(const TradeAccount& account, std::int64_t orderId);
  std::vector<std::string> copyIds(const TradeAccount& account);
  boost::json::array pendingJson(const TradeAccount& account, const std::string& symbol = "");
  // Newest first; `fromMs`/`toMs` bound the close time when not 0.
  boost::json::array dealsJson(const TradeAccount& account, std::int64_t fromMs, std::int64_t toMs);
  std::optional<boost::json::object> dealDetailJson(const TradeAccount& account, std::int64_t dealId);
  boost::json::array flowsJson(const TradeAccount& account, std::int64_t fromMs, std::int64_t toMs);

  // History before the demo began ---
  // A deal that opened and closed `hoursAgo` hours back, its close `moveUnits` of the symbol's last
  // digit from its open in the side's favour; its result is what that move makes on its lots, as
  // for a deal closed now. The balance already holds it.
  void bookPastDeal(const TradeAccount& account, const std::string& symbol, bool buy, std::int64_t lots,
                    std::int64_t moveUnits, double hoursAgo, const std::string& type, const std::string& reason);
  // Forgets the flows booked so far (the opening deposit every account starts with), for a
  // history told by records of its own.
  void clearFlows(const TradeAccount& account);
  // A flow at `timeMs`, before the demo began; book them oldest first.
  void bookPastFlow(const TradeAccount& account, std::int64_t amountCents, std::int64_t timeMs, const std::string& type,
                    const std::string& desc);
  // A flow of now that moves the balance (a withdrawal is negative, its undo gives it back).
  void bookFlow(const TradeAccount& account, std::int64_t amountCents, const std::string& type,
                const std::string& desc);
  std::int64_t balanceCents(const TradeAccount& account) { return book(account).balanceCents; }

  // The quote walk moved: fills pending orders, closes positions at their stops, stops out
  // accounts whose equity fell below half their margin.
  void onTick();

 private:
  struct Position {
    std::int64_t orderId = 0;
    std::string symbol;
    bool buy = true;
    std::int64_t lots = 0;  // hundredths
    std::int64_t openUnits = 0;
    std::int64_t openTimeMs = 0;
    std::int64_t slUnits = 0;  // 0 when none
    std::int64_t tpUnits = 0;
    std::string openReason = "CLIENT";
    std::string copyId;  // the published order it copies; empty for an own order
    bool published = false;
  };
  struct Pending {
    std::int64_t orderId = 0;
    std::string symbol;
    bool buy = true;
    std::int64_t lots = 0;
    std::int64_t priceUnits = 0;
    std::int64_t slUnits = 0;
    std::int64_t tpUnits = 0;
    std::int64_t timeMs = 0;
    std::string type;  // "BUY_LIMIT", "BUY_STOP", "SELL_LIMIT", "SELL_STOP"
  };
  struct Deal {
    std::int64_t dealId = 0;
    Position position;
    std::int64_t lots = 0;
    std::int64_t closeUnits = 0;
    std::int64_t closeTimeMs = 0;
    std::int64_t profitCents = 0;
    std::int64_t marginCents = 0;
    std::string closeType;  // "CLIENT", "STOP_LOSS", "TAKE_PROFIT", "STOP_OUT"
    std::string closeReason;
  };
  struct Flow {
    std::int64_t amountCents = 0;
    std::int64_t timeMs = 0;
    std::string type;
    std::string desc;
  };
  struct Book {
    bool loaded = false;
    std::int64_t balanceCents = 0;
    std::string mtId;
    std::string mtPassword;
    bool underReview = false;
    std::int64_t expiresMs = 0;  // a demo's end of life; a new live account's end of review
    std::vector<Position> positions;
    std::vector<Pending> pendings;
    std::vector<Deal> deals;
    std::vector<Flow> flows;
  };

  Book& book(const TradeAccount& account);
  // What a market or pending order asks for, read and checked against the symbol and account.
  struct Order {
    const Symbol* symbol = nullptr;
    bool buy = true;
    std::int64_t lots = 0;
    std::int64_t slUnits = 0;
    std::int64_t tpUnits = 0;
  };
  // The refusal, or nothing when `order` was filled in.
  std::optional<BrokerAnswer> readOrder(TradeAccount& account, const boost::json::object& params, Order& order);
  bool marginAllows(const TradeAccount& account, const Order& order, std::int64_t priceUnits);
  struct Prices {
    std::int64_t ask = 0, bid = 0;
  };
  Prices pricesOf(const Symbol& s, const TradeAccount& account) const;
  // What an order's row shows of its symbol: null and no digits when the world does not list it.
  struct Quoted {
    const Symbol* symbol = nullptr;
    int digits = 0;
    Prices now;
    std::string askRate = "1", bidRate = "1";  // the profit currency's rates to the dollar
  };
  Quoted quoted(const std::string& code, const TradeAccount& account) const;
  double rateToUsd(const std::string& currency, bool gain) const;
  std::int64_t profitCents(const Position& p, const Symbol& s, const TradeAccount& account) const;
  // What `lots` (hundredths) make over `diffUnits` of the symbol's last digit in their favour.
  std::int64_t moveCents(const Symbol& s, std::int64_t diffUnits, std::int64_t lots) const;
  std::int64_t marginCents(const Symbol& s, std::int64_t lots, std::int64_t priceUnits, const TradeAccount& account) const;
  struct Totals {
    std::int64_t floating = 0, margin = 0;
  };
  Totals totals(const TradeAccount& account);
  void setBalance(const TradeAccount& account, Book& b, std::int64_t cents);
  // Closes `lots` of the position at the current closing price and books the deal.
  void close(const TradeAccount& account, Book& b, std::size_t index, std::int64_t lots, const std::string& type,
             const std::string& reason);
  boost::json::object positionJson(const Position& p, const TradeAccount& account, bool detail);
  // Stops keep their distance from the reference price on their own side; none is 0.
  std::optional<std::string> checkStops(bool buy, std::int64_t referenceUnits, std::int64_t sl, std::int64_t tp) const;

  DemoWorld& world_;
  std::map<std::string, Book> books_;  // by account id
  std::int64_t nextOrderId_ = 5000001;
  std::int64_t nextDealId_ = 8000001;
};

}  // namespace sim
