#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "CHAT/ML/DATA/OVIMImUserInfoModel.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMMulitiSendModel.h"
#include "CHAT/ML/DATA/OVIMWholeIdentifiers.h"

bool OVIMListModel::modelCustomTransformFromDictionary(const boost::json::object& dic) {
  OVIMKeepWholeIdentifiers(*this, dic);
  return true;
}

bool OVIMImUserInfoModel::modelCustomTransformFromDictionary(const boost::json::object& dic) {
  OVIMKeepWholeIdentifiers(*this, dic);
  return true;
}

bool OVIMImUserInfoModel::support(std::uint64_t index) const {
  if (index >= kPermissionCodes.size()) return false;
  for (const auto& permission : imUserPermissionList)
    if (permission.code == kPermissionCodes[index]) return true;
  return false;
}

bool OVIMCategoryInfoModel::modelCustomTransformFromDictionary(const boost::json::object& dic) {
  OVIMKeepWholeIdentifiers(*this, dic);
  return true;
}

bool OVIMMulitiSendModel::modelCustomTransformFromDictionary(const boost::json::object& dic) {
  OVIMKeepWholeIdentifiers(*this, dic);
  return true;
}
