#include "CHART/StockChart/Charts/KLineSettingManager/KLineSettingManager.h"
#include "support/BuildPaths.h"

#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "support/IndicatorRecords.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <map>

namespace {

const std::filesystem::path kDefaults = std::filesystem::path(testsupport::sourceDir()) / "RESOURCES" / "KLineSetting.json";
const std::filesystem::path kNoDefaults = "/nonexistent/KLineSetting.json";

std::vector<std::int64_t> values(const KLineIndicators& record) {
  std::vector<std::int64_t> out;
  for (const auto& item : record.items) out.push_back(item->value);
  return out;
}

// A store over an in-memory defaults map, counting writes and posts.
class KLineSettingManagerTest : public ::testing::Test {
 protected:
  std::map<std::string, std::string> stored;
  int writes = 0;
  int posts = 0;
  foundation::NotificationCenter center;
  foundation::NotificationCenter::Token token =
      center.addObserver(kLineSettingChangedNotification, [this](const foundation::Notification&) { ++posts; });

  std::shared_ptr<KLineSettingManager> open(const std::filesystem::path& defaults = kDefaults) {
    KLineSettingStorage storage{[this](const std::string& key) -> std::optional<std::string> {
                                  auto found = stored.find(key);
                                  return found == stored.end() ? std::nullopt : std::optional(found->second);
                                },
                                [this](const std::string& key, std::string data) {
                                  ++writes;
                                  stored[key] = std::move(data);
                                }};
    return KLineSettingManager::create(std::move(storage), defaults, center);
  }

  static std::shared_ptr<KLineIndicators> record(const std::string& code, std::vector<std::int64_t> values) {
    return testsupport::indicatorRecord(code, std::move(values));
  }
};

TEST_F(KLineSettingManagerTest, WithoutAnArchiveTheDefaultsComeFromTheResource) {
  auto store = open();
  std::vector<std::string> codes;
  for (const auto& r : store->indicatorsArray()) codes.push_back(r->code);
  EXPECT_EQ(codes, (std::vector<std::string>{"MA", "EMA", "BOLL", "MACD", "KDJ", "RSI"}));
  EXPECT_EQ(values(*store->indicatrorsWithCode("MA")), (std::vector<std::int64_t>{5, 10, 20, 40}));
  EXPECT_EQ(values(*store->indicatrorsWithCode("BOLL")), (std::vector<std::int64_t>{12, 2}));
  EXPECT_EQ(values(*store->indicatrorsWithCode("MACD")), (std::vector<std::int64_t>{12, 26, 9}));
  EXPECT_EQ(values(*store->indicatrorsWithCode("KDJ")), (std::vector<std::int64_t>{9, 3, 3}));
  EXPECT_EQ(values(*store->indicatrorsWithCode("RSI")), (std::vector<std::int64_t>{6, 12, 24}));
  for (const auto& r : store->indicatorsArray()) {
    for (const auto& item : r->items) {
      EXPECT_EQ(item->tmpValue, item->value) << r->code;
      EXPECT_EQ(item->defaultValue, item->value) << r->code;
      EXPECT_LE(item->minValue, item->value) << r->code;
      EXPECT_GE(item->maxValue, item->value) << r->code;
      EXPECT_FALSE(item->name.empty()) << r->code;
    }
  }
  EXPECT_EQ(writes, 0) << "loading writes nothing";
}

TEST_F(KLineSettingManagerTest, TitlesAndColoursFollowTheCommittedValues) {
  const KZRGBColor palette[] = {{215, 161, 104}, {115, 190, 222}, {62, 121, 202}, {110, 226, 121}};
  struct Case {
    std::string code;
    std::vector<std::int64_t> values;
    std::vector<std::string> titles;
    std::string title;
    std::map<std::string, KZRGBColor> colors;
  };
  const Case cases[] = {
      {"MA", {5, 10}, {"MA5", "MA10"}, "MA(5,10)", {{"MA5", palette[0]}, {"MA10", palette[1]}}},
      {"MA", {5, 10, 20, 30}, {"MA5", "MA10", "MA20", "MA30"}, "MA(5,10,20,30)",
       {{"MA5", palette[0]}, {"MA10", palette[1]}, {"MA20", palette[2]}, {"MA30", palette[3]}}},
      {"MA", {}, {}, "MA()", {}},
      {"RSI", {7, 7}, {"RSI7", "RSI7"}, "RSI(7,7)", {{"RSI7", palette[1]}}},
      {"X", {1, 2, 3, 4, 5, 6}, {"X1", "X2", "X3", "X4", "X5", "X6"}, "X(1,2,3,4,5,6)",
       {{"X1", palette[0]}, {"X2", palette[1]}, {"X3", palette[2]}, {"X4", palette[3]}, {"X5", palette[0]},
        {"X6", palette[1]}}},
  };
  for (const auto& c : cases) {
    auto r = record(c.code, c.values);
    EXPECT_EQ(r->parmsArray(), c.values) << c.title;
    EXPECT_EQ(r->parmTitlesArray(), c.titles) << c.title;
    EXPECT_EQ(r->parmTitleString(), c.title);
    EXPECT_EQ(r->parmTitleColorKey(), c.colors) << c.title;
  }
}

TEST_F(KLineSettingManagerTest, LookupIsExactAndFindsTheFirstRecord) {
  auto store = open();
  EXPECT_EQ(store->indicatrorsWithCode(""), nullptr);
  EXPECT_EQ(store->indicatrorsWithCode("ma"), nullptr);
  EXPECT_EQ(store->indicatrorsWithCode("TD"), nullptr);

  stored[kLineCustomeSettingKey] = archiveIndicators({record("MA", {1}), record("MA", {2})});
  auto twice = open();
  EXPECT_EQ(values(*twice->indicatrorsWithCode("MA")), (std::vector<std::int64_t>{1}));
}

TEST_F(KLineSettingManagerTest, PendingEditsChangeNothingUntilCommitted) {
  auto store = open();
  auto ma = store->indicatrorsWithCode("MA");
  EXPECT_EQ(ma->parmTitleString(), "MA(5,10,20,40)");
  ma->items[0]->setTmpValue(7);
  EXPECT_EQ(ma->parmsArray(), (std::vector<std::int64_t>{5, 10, 20, 40}));
  EXPECT_EQ(ma->parmTitlesArray()[0], "MA5");
  EXPECT_EQ(writes + posts, 0);

  ma->saveAllItemsSet();
  EXPECT_EQ(ma->parmTitleString(), "MA(7,10,20,40)");
  EXPECT_EQ(ma->parmTitlesArray()[0], "MA7");
  EXPECT_EQ(ma->parmTitleColorKey().count("MA7"), 1u);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(posts, 1);
}

TEST_F(KLineSettingManagerTest, ResetRestoresDefaultsAndAlwaysSaves) {
  auto store = open();
  auto rsi = store->indicatrorsWithCode("RSI");
  rsi->resetAllItems();  // already at the defaults: still written and posted
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(posts, 1);

  rsi->items[1]->setValue(30);
  rsi->items[2]->setTmpValue(40);
  rsi->resetAllItems();
  EXPECT_EQ(values(*rsi), (std::vector<std::int64_t>{6, 12, 24}));
  EXPECT_EQ(rsi->items[2]->tmpValue, 24);
  EXPECT_EQ(rsi->parmTitleString(), "RSI(6,12,24)");
  EXPECT_EQ(posts, 2);
}

TEST_F(KLineSettingManagerTest, TheArchiveRoundTripsWithoutPendingEdits) {
  {
    auto store = open();
    auto ma = store->indicatrorsWithCode("MA");
    ma->items[0]->setTmpValue(7);
    ma->saveAllItemsSet();
    (void)ma->parmTitleString();  // a filled cache travels with the archive
    // A pending edit elsewhere, then a save for another reason.
    store->indicatrorsWithCode("KDJ")->items[0]->setTmpValue(50);
    store->indicatrorsWithCode("MACD")->resetAllItems();
  }
  auto reopened = open(kNoDefaults);  // the resource is not needed once an archive exists
  ASSERT_EQ(reopened->indicatorsArray().size(), 6u);
  auto ma = reopened->indicatrorsWithCode("MA");
  EXPECT_EQ(values(*ma), (std::vector<std::int64_t>{7, 10, 20, 40}));
  EXPECT_EQ(ma->caches.parmTitleString, std::optional<std::string>("MA(7,10,20,40)"));
  EXPECT_FALSE(ma->caches.parmTitlesArray) << "an empty cache is stored as nothing";
  EXPECT_FALSE(ma->caches.parmTitleColorKey);
  EXPECT_EQ(ma->items[0]->name, "Indicator_Param_MA1");
  EXPECT_EQ(ma->items[0]->minValue, 1);
  EXPECT_EQ(ma->items[0]->maxValue, 250);
  auto kdj = reopened->indicatrorsWithCode("KDJ");
  EXPECT_EQ(kdj->items[0]->value, 9);
  EXPECT_EQ(kdj->items[0]->tmpValue, 9) << "an uncommitted edit is not stored";

  reopened->indicatrorsWithCode("RSI")->resetAllItems();  // saving through a reopened store works
  EXPECT_EQ(posts, 3);
}

TEST_F(KLineSettingManagerTest, DecodingKeepsBothValuesAsStoredAndOpeningSettingsDropsTheEdit) {
  auto edited = record("MA", {5});
  edited->items[0]->tmpValue = 8;
  std::string archive = archiveIndicators({edited});
  // Archives written before edits were dropped on save may still carry one.
  const auto at = archive.find("\"_tmpValue\":5");
  ASSERT_NE(at, std::string::npos);
  archive.replace(at, 13, "\"_tmpValue\":8");
  stored[kLineCustomeSettingKey] = archive;

  auto store = open();
  auto ma = store->indicatrorsWithCode("MA");
  EXPECT_EQ(ma->items[0]->value, 5);
  EXPECT_EQ(ma->items[0]->tmpValue, 8);
  store->resetPendingEdits();
  EXPECT_EQ(ma->items[0]->tmpValue, 5);
  EXPECT_EQ(writes + posts, 0);
}

TEST_F(KLineSettingManagerTest, AnUnreadableArchiveFallsBackToTheDefaultsAndStaysUntilTheNextSave) {
  const std::string bad[] = {"", "not json", R"({"version":1,"root":{}})", R"({"version":2,"root":[]})",
                             R"({"version":1,"root":[{"_code":5}]})",
                             R"({"version":1,"root":[{"_code":"MA","_items":[{"_value":"5"}]}]})",
                             R"({"version":1,"root":[{"_code":"MA","_parmTitleColorKey":{"MA5":[1,2,300]}}]})",
                             R"({"version":1,"root":[]})"};
  for (const auto& data : bad) {
    stored[kLineCustomeSettingKey] = data;
    auto store = open();
    EXPECT_EQ(store->indicatorsArray().size(), 6u) << data;
    EXPECT_EQ(stored[kLineCustomeSettingKey], data);
  }
}

TEST_F(KLineSettingManagerTest, WithoutDefaultsTheListIsEmptyAndSaveDoesNothing) {
  auto store = open(kNoDefaults);
  EXPECT_TRUE(store->indicatorsArray().empty());
  EXPECT_EQ(store->indicatrorsWithCode("MA"), nullptr);
  store->save();
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(posts, 0);
  EXPECT_TRUE(stored.empty());
}

// The process's store keeps the archive in the defaults store, so edits outlive the process.
TEST_F(KLineSettingManagerTest, TheStandardStorageSurvivesAReopenOfTheDefaultsStore) {
  testsupport::TemporaryDataRoot root;
  {
    auto store = KLineSettingManager::create(KLineSettingStorage::standard(), kDefaults, center);
    auto ma = store->indicatrorsWithCode("MA");
    ma->items[0]->setTmpValue(8);
    ma->saveAllItemsSet();
  }
  foundation::UserDefaults::resetStandardUserDefaults();
  auto reopened = KLineSettingManager::create(KLineSettingStorage::standard(), kNoDefaults, center);
  ASSERT_NE(reopened->indicatrorsWithCode("MA"), nullptr);
  EXPECT_EQ(values(*reopened->indicatrorsWithCode("MA")), (std::vector<std::int64_t>{8, 10, 20, 40}));
}

TEST(KLineSettingJSONTest, MembersAreReadLeniently) {
  struct Case {
    const char* json;
    std::vector<std::int64_t> values;  // of the first record, or none expected at all
    bool parses = true;
  };
  const Case cases[] = {
      {R"([{"code":"MA","items":[{"value":5},{"value":"12"},{"value":7.9},{"value":-3.9},{}]}])", {5, 12, 7, -3, 0}},
      {R"([{"code":"MA","items":[{"value":"1.5"},{"value":"12abc"},{"value":true},{"value":null}]}])", {1, 0, 0, 0}},
      {R"([{"code":"MA","items":[5, {"value":3}, "x"]}])", {3}},
      {R"([{"code":"MA","items":{"value":3}}])", {}},
      {R"([7, "x", {"code":"MA","items":[{"value":4}]}])", {4}},
      {R"({"code":"MA"})", {}, false},
      {"[", {}, false},
  };
  for (const auto& c : cases) {
    auto list = indicatorsFromSettingJSON(c.json);
    ASSERT_EQ(list.has_value(), c.parses) << c.json;
    if (!c.parses) continue;
    ASSERT_FALSE(list->empty()) << c.json;
    EXPECT_EQ(values(*list->front()), c.values) << c.json;
    for (const auto& item : list->front()->items) EXPECT_EQ(item->tmpValue, item->value) << c.json;
  }
  auto bounds = indicatorsFromSettingJSON(
      R"([{"code":"KDJ","explain":"e","items":[{"name":"n","minValue":"2","maxValue":90.5,"defaultValue":9,"value":9}]}])");
  ASSERT_TRUE(bounds);
  const auto& item = *bounds->front()->items[0];
  EXPECT_EQ(bounds->front()->explain, "e");
  EXPECT_EQ(item.name, "n");
  EXPECT_EQ(item.minValue, 2);
  EXPECT_EQ(item.maxValue, 90);
  EXPECT_EQ(item.defaultValue, 9);
}

}  // namespace
