// Between polls: every quote of a held symbol and every rate of a profit currency recomputes the
// touched positions and the account's floating profit, equity, free margin and margin level; a
// price near a stop polls at once. A tick costs what its own positions cost: positions are
// indexed by symbol and by currency, and the floating total moves by the touched profits only.
#include "MARKETS/MANAGER/OVTradeAccountManager.h"

#include "CATEGORY/NSString+Decimal.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int64_t kAdd = 0, kSubtract = 1, kMultiply = 2, kDivide = 3;

// An empty amount counts as 0, as in every other sum of decimal texts.
foundation::Decimal amount(std::string_view text) {
  return text.empty() ? foundation::Decimal() : foundation::Decimal::parse(text);
}

std::string exact(int64_t type, std::string_view one, std::string_view two) {
  return mx_decimalWithType(type, one, two).value_or("0");
}

}  // namespace

void OVTradeAccountManager::setPositionArray(OVTradePositionList positions) {
  positionArray_ = std::move(positions);
  positionArray_.erase(std::remove(positionArray_.begin(), positionArray_.end(), nullptr), positionArray_.end());
  p_rebuildIndex();
}

void OVTradeAccountManager::p_rebuildIndex() {
  positionsBySymbol_.clear();
  positionsByCurrency_.clear();
  foundation::Decimal total;
  for (const auto& position : positionArray_) {
    // A record without a symbol or currency matches no position, so neither may be indexed empty.
    if (!position->symbol.empty()) positionsBySymbol_[position->symbol].push_back(position);
    if (!position->profitCurrency.empty()) positionsByCurrency_[position->profitCurrency].push_back(position);
    total = foundation::Decimal::add(total, amount(position->profit));
  }
  totalProfit_ = total;
}

void OVTradeAccountManager::socket_onReceivedLatestQuotation(const OVLatestMarketModel& model) {
  if (positionArray_.empty() || model.s.empty()) return;
  const auto held = positionsBySymbol_.find(model.s);
  if (held == positionsBySymbol_.end()) return;
  foundation::Decimal total = totalProfit_;
  bool nearStop = false;
  for (const auto& position : held->second) {
    const foundation::Decimal before = amount(position->profit);
    position->syncAsk(model.a, model.b);
    total = foundation::Decimal::add(total, foundation::Decimal::subtract(amount(position->profit), before));
    p_tell(&OVTradeAccountManagerProtocol::onMTAccountManagerPositionChanged, position);
    if (position->isExceedSLTP()) nearStop = true;
  }
  if (total.isNaN()) p_calcuteTotalProfit();
  else p_applyTotals(total);
  if (nearStop) p_handlerTimer(nullptr);
}

void OVTradeAccountManager::socket_onReceivedLatestRate(const OVLatestRateModel& model) {
  if (positionArray_.empty() || model.c.empty()) return;
  const auto held = positionsByCurrency_.find(model.c);
  if (held == positionsByCurrency_.end()) return;
  foundation::Decimal total = totalProfit_;
  for (const auto& position : held->second) {
    const foundation::Decimal before = amount(position->profit);
    position->syncProfitRateWithAskRate(model.a, model.b);
    total = foundation::Decimal::add(total, foundation::Decimal::subtract(amount(position->profit), before));
    p_tell(&OVTradeAccountManagerProtocol::onMTAccountManagerPositionChanged, position);
  }
  if (total.isNaN()) p_calcuteTotalProfit();
  else p_applyTotals(total);
}

void OVTradeAccountManager::p_calcuteTotalProfit() {
  foundation::Decimal total;
  for (const auto& position : positionArray_) total = foundation::Decimal::add(total, amount(position->profit));
  p_applyTotals(total);
}

void OVTradeAccountManager::p_applyTotals(const foundation::Decimal& total) {
  totalProfit_ = total;
  if (capitalModel) {
    OVTradeCapitalModel& capital = *capitalModel;
    const std::string floating = total.plainText();
    const std::string equity = exact(kAdd, exact(kAdd, capital.balance, capital.creadit), floating);
    std::string level = "0";
    // No margin in use: a level would divide by nothing.
    if (std::strtod(capital.margin.c_str(), nullptr) > 0) {
      const std::string ratio = exact(kDivide, equity, capital.margin);
      level = mx_decimalWithType(kMultiply, ratio, "100", 2, 0, std::nullopt).value_or("0");
    }
    capital.freeMargin = exact(kSubtract, equity, capital.margin);
    capital.equity = equity;
    capital.floatProfitLoss = floating;
    capital.marginLevel = level;
  }
  p_tellCapital();
}

// Local edits ---

void OVTradeAccountManager::removePosition(const OVTradePositionModel& position) {
  const auto before = positionArray_.size();
  const int64_t orderId = position.orderId;
  auto list = positionArray_;
  list.erase(std::remove_if(list.begin(), list.end(), [orderId](const auto& p) { return p->orderId == orderId; }),
             list.end());
  if (list.size() == before) return;
  setPositionArray(std::move(list));
  p_calcuteTotalProfit();
  getMTAccountCapitalOnCompletionBlock(nullptr);
  p_tellPositionList(positionArray_);
}

void OVTradeAccountManager::updatePosition(int64_t orderId, const std::string& lots, const std::string& sl,
                                           const std::string& tp) {
  const auto found = std::find_if(positionArray_.begin(), positionArray_.end(),
                                  [orderId](const auto& p) { return p->orderId == orderId; });
  if (found == positionArray_.end()) return;
  OVTradePositionModel& position = **found;
  position.sl = sl;
  position.tp = tp;
  if (position.volume != lots) {
    position.volume = lots;
    position.calcute();
    getMTAccountCapitalOnCompletionBlock(nullptr);
  }
  p_calcuteTotalProfit();
  p_tellPositionList(positionArray_);
}
