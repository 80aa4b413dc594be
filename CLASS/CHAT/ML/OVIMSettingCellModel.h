#pragma once
// One row of a settings-style chat screen (group settings, member details, private chat
// settings): what it shows and what a tap or a flip of its switch does. Built in code by the
// screens, never read from JSON. Main thread.

#include "NETWORK/OVApplicationBaseModel.h"
#include "UIKit/Drawing/Image.h"

#include <cstdint>
#include <functional>
#include <string>

// Row kinds shared by the three screens; each picks its cell from the kind.
enum OVIMSettingRowType : std::int64_t {
  OVIMSettingRowPrivateHeader = 0,
  OVIMSettingRowIndicator = 1,
  OVIMSettingRowSwitch = 2,
  OVIMSettingRowDelete = 3,
  OVIMSettingRowGroupHeader = 4,
  OVIMSettingRowIntroduction = 5,
  OVIMSettingRowMemberDetails = 6,
  OVIMSettingRowMember = 7,
  OVIMSettingRowImageTitle = 8,
};

struct OVIMSettingCellModel : OVApplicationBaseModel {
  std::string title;
  std::string content;
  ui::ImagePtr image;
  bool on = false;
  std::int64_t type = OVIMSettingRowIndicator;
  std::function<void()> block;             // a tap on the row; may be empty
  std::function<void(bool)> switchBlock;   // the new state after the user flipped the switch
};
