#pragma once
// One master the signed-in user watches, an element of the "list" of "/follow/likeMaster/followList".
// Every mapped element starts as watched; the row's buttons change `followFlag` once the server
// has agreed. A plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <boost/json/object.hpp>

#include <string>

struct OVMasterFocusListModel : OVApplicationBaseModel {
  std::string masterId;
  bool master = false;  // a master now
  std::string nickname;
  std::string profilePhoto;
  std::string profitPercent;  // percent, without "%"
  bool followFlag = false;

  bool modelCustomTransformFromDictionary(const boost::json::object&) override {
    followFlag = true;
    return true;
  }
};

BOOST_DESCRIBE_STRUCT(OVMasterFocusListModel, (OVApplicationBaseModel),
                      (masterId, master, nickname, profilePhoto, profitPercent, followFlag))
