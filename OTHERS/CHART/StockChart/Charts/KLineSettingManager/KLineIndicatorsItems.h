#pragma once
// One integer parameter of an indicator (a period or a multiplier): its label key, its bounds,
// its default, the committed value the chart computes with and the value being edited. A plain
// record owned by its KLineIndicators, mapped from "KLineSetting.json" and keyed-archived with
// it; main thread only.

#include "NETWORK/OVApplicationBaseModel.h"

#include <boost/describe/class.hpp>
#include <boost/json/object.hpp>

#include <cstdint>
#include <string>

class KLineIndicatorsItems : public OVApplicationBaseModel {
 public:
  std::string name;  // localisation key of the label
  std::int64_t minValue = 0;
  std::int64_t maxValue = 0;
  std::int64_t defaultValue = 0;
  std::int64_t value = 0;     // committed
  std::int64_t tmpValue = 0;  // being edited

  // Committing a value also ends any pending edit of it.
  void setValue(std::int64_t committed) {
    value = committed;
    tmpValue = committed;
  }
  void setTmpValue(std::int64_t edited) { tmpValue = edited; }

  // A parameter read from the defaults has no edit pending; a true/false member reads as 0.
  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
};

BOOST_DESCRIBE_STRUCT(KLineIndicatorsItems, (OVApplicationBaseModel),
                      (name, minValue, maxValue, defaultValue, value, tmpValue))
