// The identity check: the regions a document may come from and what each asks for (minimum age,
// proof of address, selfie), the document types, the user's check with its bonus and rejection
// reason, and the submission, which refuses a document number another user already filed.
#include "DemoWorld.h"
#include "Envelope.h"
#include "RestApi.h"

namespace sim {

namespace json = boost::json;

namespace {

struct IdentityRegion {
  const char* code;
  const char* desc;
  const char* phoneCode;
  int adultAge;
  bool addressProof;
  bool selfie;
};

// Japan asks for the document alone, Britain for everything, the United States for a selfie and
// an older minimum age.
constexpr IdentityRegion kIdentityRegions[] = {
    {"JP", "Japan", "81", 18, false, false},
    {"GB", "United Kingdom", "44", 18, true, true},
    {"US", "United States", "1", 21, false, true},
};

constexpr const char* kIdentityBonus = "20";  // the account cards and the leave popup show it
constexpr std::int64_t kCodeDocumentBound = 612;

}  // namespace

void addIdentityEndpoints(Router& r) {
  r.add("GET", "/user/info/identity/status", true, [](Call& c) {
    const std::string status = c.world.identityStatus(*c.user);
    return ok(json::object{{"status", status},
                           {"bonus", kIdentityBonus},
                           {"rejectReason", status == "REJECTED" ? c.user->identityRejectReason : ""}});
  });
  r.add("GET", "/user/info/identity/region/list", true, [](Call&) {
    json::array list;
    for (const auto& region : kIdentityRegions)
      list.push_back(json::object{{"code", region.code}, {"desc", region.desc}, {"phoneCode", region.phoneCode}});
    return ok(std::move(list));
  });
  r.add("GET", "/user/info/identity/pageInfo", true, [](Call& c) {
    const std::string code = textParam(c.params, "region");
    for (const auto& region : kIdentityRegions)
      if (code == region.code)
        return ok(json::object{{"adultAge", region.adultAge},
                               {"provideAddrProof", region.addressProof},
                               {"provideSelfieWithID", region.selfie}});
    return envelope(kCodeBadRequest, "unknown region");
  });
  r.add("GET", "/user/auth/documentType", true, [](Call&) {
    return ok(json::array{json::object{{"name", "Passport"}, {"type", "PASSPORT"}},
                          json::object{{"name", "Identity card"}, {"type", "ID_CARD"}}});
  });
  r.add("PUT", "/user/info/update/identity/audit", true, [](Call& c) {
    for (const char* key : {"name", "birthday", "documentNo", "documentType", "region", "photos"})
      if (textParam(c.params, key).empty()) return envelope(kCodeBadRequest, std::string(key) + " required");
    const std::string documentNo = textParam(c.params, "documentNo");
    const User* holder = c.world.userByDocumentNo(documentNo);
    if (holder && holder->id != c.user->id) return envelope(kCodeDocumentBound, "this document is bound to another account");
    c.user->documentNo = documentNo;
    c.user->name = textParam(c.params, "name");
    c.user->documentType = textParam(c.params, "documentType");
    c.user->identity = "PENDING_REVIEW";
    c.user->identityRejectReason.clear();
    return ok();
  });
}

}  // namespace sim
