#include "CHAT/ML/DATA/OVIMMessageTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <unistd.h>

#include "Foundation/RunLoop.h"

namespace {

namespace fs = std::filesystem;

OVIMMessageDataModel message(std::string id, std::int64_t chatId, double sendTime, std::string content = "c") {
  OVIMMessageDataModel m;
  m.id = std::move(id);
  m.chatId = chatId;
  m.sendTime = sendTime;
  m.content = std::move(content);
  return m;
}

std::vector<std::string> ids(const std::vector<OVIMMessageDataModel>& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(r.id);
  return out;
}

class OVIMMessageTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("vuvuz-chat-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    std::string error;
    table_ = OVIMMessageTable::open(folder_, "1001", error);
    ASSERT_TRUE(table_) << error;
  }
  void TearDown() override {
    table_.reset();
    OVIMMessageTable::closeCurrent();
    fs::remove_all(folder_);
  }

  fs::path folder_;
  std::unique_ptr<OVIMMessageTable> table_;
};

TEST_F(OVIMMessageTableTest, FindsOneChatStrictlyBeforeTheTimeNewestFirst) {
  EXPECT_TRUE(table_->findWithChatId(1, 1e15, 100).empty()) << "empty table";
  ASSERT_TRUE(table_->saveOrUpdate(std::vector<OVIMMessageDataModel>{
      message("a", 1, 100), message("b", 1, 200), message("x", 2, 250), message("c", 1, 300),
      message("d", 1, 400)}));
  struct Case {
    const char* name;
    std::int64_t chatId;
    double before;
    std::int64_t count;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"all before, newest first", 1, 1000, 100, {"d", "c", "b", "a"}},
      {"a message at exactly the time is left out", 1, 300, 100, {"b", "a"}},
      {"at most count", 1, 1000, 2, {"d", "c"}},
      {"other chats are not mixed in", 2, 1000, 100, {"x"}},
      {"nothing before the first", 1, 100, 100, {}},
      {"unknown chat", 3, 1000, 100, {}},
      {"zero count", 1, 1000, 0, {}},
      {"negative count", 1, 1000, -1, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ids(table_->findWithChatId(c.chatId, c.before, c.count)), c.expected) << c.name;
}

TEST_F(OVIMMessageTableTest, SavingAStoredIdReplacesTheRow) {
  ASSERT_TRUE(table_->saveOrUpdate(message("m1", 1, 100, "first")));
  ASSERT_TRUE(table_->saveOrUpdate(std::vector<OVIMMessageDataModel>{message("m1", 1, 150, "edited"),
                                                                    message("m2", 1, 200)}));
  const auto rows = table_->findWithChatId(1, 1000, 100);
  ASSERT_EQ(ids(rows), (std::vector<std::string>{"m2", "m1"}));
  EXPECT_EQ(rows[1].content, "edited");
  EXPECT_EQ(rows[1].sendTime, 150);

  ASSERT_TRUE(table_->removeMessage("m1"));
  EXPECT_EQ(ids(table_->findWithChatId(1, 1000, 100)), std::vector<std::string>{"m2"});
}

TEST_F(OVIMMessageTableTest, StoresEveryFieldAndHostileTextUnchanged) {
  OVIMMessageDataModel m = message("'; DROP TABLE \"OVIMMessageDataModel\"; --", INT64_MAX, 1730000000123.0,
                                   "it's \"fine\"; DELETE FROM OVIMMessageDataModel WHERE 1=1; SELECT * --");
  m.imUserIdTo = INT64_MIN;
  m.userIdFrom = 9007199254740993;
  m.groupId = -1;
  m.userIdTo = 3;
  m.imUserIdFrom = 4;
  m.fileType = "AUDIO";
  m.fileUrl = "https://x/y.amr?a=1&b='2'";
  m.quoteMessage = R"({"content":"q"})";
  m.imUserFromNickname = "Zoë 中文";
  m.imUserFromProfilePhoto = "p";
  m.messageAckStatus = "READ";
  m.extension = "e";
  m.imageWidth = 1.25;
  m.imageHeight = 2.5;
  m.audioDuration = 59.9;
  ASSERT_TRUE(table_->saveOrUpdate(m));
  const auto rows = table_->findWithChatId(INT64_MAX, 2e12, 1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].toJsonString(), m.toJsonString());
}

TEST_F(OVIMMessageTableTest, EachUserHasTheirOwnFile) {
  ASSERT_TRUE(OVIMMessageTable::openCurrent(folder_, "userA"));
  OVIMMessageTable::current()->saveOrUpdate(message("secret", 7, 100));
  EXPECT_EQ(OVIMMessageDataModel::findWithChatId(7, 1000, 10).size(), 1u);

  ASSERT_TRUE(OVIMMessageTable::openCurrent(folder_, "userB"));
  EXPECT_TRUE(OVIMMessageDataModel::findWithChatId(7, 1000, 10).empty()) << "A's row shows under B";

  OVIMMessageTable::closeCurrent();
  EXPECT_TRUE(OVIMMessageDataModel::findWithChatId(7, 1000, 10).empty()) << "signed out";

  ASSERT_TRUE(OVIMMessageTable::openCurrent(folder_, "userA"));
  EXPECT_EQ(OVIMMessageDataModel::findWithChatId(7, 1000, 10).size(), 1u) << "A's history is kept";

  // A user id never becomes part of a path.
  const std::string name = OVIMMessageTable::fileNameForUser("../../etc/passwd");
  EXPECT_EQ(name.find('/'), std::string::npos);
  EXPECT_NE(name, OVIMMessageTable::fileNameForUser("../../etc/passwc"));
  std::string error;
  EXPECT_FALSE(OVIMMessageTable::open(folder_, "", error));
  EXPECT_FALSE(error.empty());
}

TEST_F(OVIMMessageTableTest, TheFilesAreTheUsersAloneInAPrivateFolder) {
  ASSERT_TRUE(table_->saveOrUpdate(message("a", 1, 100)));
  const auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
  EXPECT_EQ(mode(folder_), fs::perms::owner_all);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder_)) {
    ++files;
    EXPECT_EQ(mode(entry.path()), fs::perms::owner_read | fs::perms::owner_write) << entry.path();
  }
  EXPECT_GE(files, 2) << "the database and its write-ahead log";

  // A folder and file left readable by an earlier version are tightened at the next open.
  table_.reset();
  fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  for (const auto& entry : fs::directory_iterator(folder_))
    fs::permissions(entry.path(), fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
  std::string error;
  table_ = OVIMMessageTable::open(folder_, "1001", error);
  ASSERT_TRUE(table_) << error;
  ASSERT_TRUE(table_->saveOrUpdate(message("b", 1, 200)));
  EXPECT_EQ(mode(folder_), fs::perms::owner_all);
  EXPECT_EQ(mode(folder_ / OVIMMessageTable::fileNameForUser("1001")), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(OVIMMessageTableTest, BackgroundSaveReturnsAtOnceAndCompletesOnTheMainQueue) {
  // Another connection holds the write lock, so the save cannot finish while we look.
  database::Database other(table_->path().string());
  other.run("BEGIN IMMEDIATE");
  std::optional<bool> outcome;
  bool onMainThread = false;
  table_->saveOrUpdateInBackground({message("b1", 1, 100), message("b2", 1, 200)}, [&](bool saved) {
    outcome = saved;
    onMainThread = foundation::isMainThread();
  });
  EXPECT_FALSE(outcome) << "the caller waited for the save";
  EXPECT_TRUE(table_->findWithChatId(1, 1000, 10).empty());
  other.run("COMMIT");

  ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return outcome.has_value(); }, 30));
  EXPECT_TRUE(*outcome);
  EXPECT_TRUE(onMainThread);
  EXPECT_EQ(ids(table_->findWithChatId(1, 1000, 10)), (std::vector<std::string>{"b2", "b1"}));

  table_->saveOrUpdateInBackground({message("b3", 1, 300)}, {});  // no completion is fine
  table_->waitForBackgroundSaves();
  EXPECT_EQ(table_->findWithChatId(1, 1000, 10).size(), 3u);
}

TEST_F(OVIMMessageTableTest, ACorruptFileFailsToOpenWithoutCrashing) {
  table_.reset();
  const fs::path file = folder_ / OVIMMessageTable::fileNameForUser("broken");
  std::ofstream(file, std::ios::binary) << std::string(8192, 'z');
  std::string error;
  EXPECT_FALSE(OVIMMessageTable::open(folder_, "broken", error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(OVIMMessageTable::openCurrent(folder_, "broken"));
  EXPECT_TRUE(OVIMMessageDataModel::findWithChatId(1, 1000, 10).empty());
}

}  // namespace
