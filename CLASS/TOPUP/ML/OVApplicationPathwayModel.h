#pragma once
// One payment channel as the back end offers it: how a deposit through it is paid, its limits in
// US dollars, fee and bonus percentages, offer deadlines, opening hours and amount presets.
// Every deposit screen reads it; a screen hands the same object on to the next one. Money stays
// decimal text. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"
#include "TOPUP/ML/OVApplicationTopupAmountListModel.h"

#include <cstdint>
#include <memory>
#include <string>

struct OVApplicationPathwayModel : OVApplicationBaseModel {
  int64_t channelId = 0;  // "id", else "channelId"
  std::string name;
  std::string icon;
  std::string type;      // "CREDITCARD", "REMITTANCE" or "USDT"
  std::string openType;  // "CREDITCARD", "REMITTANCE", "USDT", "H5" or "H5_EXTERNAL"
  std::string commission;     // fee, percent of the amount
  std::string limitMinMoney;  // US dollars
  std::string limitMaxMoney;
  std::string limitArea;
  std::string expectReceiptTime;
  double createTime = 0;
  std::string remark;
  std::string tag;  // "hot" in any case marks a recommended channel
  std::string rewardCashback;   // percent of the amount
  std::string rewardCashbonus;  // percent of the amount
  std::string cashbackDeadline;   // milliseconds since 1970
  std::string cashbonusDeadline;  // milliseconds since 1970
  std::string showPeriod;  // opening hours
  std::shared_ptr<OVApplicationTopupAmountListModel> amountList;
  std::string helpUrl;
  bool isSelected = false;  // the promotion page's own mark; never from or to the server

  static foundation::ModelKeyTable mappingTable() { return {{"channelId", {"id", "channelId"}}}; }

  // Derived on every read from the current words (OVApplicationTopupHelper).
  int64_t u_Type() const;
  int64_t u_openType() const;
};

BOOST_DESCRIBE_STRUCT(OVApplicationPathwayModel, (OVApplicationBaseModel),
                      (channelId, name, icon, type, openType, commission, limitMinMoney, limitMaxMoney, limitArea,
                       expectReceiptTime, createTime, remark, tag, rewardCashback, rewardCashbonus, cashbackDeadline,
                       cashbonusDeadline, showPeriod, amountList, helpUrl, isSelected))
