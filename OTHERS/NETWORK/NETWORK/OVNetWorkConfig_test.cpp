#include "NETWORK/NETWORK/OVNetWorkConfig.h"

#include "NETWORK/NETWORK/ENCRYPT/DESEncryptor.h"
#include "NETWORK/NETWORK/ENCRYPT/OVBodyKeyTableSetting.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <thread>

namespace {

const OVBodyKeyTable kTestTable = *OVBodyKeyTableSetting::parse("7675767a2d73696d2d746573742d6b65792d7461626c6521");

class BodyCipher : public ::testing::Test {
 protected:
  void SetUp() override { OVBodyKeyTableSetting::setCurrent(kTestTable); }
  void TearDown() override { OVBodyKeyTableSetting::setCurrent(std::nullopt); }
};

// Produced apart from this code: the key mixed by hand and the cipher run by the openssl command.
TEST_F(BodyCipher, KnownAnswersMatchByteForByte) {
  const std::string stamp = "1700000000123";
  EXPECT_EQ(DESEncryptor::ov_ecrypt("", stamp, kTestTable), "N9sbyLbT4fU=");
  EXPECT_EQ(DESEncryptor::ov_ecrypt("mobile=13800000001&password=demo1234", stamp, kTestTable),
            "b/AuSCYEsrFaUC8Ab0nSFaKLv0dz1Vu4nGYaebouPv2gU0wCU+gFaw==");
  const QDLParams body = OVNetWorkConfig::encryptRequestArgumentString("", stamp);
  EXPECT_EQ(body.at("data").as_string(), "N9sbyLbT4fU=");
  EXPECT_EQ(body.at("stamp").as_string(), stamp);
}

// Each thread keeps its cipher keyed from the body before: a repeated key, a new one, one seen
// earlier and another table's must each give what a fresh cipher gives (answers from the openssl
// command, as above).
TEST_F(BodyCipher, KnownAnswersHoldWhateverWasEncryptedBefore) {
  const OVBodyKeyTable otherTable = *OVBodyKeyTableSetting::parse("7675767a2d73696d2d746573742d6b65792d7461626c6522");
  struct Case {
    const char* body;
    const char* stamp;
    const OVBodyKeyTable* table;
    const char* cipher;
  };
  const std::string login = "mobile=13800000001&password=demo1234";
  const Case cases[] = {
      {login.c_str(), "1700000000123", &kTestTable, "b/AuSCYEsrFaUC8Ab0nSFaKLv0dz1Vu4nGYaebouPv2gU0wCU+gFaw=="},
      {"", "1700000000123", &kTestTable, "N9sbyLbT4fU="},
      {login.c_str(), "1700000000124", &kTestTable, "9l/sGT6K4V4DL8l1NfFiFi9JeI8lYtzFoeCfVK+Wg8vCRH1gTmJFAw=="},
      {"a=1", "1700000000124", &kTestTable, "6gHi5iNKFPA="},
      {"a=1", "9", &kTestTable, "4/lJIsq5/FQ="},
      {"a=1", "9", &otherTable, "a4U+TJnJZsI="},
      {"", "1700000000123", &kTestTable, "N9sbyLbT4fU="},
  };
  auto encryptAll = [&] {
    for (int round = 0; round < 3; ++round)
      for (const Case& c : cases)
        EXPECT_EQ(DESEncryptor::ov_ecrypt(c.body, c.stamp, *c.table), c.cipher) << '"' << c.body << "\" " << c.stamp;
  };
  encryptAll();
  std::thread a(encryptAll), b(encryptAll);
  a.join();
  b.join();
}

TEST_F(BodyCipher, PaddingFillsTheLastBlock) {
  struct Case {
    std::size_t length;
    std::size_t padding;
  };
  for (const Case c : {Case{0, 8}, {1, 7}, {7, 1}, {8, 8}, {9, 7}, {16, 8}}) {
    const std::string padded = DESEncryptor::pad(std::string(c.length, 'a'));
    ASSERT_EQ(padded.size(), c.length + c.padding) << c.length;
    for (std::size_t i = c.length; i < padded.size(); ++i) EXPECT_EQ(padded[i], static_cast<char>(c.padding)) << c.length;
  }
}

TEST_F(BodyCipher, TheStampKeysTheCipher) {
  const auto a = OVNetWorkConfig::encryptRequestArgumentString("a=1", "1700000000123");
  const auto b = OVNetWorkConfig::encryptRequestArgumentString("a=1", "1700000000124");
  EXPECT_NE(a.at("data"), b.at("data"));
}

TEST(OVNetWorkConfig, SerialisesParametersInTheirOrder) {
  struct Case {
    const char* name;
    boost::json::object params;
    unsigned method;
    const char* text;
  };
  const Case cases[] = {
      {"form keeps order and encodes text values only",
       {{"z", "a&b=c d"}, {"a", 5}, {"k&y", true}, {"f", 1.25}, {"n", false}}, 1, "z=a%26b%3Dc%20d&a=5&k&y=1&f=1.25&n=0"},
      {"form of nothing", {}, 1, ""},
      {"form keeps / and ?", {{"u", "a/b?c-._~"}}, 1, "u=a/b?c-._~"},
      {"form writes a list as its encoded JSON", {{"l", boost::json::array{1, "x"}}}, 1, "l=%5B1%2C%22x%22%5D"},
      {"JSON text", {{"b", 1}, {"a", boost::json::array{"x"}}, {"d", 0.5}}, 2, R"({"b":1,"a":["x"],"d":0.5})"},
      {"unknown method", {{"a", 1}}, 3, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(OVNetWorkConfig::serializedArgument(c.params, c.method), c.text) << c.name;
  EXPECT_EQ(OVNetWorkConfig::serializedArgument(std::nullopt, 1), "");
}

TEST(OVNetWorkConfig, JoinsDomainAndPath) {
  struct Case {
    const char* domain;
    const char* path;
    std::optional<std::string> url;
  };
  const Case cases[] = {
      {"https://a.b", "/user/info", "https://a.b/user/info"},
      {"https://a.b", "user/info", "https://a.b/user/info"},
      {"https://a.b/", "/user/info", "https://a.b//user/info"},
      {"", "/user/info", std::nullopt},
      {"https://a.b", "", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(OVNetWorkConfig::urlWithDomian(c.domain, c.path), c.url) << c.domain << c.path;
}

TEST(OVNetWorkConfig, AuthorizationIsAlwaysPresent) {
  EXPECT_EQ(OVNetWorkConfig::requestAppAccountHeaderFiled("t0k"), (QDLHeaders{{"Authorization", "Bearer t0k"}}));
  EXPECT_EQ(OVNetWorkConfig::requestAppAccountHeaderFiled(""), (QDLHeaders{{"Authorization", ""}}));
  EXPECT_EQ(OVNetWorkConfig::requestAppAccountHeaderFiled(std::nullopt), (QDLHeaders{{"Authorization", ""}}));
}

TEST(OVBodyKeyTableSetting, ReadsFortyEightHexDigits) {
  EXPECT_TRUE(OVBodyKeyTableSetting::parse("# a comment\n7675767a2d73696d2d746573742d6b65792d7461626c6521\n"));
  EXPECT_FALSE(OVBodyKeyTableSetting::parse("7675767a"));
  EXPECT_FALSE(OVBodyKeyTableSetting::parse("zz75767a2d73696d2d746573742d6b65792d7461626c6521"));
  EXPECT_FALSE(OVBodyKeyTableSetting::parse(""));
}

// The form body of an encrypted request, byte for byte as the back end reads it: text that needs
// escaping, bodies on and off the block boundary, Base64 with and without "+" and padding, a list,
// numbers. Any rework of the cipher or the form encoding must send exactly these bytes.
TEST_F(BodyCipher, AFixedRequestSendsTheSameFormBytes) {
  struct Case {
    const char* name;
    boost::json::object params;
    const char* stamp;
    const char* body;
  };
  const boost::json::object login{{"mobile", "81-13800000001"}, {"password", "demo1234"}};
  const Case cases[] = {
      {"sign-in", login, "1700000000123",
       "data=Sz8mYB/JUCLkKjjjVNnFWCLx2StPZiV7aXiVk8tZrElkvrXSSuUshQ%3D%3D&stamp=1700000000123"},
      {"sign-in, a cipher with \"+\"", login, "1700000000126",
       "data=fqHcMadS%2Ba8Dp1u%2BzrcRR8RisUJD6jgu%2BtgqDqtbrO3/8koaieMSLg%3D%3D&stamp=1700000000126"},
      {"nothing", {}, "1700000000123", "data=N9sbyLbT4fU%3D&stamp=1700000000123"},
      {"escapes", {{"q", "a&b=c d+é/?"}, {"k y", "x"}}, "1700000000124",
       "data=TALotYpo4bc2WpFVWUuAnLxZhwgKyJDcQnORJRTRs6jOMRVYS4ypnw%3D%3D&stamp=1700000000124"},
      {"three blocks, no Base64 padding", {{"abcdefgh", "12345678"}}, "1700000000127",
       "data=jlu7%2BHXSysIeiNE/VSp6RTm12xMKaPAw&stamp=1700000000127"},
      {"one block", {{"abc", "1234"}}, "9", "data=q6gkehmGPrRptEqI3Ae1CQ%3D%3D&stamp=9"},
      {"list and numbers", {{"ids", boost::json::array{1, "x"}}, {"n", 5}, {"f", 1.25}, {"b", true}}, "1700000000125",
       "data=xX5U/nmTcJj0aG41ueKNQloUXvUBzVMRSYTUsPIA1tv/9NKfllypqw%3D%3D&stamp=1700000000125"},
  };
  for (const Case& c : cases) {
    const std::string plain = OVNetWorkConfig::serializedArgument(c.params, 1);
    EXPECT_EQ(QDLNetWorkManager::formText(OVNetWorkConfig::encryptRequestArgumentString(plain, c.stamp)), c.body)
        << c.name;
  }
}

}  // namespace
