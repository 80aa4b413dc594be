#pragma once
// One manual deposit order (bank remittance or crypto transfer) as the order-creation, detail and
// list answers give it. Money stays decimal text; times are milliseconds. The status number is
// derived once, when the order is mapped, and is archived with it. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <boost/json/value.hpp>
#include <boost/json/object.hpp>

#include <cstdint>
#include <string>

struct OVApplicationBaseTransferModel : OVApplicationBaseModel {
  std::string actualMoney;     // order currency, once succeeded
  std::string actualRecharge;  // US dollars, once succeeded
  double createTime = 0;
  std::string currencyType;
  std::string exchangeRate;
  std::string handingFee;      // US dollars
  std::string handingFeeRate;  // percent
  int64_t idField = 0;         // "idField", else "id"
  int64_t mtId = 0;
  std::string orderMoney;     // order currency, fee included
  std::string orderNo;
  std::string orderRecharge;  // US dollars, fee not included
  std::string pictureVoucher;
  std::string remark;
  std::string remittanceNo;
  std::string remittanceStatus;
  std::string remittanceStatusName;
  std::string userId;
  std::string userRemark;
  boost::json::value receiptInfo;  // list of {"fieldName", "fieldValue"}, in order
  double remainingTime = 0;        // 0 or less: no time limit running
  int64_t u_remitStatus = 0;       // from remittanceStatus, once

  static foundation::ModelKeyTable mappingTable() { return {{"idField", {"idField", "id"}}}; }
  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;

  // The actual amounts once the order succeeded; the ordered ones before, and when the server
  // left the actual one out.
  std::string u_orderRecharge() const;
  std::string u_orderMoney() const;
};

BOOST_DESCRIBE_STRUCT(OVApplicationBaseTransferModel, (OVApplicationBaseModel),
                      (actualMoney, actualRecharge, createTime, currencyType, exchangeRate, handingFee,
                       handingFeeRate, idField, mtId, orderMoney, orderNo, orderRecharge, pictureVoucher, remark,
                       remittanceNo, remittanceStatus, remittanceStatusName, userId, userRemark, receiptInfo,
                       remainingTime, u_remitStatus))
