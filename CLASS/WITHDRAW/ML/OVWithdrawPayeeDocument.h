#pragma once
// The identity document of a payee. The server keeps no document with the payee details (they are
// never sent): the form and the summary both show the one of the account opening. Plain functions.

#include "ACCOUNT/ML/OVTradeDocumentTypeModel.h"

#include <string>
#include <vector>

struct OVApplicationWithdrawInfoModel;
struct OVTradeOpenAccountInfoModel;

// The display name of the document type `code` in `types`; the code itself when none matches.
std::string ov_documentTypeName(const std::vector<OVTradeDocumentTypeModel>& types, const std::string& code);

// Gives `payee` the opening's document type (named through `types`) and number when it has neither;
// false when it had one already, so nothing changed.
bool ov_fillPayeeDocument(OVApplicationWithdrawInfoModel& payee, const OVTradeOpenAccountInfoModel& opening,
                          const std::vector<OVTradeDocumentTypeModel>& types);
