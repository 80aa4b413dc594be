// The REST pipeline over a real loopback socket to the simulated back end.
#include "RestFixture.h"

#include "CATEGORY/NSString+Base64.h"
#include "NETWORK/OVCommonNetwork.h"
#include "NETWORK/NETWORK/OVBaseNetwork.h"
#include "NETWORK/NETWORK/OVNetworkJsonManager.h"
#include "RUNINFO/OVApplicationIdentifiers.h"
#include "support/LogCapture.h"

#include <regex>

namespace {

using resttest::RestTest;

struct PostModel : OVApplicationBaseModel {
  std::string nickname;
  std::string profit;
};
BOOST_DESCRIBE_STRUCT(PostModel, (OVApplicationBaseModel), (nickname, profit))

class Pipeline : public RestTest {};

TEST_F(Pipeline, BodyModesByMethod) {
  struct Case {
    std::string method;
    bool encrypted;
  };
  const QDLParams params{{"type", "a b&c=d"}, {"n", 5}};
  // A query method again after the bodies: a transfer handle used again must carry nothing over.
  for (const Case& c : {Case{OVGETMODE, false}, {OVDELETEMODE, false}, {OVPOSTMODE, true}, {OVPUTMODE, true},
                        {OVGETMODE, false}}) {
    control().clearRequests();
    answer([&](OVCompletionClosure done) {
      OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath("/front/common/banner"), params, c.method,
                                      std::nullopt, done);
    });
    const auto seen = lastRequest("/front/common/banner");
    EXPECT_EQ(seen.at("method").as_string(), c.method);
    EXPECT_EQ(seen.at("params").as_object().at("type"), "a b&c=d") << c.method;
    EXPECT_EQ(seen.at("params").as_object().at("n"), "5") << c.method;
    if (c.encrypted) {
      EXPECT_EQ(seen.at("query"), "") << c.method;
      const std::string body(seen.at("body").as_string());
      EXPECT_EQ(body.find("type="), std::string::npos) << c.method << " sends only the encrypted pair";
      EXPECT_NE(body.find("data="), std::string::npos);
      EXPECT_TRUE(seen.at("contentType").as_string().starts_with("application/x-www-form-urlencoded"));
    } else {
      EXPECT_EQ(seen.at("query"), "type=a%20b%26c%3Dd&n=5") << c.method;
      EXPECT_EQ(seen.at("body"), "") << c.method;
    }
  }
}

TEST_F(Pipeline, TheJsonBodyModeSendsTheEncryptedPairAsJson) {
  const QDLParams params{{"groupName", "Desk"}, {"members", boost::json::array{"1", "2"}}};
  const OVResponse r = answer([&](OVCompletionClosure done) {
    OVBaseNetwork::doRequestWithUrlEncryptMethod(OVBaseNetwork::urlWithSuffixPath("/chat/group/notServed"), params,
                                                 OVBaseNetwork::generateRequestHeader(), OVPOSTMODE, std::nullopt, 2, done);
  });
  const auto seen = lastRequest("/chat/group/notServed");
  EXPECT_TRUE(seen.at("contentType").as_string().starts_with("application/json"));
  const auto outer = boost::json::parse(seen.at("body").as_string()).as_object();
  EXPECT_EQ(outer.size(), 2u);
  EXPECT_TRUE(outer.at("data").is_string());
  EXPECT_EQ(outer.at("stamp").as_string().size(), 13u);
  EXPECT_EQ(seen.at("params"), boost::json::value(params)) << "the back end decrypts the JSON text";
  EXPECT_EQ(r.responseCode, 404) << "a path the demo back end does not serve: not found, not a network fault";
}

TEST_F(Pipeline, AnEmptyPostStillSendsTheEncryptedPair) {
  answer([&](OVCompletionClosure done) {
    OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath("/front/common/start"), std::nullopt, OVPUTMODE,
                                    std::nullopt, done);
  });
  const auto seen = lastRequest("/front/common/start");
  EXPECT_TRUE(seen.at("params").as_object().empty()) << "the back end decrypts the empty text";
  const std::string body(seen.at("body").as_string());
  const std::regex form("data=([^&]+)&stamp=([0-9]+)|stamp=([0-9]+)&data=([^&]+)");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(body, m, form)) << body;
  const std::string data = m[1].matched ? m[1].str() : m[4].str();
  const std::string stamp = m[2].matched ? m[2].str() : m[3].str();
  EXPECT_EQ(stamp.size(), 13u);
  // Base64 of one block of padding: 12 characters ending in "=".
  const auto decoded = mx_stringByURLDecode(data);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->size(), 12u) << *decoded;
  EXPECT_TRUE(decoded->ends_with("=")) << *decoded;
}

TEST_F(Pipeline, APageWithAModelClassGivesModelsAndTheFlag) {
  const OVResponse r = answer([](OVCompletionClosure done) {
    OVCommonNetwork::profitPostList(1, 20, OVModelClass::of<PostModel>(), done);
  });
  EXPECT_EQ(r.responseCode, 200);
  EXPECT_TRUE(r.haveNext);
  ASSERT_EQ(r.models<PostModel>().size(), 20u);
  EXPECT_EQ(r.models<PostModel>()[0]->nickname, "trader1");

  const OVResponse last = answer([](OVCompletionClosure done) {
    OVCommonNetwork::profitPostList(3, 20, OVModelClass::of<PostModel>(), done);
  });
  EXPECT_FALSE(last.haveNext);
  EXPECT_EQ(last.models<PostModel>().size(), 5u);
}

TEST_F(Pipeline, FailuresReachTheCompletionAsEnvelopes) {
  struct Case {
    const char* name;
    boost::json::object fault;
    std::int64_t code;
    const char* message;
  };
  const Case cases[] = {
      {"a non-JSON body", {{"path", "/front/common/update"}, {"body", "nonjson"}}, 0, ""},
      {"a cut-off body", {{"path", "/front/common/update"}, {"body", "malformed"}}, 0, ""},
      {"a dropped connection", {{"path", "/front/common/update"}, {"drop", true}}, 500, "Network error"},
      {"an error code", {{"path", "/front/common/update"}, {"code", 777}}, 777, "fault on demand"},
  };
  for (const Case& c : cases) {
    control().fault(c.fault);
    const OVResponse r = answer([](OVCompletionClosure done) {
      OVCommonNetwork::checkVersionUpdateWithModelClass(std::nullopt, done);
    });
    EXPECT_EQ(r.responseCode, c.code) << c.name;
    EXPECT_EQ(r.responseMessage, c.message) << c.name;
    EXPECT_TRUE(r.responseData.is_null()) << c.name;
  }
  // A status outside 200 to 299 is a transport failure, whatever its body says; a 404 says it
  // found nothing, which trying again will not change.
  const OVResponse missing = answer([](OVCompletionClosure done) {
    OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath("/no/such/path"), std::nullopt, OVGETMODE,
                                    std::nullopt, done);
  });
  EXPECT_EQ(missing.responseCode, 404);
  EXPECT_EQ(missing.responseMessage, OVLocalizedString("Net_Not_Found"));
}

TEST_F(Pipeline, EachFailedRequestLogsOneWarningWithItsPathAndNoParameters) {
  struct Case {
    const char* name;
    boost::json::object fault;
    const char* reason;  // what the warning says after the path
  };
  const Case cases[] = {
      {"a dropped connection", {{"path", "/front/common/update"}, {"drop", true}}, "failed: "},
      {"an error code", {{"path", "/front/common/update"}, {"code", 777}}, "failed: code 777"},
      {"a non-JSON body", {{"path", "/front/common/update"}, {"body", "nonjson"}}, "failed: code 0"},
      {"no fault", {}, nullptr},
  };
  for (const Case& c : cases) {
    control().clearFaults();
    if (!c.fault.empty()) control().fault(c.fault);
    testsupport::LogCapture log;
    answer([](OVCompletionClosure done) {
      OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath("/front/common/update"),
                                      QDLParams{{"note", "hunter2"}}, OVGETMODE, std::nullopt, done);
    });
    int warnings = 0;
    for (const auto& line : log.lines()) {
      EXPECT_EQ(line.text.find("hunter2"), std::string::npos) << c.name << ": " << line.text;
      if (line.level != spdlog::level::warn || line.text.find("request /front/common/update ") != 0) continue;
      ++warnings;
      if (c.reason) { EXPECT_NE(line.text.find(c.reason), std::string::npos) << c.name << ": " << line.text; }
    }
    EXPECT_EQ(warnings, c.reason ? 1 : 0) << c.name;
  }
}

TEST_F(Pipeline, ACancelledRequestCompletesWithTheNetworkError) {
  control().fault({{"path", "/front/common/update"}, {"hold", true}});
  std::optional<OVResponse> got;
  QDLTask task = OVCommonNetwork::checkVersionUpdateWithModelClass(std::nullopt, [&](const OVResponse& r) { got = r; });
  ASSERT_TRUE(task);
  EXPECT_TRUE(task->isRunning());
  task->cancel();
  ASSERT_TRUE(waitFor([&] { return got.has_value(); }));
  EXPECT_EQ(got->responseCode, 500);
  EXPECT_EQ(got->responseMessage, "Network error");
  EXPECT_FALSE(task->isRunning());
}

TEST_F(Pipeline, ATimeOutIsATransportFailure) {
  control().fault({{"path", "/front/common/update"}, {"hold", true}});
  auto transport = std::make_shared<QDLNetWorkManager>();
  transport->setTimeOutInterval(0.2);
  std::optional<QDLNetWorkError> error;
  bool answered = false;
  transport->requestWithUrl(*OVBaseNetwork::urlWithSuffixPath("/front/common/update"), std::nullopt,
                            OVBaseNetwork::generateRequestHeader(), OVGETMODE, nullptr,
                            [&](std::optional<std::string> body, std::optional<QDLNetWorkError> e) {
                              answered = true;
                              EXPECT_FALSE(body);
                              error = e;
                            });
  ASSERT_TRUE(waitFor([&] { return answered; }));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind, QDLNetWorkError::Kind::TimedOut);
  EXPECT_EQ(OVNetworkJsonManager::sharedInstance().timeOutInterval(), 15);
  EXPECT_EQ(QDLNetWorkManager::sharedInstance().timeOutInterval(), 0) << "the session's own 30 s apply";
}

TEST_F(Pipeline, AnUnknownMethodSendsNothingAndStillCompletes) {
  int calls = 0;
  OVResponse got;
  QDLTask task = OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath("/front/common/start"), std::nullopt,
                                                 "post", std::nullopt, [&](const OVResponse& r) {
                                                   ++calls;
                                                   got = r;
                                                 });
  EXPECT_FALSE(task);
  EXPECT_EQ(calls, 0) << "the completion is queued, not called inside the request";
  ASSERT_TRUE(waitFor([&] { return calls > 0; }));
  EXPECT_EQ(got.responseCode, 500);
  // A later request's answer shows the back end never saw the first.
  answer([](OVCompletionClosure done) { OVCommonNetwork::startAppWithModelClass(std::nullopt, done); });
  EXPECT_EQ(control().requests("/front/common/start").size(), 1u);
  EXPECT_EQ(calls, 1);
}

TEST_F(Pipeline, EachRestrictedAnswerQueuesOnePopupAfterItsCompletion) {
  control().fault({{"path", "/front/common/start"}, {"code", 540}});
  OVSetLocalizedStringsStandIn({{"Account_Restricted", "Restricted"}, {"Net_Error", "Network error"}});
  std::vector<std::size_t> popupsSeenInCompletion;
  int answers = 0;
  for (int i = 0; i < 2; ++i) {
    OVCommonNetwork::startAppWithModelClass(std::nullopt, [&](const OVResponse& r) {
      EXPECT_EQ(r.responseCode, 540);
      popupsSeenInCompletion.push_back(testsupport::listedPopups<OVPopup>().size());
      ++answers;
    });
  }
  ASSERT_TRUE(waitFor([&] { return answers == 2 && testsupport::listedPopups<OVPopup>().size() == 2; }));
  EXPECT_EQ(popupsSeenInCompletion[0], 0u) << "the first popup comes after the first completion";
  const auto popup = testsupport::listedPopups<OVPopup>()[0];
  EXPECT_EQ(popup->title(), "Restricted");
  ASSERT_EQ(popup->actions().size(), 2u);
  EXPECT_EQ(popup->actions()[0]->type(), 1u);
  EXPECT_EQ(popup->actions()[1]->type(), 0u);
  popup->actions()[0]->press();
  EXPECT_EQ(routes->opened, std::vector<std::string>{"vuvuz://orv/app/service"});
}

TEST_F(Pipeline, SessionEndedLogsOutFirstOnlyForTheCurrentToken) {
  resttest::NotificationCounter notes;
  // Logged out: no token went out, so a 402 ends nothing and posts nothing.
  control().fault({{"path", "/front/common/update"}, {"code", 402}});
  const OVResponse loggedOut = answer([](OVCompletionClosure done) {
    OVCommonNetwork::checkVersionUpdateWithModelClass(std::nullopt, done);
  });
  EXPECT_EQ(loggedOut.responseCode, 402);
  EXPECT_EQ(notes["kUserLoginStateChangeNotification"], 0);

  logIn();
  ASSERT_TRUE(waitFor([] { return OVCustomerManager::sharedManager().user() != nullptr; }));
  notes.reset();
  bool loggedInAtCompletion = true;
  const OVResponse ended = answer([&](OVCompletionClosure done) {
    OVCommonNetwork::checkVersionUpdateWithModelClass(std::nullopt, [&, done](const OVResponse& r) {
      loggedInAtCompletion = OVCustomerManager::sharedManager().isLogin();
      done(r);
    });
  });
  EXPECT_EQ(ended.responseCode, 402) << "the completion still receives the envelope";
  EXPECT_FALSE(loggedInAtCompletion) << "log-out runs before the completion";
  EXPECT_EQ(notes["kUserLoginStateChangeNotification"], 1);
}

TEST_F(Pipeline, HeadersLoggedOutAndAfterTheAdvertisingIdentifierChanges) {
  OVApplicationIdentifiers::shared().setIdfa("");
  answer([](OVCompletionClosure done) { OVCommonNetwork::checkVersionUpdateWithModelClass(std::nullopt, done); });
  auto seen = lastRequest("/front/common/update");
  EXPECT_TRUE(seen.at("authorization").is_null()) << "no credential header at all when logged out";
  auto header = boost::json::parse(seen.at("generalParam").as_string()).as_object();
  EXPECT_EQ(header.size(), 19u);
  EXPECT_EQ(header.at("idfa"), "");

  OVApplicationIdentifiers::shared().setIdfa("IDFA-2");
  answer([](OVCompletionClosure done) { OVCommonNetwork::checkVersionUpdateWithModelClass(std::nullopt, done); });
  header = boost::json::parse(lastRequest("/front/common/update").at("generalParam").as_string()).as_object();
  EXPECT_EQ(header.at("idfa"), "IDFA-2") << "the cached header was rebuilt";
  OVApplicationIdentifiers::shared().setIdfa("");

  const std::string token = logIn();
  answer([](OVCompletionClosure done) { OVCommonNetwork::checkVersionUpdateWithModelClass(std::nullopt, done); });
  EXPECT_EQ(lastRequest("/front/common/update").at("authorization").as_string(), "Bearer " + token);
}

TEST_F(Pipeline, NoParameterBodyTokenOrPasswordReachesTheLog) {
  testsupport::LogCapture log;
  const std::string token = logIn();
  ASSERT_FALSE(token.empty());
  ASSERT_TRUE(waitFor([] { return OVCustomerManager::sharedManager().user() != nullptr; }));
  answer([](OVCompletionClosure done) { OVCommonNetwork::updateFCMToken("push-token-123", done); });
  EXPECT_TRUE(log.contains("/user/auth/login")) << "the debug line names the URL";
  for (const char* secret : {"demo1234", "13800000001", "push-token-123", "password", "stamp=", "data="})
    EXPECT_FALSE(log.contains(secret)) << secret;
  EXPECT_FALSE(log.contains(token));
}

}  // namespace
