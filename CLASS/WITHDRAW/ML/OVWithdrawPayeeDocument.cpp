#include "WITHDRAW/ML/OVWithdrawPayeeDocument.h"

#include "ACCOUNT/ML/OVTradeOpenAccountInfoModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawInfoModel.h"

#include <algorithm>

std::string ov_documentTypeName(const std::vector<OVTradeDocumentTypeModel>& types, const std::string& code) {
  const auto it = std::find_if(types.begin(), types.end(), [&](const OVTradeDocumentTypeModel& t) { return t.type == code; });
  return it != types.end() ? it->name : code;
}

bool ov_fillPayeeDocument(OVApplicationWithdrawInfoModel& payee, const OVTradeOpenAccountInfoModel& opening,
                          const std::vector<OVTradeDocumentTypeModel>& types) {
  if (!payee.idType.empty() || !payee.idNumber.empty()) return false;
  payee.idType = ov_documentTypeName(types, opening.documentType);
  payee.idNumber = opening.documentNo;
  return true;
}
