#include "NETWORK/OVApplicationBaseModel.h"

bool OVApplicationBaseModel::modelCustomTransformFromDictionary(const boost::json::object&) { return true; }
