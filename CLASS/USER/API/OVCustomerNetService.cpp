#include "USER/API/OVCustomerNetService.h"

#include "CATEGORY/NSString+Common.h"
#include "Foundation/Log.h"
#include "NETWORK/NETWORK/OVRequestParms.h"
#include "USER/MANAGER/OVBearerToken.h"

namespace {

using Text = OVCustomerNetService::Text;

using Model = OVCustomerNetService::Model;

// One request of this service: the fields it sends, each by its rule (OVRequestParms.h), then its
// method and path. Without a field it sends no parameters at all.
class Request {
 public:
  Request() = default;
  explicit Request(QDLParams fields) : fields_(std::move(fields)) {}

  Request&& given(const char* key, const Text& value) && { return add(putIfGiven, key, value); }
  Request&& ifNotEmpty(const char* key, const Text& value) && { return add(putIfNotEmpty, key, value); }
  Request&& orEmpty(const char* key, const Text& value) && { return add(putOrEmpty, key, value); }

  QDLTask get(const char* path, const Model& m, OVCompletionClosure c) && { return send(OVGETMODE, path, m, std::move(c)); }
  QDLTask put(const char* path, const Model& m, OVCompletionClosure c) && { return send(OVPUTMODE, path, m, std::move(c)); }
  QDLTask post(const char* path, const Model& m, OVCompletionClosure c) && { return send(OVPOSTMODE, path, m, std::move(c)); }

 private:
  using Rule = void (*)(QDLParams&, const char*, const std::optional<std::string>&);
  Request&& add(Rule rule, const char* key, const Text& value) {
    if (!fields_) fields_.emplace();
    rule(*fields_, key, value);
    return std::move(*this);
  }
  QDLTask send(const std::string& mode, const char* path, const Model& m, OVCompletionClosure c) {
    return OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath(path), fields_, mode, m, std::move(c));
  }

  std::optional<QDLParams> fields_;
};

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
  return Request().orEmpty("mobile", mobile).orEmpty("password", pwd).ifNotEmpty("inviteCode", invitationCode)
      .put("/user/auth/login", classModel, checkingToken(std::move(completion)));
}

QDLTask OVCustomerNetService::registerWithMobile(const Text& mobile, const Text& pwd, const Text& verificationCode,
                                                 const Text& invitationCode, const Model& classModel,
                                                 OVCompletionClosure completion) {
  return Request().orEmpty("mobile", mobile).orEmpty("password", pwd).orEmpty("verificationCode", verificationCode)
      .ifNotEmpty("inviteCode", invitationCode)
      .post("/user/auth/register", classModel, checkingToken(std::move(completion)));
}

QDLTask OVCustomerNetService::refreshTokenWithClassModel(const Model& classModel, OVCompletionClosure completion) {
  return Request().put("/user/auth/token/refresh", classModel, std::move(completion));
}

QDLTask OVCustomerNetService::getUserInfoWithClassModel(const Model& classModel, OVCompletionClosure completion) {
  return Request().get("/user/info", classModel, std::move(completion));
}

QDLTask OVCustomerNetService::updateUserInfoWithLocal(const Text& locale, const Text& nickname, const Text& profilePhoto,
                                                      const Model& classModel, OVCompletionClosure completion) {
  return Request(QDLParams{}).given("locale", locale).given("nickname", nickname).given("profilePhoto", profilePhoto)
      .put("/user/info/update", classModel, std::move(completion));
}

QDLTask OVCustomerNetService::modifyPwdWithOriginPwd(const Text& originPwd, const Text& newPwd, const Model& classModel,
                                                     OVCompletionClosure completion) {
  return Request(QDLParams{}).given("oldPassword", originPwd).given("newPassword", newPwd)
      .put("/user/auth/password/modify", classModel, std::move(completion));
}

QDLTask OVCustomerNetService::resetPwdWithMobile(const Text& mobile, const Text& pwd, const Text& verificationCode,
                                                 const Model& classModel, OVCompletionClosure completion) {
  return Request(QDLParams{}).given("mobile", mobile).given("password", pwd).given("verificationCode", verificationCode)
      .put("/user/auth/password/reset", classModel, std::move(completion));
}

QDLTask OVCustomerNetService::getRegionCodeListWithClassModel(const Model& classModel, OVCompletionClosure completion) {
  return Request().get("/common/region/code", classModel, std::move(completion));
}

QDLTask OVCustomerNetService::sendCodeWithdest(const Text& dest, const Text& type, const Model& classModel,
                                               OVCompletionClosure completion) {
  return Request(QDLParams{}).given("type", type).given("dest", dest ? Text(trim(*dest)) : std::nullopt)
      .post("/user/vcode/send", classModel, std::move(completion));
}

QDLTask OVCustomerNetService::checkCodeWithdest(const Text& dest, const Text& type, const Text& code,
                                                const Model& classModel, OVCompletionClosure completion) {
  return Request(QDLParams{}).given("dest", dest).given("type", type).given("verificationCode", code)
      .put("/user/vcode/verify", classModel, std::move(completion));
}

QDLTask OVCustomerNetService::updateEmail(const Text& email, const Text& code, const Text& oldCode,
                                          const Model& classModel, OVCompletionClosure completion) {
  return Request().given("email", trim(email.value_or(""))).orEmpty("newCode", code).ifNotEmpty("oldCode", oldCode)
      .put("/user/info/update/email", classModel, std::move(completion));
}

QDLTask OVCustomerNetService::updateIdenfierAuditWithName(const Text& name, const Text& birthday, const Text& documentNo,
                                                          const Text& documentType, const Text& region,
                                                          const Text& photos, const Model& classModel,
                                                          OVCompletionClosure completion) {
  return Request(QDLParams{}).given("name", name).given("birthday", birthday).given("documentNo", documentNo)
      .given("documentType", documentType).given("photos", photos).given("region", region)
      .put("/user/info/update/identity/audit", classModel, std::move(completion));
}

QDLTask OVCustomerNetService::requestLeverageList(bool withAccount, const Model& modelClass,
                                                  OVCompletionClosure completion) {
  if (!withAccount) return Request().get("/trade/account/leverageList", modelClass, std::move(completion));
  return Request(assembleAccountWithParms(std::nullopt)).get("/trade/account/leverageList", modelClass, std::move(completion));
}

QDLTask OVCustomerNetService::putLeverage(const std::string& leverage, OVCompletionClosure completion) {
  return Request(assembleAccountWithParms(QDLParams{{"leverage", leverage}}))
      .put("/trade/account/leverage", std::nullopt, std::move(completion));
}

QDLTask OVCustomerNetService::feedbackWithParams(const QDLParams& params, OVCompletionClosure completion) {
  return Request(params).post("/front/common/feedback", std::nullopt, std::move(completion));
}

QDLTask OVCustomerNetService::getIdentityRegionListWithModelClass(const Model& modelClass,
                                                                  OVCompletionClosure completion) {
  return Request().get("/user/info/identity/region/list", modelClass, std::move(completion));
}

QDLTask OVCustomerNetService::getPageInfoWithRegion(const Text& region, OVCompletionClosure completion) {
  return Request().orEmpty("region", region).get("user/info/identity/pageInfo", std::nullopt, std::move(completion));
}

QDLTask OVCustomerNetService::getUnCompletedTestWithCompletionBlock(OVCompletionClosure completion) {
  return Request().get("/activity/answer/answerStatus", std::nullopt, std::move(completion));
}

QDLTask OVCustomerNetService::getIsVipWithCompletionBlock(OVCompletionClosure completion) {
  return Request().get("/user/vip", std::nullopt, std::move(completion));
}

QDLTask OVCustomerNetService::getDestroyStatusWithCompletionBlock(OVCompletionClosure completion) {
  return Request().get("/user/auth/userDestroyStatus", std::nullopt, std::move(completion));
}

QDLTask OVCustomerNetService::destructionWithServerType(const std::string& serverType,
                                                        const std::string& verificationCode, const Text& documentType,
                                                        const Text& idNo, const Text& img, const Text& name,
                                                        OVCompletionClosure completion) {
  return Request(QDLParams{{"serverType", serverType}, {"verificationCode", verificationCode}})
      .given("documentType", documentType).given("idNo", idNo).given("img", img).given("name", name)
      .put("/user/auth/destruction", std::nullopt, std::move(completion));
}

QDLTask OVCustomerNetService::getDocumentTypeWithModelClass(const Model& modelClass, OVCompletionClosure completion) {
  return Request(QDLParams{}).get("/user/auth/documentType", modelClass, std::move(completion));
}

QDLTask OVCustomerNetService::getUserTagWithModelClass(const Model& modelClass, OVCompletionClosure completion) {
  return Request(QDLParams{}).get("/user/tag", modelClass, std::move(completion));
}

QDLTask OVCustomerNetService::getGroupListWithModelClass(const Model& modelClass, OVCompletionClosure completion) {
  return Request(QDLParams{}).get("/association/list", modelClass, std::move(completion));
}

QDLTask OVCustomerNetService::addGroupWithGroupId(const Text& groupId, OVCompletionClosure completion) {
  return Request().orEmpty("associationId", groupId).post("/association/join", std::nullopt, std::move(completion));
}

QDLTask OVCustomerNetService::getWelcomeBonusInfoWithClass(const Model& modelClass, bool latest,
                                                           OVCompletionClosure completion) {
  return Request(QDLParams{{"latest", latest ? 1 : 0}})
      .get("/activity/welcome/bonusInfo", modelClass, std::move(completion));
}
