// The parameter shapes of the user, common and region services as the back end receives them,
// and the uploads.
#include "ServiceShapesFixture.h"

#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "NETWORK/OVCommonNetwork.h"
#include "RUNINFO/OVApplicationRegionNetwork.h"
#include "INVITE/API/OVApplicationInviteNetService.h"
#include "USER/AGENT/API/OVCustomerManagerNetService.h"
#include "INVITE/ML/OVApplicationInviterDataModel.h"
#include "USER/REDPACKAGE/API/OVRedpackageNetService.h"
#include "support/TemporaryDataRoot.h"
#include "support/TradeAccounts.h"

#include <atomic>
#include <fstream>

namespace {

using Services = resttest::ServiceShapesTest;
using Send = std::function<QDLTask(OVCompletionClosure)>;

TEST_F(Services, ParameterShapes) {
  using S = OVCustomerNetService;
  using C = OVCommonNetwork;
  struct Case : Services::Shape {
    std::function<void()> before = [] {};
  };
  const std::nullopt_t none = std::nullopt;
  const Case cases[] = {
      {"sign-in without invitation", "PUT", "/user/auth/login",
       [=](auto d) { return S::loginWithMobile(std::string("13800000001"), std::string("demo1234"), std::string(""), none, d); },
       {{"mobile", "13800000001"}, {"password", "demo1234"}}},
      {"sign-in without a phone", "PUT", "/user/auth/login",
       [=](auto d) { return S::loginWithMobile(none, std::string("x"), std::string("INV1"), none, d); },
       {{"mobile", ""}, {"password", "x"}, {"inviteCode", "INV1"}}},
      {"registration", "POST", "/user/auth/register",
       [=](auto d) { return S::registerWithMobile(std::string("139"), none, std::string("888888"), none, none, d); },
       {{"mobile", "139"}, {"password", ""}, {"verificationCode", "888888"}}},
      {"nickname only", "PUT", "/user/info/update",
       [=](auto d) { return S::updateUserInfoWithLocal(none, std::string("Neo"), none, none, d); }, {{"nickname", "Neo"}}},
      {"no field", "PUT", "/user/info/update", [=](auto d) { return S::updateUserInfoWithLocal(none, none, none, none, d); },
       {}},
      {"password change", "PUT", "/user/auth/password/modify",
       [=](auto d) { return S::modifyPwdWithOriginPwd(std::string("a"), none, none, d); }, {{"oldPassword", "a"}}},
      {"code to a phone typed with blanks", "POST", "/user/vcode/send",
       [=](auto d) { return S::sendCodeWithdest(std::string(" 138 0000 0001 \n"), std::string("PHONE"), none, d); },
       {{"type", "PHONE"}, {"dest", "13800000001"}}},
      {"code check", "PUT", "/user/vcode/verify",
       [=](auto d) { return S::checkCodeWithdest(std::string("a@b.c"), std::string("EMAIL"), std::string("1"), none, d); },
       {{"dest", "a@b.c"}, {"type", "EMAIL"}, {"verificationCode", "1"}}},
      {"e-mail without the old code", "PUT", "/user/info/update/email",
       [=](auto d) { return S::updateEmail(std::string(" a@b .c "), std::string("888888"), std::string(""), none, d); },
       {{"email", "a@b.c"}, {"newCode", "888888"}}},
      {"identity review", "PUT", "/user/info/update/identity/audit",
       [=](auto d) {
         return S::updateIdenfierAuditWithName(std::string("N"), none, std::string("D1"), none, std::string("GB"),
                                               std::string("u1,u2"), none, d);
       },
       {{"name", "N"}, {"documentNo", "D1"}, {"photos", "u1,u2"}, {"region", "GB"}}},
      {"leverage list without the account, though one exists", "GET", "/trade/account/leverageList",
       [=](auto d) { return S::requestLeverageList(false, none, d); }, {},
       [] { OVTradeAccountManager::shardManager().setCurrentAccountStandIn(testsupport::account("A-7", "DEMO")); }},
      {"leverage list with the account", "GET", "/trade/account/leverageList",
       [=](auto d) { return S::requestLeverageList(true, none, d); }, {{"accountId", "A-7"}},
       [] { OVTradeAccountManager::shardManager().setCurrentAccountStandIn(testsupport::account("A-7", "DEMO")); }},
      {"leverage without an account", "PUT", "/trade/account/leverage",
       [=](auto d) { return S::putLeverage("200", d); }, {{"leverage", "200"}}},
      {"page information without a region", "GET", "/user/info/identity/pageInfo",
       [=](auto d) { return S::getPageInfoWithRegion(none, d); }, {{"region", ""}}},
      {"deletion", "PUT", "/user/auth/destruction",
       [=](auto d) { return S::destructionWithServerType("LIVE", "888888", none, std::string("X"), none, none, d); },
       {{"serverType", "LIVE"}, {"verificationCode", "888888"}, {"idNo", "X"}}},
      {"community join without an id", "POST", "/association/join",
       [=](auto d) { return S::addGroupWithGroupId(none, d); }, {{"associationId", ""}}},
      {"coupon claim", "POST", "/redpackage/get",
       [=](auto d) { return OVRedpackageNetService::getRedPacketWithId(std::string("T1"), d); }, {{"id", "T1"}}},
      {"coupon claim without an id", "POST", "/redpackage/get",
       [=](auto d) { return OVRedpackageNetService::getRedPacketWithId(none, d); }, {{"id", ""}}},
      {"coupon flag", "GET", "/redpackage/canReceive",
       [=](auto d) { return OVRedpackageNetService::getRedPackageCanReceive(d); }, {}},
      {"inviter data", "GET", "/activity/invite/inviterData",
       [=](auto d) { return OVApplicationInviteNetService::getInviterDataWithModelClass(none, d); }, {}},
      {"manager evaluation", "GET", "/crm/agent/evaluation",
       [=](auto d) { return OVCustomerManagerNetService::getAgentEvaluationWithModelClass(none, "A-7001", d); },
       {{"agentId", "A-7001"}}},
      {"evaluation without photos", "PUT", "/crm/agent/evaluation/update",
       [=](auto d) { return OVCustomerManagerNetService::updateAgentEvaluationWithAgentId("A-7001", "4.0", "kind", "", "3.5", d); },
       {{"agentId", "A-7001"}, {"attitudeRating", "4.0"}, {"content", "kind"}, {"responseTimelyRating", "3.5"}}},
      {"evaluation with photos", "PUT", "/crm/agent/evaluation/update",
       [=](auto d) { return OVCustomerManagerNetService::updateAgentEvaluationWithAgentId("A-7001", "5.0", "", "u1,u2", "5.0", d); },
       {{"agentId", "A-7001"}, {"attitudeRating", "5.0"}, {"content", ""}, {"responseTimelyRating", "5.0"},
        {"image", "u1,u2"}}},
      {"feedback without a change", "POST", "/crm/agent/feedback",
       [=](auto d) { return OVCustomerManagerNetService::submitAgentFeedbackWithAgentId("A-7001", false, "slow", "", "", d); },
       {{"agentId", "A-7001"}, {"content", "slow"}, {"applyChangeAgent", "0"}}},
      {"feedback asking for another manager", "POST", "/crm/agent/feedback",
       [=](auto d) { return OVCustomerManagerNetService::submitAgentFeedbackWithAgentId("A-7001", true, "", "u1", "888888", d); },
       {{"agentId", "A-7001"}, {"content", ""}, {"applyChangeAgent", "1"}, {"image", "u1"}, {"verificationCode", "888888"}}},
      {"latest welcome bonus", "GET", "/activity/welcome/bonusInfo",
       [=](auto d) { return S::getWelcomeBonusInfoWithClass(none, true, d); }, {{"latest", "1"}}},
      {"feedback as given", "POST", "/front/common/feedback",
       [=](auto d) { return S::feedbackWithParams({{"content", "hi"}, {"img", "u1,u2"}}, d); },
       {{"content", "hi"}, {"img", "u1,u2"}}},
      {"three configuration keys", "GET", "/front/common/config",
       [=](auto d) { return C::getFrontConfig({"a", "b", "c"}, none, d); }, {{"keys", "a,b,c"}}},
      {"no configuration key", "GET", "/front/common/text", [=](auto d) { return C::getFrontConfigText({}, none, d); },
       {{"keys", ""}}},
      {"switch list", "GET", "/common/switch/getSwitchList",
       [=](auto d) { return C::getCommonSwitchWithTypes({"PRICE_ALERT", "NEWS"}, d); }, {{"types", "PRICE_ALERT,NEWS"}}},
      {"switch off", "PUT", "/common/switch/updateSwitch",
       [=](auto d) { return C::updateCommonSwitchWithType("QUICK_OPEN", false, d); },
       {{"type", "QUICK_OPEN"}, {"status", "DISABLE"}}},
      {"profit posts", "GET", "/front/common/profitPost", [=](auto d) { return C::profitPostList(2, 10, none, d); },
       {{"pageNo", "2"}, {"pageSize", "10"}}},
      {"menu of the Me tab", "GET", "/front/common/menu",
       [=](auto d) { return C::getCommonMenuWithModelClass(none, 1, d); }, {{"type", "MINE"}}},
      {"region change without a code", "PUT", "/user/region/update",
       [=](auto d) { return OVApplicationRegionNetwork::updateRegion(none, none, d); }, {{"region", ""}}},
  };
  for (const Case& c : cases) {
    c.before();
    expectArrives(c);
    OVTradeAccountManager::shardManager().setCurrentAccountStandIn(std::nullopt);
  }
}

// A claim and a refusal both complete with the server's own code and message.
TEST_F(Services, ACouponClaimHandsOnTheServersCodeAndMessage) {
  struct Case {
    const char* id;
    std::int64_t code;
    const char* message;
  } cases[] = {{"CP10001", 200, "success"}, {"CP10001", 3001, "this reward is not yours to claim"}};
  for (const auto& c : cases) {
    const OVResponse r = answer([&](OVCompletionClosure done) {
      return OVRedpackageNetService::getRedPacketWithId(std::string(c.id), done);
    });
    EXPECT_EQ(r.responseCode, c.code);
    EXPECT_EQ(r.responseMessage, c.message);
  }
}

// The inviter's link maps signed in; without a token the back end ends the session.
TEST_F(Services, TheInviterDataMapsTheInviteLinkOnlyWhenSignedIn) {
  const auto load = [] {
    return answer([](OVCompletionClosure done) {
      return OVApplicationInviteNetService::getInviterDataWithModelClass(
          OVModelClass::of<OVApplicationInviterDataModel>(), done);
    });
  };
  const OVResponse signedIn = load();
  ASSERT_EQ(signedIn.responseCode, 200);
  const auto model = signedIn.model<OVApplicationInviterDataModel>();
  ASSERT_TRUE(model);
  EXPECT_EQ(model->inviteAddress, "https://vuvuz.example/invite?code=VZ10001");
  OVCustomerManager::sharedManager().logout();
  EXPECT_EQ(load().responseCode, 402);
}

TEST_F(Services, AnImageUploadSendsTheTypeTheFilePartAndBothHeaders) {
  const auto image = ui::Image::filled({64, 48}, ui::Color::rgb255(10, 120, 200));
  std::atomic<std::int64_t> lastCompleted{0}, lastTotal{0};  // written on the transfer thread
  const OVResponse r = answer([&](OVCompletionClosure done) {
    return OVCommonNetwork::doUploadImage(*image, std::string("AVATAR"), 0.7, std::nullopt,
                                          [&](std::int64_t completed, std::int64_t total) {
                                            lastCompleted = completed;
                                            lastTotal = total;
                                          },
                                          done);
  });
  EXPECT_EQ(r.responseCode, 200) << r.responseMessage;
  ASSERT_TRUE(r.responseData.is_array());
  EXPECT_TRUE(r.responseData.get_array()[0].as_string().starts_with("/files/AVATAR/"));
  const auto seen = lastRequest("/common/upload");
  EXPECT_EQ(seen.at("params").at("uploadType"), "AVATAR");
  const auto& file = seen.at("params").at("file");
  EXPECT_EQ(file.at("fileName"), "upload.png");
  EXPECT_EQ(file.at("contentType"), "image/png");
  EXPECT_TRUE(file.at("head").as_string().starts_with("FFD8")) << "JPEG bytes under the PNG name";
  EXPECT_GT(lastTotal, file.at("size").as_int64()) << "progress counts the whole multipart body";
  EXPECT_EQ(lastCompleted, lastTotal);
  EXPECT_TRUE(seen.at("authorization").as_string().starts_with("Bearer "));
  EXPECT_EQ(boost::json::parse(seen.at("generalParam").as_string()).as_object().size(), 19u);
  EXPECT_TRUE(seen.at("contentType").as_string().starts_with("multipart/form-data; boundary="));
}

TEST_F(Services, AFileUploadSendsItsOwnNameAsAudio) {
  testsupport::TemporaryFolder folder;
  const auto path = folder.path() / "voice-0001.amr";
  std::ofstream(path, std::ios::binary) << "#!AMR\n....";
  const OVResponse r = answer([&](OVCompletionClosure done) {
    return OVCommonNetwork::doUploadDataWithPath(path.string(), std::string(""), nullptr, done);
  });
  EXPECT_EQ(r.responseCode, 200) << r.responseMessage;
  auto seen = lastRequest("/common/upload");
  EXPECT_EQ(seen.at("params").at("uploadType"), "") << "an empty type is still sent";
  EXPECT_EQ(seen.at("params").at("file").at("fileName"), "voice-0001.amr");
  EXPECT_EQ(seen.at("params").at("file").at("contentType"), "audio/amr");

  const OVResponse missing = answer([&](OVCompletionClosure done) {
    return OVCommonNetwork::doUploadDataWithPath((folder.path() / "gone.amr").string(), std::string("VOICE"), nullptr, done);
  });
  EXPECT_EQ(missing.responseCode, 400) << "without its file part the back end refuses it";
  seen = lastRequest("/common/upload");
  EXPECT_EQ(seen.at("params").as_object().size(), 1u);
  EXPECT_EQ(seen.at("params").at("uploadType"), "VOICE");
}

}  // namespace
