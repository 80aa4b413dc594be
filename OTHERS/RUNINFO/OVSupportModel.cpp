#include "RUNINFO/OVSupportModel.h"

#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

namespace {
constexpr std::int64_t kPhone = 1, kEmail = 2, kLiveChat = 8;
}

const std::vector<std::string>& OVSupportModel::support() {
  static const std::vector<std::string> kinds = {"UDESK", "PHONE", "EMAIL", "WHATSAPP", "FACEBOOK_MESSENGER",
                                                 "LINE",  "SKYPE", "ZALO",  "LIVE_CHAT"};
  return kinds;
}

bool OVSupportModel::isSupported(const std::string& type) {
  const auto& kinds = support();
  return std::find(kinds.begin(), kinds.end(), type) != kinds.end();
}

bool OVSupportModel::modelCustomTransformFromDictionary(const boost::json::object&) {
  const auto& kinds = support();
  const auto found = std::find(kinds.begin(), kinds.end(), contactType);
  u_type = found == kinds.end() ? 0 : std::int64_t(found - kinds.begin());
  return true;
}

std::string OVSupportModel::u_title() const {
  if (u_type == kLiveChat) return OVLocalizedString("Service_Type_UDESK");
  if (u_type == kPhone || u_type == kEmail) return OVLocalizedString("Service_Type_" + contactType);
  return contactTypeName;
}

std::string OVSupportModel::u_subtitle() const {
  if (u_type == kLiveChat) return OVLocalizedString("Service_Info_OnlineConversation");
  return info;
}

void OVSupportModel::u_addPhonePlus() {
  if (u_type == kPhone && info.rfind('+', 0) != 0 && info.find('-') != std::string::npos) info = "+" + info;
}
