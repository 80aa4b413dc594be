#pragma once
// One reminder offset of a release: what the picker shows, the minutes before the release and
// the code the server knows it by. Built on the device, never received. Plain value.

#include <cstdint>
#include <string>
#include <vector>

struct OVApplicationFCPickerDataModel {
  std::string title;
  std::int64_t timeOffset = 0;  // minutes before the release
  std::string type;             // sent as "remindType"

  // The six offsets in picker order, titles in the current language.
  static std::vector<OVApplicationFCPickerDataModel> allOffsets();
};

inline constexpr char kOVRemindTypePublished[] = "PUBLISHED";
