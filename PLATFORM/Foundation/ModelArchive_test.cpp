#include "Foundation/ModelArchive.h"

#include "Foundation/JsonText.h"
#include "Foundation/ModelCopy.h"

#include <boost/describe/class.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace archive_test {

struct Item {
  std::string code;
  double value = 0;
};
BOOST_DESCRIBE_STRUCT(Item, (), (code, value))

struct Settings {
  std::string title = "title";
  std::string price;
  std::int64_t count = 3;
  std::uint64_t id = 0;
  bool shown = true;
  double ratio = 0.5;
  std::optional<std::string> note;
  std::vector<std::int64_t> numbers;
  boost::json::value raw;
  Item item;
  std::vector<Item> items;
  std::shared_ptr<Item> spare;
  std::vector<std::shared_ptr<Item>> shared;

  static foundation::ModelKeyTable mappingTable() { return {{"title", {"t"}}}; }  // not used by archives
};
BOOST_DESCRIBE_STRUCT(Settings, (), (title, price, count, id, shown, ratio, note, numbers, raw, item, items, spare, shared))

Settings filled() {
  Settings s;
  s.title = "Quotes \"live\"";
  s.price = "0.00001";
  s.count = -9007199254740993LL;
  s.id = 18446744073709551615ULL;
  s.shown = false;
  s.ratio = 0.1 + 0.2;
  s.note = "n";
  s.numbers = {1, 2, 3};
  s.raw = boost::json::parse(R"({"k":[1,"x",null]})");
  s.item = {"I", 1.25};
  s.items = {{"A", 0.3}, {"B", 1e-9}};
  s.spare = std::make_shared<Item>(Item{"S", 2});
  s.shared = {std::make_shared<Item>(Item{"X", 3})};
  return s;
}

// Every field compared through its JSON form (exact for all our field types).
std::string fields(const Settings& s) { return foundation::jsonText(foundation::modelToJson(s)); }

TEST(ModelArchive, RoundTripKeepsEveryField) {
  const Settings original = filled();
  const std::string bytes = foundation::archiveModel(original);
  auto back = foundation::unarchiveModel<Settings>(bytes);
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(fields(*back.object), fields(original));
  EXPECT_EQ(back.object->ratio, original.ratio);  // bit for bit
  EXPECT_EQ(back.object->id, original.id);
}

TEST(ModelArchive, EntriesUseStorageNames) {
  auto read = foundation::readKeyedArchive(foundation::archiveModel(filled()));
  ASSERT_TRUE(read);
  const boost::json::object& entries = read.archive->entries();
  EXPECT_TRUE(entries.contains("_title"));  // the storage name, not the JSON key table's "t"
  EXPECT_TRUE(entries.contains("_count"));
  EXPECT_TRUE(entries.at("_item").as_object().contains("_code"));
  EXPECT_FALSE(entries.contains("title"));
}

TEST(ModelArchive, NonFiniteDoublesSurvive) {
  Settings s;
  for (double d : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
    s.ratio = d;
    auto back = foundation::unarchiveModel<Settings>(foundation::archiveModel(s));
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(back.object->ratio, d);
  }
  s.ratio = std::nan("");
  auto back = foundation::unarchiveModel<Settings>(foundation::archiveModel(s));
  ASSERT_TRUE(back);
  EXPECT_TRUE(std::isnan(back.object->ratio));
}

TEST(ModelArchive, MissingEntriesKeepDefaultsAndUnknownOnesAreIgnored) {
  boost::json::object entries = {{"_price", "1.5"}, {"_gone", 12}, {"_count", "not a number"}};
  auto back = foundation::unarchiveModel<Settings>(foundation::keyedArchiveBytes(entries));
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(back.object->price, "1.5");
  EXPECT_EQ(back.object->title, "title");
  EXPECT_EQ(back.object->count, 3);
  EXPECT_TRUE(back.object->shown);
}

class ModelArchiveCorrupt : public ::testing::TestWithParam<std::string> {};

TEST_P(ModelArchiveCorrupt, GivesAnErrorAndNoObject) {
  auto back = foundation::unarchiveModel<Settings>(GetParam());
  EXPECT_FALSE(back);
  EXPECT_FALSE(back.error.empty());
}

const std::string kGood = foundation::archiveModel(filled());

INSTANTIATE_TEST_SUITE_P(
    Bytes, ModelArchiveCorrupt,
    ::testing::Values(std::string(), std::string("\x00\x01\x02", 3), kGood.substr(0, kGood.size() / 2),
                      kGood.substr(1), std::string(R"({"_title":"x"})"),
                      std::string(R"({"$archiver":"other","$version":1,"$top":{}})"),
                      std::string(R"({"$archiver":"vuvuz.keyed","$version":2,"$top":{}})"),
                      std::string(R"({"$archiver":"vuvuz.keyed","$version":1,"$top":[1]})"),
                      std::string(R"({"$archiver":"vuvuz.keyed","$version":1})"), std::string("[]")));

TEST(ModelCopy, NestedModelsAreCopiedNotShared) {
  const Settings original = filled();
  Settings copy = foundation::deepCopyModel(original);
  EXPECT_EQ(fields(copy), fields(original));
  copy.spare->code = "changed";
  copy.shared[0]->code = "changed";
  copy.items[0].code = "changed";
  EXPECT_EQ(original.spare->code, "S");
  EXPECT_EQ(original.shared[0]->code, "X");
  EXPECT_EQ(original.items[0].code, "A");
}

}  // namespace archive_test
