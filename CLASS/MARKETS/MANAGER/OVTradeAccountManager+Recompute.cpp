// Between polls: every quote of a held symbol and every rate of a profit currency recomputes the
// touched positions and the account's floating profit, equity, free margin and margin level; a
// price near a stop polls at once. A tick costs what its own positions cost: positions are
// indexed by symbol and by currency, and the floating total moves by the touched profits only.
#include "MARKETS/MANAGER/OVTradeAccountManager.h"

#include "CATEGORY/NSString+Decimal.h"

#include <algorithm>
#include <cstdlib>

namespace {

const foundation::Decimal kHundred = foundation::Decimal::parse("100");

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
    total = foundation::Decimal::add(total, position->profitValue());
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
    const foundation::Decimal before = position->profitValue();
    position->syncAsk(model);
    total = foundation::Decimal::add(total, foundation::Decimal::subtract(position->profitValue(), before));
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
    const foundation::Decimal before = position->profitValue();
    position->syncProfitRateWithAskRate(model.a, model.b);
    total = foundation::Decimal::add(total, foundation::Decimal::subtract(position->profitValue(), before));
    p_tell(&OVTradeAccountManagerProtocol::onMTAccountManagerPositionChanged, position);
  }
  if (total.isNaN()) p_calcuteTotalProfit();
  else p_applyTotals(total);
}

void OVTradeAccountManager::p_calcuteTotalProfit() {
  foundation::Decimal total;
  for (const auto& position : positionArray_) total = foundation::Decimal::add(total, position->profitValue());
  p_applyTotals(total);
}

const OVTradeAccountManager::CapitalTerms& OVTradeAccountManager::p_capitalTerms(const OVTradeCapitalModel& capital) {
  CapitalTerms& terms = capitalTerms_;
  if (!terms.known || terms.balance != capital.balance || terms.creadit != capital.creadit ||
      terms.margin != capital.margin) {
    terms.balance = capital.balance;
    terms.creadit = capital.creadit;
    terms.margin = capital.margin;
    terms.funds = foundation::Decimal::add(mx_decimalOperand(capital.balance), mx_decimalOperand(capital.creadit));
    terms.marginValue = mx_decimalOperand(capital.margin);
    terms.marginInUse = std::strtod(capital.margin.c_str(), nullptr) > 0;
    terms.known = true;
  }
  return terms;
}

void OVTradeAccountManager::p_applyTotals(const foundation::Decimal& total) {
  using foundation::Decimal;
  totalProfit_ = total;
  if (capitalModel) {
    OVTradeCapitalModel& capital = *capitalModel;
    // The text arithmetic's steps on values: each printed result reads back as the value it was.
    const CapitalTerms& terms = p_capitalTerms(capital);
    const Decimal equity = Decimal::add(terms.funds, total);
    std::string level = "0";
    // No margin in use: a level would divide by nothing.
    if (terms.marginInUse) {
      const Decimal ratio = Decimal::divide(equity, terms.marginValue).value_or(Decimal());
      level = Decimal::multiply(ratio, kHundred, {foundation::RoundingMode::plain, 2}).fixedText(2);
    }
    capital.freeMargin = Decimal::subtract(equity, terms.marginValue).plainText();
    capital.equity = equity.plainText();
    capital.floatProfitLoss = total.plainText();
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
