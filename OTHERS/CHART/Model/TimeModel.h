#pragma once
// One point of the time-share chart: its price as decimal text and its time, with the "HH:mm"
// text derived from it. Mapped from the server's point lists with OVModelClass; held by
// shared_ptr in the chart's point list; main thread only.

#include "CHART/Model/KLineAbstract.h"
#include "NETWORK/OVApplicationBaseModel.h"

#include <boost/describe/class.hpp>
#include <boost/json/object.hpp>

#include <memory>
#include <string>
#include <vector>

class TimeModel : public OVApplicationBaseModel, public MinuteAbstract, public VolumeAbstract, public QueryViewAbstract {
 public:
  std::string preClosePrice;  // read by no chart

  std::string price;  // "c"; normalised when mapped, stored as given by a live tick
  double time = 0;    // "t", ms since 1970; set it with setTime so the date texts follow

  // Also derives `date` and the "HH:mm" text ("en_US", Gregorian, the device's zone).
  void setTime(double milliseconds);
  foundation::Date date() const { return date_; }
  const std::string& timeString() const { return timeString_; }

  // Mapping ---
  static foundation::ModelKeyTable mappingTable();
  // Normalises the price ("1.23450" gives "1.2345", none gives "0") and derives the date texts.
  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;


  double kzTimeClosePrice() const;
  static const std::string& getPrice(const std::string& price) { return price; }

  // MinuteAbstract, VolumeAbstract ---
  double kzTimePrice() const override;
  const std::string& kzTimePriceString() const override { return price; }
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
  foundation::Date date_;
  std::string timeString_;
};

BOOST_DESCRIBE_STRUCT(TimeModel, (OVApplicationBaseModel), (preClosePrice, price, time))
