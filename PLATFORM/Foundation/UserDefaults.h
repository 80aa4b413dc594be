#pragma once
// The defaults store: small typed values by key (text, integer, double, bool, bytes such as keyed
// archives, and JSON values), kept in one file under the data root. A change is visible at once;
// a writer thread persists it soon after (changes that come together share one write), and
// synchronize() persists now. Every write replaces the file atomically, so a crash leaves the
// last good content. Safe from any thread; the store owns its writer thread.

#include "Foundation/Base64.h"

#include <boost/json/value.hpp>

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

namespace foundation {

// One stored value; it reads back with the type it was written with.
using DefaultsValue = std::variant<std::string, std::int64_t, double, bool, Bytes, boost::json::value>;

class UserDefaults {
 public:
  // The process-wide store, in "UserDefaults.json" under Folders::dataRoot() (read at first use).
  static UserDefaults& standardUserDefaults();
  // Persists the process-wide store and opens it again under the current data root (tests that
  // set a new root, or a start-up that chooses the root after something already read a value).
  static void resetStandardUserDefaults();
  static std::filesystem::path standardFilePath();

  // Opens (or starts) the store kept in `file`. A missing file is an empty store; an unreadable
  // or corrupt one is logged once, kept aside ("<file>.unreadable", "<file>.corrupt") and also gives
  // an empty store.
  explicit UserDefaults(std::filesystem::path file);
  ~UserDefaults();  // persists what is pending
  UserDefaults(const UserDefaults&) = delete;
  UserDefaults& operator=(const UserDefaults&) = delete;

  // Reading ---
  std::optional<DefaultsValue> objectForKey(std::string_view key) const;
  // Text; an integer or double reads as its decimal text.
  std::optional<std::string> stringForKey(std::string_view key) const;
  // 0 when missing or not a number; a double is truncated, a bool is 0 or 1, text is parsed.
  std::int64_t integerForKey(std::string_view key) const;
  double doubleForKey(std::string_view key) const;
  // false when missing; numbers are true when not 0; text is true for "yes", "true" or a non-zero number.
  bool boolForKey(std::string_view key) const;
  std::optional<Bytes> dataForKey(std::string_view key) const;
  // A JSON value; text, numbers and bools read as the matching JSON scalar.
  std::optional<boost::json::value> jsonForKey(std::string_view key) const;
  std::map<std::string, DefaultsValue> dictionaryRepresentation() const;

  // Writing ---
  void setObject(DefaultsValue value, std::string_view key);
  void setString(std::string value, std::string_view key);
  void setInteger(std::int64_t value, std::string_view key);
  void setDouble(double value, std::string_view key);
  void setBool(bool value, std::string_view key);
  void setData(Bytes value, std::string_view key);
  void setJSON(boost::json::value value, std::string_view key);
  void removeObjectForKey(std::string_view key);

  // Persists pending changes now; false when the file could not be written (the values stay in
  // memory and a later change or call tries again).
  bool synchronize();

  const std::filesystem::path& filePath() const { return file_; }

 private:
  void load();
  void reopen(std::filesystem::path file);
  void changed();
  void writerLoop();
  void stopWriter();
  bool persistPending();

  // `mutex_` guards the values and counters; `writeMutex_` keeps file writes in snapshot order.
  mutable std::mutex mutex_;
  std::mutex writeMutex_;
  std::condition_variable wake_;
  std::filesystem::path file_;
  std::map<std::string, DefaultsValue, std::less<>> values_;
  std::uint64_t generation_ = 0;   // bumped by every change
  std::uint64_t attempted_ = 0;    // last generation the writer tried
  std::uint64_t persisted_ = 0;    // last generation on disk
  bool stopping_ = false;
  bool writesBlocked_ = false;  // an unusable file that could not be moved aside must not be replaced
  std::thread writer_;
};

}  // namespace foundation
