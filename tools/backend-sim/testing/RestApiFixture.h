#pragma once
// Test-only: a REST API over a seeded world whose clock the test sets, and requests sent the way a
// client sends them (device header, bearer token, encrypted POST and PUT bodies).

#include "RestApi.h"
#include "testing/ClientRequest.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>

namespace testing_sim {

class RestApiFixture : public ::testing::Test {
 protected:
  explicit RestApiFixture(std::int64_t tokenLifetimeMs = 60000)
      : world(1, [this] { return nowMs; }, tokenLifetimeMs), api(world, faults, kTable) {}

  std::int64_t nowMs = 1700000000000;
  sim::DemoWorld world;
  sim::Faults faults;
  sim::RestApi api;

  static std::string form(const std::map<std::string, std::string>& params) {
    std::string out;
    for (const auto& [k, v] : params) out += (out.empty() ? "" : "&") + k + "=" + urlEncode(v);
    return out;
  }
  sim::HttpIn request(std::string method, std::string target, const std::map<std::string, std::string>& params = {},
                      const std::string& token = "") {
    sim::HttpIn in;
    in.method = std::move(method);
    in.target = std::move(target);
    in.generalParam = kGeneralParam;
    in.authorization = token.empty() ? "" : "Bearer " + token;
    if (in.method == "POST" || in.method == "PUT") {
      const std::string stamp = std::to_string(nowMs);
      in.contentType = "application/x-www-form-urlencoded";
      in.body = "data=" + urlEncode(independentEncrypt(form(params), stamp)) + "&stamp=" + stamp;
    } else if (!params.empty()) {
      in.target += "?" + form(params);
    }
    return in;
  }
  // The request as the app sends it in another language (the general header's locale).
  static sim::HttpIn inLanguage(sim::HttpIn in, const std::string& locale) {
    std::string header = kGeneralParam;
    const std::string from = R"("locale":"en")";
    header.replace(header.find(from), from.size(), R"("locale":")" + locale + "\"");
    in.generalParam = header;
    return in;
  }
  boost::json::object send(const sim::HttpIn& in) {
    auto out = api.handle(in);
    boost::system::error_code ec;
    auto v = boost::json::parse(out.body, ec);
    EXPECT_FALSE(ec) << out.body;
    return ec || !v.is_object() ? boost::json::object{} : v.as_object();
  }
  boost::json::object call(const std::string& token, const char* method, const char* path,
                           std::map<std::string, std::string> params = {}) {
    return send(request(method, path, params, token));
  }
  // One row of a table of calls: what it tries, with whose token, and the code it must be answered with.
  struct AnsweredCall {
    const char* what;
    const std::string* token;
    const char* method;
    const char* path;
    std::map<std::string, std::string> params;
    std::int64_t code;
  };
  void expectAnswers(std::initializer_list<AnsweredCall> calls) {
    for (const AnsweredCall& c : calls) EXPECT_EQ(code(call(*c.token, c.method, c.path, c.params)), c.code) << c.what;
  }
  static std::int64_t code(const boost::json::object& env) { return env.at("code").as_int64(); }
  std::int64_t code(const sim::HttpIn& in) {
    auto env = send(in);
    return env.contains("code") ? env.at("code").as_int64() : -1;
  }
  std::string login(const char* mobile = "81-13800000001") {
    auto env = send(request("PUT", "/user/auth/login", {{"mobile", mobile}, {"password", "demo1234"}}));
    EXPECT_EQ(env.at("code").as_int64(), 200) << boost::json::serialize(env);
    return std::string(env.at("data").at("token").as_string());
  }
};

}  // namespace testing_sim
