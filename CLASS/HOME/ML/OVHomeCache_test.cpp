// The Home content cache as stored in the defaults store: its keys, the class check that deletes a
// record holding a foreign element, and the records that read back as nothing.
#include "HOME/ML/OVHomeCache.h"

#include "COMMON/LAUNCH/OVApplicationBannerModel.h"
#include "FOLLOW/ML/OVMasterFollowListModel.h"
#include "Foundation/KeyedArchive.h"
#include "Foundation/UserDefaults.h"
#include "HOME/ML/OVHomeAnalyze.h"
#include "HOME/ML/OVHomeNotice.h"
#include "HOME/ML/OVHomeProfitPost.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

namespace {

namespace json = boost::json;

foundation::UserDefaults& defaults() { return foundation::UserDefaults::standardUserDefaults(); }

void storeBytes(const std::string& bytes) {
  defaults().setData(foundation::Bytes(bytes.begin(), bytes.end()), kZUDHomeCacheKey);
}

json::object storedEntries() {
  const auto bytes = defaults().dataForKey(kZUDHomeCacheKey);
  EXPECT_TRUE(bytes.has_value());
  auto read = foundation::readKeyedArchive(std::string(bytes->begin(), bytes->end()));
  EXPECT_TRUE(read) << read.error;
  return read ? read.archive->entries() : json::object{};
}

template <class T>
std::shared_ptr<T> make(std::function<void(T&)> fill) {
  auto model = std::make_shared<T>();
  fill(*model);
  return model;
}

class HomeCache : public ::testing::Test {
 protected:
  testsupport::TemporaryDataRoot root;
};

TEST_F(HomeCache, RoundTripsEveryListUnderItsOwnKeys) {
  auto banner = make<OVApplicationBannerModel>([](auto& b) { b.img = "https://x/1.png", b.link = "vuvuz://orv/app/main"; });
  auto notice = make<OVHomeNotice>([](auto& n) { n.id = "N1", n.title = "Closed on Friday", n.link = "", n.time = "1"; });
  auto post = make<OVHomeProfitPost>([](auto& p) { p.nickname = "ann", p.openDirection = "BUY", p.profit = "12.5"; });
  auto order = make<OVMasterFollowListModel>([](auto& o) { o.followOrderId = "FO1", o.followPeopleCount = 4; });
  auto analysis = make<OVHomeAnalyze>([](auto& a) { a.id = 9, a.name = "XAUUSD", a.supportFlag = true; });
  OVHomeCache({{banner}}, {{notice}}, {{post}}, {{order}}, {{analysis}}).cache();

  const auto entries = storedEntries();
  for (const char* key : {"_banners", "_notices", "_profits", "_follows", "_analyzes"})
    EXPECT_TRUE(entries.contains(key)) << key;
  const auto& storedNotice = entries.at("_notices").as_array().at(0).as_object();
  for (const char* key : {"_content", "_id", "_link", "_title", "_time"}) EXPECT_TRUE(storedNotice.contains(key)) << key;
  const auto& storedPost = entries.at("_profits").as_array().at(0).as_object();
  for (const char* key : {"_isBuy", "_closePrice", "_closeTime", "_nickname", "_openDirection", "_openPrice",
                          "_profilePhoto", "_profit", "_symbol", "_volume"})
    EXPECT_TRUE(storedPost.contains(key)) << key;

  auto read = OVHomeCache::getCache();
  ASSERT_NE(read, nullptr);
  ASSERT_TRUE(read->banners && read->notices && read->profits && read->follows && read->analyzes);
  EXPECT_EQ(read->banners->at(0)->link, "vuvuz://orv/app/main");
  EXPECT_EQ(read->notices->at(0)->title, "Closed on Friday");
  EXPECT_EQ(read->profits->at(0)->profit, "12.5");
  EXPECT_TRUE(read->profits->at(0)->u_isBuy());
  EXPECT_EQ(read->follows->at(0)->followPeopleCount, 4);
  EXPECT_EQ(read->analyzes->at(0)->id, 9);
  EXPECT_TRUE(read->analyzes->at(0)->supportFlag);
}

TEST_F(HomeCache, ARecordWithoutAnalysesReadsBackWithAnalysesAbsent) {
  OVHomeCache({{}}, {{}}, {{}}, {{}}, std::nullopt).cache();
  EXPECT_FALSE(storedEntries().contains("_analyzes"));
  auto read = OVHomeCache::getCache();
  ASSERT_NE(read, nullptr);
  EXPECT_FALSE(read->analyzes.has_value());
  ASSERT_TRUE(read->banners.has_value());
  EXPECT_TRUE(read->banners->empty());
}

TEST_F(HomeCache, RecordsThatReadAsNothing) {
  const std::string notice = OVHomeCache(std::nullopt, {{std::make_shared<OVHomeNotice>()}}, std::nullopt,
                                         std::nullopt, std::nullopt)
                                 .archiveBytes();
  auto noticeEntry = foundation::readKeyedArchive(notice).archive->entries().at("_notices");
  struct Case {
    const char* name;
    std::string bytes;
    bool staysStored;
  };
  const Case cases[] = {
      {"bytes that are no archive", "not an archive at all", true},
      {"a notice among the banners", foundation::keyedArchiveBytes(json::object{{"_banners", noticeEntry}}), false},
      {"an element without its class", foundation::keyedArchiveBytes(json::object{{"_profits", json::array{json::object{}}}}),
       false},
      {"a list that is no list", foundation::keyedArchiveBytes(json::object{{"_follows", "text"}}), false},
  };
  for (const auto& c : cases) {
    storeBytes(c.bytes);
    EXPECT_EQ(OVHomeCache::getCache(), nullptr) << c.name;
    EXPECT_EQ(defaults().dataForKey(kZUDHomeCacheKey).has_value(), c.staysStored) << c.name;
  }
  defaults().removeObjectForKey(kZUDHomeCacheKey);
  EXPECT_EQ(OVHomeCache::getCache(), nullptr) << "nothing stored";
}

TEST_F(HomeCache, ClearRemovesTheRecord) {
  OVHomeCache().cache();
  ASSERT_NE(OVHomeCache::getCache(), nullptr);
  OVHomeCache::clear();
  EXPECT_FALSE(defaults().dataForKey(kZUDHomeCacheKey).has_value());
}

TEST(HomeProfitPost, IsBuyReadsTheDirectionExactlyAndIgnoresAStoredValue) {
  struct Case {
    const char* direction;
    bool stored, buy;
  };
  const Case cases[] = {{"BUY", false, true}, {"buy", true, false}, {"SELL", true, false}, {"", false, false}};
  for (const auto& c : cases) {
    OVHomeProfitPost post;
    post.openDirection = c.direction;
    post.isBuy = c.stored;
    EXPECT_EQ(post.u_isBuy(), c.buy) << c.direction;
  }
}

}  // namespace
