#include "MARKETS/ML/OVMarketsTrackingListModel.h"

#include "CATEGORY/NSString+Decimal.h"
#include "Foundation/ModelMapping.h"

void OVMarketsTrackingListModel::setDirection(std::string value) {
  direction = std::move(value);
  u_direction = direction == "UP";
}

void OVMarketsTrackingListModel::setDiagramList(boost::json::value value) {
  diagramList = std::move(value);
  u_diagramList = foundation::modelsFromJson<OVMarketsMinuteModel>(diagramList);
}

bool OVMarketsTrackingListModel::modelCustomTransformFromDictionary(const boost::json::object&) {
  setDirection(direction);
  setDiagramList(diagramList);
  bidPrice = mx_decimalNumberString(bidPrice);
  askPrice = mx_decimalNumberString(askPrice);
  preClose = mx_decimalNumberString(preClose);
  return true;
}

std::string OVMarketsTrackingPercentText(const std::string& fraction) {
  const auto percent = mx_decimalWithType(2, fraction, "100", 2);
  if (!percent || *percent == "NaN") return "--%";
  // The grouping pattern writes only results of 0 or more, so a fall is written by its size.
  const bool negative = !percent->empty() && percent->front() == '-';
  const std::string size = negative ? percent->substr(1) : *percent;
  const auto text = mx_decimalWithType(0, size, "0", 2, 0, "#,##0.00");
  return (negative ? "-" : "") + text.value_or(size) + "%";
}
