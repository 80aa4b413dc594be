#include "USER/API/OVCustomerNetService.h"

#include "CATEGORY/NSString+Common.h"
#include "Foundation/Log.h"
#include "NETWORK/NETWORK/OVRequestParms.h"
#include "USER/MANAGER/OVBearerToken.h"

namespace {

using Text = OVCustomerNetService::Text;

QDLTask get(const char* path, const std::optional<QDLParams>& p, const std::optional<OVModelClass>& m,
            OVCompletionClosure c) {
  return OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath(path), p, OVGETMODE, m, std::move(c));
}
QDLTask put(const char* path, const std::optional<QDLParams>& p, const std::optional<OVModelClass>& m,
            OVCompletionClosure c) {
  return OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath(path), p, OVPUTMODE, m, std::move(c));
}
QDLTask post(const char* path, const std::optional<QDLParams>& p, const std::optional<OVModelClass>& m,
             OVCompletionClosure c) {
  return OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath(path), p, OVPOSTMODE, m, std::move(c));
}

// A sign-in answer must carry a token the session can use. One that does not goes on without its
// token: the screens treat it as the unusable answer it is (not as a network failure), and
// nothing of the refused text reaches them.
OVCompletionClosure checkingToken(OVCompletionClosure completion) {
  return [completion = std::move(completion)](const OVResponse& response) {
    if (!completion) return;
    if (response.responseCode != 200) return completion(response);
    const auto* data = response.responseData.if_object();
    const auto* token = data ? data->if_contains("token") : nullptr;
    if (token && token->is_string() && OVBearerToken::isAcceptable(token->get_string())) return completion(response);
    foundation::log::warn("sign-in answer refused: no usable bearer-token text in it");
    OVResponse withoutToken = response;
    if (auto* fields = withoutToken.responseData.if_object()) fields->erase("token");
    completion(withoutToken);
  };
}

}  // namespace

QDLTask OVCustomerNetService::loginWithMobile(const Text& mobile, const Text& pwd, const Text& invitationCode,
                                              const Model& classModel, OVCompletionClosure completion) {
  QDLParams p;
  putOrEmpty(p, "mobile", mobile);
  putOrEmpty(p, "password", pwd);
  putIfNotEmpty(p, "inviteCode", invitationCode);
  return put("/user/auth/login", p, classModel, checkingToken(std::move(completion)));
}

QDLTask OVCustomerNetService::registerWithMobile(const Text& mobile, const Text& pwd, const Text& verificationCode,
                                                 const Text& invitationCode, const Model& classModel,
                                                 OVCompletionClosure completion) {
  QDLParams p;
  putOrEmpty(p, "mobile", mobile);
  putOrEmpty(p, "password", pwd);
  putOrEmpty(p, "verificationCode", verificationCode);
  putIfNotEmpty(p, "inviteCode", invitationCode);
  return post("/user/auth/register", p, classModel, checkingToken(std::move(completion)));
}

QDLTask OVCustomerNetService::refreshTokenWithClassModel(const Model& classModel, OVCompletionClosure completion) {
  return put("/user/auth/token/refresh", std::nullopt, classModel, std::move(completion));
}

QDLTask OVCustomerNetService::getUserInfoWithClassModel(const Model& classModel, OVCompletionClosure completion) {
  return get("/user/info", std::nullopt, classModel, std::move(completion));
}

QDLTask OVCustomerNetService::updateUserInfoWithLocal(const Text& locale, const Text& nickname, const Text& profilePhoto,
                                                      const Model& classModel, OVCompletionClosure completion) {
  QDLParams p;
  putIfGiven(p, "locale", locale);
  putIfGiven(p, "nickname", nickname);
  putIfGiven(p, "profilePhoto", profilePhoto);
  return put("/user/info/update", p, classModel, std::move(completion));
}

QDLTask OVCustomerNetService::modifyPwdWithOriginPwd(const Text& originPwd, const Text& newPwd, const Model& classModel,
                                                     OVCompletionClosure completion) {
  QDLParams p;
  putIfGiven(p, "oldPassword", originPwd);
  putIfGiven(p, "newPassword", newPwd);
  return put("/user/auth/password/modify", p, classModel, std::move(completion));
}

QDLTask OVCustomerNetService::resetPwdWithMobile(const Text& mobile, const Text& pwd, const Text& verificationCode,
                                                 const Model& classModel, OVCompletionClosure completion) {
  QDLParams p;
  putIfGiven(p, "mobile", mobile);
  putIfGiven(p, "password", pwd);
  putIfGiven(p, "verificationCode", verificationCode);
  return put("/user/auth/password/reset", p, classModel, std::move(completion));
}

QDLTask OVCustomerNetService::getRegionCodeListWithClassModel(const Model& classModel, OVCompletionClosure completion) {
  return get("/common/region/code", std::nullopt, classModel, std::move(completion));
}

QDLTask OVCustomerNetService::sendCodeWithdest(const Text& dest, const Text& type, const Model& classModel,
                                               OVCompletionClosure completion) {
  QDLParams p;
  putIfGiven(p, "type", type);
  if (dest) p["dest"] = trim(*dest);
  return post("/user/vcode/send", p, classModel, std::move(completion));
}

QDLTask OVCustomerNetService::checkCodeWithdest(const Text& dest, const Text& type, const Text& code,
                                                const Model& classModel, OVCompletionClosure completion) {
  QDLParams p;
  putIfGiven(p, "dest", dest);
  putIfGiven(p, "type", type);
  putIfGiven(p, "verificationCode", code);
  return put("/user/vcode/verify", p, classModel, std::move(completion));
}

QDLTask OVCustomerNetService::updateEmail(const Text& email, const Text& code, const Text& oldCode,
                                          const Model& classModel, OVCompletionClosure completion) {
  QDLParams p;
  p["email"] = trim(email.value_or(""));
  putOrEmpty(p, "newCode", code);
  putIfNotEmpty(p, "oldCode", oldCode);
  return put("/user/info/update/email", p, classModel, std::move(completion));
}

QDLTask OVCustomerNetService::updateIdenfierAuditWithName(const Text& name, const Text& birthday, const Text& documentNo,
                                                          const Text& documentType, const Text& region,
                                                          const Text& photos, const Model& classModel,
                                                          OVCompletionClosure completion) {
  QDLParams p;
  putIfGiven(p, "name", name);
  putIfGiven(p, "birthday", birthday);
  putIfGiven(p, "documentNo", documentNo);
  putIfGiven(p, "documentType", documentType);
  putIfGiven(p, "photos", photos);
  putIfGiven(p, "region", region);
  return put("/user/info/update/identity/audit", p, classModel, std::move(completion));
}

QDLTask OVCustomerNetService::requestLeverageList(bool withAccount, const Model& modelClass,
                                                  OVCompletionClosure completion) {
  std::optional<QDLParams> p;
  if (withAccount) p = assembleAccountWithParms(std::nullopt);
  return get("/trade/account/leverageList", p, modelClass, std::move(completion));
}

QDLTask OVCustomerNetService::putLeverage(const std::string& leverage, OVCompletionClosure completion) {
  return put("/trade/account/leverage", assembleAccountWithParms(QDLParams{{"leverage", leverage}}), std::nullopt,
             std::move(completion));
}

QDLTask OVCustomerNetService::feedbackWithParams(const QDLParams& params, OVCompletionClosure completion) {
  return post("/front/common/feedback", params, std::nullopt, std::move(completion));
}

QDLTask OVCustomerNetService::getIdentityRegionListWithModelClass(const Model& modelClass,
                                                                  OVCompletionClosure completion) {
  return get("/user/info/identity/region/list", std::nullopt, modelClass, std::move(completion));
}

QDLTask OVCustomerNetService::getPageInfoWithRegion(const Text& region, OVCompletionClosure completion) {
  QDLParams p;
  putOrEmpty(p, "region", region);
  return get("user/info/identity/pageInfo", p, std::nullopt, std::move(completion));
}

QDLTask OVCustomerNetService::getUnCompletedTestWithCompletionBlock(OVCompletionClosure completion) {
  return get("/activity/answer/answerStatus", std::nullopt, std::nullopt, std::move(completion));
}

QDLTask OVCustomerNetService::getIsVipWithCompletionBlock(OVCompletionClosure completion) {
  return get("/user/vip", std::nullopt, std::nullopt, std::move(completion));
}

QDLTask OVCustomerNetService::getDestroyStatusWithCompletionBlock(OVCompletionClosure completion) {
  return get("/user/auth/userDestroyStatus", std::nullopt, std::nullopt, std::move(completion));
}

QDLTask OVCustomerNetService::destructionWithServerType(const std::string& serverType,
                                                        const std::string& verificationCode, const Text& documentType,
                                                        const Text& idNo, const Text& img, const Text& name,
                                                        OVCompletionClosure completion) {
  QDLParams p{{"serverType", serverType}, {"verificationCode", verificationCode}};
  putIfGiven(p, "documentType", documentType);
  putIfGiven(p, "idNo", idNo);
  putIfGiven(p, "img", img);
  putIfGiven(p, "name", name);
  return put("/user/auth/destruction", p, std::nullopt, std::move(completion));
}

QDLTask OVCustomerNetService::getDocumentTypeWithModelClass(const Model& modelClass, OVCompletionClosure completion) {
  return get("/user/auth/documentType", QDLParams{}, modelClass, std::move(completion));
}

QDLTask OVCustomerNetService::getUserTagWithModelClass(const Model& modelClass, OVCompletionClosure completion) {
  return get("/user/tag", QDLParams{}, modelClass, std::move(completion));
}

QDLTask OVCustomerNetService::getGroupListWithModelClass(const Model& modelClass, OVCompletionClosure completion) {
  return get("/association/list", QDLParams{}, modelClass, std::move(completion));
}

QDLTask OVCustomerNetService::addGroupWithGroupId(const Text& groupId, OVCompletionClosure completion) {
  QDLParams p;
  putOrEmpty(p, "associationId", groupId);
  return post("/association/join", p, std::nullopt, std::move(completion));
}

QDLTask OVCustomerNetService::getWelcomeBonusInfoWithClass(const Model& modelClass, bool latest,
                                                           OVCompletionClosure completion) {
  return get("/activity/welcome/bonusInfo", QDLParams{{"latest", latest ? 1 : 0}}, modelClass, std::move(completion));
}
