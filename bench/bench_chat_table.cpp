// The local chat table: 100,000 messages saved as one page and the newest 100 of one chat
// read back, beside the sqlite3 shell running the same inserts in one transaction and the
// raw SQLite call for the same read. Ratios above 1 mean we are slower than the baseline.

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "CHAT/ML/DATA/OVIMMessageTable.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kMessages = 100000;
constexpr int kChats = 50;
constexpr std::int64_t kChat = 7;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

OVIMMessageDataModel messageNumber(int i) {
  OVIMMessageDataModel m;
  m.id = "m" + std::to_string(i);
  m.chatId = i % kChats;
  m.imUserIdFrom = 1000 + i % 2;
  m.imUserIdTo = 1001 - i % 2;
  m.userIdFrom = 5000 + i % 2;
  m.userIdTo = 5001 - i % 2;
  m.content = "message number " + std::to_string(i) + " with some ordinary chat text";
  m.imUserFromNickname = "nick" + std::to_string(i % 2);
  m.imUserFromProfilePhoto = "https://files.example/avatar.png";
  m.messageAckStatus = "READ";
  m.sendTime = 1.7e12 + i * 1000.0;
  return m;
}

struct Scratch {
  fs::path dir = fs::temp_directory_path() / ("vuvuz-bench-chat-" + std::to_string(::getpid()));
  Scratch() {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~Scratch() { fs::remove_all(dir); }
};

// The same schema and rows as SQL text for the shell: the baseline a user could pick instead.
void writeShellScript(const fs::path& path, const std::vector<OVIMMessageDataModel>& rows) {
  std::ofstream out(path);
  out << "PRAGMA journal_mode=WAL;\nPRAGMA synchronous=NORMAL;\n"
         "CREATE TABLE \"OVIMMessageDataModel\" (\"imUserIdTo\" INTEGER, \"userIdFrom\" INTEGER, \"chatId\" INTEGER, "
         "\"groupId\" INTEGER, \"id\" TEXT PRIMARY KEY NOT NULL, \"userIdTo\" INTEGER, \"imUserIdFrom\" INTEGER, "
         "\"content\" TEXT, \"fileType\" TEXT, \"fileUrl\" TEXT, \"quoteMessage\" TEXT, \"imUserFromNickname\" TEXT, "
         "\"imUserFromProfilePhoto\" TEXT, \"messageAckStatus\" TEXT, \"sendTime\" REAL, \"extension\" TEXT, "
         "\"imageWidth\" REAL, \"imageHeight\" REAL, \"audioDuration\" REAL);\n"
         "CREATE INDEX \"OVIMMessageDataModel_chatId_sendTime\" ON \"OVIMMessageDataModel\" (\"chatId\", \"sendTime\");\n"
         "BEGIN;\n";
  out.precision(17);
  for (const auto& m : rows) {
    // Bench-made values only: letters, digits and spaces, no quotes.
    out << "INSERT INTO \"OVIMMessageDataModel\" VALUES (" << m.imUserIdTo << "," << m.userIdFrom << "," << m.chatId
        << "," << m.groupId << ",'" << m.id << "'," << m.userIdTo << "," << m.imUserIdFrom << ",'" << m.content
        << "','" << m.fileType << "','','','" << m.imUserFromNickname << "','" << m.imUserFromProfilePhoto << "','"
        << m.messageAckStatus << "'," << m.sendTime << ",'',0,0,0);\n";
  }
  out << "COMMIT;\n";
}

double runShell(const fs::path& script, const fs::path& db) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, script.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::string dbPath = db.string();
  char program[] = "sqlite3";
  char* argv[] = {program, dbPath.data(), nullptr};
  const auto start = Clock::now();
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, "sqlite3", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("cannot run the sqlite3 shell");
  int status = 0;
  waitpid(pid, &status, 0);
  const auto elapsed = Clock::now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the sqlite3 shell failed");
  return seconds(elapsed);
}

// The raw library call for the same read, on its own connection to the same file.
double rawNewest100(const fs::path& db, int repeats) {
  sqlite3* handle = nullptr;
  sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(handle,
                     "SELECT * FROM \"OVIMMessageDataModel\" WHERE \"chatId\" = ? AND \"sendTime\" < ? "
                     "ORDER BY \"sendTime\" DESC LIMIT ?",
                     -1, &stmt, nullptr);
  const auto readOnce = [&] {
    sqlite3_bind_int64(stmt, 1, kChat);
    sqlite3_bind_double(stmt, 2, INFINITY);
    sqlite3_bind_int64(stmt, 3, 100);
    std::int64_t sum = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        switch (sqlite3_column_type(stmt, c)) {
          case SQLITE_INTEGER: sum += sqlite3_column_int64(stmt, c); break;
          case SQLITE_FLOAT: sum += static_cast<std::int64_t>(sqlite3_column_double(stmt, c)); break;
          default: sum += sqlite3_column_bytes(stmt, c); benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
        }
      }
    }
    benchmark::DoNotOptimize(sum);
    sqlite3_reset(stmt);
  };
  readOnce();  // warm the page cache, as our read is warm after its inserts
  const auto start = Clock::now();
  for (int r = 0; r < repeats; ++r) readOnce();
  const auto elapsed = Clock::now() - start;
  sqlite3_finalize(stmt);
  sqlite3_close(handle);
  return seconds(elapsed) / repeats;
}

void BM_ChatTable_Insert100kAndReadNewest100(benchmark::State& state) {
  Scratch scratch;
  std::vector<OVIMMessageDataModel> rows;
  rows.reserve(kMessages);
  for (int i = 0; i < kMessages; ++i) rows.push_back(messageNumber(i));
  const fs::path script = scratch.dir / "inserts.sql";
  writeShellScript(script, rows);

  constexpr int kReads = 200;
  double ours = 0, shell = 0, oursRead = 0, rawRead = 0;
  int round = 0;
  for (auto _ : state) {
    const std::string user = "bench-user-" + std::to_string(round);
    const fs::path shellDb = scratch.dir / ("shell-" + std::to_string(round++) + ".sqlite");
    std::string error;
    auto table = OVIMMessageTable::open(scratch.dir, user, error);
    if (!table) {
      state.SkipWithError(error.c_str());
      return;
    }
    auto start = Clock::now();
    if (!table->saveOrUpdate(rows)) {
      state.SkipWithError("save failed");
      return;
    }
    ours += seconds(Clock::now() - start);

    start = Clock::now();
    for (int r = 0; r < kReads; ++r) benchmark::DoNotOptimize(table->findWithChatId(kChat, INFINITY, 100));
    oursRead += seconds(Clock::now() - start) / kReads;
    if (table->findWithChatId(kChat, INFINITY, 100).size() != 100) state.SkipWithError("read gave the wrong rows");

    rawRead += rawNewest100(table->path(), kReads);
    shell += runShell(script, shellDb);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["insert_ms"] = ours / n * 1e3;
  state.counters["sqlite3_shell_insert_ms"] = shell / n * 1e3;
  state.counters["insert_ratio"] = ours / shell;
  state.counters["read100_us"] = oursRead / n * 1e6;
  state.counters["raw_read100_us"] = rawRead / n * 1e6;
  state.counters["read_ratio"] = oursRead / rawRead;
}
BENCHMARK(BM_ChatTable_Insert100kAndReadNewest100)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
