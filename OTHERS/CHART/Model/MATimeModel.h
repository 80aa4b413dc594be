#pragma once
// One point of the time-share chart's average line, made by the chart itself from its points.
// A plain value held by shared_ptr in the chart's average list; main thread only.

#include "CHART/Model/KLineAbstract.h"

#include <memory>
#include <string>

// One point of the time-share chart's average line, made by the chart itself.
class MATimeModel : public MinuteAbstract, public VolumeAbstract {
 public:
  double price = 0;

  static std::shared_ptr<MATimeModel> modelWithPrice(double price) {
    auto model = std::make_shared<MATimeModel>();
    model->price = price;
    return model;
  }

  double kzTimeAveragePrice() const override { return price; }
  // The chart asks an average point nothing else; these answer neutrally.
  double kzTimePrice() const override { return price; }
  const std::string& kzTimePriceString() const override { return empty_; }
  foundation::Date kzTimeDate() const override { return {}; }
  const std::string& kzTimeString() const override { return empty_; }
  double kzVolume() const override { return 0; }
  foundation::Date kzVolumeDate() const override { return {}; }

 private:
  std::string empty_;
};
