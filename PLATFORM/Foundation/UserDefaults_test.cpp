#include "Foundation/UserDefaults.h"

#include "Foundation/AtomicFile.h"
#include "support/LogCapture.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <sys/stat.h>
#include <thread>

namespace foundation {
namespace {

class UserDefaultsTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return folder_.path() / "UserDefaults.json"; }
  void writeRaw(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }

  testsupport::TemporaryFolder folder_;
};

// Value equality that treats NaN as equal to NaN, for round-trip checks.
bool sameValue(const DefaultsValue& a, const DefaultsValue& b) {
  if (a.index() != b.index()) return false;
  if (const auto* x = std::get_if<double>(&a)) {
    const double y = std::get<double>(b);
    return (std::isnan(*x) && std::isnan(y)) || *x == y;
  }
  return a == b;
}

TEST_F(UserDefaultsTest, EveryTypeSurvivesAReopenWithItsType) {
  const std::vector<std::pair<std::string, DefaultsValue>> values = {
      {"text", std::string("Grüße, \"quoted\"\n")},
      {"emptyText", std::string()},
      {"numberLikeText", std::string("0.00001")},
      {"integer", std::int64_t{42}},
      {"int64Max", std::numeric_limits<std::int64_t>::max()},
      {"int64Min", std::numeric_limits<std::int64_t>::min()},
      {"double", 0.1},
      {"wholeDouble", 2.0},
      {"nan", std::numeric_limits<double>::quiet_NaN()},
      {"infinity", -std::numeric_limits<double>::infinity()},
      {"bool", true},
      {"bytes", Bytes{0x00, 0xff, 0x10, 0x00}},
      {"emptyBytes", Bytes{}},
      {"json", boost::json::parse(R"({"list":[1,"two",null],"nested":{"x":1.5}})")},
      {"jsonText", boost::json::value("a JSON string is not text")},
  };
  {
    UserDefaults store(file());
    for (const auto& [key, value] : values) store.setObject(value, key);
    ASSERT_TRUE(store.synchronize());
  }
  UserDefaults reopened(file());
  EXPECT_EQ(reopened.dictionaryRepresentation().size(), values.size());
  for (const auto& [key, value] : values) {
    SCOPED_TRACE(key);
    const auto read = reopened.objectForKey(key);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(sameValue(*read, value));
  }
}

TEST_F(UserDefaultsTest, TypedReadsConvertLikeThePlatformStore) {
  UserDefaults store(file());
  store.setString("12", "text12");
  store.setString("  7 apples", "leadingNumber");
  store.setString("YES", "yes");
  store.setString("abc", "words");
  store.setInteger(5, "five");
  store.setDouble(3.9, "threePointNine");
  store.setDouble(1e300, "huge");
  store.setBool(true, "true");
  store.setData(Bytes{1, 2}, "bytes");

  const struct {
    const char* key;
    std::int64_t integer;
    double real;
    bool flag;
    std::optional<std::string> text;
  } cases[] = {
      {"text12", 12, 12.0, true, "12"},       {"leadingNumber", 7, 7.0, true, "  7 apples"},
      {"yes", 0, 0.0, true, "YES"},           {"words", 0, 0.0, false, "abc"},
      {"five", 5, 5.0, true, "5"},            {"threePointNine", 3, 3.9, true, "3.9"},
      {"huge", 0, 1e300, true, "1e+300"},     {"true", 1, 1.0, true, std::nullopt},
      {"bytes", 0, 0.0, false, std::nullopt}, {"missing", 0, 0.0, false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store.integerForKey(c.key), c.integer);
    EXPECT_DOUBLE_EQ(store.doubleForKey(c.key), c.real);
    EXPECT_EQ(store.boolForKey(c.key), c.flag);
    EXPECT_EQ(store.stringForKey(c.key), c.text);
  }
  EXPECT_EQ(store.dataForKey("bytes"), (Bytes{1, 2}));
  EXPECT_FALSE(store.dataForKey("text12").has_value());
  EXPECT_EQ(store.jsonForKey("five"), boost::json::value(5));
  EXPECT_FALSE(store.jsonForKey("bytes").has_value());
}

TEST_F(UserDefaultsTest, ChangesAreVisibleAtOnceAndPersistWhenTheStoreCloses) {
  {
    UserDefaults store(file());
    store.setString("first", "key");
    EXPECT_EQ(store.stringForKey("key"), "first");
    store.setString("second", "key");
    store.setInteger(1, "gone");
    store.removeObjectForKey("gone");
    store.removeObjectForKey("never there");
    EXPECT_EQ(store.stringForKey("key"), "second");
    EXPECT_FALSE(store.objectForKey("gone").has_value());
  }  // no synchronize: closing persists what is pending
  UserDefaults reopened(file());
  EXPECT_EQ(reopened.stringForKey("key"), "second");
  EXPECT_FALSE(reopened.objectForKey("gone").has_value());
}

TEST_F(UserDefaultsTest, TornTemporaryFromAnInterruptedWriteLeavesTheLastGoodContent) {
  {
    UserDefaults store(file());
    store.setString("good", "key");
    ASSERT_TRUE(store.synchronize());
  }
  // What a crash between creating and renaming the temporary leaves: half a file beside the store.
  const auto torn = folder_.path() / "UserDefaults.json.tmp.Q1w2E3";
  std::ofstream(torn) << R"({"format":1,"values":{"key":{"type":"text","value":"ba)";

  UserDefaults reopened(file());
  EXPECT_EQ(reopened.stringForKey("key"), "good");
  EXPECT_FALSE(std::filesystem::exists(torn));
  reopened.setString("next", "key");
  EXPECT_TRUE(reopened.synchronize());
  EXPECT_EQ(UserDefaults(file()).stringForKey("key"), "next");
}

TEST_F(UserDefaultsTest, CorruptFileGivesAnEmptyStoreOneLogLineAndIsKeptAside) {
  for (const std::string& corrupt : {std::string("{\"format\":1,\"values\":{\"a\""), std::string("[1,2,3]"),
                                    std::string("\x00\x01garbage", 9), std::string("{\"values\":7}")}) {
    SCOPED_TRACE(corrupt);
    writeRaw(corrupt);
    testsupport::LogCapture log;
    UserDefaults store(file());
    EXPECT_TRUE(store.dictionaryRepresentation().empty());
    ASSERT_EQ(log.lines().size(), 1u) << log.text();
    EXPECT_EQ(log.lines()[0].level, spdlog::level::err);

    std::filesystem::path aside = file();
    aside += ".corrupt";
    EXPECT_EQ(readWholeFile(aside).data, corrupt);
    store.setBool(true, "works");
    EXPECT_TRUE(store.synchronize());
    EXPECT_TRUE(UserDefaults(file()).boolForKey("works"));
  }
}

TEST_F(UserDefaultsTest, UnreadableFileIsKeptAsideInsteadOfOverwritten) {
  std::filesystem::create_directory(file());  // opens, but cannot be read as a file
  std::ofstream(file() / "inside") << "kept";
  testsupport::LogCapture log;
  UserDefaults store(file());
  EXPECT_TRUE(store.dictionaryRepresentation().empty());
  EXPECT_EQ(log.lines().size(), 1u) << log.text();
  store.setInteger(1, "works");
  EXPECT_TRUE(store.synchronize());
  EXPECT_EQ(UserDefaults(file()).integerForKey("works"), 1);
  std::filesystem::path aside = file();
  aside += ".unreadable";
  EXPECT_EQ(readWholeFile(aside / "inside").data, "kept");
}

TEST_F(UserDefaultsTest, UnreadableEntriesAreSkippedAndTheRestKept) {
  writeRaw(R"({"format":1,"values":{
      "good":{"type":"integer","value":3},
      "wrongType":{"type":"integer","value":"3"},
      "badBase64":{"type":"data","value":"@@@"},
      "unknownType":{"type":"date","value":1},
      "noValue":{"type":"text"},
      "notAnEntry":5}})");
  testsupport::LogCapture log;
  UserDefaults store(file());
  EXPECT_EQ(store.dictionaryRepresentation().size(), 1u);
  EXPECT_EQ(store.integerForKey("good"), 3);
  EXPECT_EQ(log.lines().size(), 1u) << log.text();
}

TEST_F(UserDefaultsTest, FailedWriteKeepsValuesInMemoryAndRetries) {
  const auto blocked = folder_.path() / "blocked";
  std::ofstream(blocked) << "a file where the store's folder should be";
  testsupport::LogCapture log;
  UserDefaults store(blocked / "UserDefaults.json");
  store.setString("kept", "key");
  EXPECT_FALSE(store.synchronize());
  EXPECT_EQ(store.stringForKey("key"), "kept");
  EXPECT_FALSE(log.lines().empty());

  std::filesystem::remove(blocked);
  EXPECT_TRUE(store.synchronize());
  EXPECT_EQ(UserDefaults(blocked / "UserDefaults.json").stringForKey("key"), "kept");
}

TEST_F(UserDefaultsTest, ConcurrentWritersAllLandOnDisk) {
  constexpr int kThreads = 8;
  constexpr int kKeysEach = 50;
  {
    UserDefaults store(file());
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
      writers.emplace_back([&store, t] {
        for (int k = 0; k < kKeysEach; ++k) store.setInteger(t * 1000 + k, "k" + std::to_string(t) + "_" + std::to_string(k));
      });
    }
    for (auto& writer : writers) writer.join();
  }
  UserDefaults reopened(file());
  ASSERT_EQ(reopened.dictionaryRepresentation().size(), static_cast<std::size_t>(kThreads * kKeysEach));
  EXPECT_EQ(reopened.integerForKey("k7_49"), 7049);
}

TEST(StandardUserDefaults, LivesUnderTheDataRootAndFollowsAReset) {
  testsupport::TemporaryDataRoot root;
  auto& store = UserDefaults::standardUserDefaults();
  EXPECT_EQ(store.filePath(), root.path() / "UserDefaults.json");
  store.setString("+81 5550100", "_kZUDLoginMobileKey_");
  ASSERT_TRUE(store.synchronize());
  struct stat info {};
  ASSERT_EQ(::stat((root.path() / "UserDefaults.json").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  UserDefaults::resetStandardUserDefaults();
  EXPECT_EQ(&UserDefaults::standardUserDefaults(), &store);
  EXPECT_EQ(store.stringForKey("_kZUDLoginMobileKey_"), "+81 5550100");
}

}  // namespace
}  // namespace foundation
