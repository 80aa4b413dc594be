#include "CATEGORY/NSObject+QDLProperties.h"

#include "CATEGORY/NSMutableArray+Operation.h"
#include "Foundation/RunLoop.h"

#include <boost/describe/class.hpp>
#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

struct PropertiesBase {
  std::string baseName;
};
BOOST_DESCRIBE_STRUCT(PropertiesBase, (), (baseName))

struct PropertiesModel : PropertiesBase {
  std::string name = "initial";
  std::int64_t count = 7;
  std::optional<std::string> note;
  bool enabled = false;
};
BOOST_DESCRIBE_STRUCT(PropertiesModel, (PropertiesBase), (name, count, note, enabled))

TEST(Properties, NamesAreTheClassesOwnFieldsInOrder) {
  EXPECT_EQ(propertyNames<PropertiesModel>(), (std::vector<std::string>{"name", "count", "note", "enabled"}));
}

TEST(Properties, DataDictionaryMapsOwnFieldsAndAnAbsentValueToEmptyText) {
  PropertiesModel model;
  model.baseName = "base";
  EXPECT_EQ(mx_dataDictionary(model), boost::json::parse(R"({"name":"initial","count":7,"note":"","enabled":false})"));
  // Asked by name, a base's field is found too; a name of no field is left out.
  EXPECT_EQ(propertiesAndValuesDictionary(model, {"baseName", "missing"}), boost::json::parse(R"({"baseName":"base"})"));
}

TEST(Properties, SetAttributesOnTheMainThreadSetsBeforeReturning) {
  auto model = std::make_shared<PropertiesModel>();
  model->note = "old";
  setAttributes(boost::json::parse(R"({"Name":"upper first letter","count":"12","note":null,"enabled":true,
                                       "baseName":"b","unknown":1,"":2})")
                    .as_object(),
                model);
  EXPECT_EQ(model->name, "upper first letter");
  EXPECT_EQ(model->count, 12);
  EXPECT_EQ(model->note, std::nullopt);
  EXPECT_TRUE(model->enabled);
  EXPECT_EQ(model->baseName, "b");
}

TEST(Properties, UnreadableValuesLeaveTheField) {
  auto model = std::make_shared<PropertiesModel>();
  mx_setDataDictionary(model, boost::json::parse(R"({"count":"seven","name":[1]})").as_object());
  EXPECT_EQ(model->count, 7);
  EXPECT_EQ(model->name, "initial");
  setAttributes(boost::json::object{{"count", 1}}, std::shared_ptr<PropertiesModel>());  // nothing to set
}

TEST(Properties, SetAttributesFromAnotherThreadRunsOnTheMainQueue) {
  foundation::RunLoop::main().runPending();
  auto model = std::make_shared<PropertiesModel>();
  std::thread([model] { setAttributes(boost::json::object{{"count", 3}}, model); }).join();
  EXPECT_EQ(model->count, 7) << "not before the main queue runs";
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(model->count, 3);
}

TEST(MoveObject, MovesOnlyBetweenExistingDifferentPositions) {
  const struct {
    std::size_t from, to;
    std::vector<int> expected;
  } cases[] = {
      {0, 2, {2, 3, 1, 4}}, {3, 0, {4, 1, 2, 3}}, {1, 1, {1, 2, 3, 4}}, {1, 4, {1, 2, 3, 4}}, {4, 0, {1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    std::vector<int> list{1, 2, 3, 4};
    mx_moveObjectAtIndex(list, c.from, c.to);
    EXPECT_EQ(list, c.expected) << c.from << " -> " << c.to;
  }
}

}  // namespace
