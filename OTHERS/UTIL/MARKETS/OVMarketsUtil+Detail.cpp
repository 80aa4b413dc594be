// Opening a symbol's detail page from any list.
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VC/OVMarketsDetailPagerController.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UTIL/ROUTER/OVRouter.h"

void OVMarketsUtil::pushQuotationDetailWithParams(const boost::json::object& params) {
  pushNewQuotationDetailWithParams(params);
}

void OVMarketsUtil::pushNewQuotationDetailWithParams(const boost::json::object& params) {
  auto top = OVRouter::currentViewController();
  ui::NavigationController* nav = top ? top->navigationController() : nullptr;
  if (!nav) return;
  auto detail = OVMarketsDetailPagerController::instanceWithParms(params);
  detail->setHidesBottomBarWhenPushed(true);
  nav->pushViewController(detail, true);
}

void OVMarketsUtil::pushQuotationDetailWithSymbol(const std::shared_ptr<OVMarketsSymbolModel>& symbol) {
  pushQuotationDetailWithSymbol(symbol, 1);
}

void OVMarketsUtil::pushQuotationDetailWithSymbol(const std::shared_ptr<OVMarketsSymbolModel>& symbol, int64_t) {
  if (!symbol || symbol->symbolCode.empty()) return;
  pushQuotationDetailWithParams({{"symbolCode", symbol->symbolCode}, {"desc", symbol->desc}});
}
