#pragma once
// The REST service of the user account: sign-in, registration, token renewal, the user record
// and its updates, passwords, codes, e-mail, identity review, leverage, feedback, deletion, tags,
// communities and the welcome bonus. Class operations only; each returns the started task and
// completes on the main thread. "Or empty" keys send "" for none; optional keys are left out.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <optional>
#include <string>

class OVCustomerNetService : public OVBaseNetwork {
 public:
  using Model = std::optional<OVModelClass>;

  // Session ---
  // A code-200 answer of these two without a bearer token in data "token" completes as the
  // network failure (500, "Net_Error").
  static QDLTask loginWithMobile(const Text& mobile, const Text& pwd, const Text& invitationCode, const Model& classModel,
                                 OVCompletionClosure completion);
  static QDLTask registerWithMobile(const Text& mobile, const Text& pwd, const Text& verificationCode,
                                    const Text& invitationCode, const Model& classModel, OVCompletionClosure completion);
  static QDLTask refreshTokenWithClassModel(const Model& classModel, OVCompletionClosure completion);

  // Record ---
  static QDLTask getUserInfoWithClassModel(const Model& classModel, OVCompletionClosure completion);
  static QDLTask updateUserInfoWithLocal(const Text& locale, const Text& nickname, const Text& profilePhoto,
                                         const Model& classModel, OVCompletionClosure completion);
  static QDLTask getIsVipWithCompletionBlock(OVCompletionClosure completion);
  static QDLTask getUnCompletedTestWithCompletionBlock(OVCompletionClosure completion);
  static QDLTask getUserTagWithModelClass(const Model& modelClass, OVCompletionClosure completion);
  static QDLTask getWelcomeBonusInfoWithClass(const Model& modelClass, bool latest, OVCompletionClosure completion);

  // Passwords, codes, e-mail ---
  static QDLTask modifyPwdWithOriginPwd(const Text& originPwd, const Text& newPwd, const Model& classModel,
                                        OVCompletionClosure completion);
  static QDLTask resetPwdWithMobile(const Text& mobile, const Text& pwd, const Text& verificationCode,
                                    const Model& classModel, OVCompletionClosure completion);
  // `type`: "PHONE" or "EMAIL"; `dest` is trimmed.
  static QDLTask sendCodeWithdest(const Text& dest, const Text& type, const Model& classModel,
                                  OVCompletionClosure completion);
  static QDLTask checkCodeWithdest(const Text& dest, const Text& type, const Text& code, const Model& classModel,
                                   OVCompletionClosure completion);
  static QDLTask updateEmail(const Text& email, const Text& code, const Text& oldCode, const Model& classModel,
                             OVCompletionClosure completion);

  // Identity and regions ---
  static QDLTask getRegionCodeListWithClassModel(const Model& classModel, OVCompletionClosure completion);
  static QDLTask updateIdenfierAuditWithName(const Text& name, const Text& birthday, const Text& documentNo,
                                             const Text& documentType, const Text& region, const Text& photos,
                                             const Model& classModel, OVCompletionClosure completion);
  static QDLTask getIdentityRegionListWithModelClass(const Model& modelClass, OVCompletionClosure completion);
  static QDLTask getPageInfoWithRegion(const Text& region, OVCompletionClosure completion);
  static QDLTask getDocumentTypeWithModelClass(const Model& modelClass, OVCompletionClosure completion);

  // Trading account ---
  static QDLTask requestLeverageList(bool withAccount, const Model& modelClass, OVCompletionClosure completion);
  static QDLTask putLeverage(const std::string& leverage, OVCompletionClosure completion);

  // Other ---
  static QDLTask feedbackWithParams(const QDLParams& params, OVCompletionClosure completion);
  static QDLTask getDestroyStatusWithCompletionBlock(OVCompletionClosure completion);
  static QDLTask destructionWithServerType(const std::string& serverType, const std::string& verificationCode,
                                           const Text& documentType, const Text& idNo, const Text& img, const Text& name,
                                           OVCompletionClosure completion);
  static QDLTask getGroupListWithModelClass(const Model& modelClass, OVCompletionClosure completion);
  static QDLTask addGroupWithGroupId(const Text& groupId, OVCompletionClosure completion);
};
