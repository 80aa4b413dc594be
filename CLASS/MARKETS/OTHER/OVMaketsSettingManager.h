#pragma once
// The device's quote display settings: the row style of the quote lists and what the classic row
// shows. One shared object, loaded from the defaults store on first use and kept for the life of
// the process; not per user. Setters only change memory; save() stores and announces. Main
// thread only.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>

inline constexpr const char* kQuotationSettingChangedNotification = "kQuotationSettingChangedNotification";
inline constexpr const char* kQuotationSettingCacheKey = "quotationSettingCacheKey";

struct OVMaketsSettingManager : OVApplicationBaseModel {
  // No member defaults: an archive decodes over all-NO and 0, so a missing entry reads NO.
  bool showSpread;      // the classic row shows the spread in ticks
  bool showColor;       // price cells filled with the colour of their last move, text white
  bool showPrice;       // the classic row shows the day's high and low
  bool showDesc;        // change figure and description as the second line
  bool showUpdateTime;  // intraday line and quote time as the second line
  uint64_t listStyle;   // 0 classic, 1 change, 2 grid (three symbols a row), 3 trend
  bool shining;         // change and grid rows flash a changed price
  bool showPosition;    // the watch list folds out the user's positions

  static OVMaketsSettingManager& shared();

  // Stores the keyed archive under "quotationSettingCacheKey", writes the store through and posts
  // "kQuotationSettingChangedNotification", also when nothing changed.
  void save();

  // Settings as the first start has them: everything on but the description, style 0.
  static OVMaketsSettingManager defaultSettings();
  // What the process-wide defaults store holds now (the defaults when nothing readable is stored),
  // as a new process would load it.
  static OVMaketsSettingManager loadStored();
};

BOOST_DESCRIBE_STRUCT(OVMaketsSettingManager, (OVApplicationBaseModel),
                      (showSpread, showColor, showPrice, showDesc, showUpdateTime, listStyle, shining, showPosition))
