#include "USER/API/OVCustomerNetService.h"

#include "CATEGORY/NSString+Common.h"

namespace {

using Text = OVCustomerNetService::Text;

void orEmpty(QDLParams& p, const char* key, const Text& value) { p[key] = value.value_or(""); }
void optional(QDLParams& p, const char* key, const Text& value) {
  if (value) p[key] = *value;
}
void nonEmpty(QDLParams& p, const char* key, const Text& value) {
  if (value && !value->empty()) p[key] = *value;
}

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

}  // namespace

QDLTask OVCustomerNetService::loginWithMobile(const Text& mobile, const Text& pwd, const Text& invitationCode,
                                              const Model& classModel, OVCompletionClosure completion) {
  QDLParams p;
  orEmpty(p, "mobile", mobile);
  orEmpty(p, "password", pwd);
  nonEmpty(p, "inviteCode", invitationCode);
  return put("/user/auth/login", p, classModel, std::move(completion));
}

QDLTask OVCustomerNetService::registerWithMobile(const Text& mobile, const Text& pwd, const Text& verificationCode,
                                                 const Text& invitationCode, const Model& classModel,
                                                 OVCompletionClosure completion) {
  QDLParams p;
  orEmpty(p, "mobile", mobile);
  orEmpty(p, "password", pwd);
  orEmpty(p, "verificationCode", verificationCode);
  nonEmpty(p, "inviteCode", invitationCode);
  return post("/user/auth/register", p, classModel, std::move(completion));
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
  optional(p, "locale", locale);
  optional(p, "nickname", nickname);
  optional(p, "profilePhoto", profilePhoto);
  return put("/user/info/update", p, classModel, std::move(completion));
}

QDLTask OVCustomerNetService::modifyPwdWithOriginPwd(const Text& originPwd, const Text& newPwd, const Model& classModel,
                                                     OVCompletionClosure completion) {
  QDLParams p;
  optional(p, "oldPassword", originPwd);
  optional(p, "newPassword", newPwd);
  return put("/user/auth/password/modify", p, classModel, std::move(completion));
}

QDLTask OVCustomerNetService::resetPwdWithMobile(const Text& mobile, const Text& pwd, const Text& verificationCode,
                                                 const Model& classModel, OVCompletionClosure completion) {
  QDLParams p;
  optional(p, "mobile", mobile);
  optional(p, "password", pwd);
  optional(p, "verificationCode", verificationCode);
  return put("/user/auth/password/reset", p, classModel, std::move(completion));
}

QDLTask OVCustomerNetService::getRegionCodeListWithClassModel(const Model& classModel, OVCompletionClosure completion) {
  return get("/common/region/code", std::nullopt, classModel, std::move(completion));
}

QDLTask OVCustomerNetService::sendCodeWithdest(const Text& dest, const Text& type, const Model& classModel,
                                               OVCompletionClosure completion) {
  QDLParams p;
  optional(p, "type", type);
  if (dest) p["dest"] = trim(*dest);
  return post("/user/vcode/send", p, classModel, std::move(completion));
}

QDLTask OVCustomerNetService::checkCodeWithdest(const Text& dest, const Text& type, const Text& code,
                                                const Model& classModel, OVCompletionClosure completion) {
  QDLParams p;
  optional(p, "dest", dest);
  optional(p, "type", type);
  optional(p, "verificationCode", code);
  return put("/user/vcode/verify", p, classModel, std::move(completion));
}

QDLTask OVCustomerNetService::updateEmail(const Text& email, const Text& code, const Text& oldCode,
                                          const Model& classModel, OVCompletionClosure completion) {
  QDLParams p;
  p["email"] = trim(email.value_or(""));
  orEmpty(p, "newCode", code);
  nonEmpty(p, "oldCode", oldCode);
  return put("/user/info/update/email", p, classModel, std::move(completion));
}

QDLTask OVCustomerNetService::updateIdenfierAuditWithName(const Text& name, const Text& birthday, const Text& documentNo,
                                                          const Text& documentType, const Text& region,
                                                          const Text& photos, const Model& classModel,
                                                          OVCompletionClosure completion) {
  QDLParams p;
  optional(p, "name", name);
  optional(p, "birthday", birthday);
  optional(p, "documentNo", documentNo);
  optional(p, "documentType", documentType);
  optional(p, "photos", photos);
  optional(p, "region", region);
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
  orEmpty(p, "region", region);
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
  optional(p, "documentType", documentType);
  optional(p, "idNo", idNo);
  optional(p, "img", img);
  optional(p, "name", name);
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
  orEmpty(p, "associationId", groupId);
  return post("/association/join", p, std::nullopt, std::move(completion));
}

QDLTask OVCustomerNetService::getWelcomeBonusInfoWithClass(const Model& modelClass, bool latest,
                                                           OVCompletionClosure completion) {
  return get("/activity/welcome/bonusInfo", QDLParams{{"latest", latest ? 1 : 0}}, modelClass, std::move(completion));
}
