#include "TRADE/ML/OVTradeClosePositionModel.h"

#include "CATEGORY/NSString+Decimal.h"

std::string OVTradeClosePositionModel::u_profit() const {
  return mx_decimalWithType(0, profit, storage).value_or("0");
}
