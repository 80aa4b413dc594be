#pragma once
// One K-line bar: its prices as decimal text, volume and start time, with the change and rate
// of `calcutePriceChange` and the values-box rows (built at first request and kept for the
// bar's life, so later ticks do not refresh them). Mapped from the server's bar lists with
// OVModelClass; held by shared_ptr in the bar lists of the chart container and the charts; main
// thread only.

#include "CHART/Model/KLineAbstract.h"
#include "NETWORK/OVApplicationBaseModel.h"

#include <boost/describe/class.hpp>
#include <boost/json/object.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KLineData : public OVApplicationBaseModel, public KLineAbstract, public VolumeAbstract, public QueryViewAbstract {
 public:
  KLineData() = default;
  ~KLineData() override;
  KLineData(const KLineData&) = delete;
  KLineData& operator=(const KLineData&) = delete;

  // Fields ---
  std::string highestPrice;  // "h"
  std::string closePrice;    // "c"
  std::string lowestPrice;   // "l"
  std::string openPrice;     // "o"
  std::int64_t newvol = 0;   // "f"
  std::string price_change_rateStr;  // set by calcutePriceChange, e.g. "0.83%"
  std::string price_changeStr;       // set by calcutePriceChange, e.g. "0.01"

  double time = 0;  // "t": start in ms since 1970; set it with setTime so `date` and `pt` follow

  void setTime(double milliseconds);
  foundation::Date date() const { return date_; }
  // The start's day and time as the app language writes them, in the device's zone: written when
  // first shown, since a bar list maps hundreds of bars and shows the time of few.
  const std::string& pt() const;

  // Mapping ---
  static foundation::ModelKeyTable mappingTable();
  // Sets the date; rejects a bar with a missing, zero or non-number price. Needs no dictionary,
  // so an answer's bars map as its text is read.
  bool modelCustomTransformFromFields();
  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
  // High, close, low and open all non-zero as single-precision numbers.
  bool isValidBar() const;

  // Change (close - open, exact) and rate (change / open in percent, 4 places); nothing without
  // an open and a close, no rate for an open of 0.
  void calcutePriceChange();

  // Values-box colours: above the base red, below green, equal light grey.
  static KZRGBColor colorForPrice(double price, double basePrice);
  static KZRGBColor colorForBase(double value);

  // KLineAbstract, VolumeAbstract ---
  const std::string& kzOpen() const override { return openPrice; }
  const std::string& kzClose() const override { return closePrice; }
  const std::string& kzHigh() const override { return highestPrice; }
  const std::string& kzLow() const override { return lowestPrice; }
  foundation::Date kzKLineDate() const override { return date_; }
  const std::string& kzKLineDateStr() const override { return pt(); }
  double kzVolume() const override { return static_cast<double>(newvol); }
  foundation::Date kzVolumeDate() const override { return date_; }

  // QueryViewAbstract: built on the first request, then kept ---
  Colors queryKeyForColor() override;
  Colors queryValueForColor() override;
  Rows valueForKeyArray() override;

 private:
  void buildValuesBox();

  foundation::Date date_;
  mutable std::optional<std::string> pt_;
  std::optional<Rows> rows_;
  std::optional<Colors> keyColors_;
  std::optional<Colors> valueColors_;
};

BOOST_DESCRIBE_STRUCT(KLineData, (OVApplicationBaseModel),
                      (highestPrice, closePrice, lowestPrice, openPrice, newvol, price_change_rateStr,
                       price_changeStr, time))
