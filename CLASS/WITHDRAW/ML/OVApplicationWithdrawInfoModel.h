#pragma once
// The payee details of EPAY withdrawals that the server keeps per user: the person (names,
// identity document, birthday, contact) and the bank account. Read from
// "/pay/withdraw/user/check", edited by the payee form, shown by the payee summary and sent back
// to be added or updated. Dates stay the "yyyy-MM-dd" texts they were written as. Plain value;
// main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>

struct OVApplicationWithdrawInfoModel : OVApplicationBaseModel {
  std::string address;
  std::string accountType;
  std::string accountTypeDesc;
  std::string postcode;
  std::string birthdayDate;
  std::string cardBank;
  std::string cardNumber;
  std::string city;
  std::string email;
  std::string state;
  std::string expireDate;
  std::string firstname;
  std::string fundSource;
  std::string gender;  // "MALE" or "FEMALE"
  int64_t idField = 0;  // "idField", else "id"
  std::string idNumber;
  std::string cpf;
  std::string idType;
  std::string issueDate;
  std::string job;
  std::string lastname;
  std::string nationality;
  std::string phone;
  std::string purpose;
  std::string locationId;
  std::string bankId;
  std::string branchName;
  std::string branchCode;
  std::string middlename;

  static foundation::ModelKeyTable mappingTable() { return {{"idField", {"idField", "id"}}}; }

  // The localised gender, exactly for "MALE" and "FEMALE"; empty text otherwise.
  std::string u_localizedGenterString() const;
};

BOOST_DESCRIBE_STRUCT(OVApplicationWithdrawInfoModel, (OVApplicationBaseModel),
                      (address, accountType, accountTypeDesc, postcode, birthdayDate, cardBank, cardNumber, city, email,
                       state, expireDate, firstname, fundSource, gender, idField, idNumber, cpf, idType, issueDate, job,
                       lastname, nationality, phone, purpose, locationId, bankId, branchName, branchCode, middlename))
