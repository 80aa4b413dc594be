#pragma once
// Stand-in for a customer-service channel until the customer-service feature lands: the fields
// of "/front/common/support" and the channel type derived from "contactType". A plain model;
// main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <array>
#include <cstdint>
#include <string>

struct OVSupportModel : OVApplicationBaseModel {
  std::string contactType;
  std::string contactTypeName;
  std::string icon;
  std::string info;
  std::string appLink;
  std::string webLink;
  std::int64_t u_type = -1;

  bool modelCustomTransformFromDictionary(const boost::json::object&) override {
    static constexpr std::array<const char*, 9> kTypes = {"UDESK", "PHONE", "EMAIL", "WHATSAPP", "FACEBOOK_MESSENGER",
                                                          "LINE", "SKYPE", "ZALO", "LIVE_CHAT"};
    for (std::size_t i = 0; i < kTypes.size(); ++i)
      if (contactType == kTypes[i]) u_type = static_cast<std::int64_t>(i);
    return true;
  }
};

BOOST_DESCRIBE_STRUCT(OVSupportModel, (OVApplicationBaseModel),
                      (contactType, contactTypeName, icon, info, appLink, webLink))
