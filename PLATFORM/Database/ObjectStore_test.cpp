#include "Database/ObjectStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace database;

struct Note {
  std::string key;
  std::int64_t group = 0;
  double at = 0;
  std::string body;
  bool pinned = false;
  std::string notStored;  // left out of the description

  static constexpr std::string_view storeTableName = "Note";
  static constexpr std::string_view storePrimaryKey = "key";
  static constexpr std::string_view storeIndex[] = {"group", "at"};
};
BOOST_DESCRIBE_STRUCT(Note, (), (key, group, at, body, pinned))

Note note(std::string key, std::int64_t group, double at, std::string body = {}) {
  Note n;
  n.key = std::move(key);
  n.group = group;
  n.at = at;
  n.body = std::move(body);
  return n;
}

StoreQuery where(std::vector<StoreCondition> conditions, std::string_view orderBy = {}, bool descending = false,
                 std::optional<std::int64_t> limit = {}) {
  return StoreQuery{std::move(conditions), orderBy, descending, limit};
}

class ObjectStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = fs::temp_directory_path() / ("vuvuz-store-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db");
    fs::remove(path_);
    db_ = std::make_unique<Database>(path_.string());
    store_ = std::make_unique<ObjectStore<Note>>(*db_);
  }
  void TearDown() override {
    store_.reset();
    db_.reset();
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path_.string() + suffix);
  }

  std::vector<std::string> keys(const StoreQuery& q) {
    std::vector<std::string> k;
    for (const auto& n : store_->find(q)) k.push_back(n.key);
    return k;
  }

  fs::path path_;
  std::unique_ptr<Database> db_;
  std::unique_ptr<ObjectStore<Note>> store_;
};

TEST_F(ObjectStoreTest, StoresEveryDescribedFieldAndReadsItBackUnchanged) {
  const std::string hostile[] = {
      "plain",
      "it's \"quoted\"; DROP TABLE \"Note\"; --",
      "'); DELETE FROM Note WHERE ('1'='1",
      "ünïcødé ✓ 中文",
      std::string("nul\0inside", 10),
      "",
  };
  std::int64_t group = INT64_MIN;
  for (const auto& text : hostile) {
    Note n = note(text + "#key", group, 1.5e12 + 0.25, text);
    n.pinned = true;
    n.notStored = "dropped";
    store_->saveOrUpdate(n);
    const auto rows = store_->find(where({{"key", Comparison::Equal, n.key}}));
    ASSERT_EQ(rows.size(), 1u) << text;
    EXPECT_EQ(rows[0].key, n.key);
    EXPECT_EQ(rows[0].group, group);
    EXPECT_EQ(rows[0].at, n.at);
    EXPECT_EQ(rows[0].body, text);
    EXPECT_TRUE(rows[0].pinned);
    EXPECT_EQ(rows[0].notStored, "");
    group = INT64_MAX;
  }
  EXPECT_EQ(store_->find(StoreQuery{}).size(), std::size(hostile));
}

TEST_F(ObjectStoreTest, SaveReplacesTheRowWithTheSameKey) {
  store_->saveOrUpdate(note("a", 1, 1, "old"));
  store_->saveOrUpdate(std::vector<Note>{note("b", 1, 2, "other"), note("a", 2, 3, "new")});
  const auto rows = store_->find(where({{"key", Comparison::Equal, std::string("a")}}));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].body, "new");
  EXPECT_EQ(rows[0].group, 2);
  EXPECT_EQ(store_->find(StoreQuery{}).size(), 2u);

  store_->removeByPrimaryKey(std::string("a"));
  EXPECT_EQ(keys(StoreQuery{}), std::vector<std::string>{"b"});
}

TEST_F(ObjectStoreTest, QueriesFilterOrderAndLimit) {
  store_->saveOrUpdate(std::vector<Note>{
      note("a", 1, 10), note("b", 1, 20), note("c", 2, 30), note("d", 1, 40), note("e", 1, 50)});
  struct Case {
    const char* name;
    StoreQuery query;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"equal and less, newest first",
       where({{"group", Comparison::Equal, std::int64_t{1}}, {"at", Comparison::Less, 50.0}}, "at", true, 10),
       {"d", "b", "a"}},
      {"limit", where({{"group", Comparison::Equal, std::int64_t{1}}}, "at", true, 2), {"e", "d"}},
      {"ascending", where({{"at", Comparison::GreaterOrEqual, 30.0}}, "at"), {"c", "d", "e"}},
      {"bounds", where({{"at", Comparison::Greater, 10.0}, {"at", Comparison::LessOrEqual, 20.0}}, "at"), {"b"}},
      {"no match", where({{"group", Comparison::Equal, std::int64_t{9}}}, "at", true, 5), {}},
      {"text that looks like SQL matches nothing",
       where({{"key", Comparison::Equal, std::string("a' OR '1'='1")}}),
       {}},
  };
  for (const auto& c : cases) EXPECT_EQ(keys(c.query), c.expected) << c.name;
}

TEST_F(ObjectStoreTest, NamingAFieldThatIsNotStoredIsACallerBug) {
  EXPECT_THROW(store_->find(where({{"notStored", Comparison::Equal, std::string("x")}})), std::logic_error);
  EXPECT_THROW(store_->find(where({}, "nope", true)), std::logic_error);
}

TEST_F(ObjectStoreTest, ReopenedFileKeepsItsRows) {
  store_->saveOrUpdate(note("kept", 7, 1, "body"));
  store_.reset();
  db_ = std::make_unique<Database>(path_.string());
  store_ = std::make_unique<ObjectStore<Note>>(*db_);
  EXPECT_EQ(keys(StoreQuery{}), std::vector<std::string>{"kept"});
}

TEST(DatabaseTest, UnopenableAndCorruptFilesThrowDatabaseError) {
  EXPECT_THROW(Database("/nonexistent-dir/x/y.db"), DatabaseError);
  const auto junk = fs::temp_directory_path() / ("vuvuz-junk-" + std::to_string(::getpid()) + ".db");
  { std::FILE* f = std::fopen(junk.c_str(), "wb"); std::fputs(std::string(4096, 'j').c_str(), f); std::fclose(f); }
  EXPECT_THROW({ Database db(junk.string()); ObjectStore<Note> store(db); }, DatabaseError);
  fs::remove(junk);
}

TEST(QuoteIdentifierTest, DoublesEmbeddedQuotes) {
  EXPECT_EQ(quoteIdentifier("chatId"), "\"chatId\"");
  EXPECT_EQ(quoteIdentifier("a\"b"), "\"a\"\"b\"");
  EXPECT_EQ(quoteIdentifier(""), "\"\"");
}

}  // namespace
