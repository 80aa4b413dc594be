#include "MARKETS/ML/OVMarketsAllWarningModel.h"

#include "Foundation/ModelMapping.h"

std::vector<std::shared_ptr<OVMarketsWarningModel>>& OVMarketsAllWarningModel::u_marketAlarmList() {
  if (!alarms_) {
    alarms_.emplace();
    if (const auto* list = marketAlarmList.if_array()) {
      for (const auto& element : *list) {
        if (auto alarm = foundation::modelFromJson<OVMarketsWarningModel>(element))
          alarms_->push_back(std::make_shared<OVMarketsWarningModel>(std::move(*alarm)));
      }
    }
  }
  return *alarms_;
}

const std::string& OVMarketsAllWarningModel::u_symbolCode() {
  if (!symbolCode_) {
    const auto& alarms = u_marketAlarmList();
    symbolCode_ = alarms.empty() ? std::string() : alarms.front()->symbolCode;
  }
  return *symbolCode_;
}

std::shared_ptr<OVMarketsSymbolModel> OVMarketsAllWarningModel::toSymbolModel() {
  auto model = std::make_shared<OVMarketsSymbolModel>();
  model->ask = askPrice;
  model->bid = bidPrice;
  model->symbolCode = u_symbolCode();
  model->tickSize = tickSize;
  return model;
}
