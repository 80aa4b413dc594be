#pragma once
// A pay method in the older shape of the promotion data: its limits in US dollars, fee, help page
// and amount presets. No screen reads it. Money stays decimal text. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"
#include "TOPUP/ML/OVApplicationTopupAmountListModel.h"

#include <memory>
#include <string>

struct OVInitialTopupPayMethodModel : OVApplicationBaseModel {
  std::string id;
  std::string name;
  std::string icon;
  std::string type;
  std::string openType;
  std::string tag;
  std::string remark;
  std::string helpUrl;
  std::string commission;
  std::string limitMinMoney;
  std::string limitMaxMoney;
  double createTime = 0;
  std::shared_ptr<OVApplicationTopupAmountListModel> amountList;
  bool isSelected = false;
};

BOOST_DESCRIBE_STRUCT(OVInitialTopupPayMethodModel, (OVApplicationBaseModel),
                      (id, name, icon, type, openType, tag, remark, helpUrl, commission, limitMinMoney, limitMaxMoney,
                       createTime, amountList, isSelected))
