#pragma once
// One indicator's parameter record: its code, explanation and parameters, with the titles and
// colours derived from the committed values (computed at first read, cleared by a commit or a
// reset). Mapped from "KLineSetting.json" and keyed-archived with its filled caches. Owned by
// the KLineSettingManager that loaded it, which it saves through; layers and the settings
// screen keep and edit it in place. Main thread only.

#include "CHART/KZGraphics/KZRGBColor.h"
#include "CHART/StockChart/Charts/KLineSettingManager/KLineIndicatorsItems.h"
#include "NETWORK/OVApplicationBaseModel.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KLineSettingManager;

// The derived values as they stand (empty when not computed). The colours are left out of the
// archive: they follow from the titles alone and are recomputed at first read.
struct KLineIndicatorsCaches {
  std::optional<std::string> parmTitleString;
  std::optional<std::vector<std::int64_t>> parmsArray;
  std::optional<std::vector<std::string>> parmTitlesArray;
  std::optional<std::map<std::string, KZRGBColor>> parmTitleColorKey;
};
BOOST_DESCRIBE_STRUCT(KLineIndicatorsCaches, (), (parmTitleString, parmsArray, parmTitlesArray))

class KLineIndicators : public OVApplicationBaseModel {
 public:
  std::string code;
  std::string explain;
  std::vector<std::shared_ptr<KLineIndicatorsItems>> items;  // in the order the script takes them
  KLineIndicatorsCaches caches;  // read through the accessors below, which fill it

  // Derived from the committed values, cached ---
  // Each item's value, in item order.
  const std::vector<std::int64_t>& parmsArray();
  // The code followed by each value: "MA5", "MA10".
  const std::vector<std::string>& parmTitlesArray();
  // The code with the values in brackets: "MA(5,10,20,40)".
  const std::string& parmTitleString();
  // Each title's line colour from the four-colour palette, by position modulo 4; of equal titles
  // the later one's colour wins.
  const std::map<std::string, KZRGBColor>& parmTitleColorKey();

  // Editing ---
  // Every value back to its default, then the whole store saved (and the change posted).
  void resetAllItems();
  // Every pending edit committed, then the whole store saved (and the change posted).
  void saveAllItemsSet();
  // Clears the four cached values.
  void p_recalucuteInidcation();

  void setStore(std::weak_ptr<KLineSettingManager> store) { store_ = std::move(store); }

 private:
  void saveStore();

  std::weak_ptr<KLineSettingManager> store_;
};

BOOST_DESCRIBE_STRUCT(KLineIndicators, (OVApplicationBaseModel), (code, explain, items, caches))
