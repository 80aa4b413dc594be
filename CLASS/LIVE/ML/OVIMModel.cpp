#include "LIVE/ML/OVIMModel.h"

#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <cctype>
#include <limits>

std::int64_t OVIMModel::levelValue() const {
  size_t i = 0;
  while (i < level.size() && std::isspace(static_cast<unsigned char>(level[i]))) ++i;
  bool negative = false;
  if (i < level.size() && (level[i] == '+' || level[i] == '-')) negative = level[i++] == '-';
  std::int64_t value = 0;
  for (; i < level.size() && level[i] >= '0' && level[i] <= '9'; ++i) {
    const int digit = level[i] - '0';
    if (value > (std::numeric_limits<std::int64_t>::max() - digit) / 10)
      return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    value = value * 10 + digit;
  }
  return negative ? -value : value;
}

std::string OVIMModel::displayNickname() const {
  return levelValue() == 999 ? OVLocalizedString("Living_Host") : nickname;
}

bool OVIMModel::isHost() const { return level == "999"; }

bool OVIMModel::isHostOrVip() const { return level == "999" || (levelValue() >= 0 && !masterFlag); }

bool OVIMModel::isMaster() const { return masterFlag && level == "-1"; }

bool OVIMModel::isVipAndMaster() const {
  const auto value = levelValue();
  return masterFlag && value > 0 && value != 999;
}

std::optional<std::string> OVIMModel::levelImageName() const {
  const auto value = levelValue();
  if (value == 999) return "icon_living_hoster";
  if (value == 0) return "icon_living_vip";
  if (value >= 1 && value <= 5) return "icon_living_vip_" + level;
  if (isMaster()) return "icon_genius_status_highlighted";
  return std::nullopt;
}
