#include "BodyCipher.h"
#include "support/BuildPaths.h"
#include "FormText.h"

#include "testing/ClientRequest.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

using testing_sim::kTable;
using testing_sim::independentEncrypt;
using testing_sim::urlEncode;

TEST(BodyCipher, DecryptsTheKnownAnswerFromTheOpensslTool) {
  // Key: the table mixed with stamp "1700000000123" (python3: t[i]&s, t[i]|s, t[i]^s by i%3),
  // 307746303d43207d1d307541303d5c20791d307152207510. Produced by:
  //   printf 'mobile=13800000001&password=demo1234&nickname=a%%20b' |
  //     openssl enc -des-ede3-ecb -K 307746303d43207d1d307541303d5c20791d307152207510 -base64 -A
  //   printf '' | openssl enc -des-ede3-ecb -K <same key> -base64 -A
  const char* kat = "b/AuSCYEsrFaUC8Ab0nSFaKLv0dz1Vu4nGYaebouPv2RS1lb3Bv/NoPbxi7zI4UIJzQWhuE3uzs=";
  auto r = sim::decryptBody(kTable, kat, "1700000000123");
  ASSERT_TRUE(r.text) << r.error;
  EXPECT_EQ(*r.text, "mobile=13800000001&password=demo1234&nickname=a%20b");
  auto empty = sim::decryptBody(kTable, "N9sbyLbT4fU=", "1700000000123");
  ASSERT_TRUE(empty.text) << empty.error;
  EXPECT_EQ(*empty.text, "");
}

TEST(BodyCipher, RefusesBodiesItCannotDecrypt) {
  const std::string good = "b/AuSCYEsrFaUC8Ab0nSFaKLv0dz1Vu4nGYaebouPv2RS1lb3Bv/NoPbxi7zI4UIJzQWhuE3uzs=";
  struct Case {
    const char* name;
    std::string data, stamp;
  } cases[] = {
      {"wrong stamp", good, "1700000000124"},
      {"stamp not digits", good, "17000000001x3"},
      {"empty stamp", good, ""},
      {"not base64", "@@@@", "1700000000123"},
      {"base64 with line break", good.substr(0, 40) + "\n" + good.substr(40), "1700000000123"},
      {"half a block", "AAAAAAA=", "1700000000123"},
      {"empty data", "", "1700000000123"},
  };
  for (const auto& c : cases) {
    auto r = sim::decryptBody(kTable, c.data, c.stamp);
    EXPECT_FALSE(r.text) << c.name;
    EXPECT_NE(r.error, "") << c.name;
  }
  sim::KeyTable other = kTable;
  other[5] ^= 0x40;
  EXPECT_FALSE(sim::decryptBody(other, good, "1700000000123").text);
}

TEST(BodyCipher, TenThousandRandomParameterSetsRoundTrip) {
  std::mt19937 rng(7);
  const std::vector<std::string> alphabet = {"a", "Z", "0", " ", "&", "=", "%", "+", "/", "?", "é", "日", "😀", "\n", ":"};
  auto text = [&](int maxLen, bool allowEmpty) {
    std::string s;
    const int n = std::uniform_int_distribution<int>(allowEmpty ? 0 : 1, maxLen)(rng);
    for (int i = 0; i < n; ++i) s += alphabet[rng() % alphabet.size()];
    return s;
  };
  for (int round = 0; round < 10000; ++round) {
    std::map<std::string, std::string> params;
    const int count = rng() % 6;
    for (int i = 0; i < count; ++i) params[text(8, false)] = text(24, true);
    std::string form;
    for (const auto& [k, v] : params) form += (form.empty() ? "" : "&") + urlEncode(k) + "=" + urlEncode(v);
    const std::string stamp = std::to_string(1700000000000LL + rng() % 100000000000LL);
    auto plain = sim::decryptBody(kTable, independentEncrypt(form, stamp), stamp);
    ASSERT_TRUE(plain.text) << plain.error << " round " << round;
    auto decoded = sim::parseFormText(*plain.text);
    ASSERT_TRUE(decoded.values) << decoded.error;
    ASSERT_EQ(decoded.values->size(), params.size()) << form;
    for (const auto& [k, v] : params) ASSERT_EQ(decoded.values->at(k).as_string(), v) << form;
  }
}

TEST(Base64, AcceptsOnlyCanonicalPaddedText) {
  EXPECT_EQ(sim::decodeBase64("TWFu"), "Man");
  EXPECT_EQ(sim::decodeBase64("TWE="), "Ma");
  EXPECT_EQ(sim::decodeBase64("TQ=="), "M");
  EXPECT_EQ(sim::decodeBase64(""), "");
  for (const char* bad : {"TWF", "T===", "TQ=a", "TR==", "TW=u", "TWFu TWFu", "TWE=TWFu"}) EXPECT_FALSE(sim::decodeBase64(bad)) << bad;
}

TEST(KeyTable, ParsesHexWithCommentsAndRejectsAnythingElse) {
  EXPECT_TRUE(sim::parseKeyTable("# comment\n  7675767a2d73696d2d746573742d6b65792d7461626c6521 \n"));
  EXPECT_FALSE(sim::parseKeyTable("7675767a2d73696d2d746573742d6b65792d7461626c65"));    // 23 bytes
  EXPECT_FALSE(sim::parseKeyTable("7675767a2d73696d2d746573742d6b65792d7461626c652100"));  // 25 bytes
  EXPECT_FALSE(sim::parseKeyTable("zz75767a2d73696d2d746573742d6b65792d7461626c6521"));
}

TEST(KeyTable, TheSharedResourceFileHoldsAValidTable) {
  auto r = sim::loadKeyTable(std::nullopt, std::string(testsupport::sourceDir()) + "/RESOURCES");
  if (std::getenv(sim::kKeyTableVariable)) GTEST_SKIP() << "the environment overrides the file";
  ASSERT_TRUE(r.table) << r.source;
  EXPECT_EQ(*r.table, kTable);
}

}  // namespace
