#include "NETWORK/OVApplicationBaseModel.h"

#include "Foundation/JsonText.h"

#include <gtest/gtest.h>

namespace base_model_test {

struct BaseAccountModel : OVApplicationBaseModel {
  std::string accountId;
  std::string balance = "0";
  std::int64_t level = 1;
};
BOOST_DESCRIBE_STRUCT(BaseAccountModel, (OVApplicationBaseModel), (accountId, balance, level))

struct PermissionModel : OVApplicationBaseModel {
  std::string code;
  std::string name;
};
BOOST_DESCRIBE_STRUCT(PermissionModel, (OVApplicationBaseModel), (code, name))

// Derived from another model class: its base's fields must survive copy and archive.
struct TradeAccountModel : BaseAccountModel {
  std::string userId;
  bool demo = true;  // set by the class itself; an archive without it keeps it
  std::shared_ptr<PermissionModel> owner;
  std::vector<std::shared_ptr<PermissionModel>> permissions;

  static foundation::ModelKeyTable mappingTable() { return {{"userId", {"id"}}}; }
  bool modelCustomTransformFromDictionary(const boost::json::object&) override { return !accountId.empty(); }
};
BOOST_DESCRIBE_STRUCT(TradeAccountModel, (BaseAccountModel), (userId, demo, owner, permissions))

TradeAccountModel sample() {
  auto m = foundation::modelFromJsonText<TradeAccountModel>(
      R"({"accountId":88001234567890123,"balance":1000.50,"level":"3","id":77,"demo":0,
          "owner":{"code":"SEARCH","name":"Search"},
          "permissions":[{"code":"PRIVATE_CHAT_USER_INFO"},{"code":"CREATE_GROUP_CHAT","name":"Group"}]})");
  EXPECT_TRUE(m);
  return m.value_or(TradeAccountModel{});
}

std::string fields(const TradeAccountModel& m) { return foundation::jsonText(foundation::modelToJson(m)); }

TEST(OVApplicationBaseModel, DerivedModelMapsItsBaseFields) {
  const TradeAccountModel m = sample();
  EXPECT_EQ(m.accountId, "88001234567890123");
  EXPECT_EQ(m.balance, "1000.50");
  EXPECT_EQ(m.level, 3);
  EXPECT_EQ(m.userId, "77");
  EXPECT_FALSE(m.demo);
  ASSERT_EQ(m.permissions.size(), 2u);
  EXPECT_EQ(m.permissions[1]->name, "Group");
}

TEST(OVApplicationBaseModel, CopyKeepsBaseFieldsAndUnsharesNestedModels) {
  const TradeAccountModel original = sample();
  for (TradeAccountModel copy : {TradeAccountModel::copyModel(original), TradeAccountModel::mutableCopyModel(original)}) {
    EXPECT_EQ(fields(copy), fields(original));
    EXPECT_EQ(copy.balance, "1000.50");
    copy.owner->code = "changed";
    copy.permissions[0]->code = "changed";
    EXPECT_EQ(original.owner->code, "SEARCH");
    EXPECT_EQ(original.permissions[0]->code, "PRIVATE_CHAT_USER_INFO");
  }
}

TEST(OVApplicationBaseModel, ArchiveRoundTripKeepsBaseFields) {
  const TradeAccountModel original = sample();
  const std::string bytes = OVApplicationBaseModel::encodeWithCoder(original);
  auto back = OVApplicationBaseModel::initWithCoder<TradeAccountModel>(bytes);
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(fields(*back.object), fields(original));
  EXPECT_EQ(back.object->accountId, "88001234567890123");
  EXPECT_EQ(back.object->level, 3);

  auto read = foundation::readKeyedArchive(bytes);
  ASSERT_TRUE(read);
  for (const char* key : {"_accountId", "_balance", "_level", "_userId", "_demo", "_owner", "_permissions"}) {
    EXPECT_TRUE(read.archive->entries().contains(key)) << key;
  }
}

TEST(OVApplicationBaseModel, UnarchiveStartsFromTheModelsOwnDefaults) {
  // An archive written before `demo` existed: the field keeps its initialiser's value, and the
  // archive's own entries still apply (the mapping hook is not a decoding step and does not run).
  auto back = OVApplicationBaseModel::initWithCoder<TradeAccountModel>(
      foundation::keyedArchiveBytes({{"_userId", "5"}, {"_removedField", 1}}));
  ASSERT_TRUE(back) << back.error;
  EXPECT_TRUE(back.object->demo);
  EXPECT_EQ(back.object->userId, "5");
  EXPECT_EQ(back.object->balance, "0");
  EXPECT_TRUE(back.object->accountId.empty());
}

TEST(OVApplicationBaseModel, CorruptArchiveGivesNoModel) {
  std::string bytes = OVApplicationBaseModel::encodeWithCoder(sample());
  bytes.resize(bytes.size() - 3);
  auto back = OVApplicationBaseModel::initWithCoder<TradeAccountModel>(bytes);
  EXPECT_FALSE(back);
  EXPECT_FALSE(back.error.empty());
}

}  // namespace base_model_test
