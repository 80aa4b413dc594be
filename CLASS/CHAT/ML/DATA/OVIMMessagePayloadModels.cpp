#include "CHAT/ML/DATA/OVIMMessagePayloadModels.h"

#include "CHAT/ML/DATA/OVIMWholeIdentifiers.h"

bool OVIMReadAckModel::modelCustomTransformFromDictionary(const boost::json::object& dic) {
  OVIMKeepWholeIdentifiers(*this, dic);
  return true;
}
