#pragma once
// RAII wrappers over one SQLite connection and its prepared statements. Every value reaches
// SQL through a bound parameter; SQL text is only ever our own fixed text. A connection is
// used by one thread at a time (its owner's); open a second connection for another thread.
// Errors from the database (a corrupt or unwritable file) are thrown as DatabaseError.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace database {

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A double-quoted SQL identifier; embedded quotes are doubled.
std::string quoteIdentifier(std::string_view name);

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  // Binding (1-based, as SQLite counts) ---
  void bind(int index, std::int64_t value);
  void bind(int index, double value);
  void bind(int index, std::string_view value);
  void bindNull(int index);

  // Execution: true while a row is available, false when done. ---
  bool step();
  // Clears bindings and rewinds, so the statement can run again.
  void reset();

  // Columns of the current row (0-based) ---
  std::int64_t columnInt64(int index) const;
  double columnDouble(int index) const;
  std::string columnText(int index) const;
  bool columnIsNull(int index) const;

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
};

class Database {
 public:
  // Opens (creating when missing) the database file; WAL journal so that a reader on one
  // connection does not wait for a writer on another.
  explicit Database(const std::string& path);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  Statement prepare(std::string_view sql) { return Statement(db_, sql); }
  // Runs one statement of our own fixed text that takes no parameters.
  void run(std::string_view sql);

  // Runs `body` inside one transaction; rolls back and rethrows when it throws.
  template <class Body>
  void transaction(Body&& body) {
    run("BEGIN IMMEDIATE");
    try {
      body();
    } catch (...) {
      rollbackQuietly();
      throw;
    }
    run("COMMIT");
  }

  const std::string& path() const { return path_; }

 private:
  void rollbackQuietly() noexcept;

  std::string path_;
  sqlite3* db_ = nullptr;
};

}  // namespace database
