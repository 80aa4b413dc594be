#include "Foundation/SecureStore.h"

#include "Foundation/AtomicFile.h"
#include "Foundation/Log.h"
#include "Foundation/SecretServiceStore.h"
#include "Foundation/SecureFileStore.h"
#include "support/LogCapture.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace foundation {
namespace {

const std::string kToken = "eyJhbGciOiJIUzI1NiJ9.c2VjcmV0LXRva2Vu.Zm9v";
const std::string kDeviceId = "3F2504E0_4F89_11D3_9A0C_0305E82C3301";

EnvironmentLookup environmentOf(std::map<std::string, std::string> values) {
  return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
    const auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

class SecureFileStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return folder_.path() / "SecureItems.json"; }
  SecureStore open() const { return SecureStore(std::make_unique<SecureFileStore>(file())); }

  testsupport::TemporaryFolder folder_;
};

TEST_F(SecureFileStoreTest, KeepsItemsByServiceAndAccountAcrossReopen) {
  {
    SecureStore store = open();
    EXPECT_FALSE(store.getString("kUserToken", "kUserToken").has_value());
    EXPECT_TRUE(store.setString("kUserToken", "kUserToken", kToken));
    EXPECT_TRUE(store.setString("kUserToken", "other account", "second"));
    EXPECT_TRUE(store.setString("uuid", "uuid", kDeviceId));
    EXPECT_TRUE(store.set("archive", "archive", Bytes{0x62, 0x00, 0xff}));
    EXPECT_TRUE(store.setString("uuid", "uuid", kDeviceId + "X"));  // replaces
    EXPECT_TRUE(store.remove("kUserToken", "other account"));
    EXPECT_TRUE(store.remove("never", "stored"));
  }
  SecureStore reopened = open();
  EXPECT_EQ(reopened.getString("kUserToken", "kUserToken"), kToken);
  EXPECT_FALSE(reopened.getString("kUserToken", "other account").has_value());
  EXPECT_EQ(reopened.getString("uuid", "uuid"), kDeviceId + "X");
  EXPECT_EQ(reopened.get("archive", "archive"), (Bytes{0x62, 0x00, 0xff}));
  EXPECT_EQ(reopened.backendName(), "file");
}

TEST_F(SecureFileStoreTest, FileIsPrivateFromCreationWhateverTheUmask) {
  const mode_t previousMask = ::umask(0);
  SecureStore store = open();
  const bool stored = store.setString("kUserToken", "kUserToken", kToken);
  ::umask(previousMask);
  ASSERT_TRUE(stored);
  struct stat info {};
  ASSERT_EQ(::stat(file().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST_F(SecureFileStoreTest, ValuesNeverReachTheLogEvenOnFailures) {
  testsupport::LogCapture log;
  {
    SecureStore store = open();
    store.setString("kUserToken", "kUserToken", kToken);
    store.getString("kUserToken", "kUserToken");
    store.remove("kUserToken", "kUserToken");
  }
  // A damaged file, then a write that cannot land: both are logged, neither with a value.
  std::ofstream(file()) << R"({"items":[{"service":"s","account":"a","value":")" << kToken << "\"}";
  {
    SecureStore store = open();
    EXPECT_FALSE(store.getString("s", "a").has_value());
    std::filesystem::create_directory(file());  // the file's place is taken: writes fail
    EXPECT_FALSE(store.setString("kUserToken", "kUserToken", kToken));
  }
  EXPECT_FALSE(log.lines().empty());
  EXPECT_FALSE(log.contains(kToken)) << log.text();
  EXPECT_FALSE(log.contains(base64Encode(Bytes(kToken.begin(), kToken.end())))) << log.text();
}

TEST_F(SecureFileStoreTest, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
  std::ofstream(file()) << "not json";
  SecureStore store = open();
  EXPECT_FALSE(store.getString("uuid", "uuid").has_value());
  std::filesystem::path aside = file();
  aside += ".corrupt";
  EXPECT_EQ(readWholeFile(aside).data, "not json");
  EXPECT_TRUE(store.setString("uuid", "uuid", kDeviceId));
  EXPECT_EQ(open().getString("uuid", "uuid"), kDeviceId);
}

TEST_F(SecureFileStoreTest, UnreadableFileRefusesWritesSoNoItemIsLost) {
  std::filesystem::create_directory(file());  // reading fails, unlike a missing file
  testsupport::LogCapture log;
  SecureStore store = open();
  EXPECT_FALSE(store.setString("uuid", "uuid", kDeviceId));
  EXPECT_FALSE(store.remove("uuid", "uuid"));
  EXPECT_TRUE(std::filesystem::is_directory(file()));
  EXPECT_FALSE(log.lines().empty());
}

TEST_F(SecureFileStoreTest, SkipsDamagedItemsAndKeepsTheOthers) {
  std::ofstream(file()) << R"({"format":1,"items":[
      {"service":"good","account":"a","value":"aGk="},
      {"service":"badValue","account":"a","value":"!!"},
      {"service":"noAccount","value":"aGk="},
      7]})";
  SecureStore store = open();
  EXPECT_EQ(store.getString("good", "a"), "hi");
  EXPECT_FALSE(store.getString("badValue", "a").has_value());
  EXPECT_TRUE(store.setString("new", "a", "x"));
  EXPECT_EQ(open().getString("good", "a"), "hi");
}

// A Unix socket that accepts connections (the kernel queues them) but never speaks: a bus that hangs.
class SilentSocket {
 public:
  explicit SilentSocket(const std::filesystem::path& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::listen(fd_, 4), 0);
  }
  ~SilentSocket() { ::close(fd_); }

 private:
  int fd_;
};

TEST(SecureStoreChoice, FallsBackToTheFileWhenNoSecretServiceAnswers) {
  testsupport::TemporaryFolder folder;
  SilentSocket silent(folder.path() / "bus");
  const struct {
    const char* name;
    std::map<std::string, std::string> environment;
  } cases[] = {
      {"no session bus at all", {}},
      {"empty address", {{"DBUS_SESSION_BUS_ADDRESS", ""}}},
      {"address of nothing", {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (folder.path() / "absent").string()}}},
      {"nonsense address", {{"DBUS_SESSION_BUS_ADDRESS", "no-such-transport:x=y"}}},
      {"a bus that never answers", {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (folder.path() / "bus").string()}}},
      {"runtime folder without a bus", {{"XDG_RUNTIME_DIR", (folder.path() / "absent").string()}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto backend = SecureStore::chooseBackend(folder.path(), environmentOf(c.environment),
                                              std::chrono::milliseconds(200));
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->name(), "file");
    EXPECT_EQ(static_cast<SecureFileStore&>(*backend).filePath(), folder.path() / "SecureItems.json");
  }
}

TEST(SecureStoreChoice, FindsTheSessionBusOfTheRuntimeFolder) {
  testsupport::TemporaryFolder folder;
  SilentSocket bus(folder.path() / "bus");
  EXPECT_EQ(SecretServiceStore::sessionBusAddress(environmentOf({{"XDG_RUNTIME_DIR", folder.path().string()}})),
            "unix:path=" + (folder.path() / "bus").string());
  EXPECT_EQ(SecretServiceStore::sessionBusAddress(
                environmentOf({{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/x"}, {"XDG_RUNTIME_DIR", folder.path()}})),
            "unix:path=/x");
}

TEST(SecureStoreShared, UsesTheFileUnderTheTemporaryDataRoot) {
  testsupport::TemporaryDataRoot root;
  SecureStore& store = SecureStore::shared();
  EXPECT_EQ(store.backendName(), "file");
  EXPECT_TRUE(store.setString("kUserToken", "kUserToken", kToken));
  EXPECT_TRUE(std::filesystem::exists(root.path() / "SecureItems.json"));
  EXPECT_EQ(store.getString("kUserToken", "kUserToken"), kToken);
}

}  // namespace
}  // namespace foundation
