#include "Foundation/SecretServiceStore.h"

#include "support/LogCapture.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>
#include <libsecret/secret.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace foundation {
namespace {

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string_view rest(path);
  while (!rest.empty()) {
    const auto colon = rest.find(':');
    const std::filesystem::path folder(std::string(rest.substr(0, colon)));
    if (::access((folder / program).c_str(), X_OK) == 0) return true;
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return false;
}

// A private session bus with an unlocked keyring on it, both in a temporary folder, shared by the
// suite (the process's libsecret keeps the first bus it meets) and stopped at its end. Skipped
// where the desktop packages that provide them are not installed.
class SecretServiceStoreTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!onPath("dbus-daemon") || !onPath("gnome-keyring-daemon")) return;
    folder_ = new testsupport::TemporaryFolder;
    const auto& root = folder_->path();
    const auto run = root / "run";
    std::filesystem::create_directory(run);
    std::filesystem::permissions(run, std::filesystem::perms::owner_all);
    address_ = "unix:path=" + (root / "bus").string();
    environment_ = {"HOME=" + root.string(), "XDG_RUNTIME_DIR=" + run.string(),
                    "XDG_DATA_HOME=" + (root / "data").string(), "DBUS_SESSION_BUS_ADDRESS=" + address_,
                    "PATH=" + std::string(std::getenv("PATH"))};
    // No service folders in the bus's configuration: nothing is started on demand, so the store
    // is reachable only once the keyring below owns its name.
    const auto config = root / "bus.conf";
    std::ofstream(config) << "<busconfig><type>session</type><listen>" << address_
                          << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                             "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                             "<allow own=\"*\"/></policy></busconfig>";
    bus_ = spawn({"dbus-daemon", "--config-file=" + config.string(), "--nofork", "--nopidfile"}, nullptr);
    if (!waitFor([&] { return std::filesystem::exists(root / "bus"); })) return;
    keyring_ = spawn({"gnome-keyring-daemon", "--unlock", "--components=secrets", "--foreground"}, "test-password");
    // This process's own libsecret finds the bus through the variable, as on a desktop.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    ready_ = waitFor([] { return SecretServiceStore::isReachable(environment(), std::chrono::milliseconds(200)); });
  }

  static void TearDownTestSuite() {
    for (pid_t pid : {keyring_, bus_}) {
      if (pid <= 0) continue;
      ::kill(pid, SIGTERM);
      ::waitpid(pid, nullptr, 0);
    }
    delete folder_;
    folder_ = nullptr;
  }

  void SetUp() override {
    if (!folder_) GTEST_SKIP() << "needs dbus-daemon and gnome-keyring-daemon";
    ASSERT_TRUE(ready_) << "the private keyring did not start";
  }

  static EnvironmentLookup environment() {
    return [address = address_](const std::string& name) -> std::optional<std::string> {
      if (name == "DBUS_SESSION_BUS_ADDRESS") return address;
      return std::nullopt;
    };
  }

 private:
  static pid_t spawn(const std::vector<std::string>& arguments, const char* standardInput) {
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& entry : environment_) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    int input[2];
    EXPECT_EQ(::pipe(input), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    pid_t pid = -1;
    EXPECT_EQ(::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    if (standardInput) {
      EXPECT_GT(::write(input[1], standardInput, std::strlen(standardInput)), 0);
    }
    ::close(input[1]);
    return pid;
  }

  template <class Condition>
  static bool waitFor(Condition condition) {
    // Waiting on real processes starting up: no clock to advance here.
    for (int attempt = 0; attempt < 200; ++attempt) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  static inline testsupport::TemporaryFolder* folder_ = nullptr;
  static inline std::string address_;
  static inline std::vector<std::string> environment_;
  static inline pid_t bus_ = -1;
  static inline pid_t keyring_ = -1;
  static inline bool ready_ = false;
};

TEST_F(SecretServiceStoreTest, KeepsBinaryItemsByServiceAndAccountAcrossOpenings) {
  testsupport::LogCapture log;
  const Bytes token = {'t', 0x00, 'k', 0xff};
  {
    auto store = SecretServiceStore::open(std::chrono::milliseconds(2000));
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->get("kUserToken", "kUserToken").has_value());
    ASSERT_TRUE(store->set("kUserToken", "kUserToken", token));
    EXPECT_TRUE(store->set("kUserToken", "second", Bytes{'2'}));
    EXPECT_TRUE(store->set("gone", "gone", Bytes{'x'}));
    EXPECT_EQ(store->get("kUserToken", "kUserToken"), token);
    EXPECT_TRUE(store->remove("gone", "gone"));
    EXPECT_TRUE(store->remove("never", "stored"));
    store->flush();
  }
  // A later opening (the next start) reads what the keyring kept.
  auto again = SecretServiceStore::open(std::chrono::milliseconds(2000));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->get("kUserToken", "kUserToken"), token);
  EXPECT_EQ(again->get("kUserToken", "second"), Bytes{'2'});
  EXPECT_FALSE(again->get("gone", "gone").has_value());
  EXPECT_TRUE(again->set("kUserToken", "kUserToken", Bytes{'n', 'e', 'w'}));  // replaces, no duplicate
  again->flush();
  again.reset();
  EXPECT_EQ(SecretServiceStore::open(std::chrono::milliseconds(2000))->get("kUserToken", "kUserToken"),
            (Bytes{'n', 'e', 'w'}));
  EXPECT_TRUE(log.lines().empty()) << log.text();
}

TEST_F(SecretServiceStoreTest, IsChosenWhenItAnswers) {
  testsupport::TemporaryFolder dataRoot;
  EXPECT_EQ(SecureStore::chooseBackend(dataRoot.path(), environment())->name(), "secret-service");
}

// A locked keyring would ask for its password: the file is used at once instead, with no prompt.
TEST_F(SecretServiceStoreTest, ALockedKeyringFallsBackToTheFileWithoutAPrompt) {
  GError* error = nullptr;
  SecretService* service = secret_service_get_sync(SECRET_SERVICE_LOAD_COLLECTIONS, nullptr, &error);
  ASSERT_NE(service, nullptr);
  SecretCollection* collection =
      secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error);
  ASSERT_NE(collection, nullptr);
  GList* objects = g_list_append(nullptr, collection);
  ASSERT_EQ(secret_service_lock_sync(service, objects, nullptr, nullptr, &error), 1);
  g_list_free(objects);
  g_object_unref(collection);
  g_object_unref(service);

  testsupport::TemporaryFolder dataRoot;
  // A prompt nobody answers would hold the opening until its deadline.
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(SecretServiceStore::open(std::chrono::milliseconds(5000)), nullptr);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(4000));
  EXPECT_EQ(SecureStore::chooseBackend(dataRoot.path(), environment())->name(), "file");
}

}  // namespace
}  // namespace foundation
