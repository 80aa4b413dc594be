#include "UTIL/SOCKET/OVLatestMarketModel.h"

#include "CATEGORY/NSString+Decimal.h"

const foundation::Decimal& OVLatestMarketModel::askValue() const { return askValue_.valueOf(a, &mx_decimalOperand); }

const foundation::Decimal& OVLatestMarketModel::bidValue() const { return bidValue_.valueOf(b, &mx_decimalOperand); }
