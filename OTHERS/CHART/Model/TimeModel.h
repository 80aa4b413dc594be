#pragma once
// One point of the time-share chart: its price as decimal text and its time, with the "HH:mm"
// text derived from it. Held by shared_ptr in the chart's point list; main thread only.

#include "CHART/Model/KLineAbstract.h"

#include <boost/json/value.hpp>

#include <memory>
#include <string>
#include <vector>

class TimeModel : public MinuteAbstract, public VolumeAbstract, public QueryViewAbstract {
 public:
  std::string preClosePrice;  // read by no chart

  const std::string& price() const { return price_; }
  // Stored as given (a live tick moves the last point with it).
  void setPrice(std::string price) { price_ = std::move(price); }
  double time() const { return time_; }
  // Also derives `date` and the "HH:mm" text ("en_US", Gregorian, the device's zone).
  void setTime(double milliseconds);
  foundation::Date date() const { return date_; }
  const std::string& timeString() const { return timeString_; }

  // The points of a server list ("c", "t"), each price normalised ("1.23450" gives "1.2345").
  static std::vector<std::shared_ptr<TimeModel>> modelsFromJSON(const boost::json::value& list);

  double kzTimeClosePrice() const;
  static const std::string& getPrice(const std::string& price) { return price; }

  // MinuteAbstract, VolumeAbstract ---
  double kzTimePrice() const override;
  const std::string& kzTimePriceString() const override { return price_; }
  foundation::Date kzTimeDate() const override { return date_; }
  const std::string& kzTimeString() const override { return timeString_; }
  double kzTimeAveragePrice() const override { return 0; }
  double kzVolume() const override { return 0; }
  foundation::Date kzVolumeDate() const override { return date_; }

  // QueryViewAbstract: built afresh on every request ---
  Colors queryKeyForColor() override;
  Colors queryValueForColor() override;
  Rows valueForKeyArray() override;

 private:
  std::string price_;
  double time_ = 0;
  foundation::Date date_;
  std::string timeString_;
};
