#include "USER/AGENT/ML/OVCustomerManagerInfoModel.h"

#include "Foundation/ModelMapping.h"

void OVCustomerManagerInfoModel::setContactInfo(boost::json::value list) {
  contactInfo = std::move(list);
  const auto* items = contactInfo.if_array();
  if (!items || items->empty()) return;
  std::vector<OVSupportModel> known;
  for (const auto& item : *items) {
    auto channel = foundation::modelFromJson<OVSupportModel>(item);
    if (channel && OVSupportModel::isSupported(channel->contactType)) known.push_back(std::move(*channel));
  }
  u_contactInfo = std::move(known);
}

bool OVCustomerManagerInfoModel::modelCustomTransformFromDictionary(const boost::json::object&) {
  setContactInfo(std::move(contactInfo));
  return true;
}
