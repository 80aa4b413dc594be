#include "MARKETS/OTHER/OVMaketsSettingManager.h"

#include "Foundation/KeyedArchive.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "support/TemporaryDataRoot.h"

#include <boost/json/serialize.hpp>
#include <gtest/gtest.h>

namespace {

using foundation::UserDefaults;

struct Flags {
  bool spread, color, price, desc, time;
  uint64_t style;
  bool shining, position;
};

Flags flagsOf(const OVMaketsSettingManager& s) {
  return {s.showSpread, s.showColor, s.showPrice, s.showDesc, s.showUpdateTime, s.listStyle, s.shining, s.showPosition};
}

void expectFlags(const OVMaketsSettingManager& s, const Flags& f) {
  const Flags got = flagsOf(s);
  EXPECT_EQ(got.spread, f.spread);
  EXPECT_EQ(got.color, f.color);
  EXPECT_EQ(got.price, f.price);
  EXPECT_EQ(got.desc, f.desc);
  EXPECT_EQ(got.time, f.time);
  EXPECT_EQ(got.style, f.style);
  EXPECT_EQ(got.shining, f.shining);
  EXPECT_EQ(got.position, f.position);
}

void store(const std::string& bytes) {
  UserDefaults::standardUserDefaults().setData(foundation::Bytes(bytes.begin(), bytes.end()), kQuotationSettingCacheKey);
}

class QuoteDisplaySettings : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = OVMaketsSettingManager::shared(); }
  void TearDown() override { OVMaketsSettingManager::shared() = saved_; }
  testsupport::TemporaryDataRoot root_;
  OVMaketsSettingManager saved_ = OVMaketsSettingManager::defaultSettings();
};

TEST_F(QuoteDisplaySettings, NothingStoredGivesTheDefaults) {
  expectFlags(OVMaketsSettingManager::loadStored(), {true, true, true, false, true, 0, true, true});
}

TEST_F(QuoteDisplaySettings, SavedSettingsReadBackInTheNextProcess) {
  auto& settings = OVMaketsSettingManager::shared();
  settings = OVMaketsSettingManager::defaultSettings();
  settings.listStyle = 2;
  settings.showColor = false;
  settings.save();
  UserDefaults::resetStandardUserDefaults();  // a new process opens the stored file again
  expectFlags(OVMaketsSettingManager::loadStored(), {true, false, true, false, true, 2, true, true});

  const auto bytes = UserDefaults::standardUserDefaults().dataForKey(kQuotationSettingCacheKey);
  ASSERT_TRUE(bytes);
  const auto archive = foundation::readKeyedArchive(std::string_view(reinterpret_cast<const char*>(bytes->data()),
                                                                    bytes->size()));
  ASSERT_TRUE(archive);
  for (const char* key : {"_showSpread", "_showColor", "_showPrice", "_showDesc", "_showUpdateTime", "_listStyle",
                          "_shining", "_showPosition"}) {
    ASSERT_TRUE(archive.archive->entries().contains(key)) << key;
    EXPECT_TRUE(archive.archive->entries().at(key).is_number()) << key << " " << boost::json::serialize(archive.archive->entries());
  }
}

TEST_F(QuoteDisplaySettings, MissingEntriesDecodeAsOffAndUnreadableDataAsDefaults) {
  const std::string full = OVApplicationBaseModel::encodeWithCoder(OVMaketsSettingManager::defaultSettings());
  auto entries = foundation::readKeyedArchive(full).archive->entries();
  entries.erase("_showPosition");
  store(foundation::keyedArchiveBytes(entries));
  expectFlags(OVMaketsSettingManager::loadStored(), {true, true, true, false, true, 0, true, false});

  store("not an archive");
  expectFlags(OVMaketsSettingManager::loadStored(), {true, true, true, false, true, 0, true, true});
}

TEST_F(QuoteDisplaySettings, EverySavePostsOnce) {
  int posts = 0;
  auto token = foundation::NotificationCenter::defaultCenter().addObserver(kQuotationSettingChangedNotification,
                                                                          [&](const auto&) { ++posts; });
  auto& settings = OVMaketsSettingManager::shared();
  settings.showSpread = false;  // setters alone announce nothing
  EXPECT_EQ(posts, 0);
  settings.save();
  EXPECT_EQ(posts, 1);
  settings.save();  // nothing changed
  EXPECT_EQ(posts, 2);
}

}  // namespace
