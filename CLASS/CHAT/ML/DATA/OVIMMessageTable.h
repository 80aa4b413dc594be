#pragma once
// The signed-in account's local chat history: one SQLite file per account under the data
// folder, named from a hash of the user id, opened at log-in and closed at log-out, so one
// user's messages never show under another's. Owned by the session (one current table);
// reads and writes run on the main thread, the background save on the table's own queue
// with its own connection. Database failures are logged and reported, never thrown.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "Database/ObjectStore.h"
#include "Database/SqliteDatabase.h"
#include "Foundation/Dispatch.h"

class OVIMMessageTable {
 public:
  // Opens (creating when needed) the table of `userId` under `folder`; none on failure or
  // an empty user id, with the reason in `error`.
  static std::unique_ptr<OVIMMessageTable> open(const std::filesystem::path& folder, const std::string& userId,
                                                std::string& error);
  // "im-" + hex SHA-256 of the user id + ".sqlite": no user text reaches the file system.
  static std::string fileNameForUser(const std::string& userId);

  // The signed-in user's table (main thread): replaced at log-in, dropped at log-out.
  static OVIMMessageTable* current();
  static bool openCurrent(const std::filesystem::path& folder, const std::string& userId);
  // Waits for pending background saves, then closes the file.
  static void closeCurrent();

  OVIMMessageTable(const OVIMMessageTable&) = delete;
  OVIMMessageTable& operator=(const OVIMMessageTable&) = delete;
  ~OVIMMessageTable();

  // Writing (a message whose id is stored replaces that row) ---
  bool saveOrUpdate(const OVIMMessageDataModel& message);
  // All or nothing.
  bool saveOrUpdate(const std::vector<OVIMMessageDataModel>& messages);
  // Saves on the table's queue and returns at once; `completion` (may be empty) then runs on
  // the main queue with the outcome.
  void saveOrUpdateInBackground(std::vector<OVIMMessageDataModel> messages, std::function<void(bool)> completion);
  bool removeMessage(const std::string& id);

  // Reading ---
  // That chat's messages sent strictly before `before` (ms), newest first, at most `count`.
  std::vector<OVIMMessageDataModel> findWithChatId(std::int64_t chatId, double before, std::int64_t count);

  const std::filesystem::path& path() const { return path_; }
  // Blocks until the background saves queued so far are done.
  void waitForBackgroundSaves();

 private:
  explicit OVIMMessageTable(std::filesystem::path path);

  std::filesystem::path path_;
  database::Database db_;
  database::ObjectStore<OVIMMessageDataModel> store_;
  // Touched only by blocks on queue_, which is destroyed (finished and joined) first.
  database::Database workerDb_;
  database::ObjectStore<OVIMMessageDataModel> workerStore_;
  // One worker thread: saves run one at a time, in the order they were asked for.
  dispatch::BackgroundQueue queue_{1};
};
