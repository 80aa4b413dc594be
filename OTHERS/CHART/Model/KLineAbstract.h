#pragma once
// The data protocols the charts read instead of server records: a K-line bar, a volume, a
// time-share point, and the rows of the cross-hair's values box. Implemented by the chart
// models; read on the main thread.

#include "Foundation/Date.h"
#include "CHART/KZGraphics/KZRGBColor.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// A candle: prices are decimal text, and every reader converts them itself.
class KLineAbstract {
 public:
  virtual ~KLineAbstract() = default;
  virtual const std::string& kzOpen() const = 0;
  virtual const std::string& kzClose() const = 0;
  virtual const std::string& kzHigh() const = 0;
  virtual const std::string& kzLow() const = 0;
  virtual foundation::Date kzKLineDate() const = 0;
  virtual const std::string& kzKLineDateStr() const = 0;
};

// The volume of a bar or point and its time.
class VolumeAbstract {
 public:
  virtual ~VolumeAbstract() = default;
  virtual double kzVolume() const = 0;
  virtual foundation::Date kzVolumeDate() const = 0;
};

// A time-share point; the average price is optional and reads 0 where there is none.
class MinuteAbstract {
 public:
  virtual ~MinuteAbstract() = default;
  virtual double kzTimePrice() const = 0;
  virtual const std::string& kzTimePriceString() const = 0;
  virtual foundation::Date kzTimeDate() const = 0;
  virtual const std::string& kzTimeString() const = 0;
  virtual double kzTimeAveragePrice() const { return 0; }
};

// The values box: rows in display order (title, value text) and the colours of both.
class QueryViewAbstract {
 public:
  using Rows = std::vector<std::pair<std::string, std::string>>;
  using Colors = std::map<std::string, KZRGBColor>;
  virtual ~QueryViewAbstract() = default;
  virtual Colors queryKeyForColor() = 0;
  virtual Colors queryValueForColor() = 0;
  virtual Rows valueForKeyArray() = 0;
};
