#pragma once
// One customer-service channel as "/front/common/support" and the manager's contacts give it: its
// kind ("contactType", numbered in `u_type`), the server's name, icon, value and links, and the
// texts a row shows for it. A plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>
#include <vector>

struct OVSupportModel : OVApplicationBaseModel {
  std::string contactType;
  std::string contactTypeName;
  std::string icon;
  std::string info;
  std::string appLink;
  std::string webLink;
  // 0 "UDESK" ... 8 "LIVE_CHAT"; any other kind counts as 0.
  std::int64_t u_type = 0;

  // The nine kinds in the order of their numbers.
  static const std::vector<std::string>& support();
  static bool isSupported(const std::string& contactType);

  bool modelCustomTransformFromDictionary(const boost::json::object&) override;

  // What a row shows: the server's name and value, or our own texts for the phone, e-mail and chat.
  std::string u_title() const;
  std::string u_subtitle() const;
  // A dashed phone number without its "+" gets one ("86-123" dials as "+86-123").
  void u_addPhonePlus();
};

BOOST_DESCRIBE_STRUCT(OVSupportModel, (OVApplicationBaseModel),
                      (contactType, contactTypeName, icon, info, appLink, webLink))
