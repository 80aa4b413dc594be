#pragma once
// The two record kinds of the bonus history: a granted bonus (amount, expiry, what is left, the
// server's display type) and an exchange of bonus into account cash. Texts as sent. An exchange's
// `statusText` reads its `status`: the server's own "statusText" is kept but never shown. Plain
// models; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVCustomerRewardRecordModel : OVApplicationBaseModel {
  std::string createTime;
  std::string expireTime;  // milliseconds since 1970
  std::string id;
  std::string money;  // signed
  std::string source;
  std::string type;
  std::string status;  // "TIMEOUT": expired
  std::string surplus;
};

BOOST_DESCRIBE_STRUCT(OVCustomerRewardRecordModel, (OVApplicationBaseModel),
                      (createTime, expireTime, id, money, source, type, status, surplus))

struct OVCustomerRewardWithdrawalRecordModel : OVApplicationBaseModel {
  std::string createTime;  // milliseconds since 1970
  std::string id;
  std::string money;
  std::string status;
  std::string storedStatusText;
  const std::string& statusText() const { return status; }
  static foundation::ModelKeyTable mappingTable() { return {{"storedStatusText", {"statusText"}}}; }
};

BOOST_DESCRIBE_STRUCT(OVCustomerRewardWithdrawalRecordModel, (OVApplicationBaseModel),
                      (createTime, id, money, status, storedStatusText))
