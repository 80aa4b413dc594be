#pragma once
// A bank card: a saved one from the card list (paid by its id alone), or one typed in for a single
// payment (id 0, held only in memory). The security code lives only on a typed card, from the
// entry form to the one request built from it: mapping any server answer leaves it empty, and a
// listed card without an id is rejected, so it can never be paid as a typed card. Card models
// are never archived or cached. Plain values; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <boost/json/object.hpp>

#include <cstdint>
#include <memory>
#include <string>

struct OVBankCardPrivacyInfoModel : OVApplicationBaseModel {
  std::string cvv2;         // typed cards only; never read from an answer
  std::string expiryMonth;  // 1 to 12, no leading zero
  std::string expiryYear;   // four digits
  std::string firstName;
  std::string lastName;

  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
};

BOOST_DESCRIBE_STRUCT(OVBankCardPrivacyInfoModel, (OVApplicationBaseModel),
                      (cvv2, expiryMonth, expiryYear, firstName, lastName))

struct OVBankCardModel : OVApplicationBaseModel {
  std::string cardNo;  // as the list gives it; the full typed number on a typed card
  std::string createTime;
  int64_t idField = 0;  // "idField", else "id"; 0 on a typed card
  std::string issuingAuthority;  // an issuer's `name`, sent as "cardIssuer"
  std::shared_ptr<OVBankCardPrivacyInfoModel> privacyInfo;
  std::string remark;
  int64_t userId = 0;

  static foundation::ModelKeyTable mappingTable() { return {{"idField", {"idField", "id"}}}; }
  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
  // How a card number is shown, whatever the server sent: "**** **** **** " and the last four
  // characters, or "****" for four characters or fewer.
  static std::string maskedCardNo(const std::string& cardNo);
  // Forgets the typed security code once its one request has gone.
  void clearSecurityCode();
};

BOOST_DESCRIBE_STRUCT(OVBankCardModel, (OVApplicationBaseModel),
                      (cardNo, createTime, idField, issuingAuthority, privacyInfo, remark, userId))

// One card issuer: `name` is what the server knows and is sent; `value` is what the user sees.
struct OVBankCardIssureModel : OVApplicationBaseModel {
  std::string name;
  std::string value;
};

BOOST_DESCRIBE_STRUCT(OVBankCardIssureModel, (OVApplicationBaseModel), (name, value))
