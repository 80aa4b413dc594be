#include "Foundation/Redact.h"

#include "Foundation/Log.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace foundation {
namespace {

TEST(Redact, MasksSecretsAndKeepsTheRest) {
  const struct {
    const char* input;
    const char* expected;
  } cases[] = {
      // Query strings and form bodies.
      {"GET /user/info?token=abc123&lang=en", "GET /user/info?token=***&lang=en"},
      {"mobile=5550100&password=hunter2", "mobile=5550100&password=***"},
      {"oldPassword=a1&newPassword=b2", "oldPassword=***&newPassword=***"},
      // JSON, including JSON carried inside a JSON string.
      {R"({"token":"abc.def","userId":7})", R"({"token":"***","userId":7})"},
      {R"({"cvv2": "123", "cardNo":"4111111111111111"})", R"({"cvv2": "***", "cardNo":"***"})"},
      {R"({"password":"a\"b","x":1})", R"({"password":"***","x":1})"},
      {R"({"body":"{\"token\":\"abc\"}"})", R"({"body":"{\"token\":\"***\"}"})"},
      {R"({"securityCode":123})", R"({"securityCode":***})"},
      // Headers and bearer tokens.
      {"Authorization: Bearer eyJ.abc.def", "Authorization: Bearer ***"},
      {"sent Bearer eyJ.abc.def to the server", "sent Bearer *** to the server"},
      {"FCMToken = 'xyz'", "FCMToken = '***'"},
      // Card numbers with and without group separators; the Luhn check spares other numbers.
      {"card 4111 1111 1111 1111 exp 12/27", "card *** exp 12/27"},
      {"card 5500-0000-0000-0004.", "card ***."},
      {"paid with 4111111111111111", "paid with ***"},
      {"order 1234567890123 placed", "order 1234567890123 placed"},
      {"card 4111111111111111 20 lots", "card *** 20 lots"},
      // Nothing secret: untouched.
      {"token expired, please log in", "token expired, please log in"},
      {"quote EURUSD 1.08215 at 1700000000", "quote EURUSD 1.08215 at 1700000000"},
      {"", ""},
      {"password=", "password="},
      {"token=\"unterminated", "token=\"***"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(redact(c.input), c.expected);
  }
}

TEST(Redact, LongInputIsHandledWithoutTrouble) {
  std::string big(200000, '7');
  big += " password=x";
  const std::string out = redact(big);
  EXPECT_EQ(out.substr(out.size() - 12), "password=***");
}

TEST(Secret, PrintsMaskedEverywhereAndRevealsOnlyOnRequest) {
  const Secret<std::string> token("abc-secret-token");
  EXPECT_EQ(fmt::format("token {}", token), "token ***");
  std::ostringstream stream;
  stream << token;
  EXPECT_EQ(stream.str(), "***");
  EXPECT_EQ(token.reveal(), "abc-secret-token");

  testsupport::LogCapture log;
  log::debug("login with {} and {}", token, Secret<int>(123));
  EXPECT_EQ(log.text(), "login with *** and ***\n");
}

TEST(Log, RedactsEveryMessageAsASafetyNet) {
  testsupport::LogCapture log;
  log::info("request /user/auth/login password={} mobile={}", "hunter2", "5550100");
  log::error("{}", R"({"token":"eyJ.abc"})");
  log::at(spdlog::level::warn, "card {}", "4111 1111 1111 1111");
  EXPECT_EQ(log.text(), "request /user/auth/login password=*** mobile=5550100\n"
                        "{\"token\":\"***\"}\n"
                        "card ***\n");
}

TEST(LogCapture, CapturesAllLevelsAndRestoresTheLogger) {
  setupLogging();
  auto* before = spdlog::default_logger_raw();
  {
    testsupport::LogCapture log;
    log::debug("one {}", 1);
    spdlog::warn("two");
    EXPECT_EQ(log.text(), "one 1\ntwo\n");
    EXPECT_EQ(log.lines()[1].level, spdlog::level::warn);
  }
  EXPECT_EQ(spdlog::default_logger_raw(), before);
  EXPECT_EQ(before->name(), "vuvuz");
}

}  // namespace
}  // namespace foundation
