#include "UTIL/QDLUtil/UUIDManager.h"

#include "Foundation/SecureStore.h"
#include "UTIL/QDLUtil/KeyChainManager.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

bool wellFormed(const std::string& id) {
  static const std::regex form("[0-9A-F]{8}_[0-9A-F]{4}_4[0-9A-F]{3}_[89AB][0-9A-F]{3}_[0-9A-F]{12}");
  return std::regex_match(id, form);
}

TEST(UUIDManager, TheServiceNameIsTheDigestOfTheBundleIdentifier) {
  // MD5("com.vuvuz.app.uuid"), worked out with the md5sum command.
  EXPECT_EQ(UUIDManager::uuidKey(), "6b444bb38e9152931000625301fc3be3");
  EXPECT_EQ(UUIDManager::qdl_md5String(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(UUIDManager, MadeOnceAndStableAcrossRestarts) {
  testsupport::TemporaryDataRoot root;
  const std::string first = UUIDManager::UUID();
  EXPECT_EQ(first.size(), 36u);
  EXPECT_TRUE(wellFormed(first)) << first;
  EXPECT_EQ(UUIDManager::UUID(), first);

  // A restart: a new store over the same files.
  foundation::SecureStore::shared().setBackend(nullptr);
  EXPECT_EQ(UUIDManager::UUID(), first);

  UUIDManager::saveUUID("");
  UUIDManager::saveUUID(std::nullopt);
  EXPECT_EQ(UUIDManager::UUID(), first) << "an empty text is not stored";
}

TEST(UUIDManager, ReplacedWhenMalformedOrUnreadableAndNewAfterDeletion) {
  testsupport::TemporaryDataRoot root;
  const std::string first = UUIDManager::UUID();

  UUIDManager::saveUUID("0A1B2C3D-0000-4000-8000-000000000000");
  const std::string replaced = UUIDManager::UUID();
  EXPECT_TRUE(wellFormed(replaced)) << replaced;

  const std::string key = UUIDManager::uuidKey();
  foundation::SecureStore::shared().setString(key, key, "not an archive");
  const std::string afterGarbage = UUIDManager::UUID();
  EXPECT_TRUE(wellFormed(afterGarbage));
  EXPECT_NE(afterGarbage, replaced);

  UUIDManager::deleteUUID();
  EXPECT_FALSE(KeyChainManager::load(key));
  const std::string fresh = UUIDManager::UUID();
  EXPECT_TRUE(wellFormed(fresh));
  EXPECT_NE(fresh, afterGarbage);
}

}  // namespace
