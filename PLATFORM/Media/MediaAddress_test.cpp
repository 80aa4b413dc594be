// The media address rule: what a stream, video or voice address from outside may name.
#include "Media/MediaAddress.h"

#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class MediaAddressTest : public ::testing::Test {
 protected:
  MediaAddressTest() {
    media::setOwnOrigins({"http://127.0.0.1:8080", "https://www.broker.invalid/"});
    fs::create_directories(root.path() / "Caches");
    std::ofstream(root.path() / "Caches" / "own.ts") << "ts";
    std::ofstream(elsewhere.path() / "planted.ts") << "ts";
    fs::create_symlink(elsewhere.path() / "planted.ts", root.path() / "Caches" / "link.ts");
    fs::create_symlink("/etc/passwd", root.path() / "Caches" / "passwd.ts");
  }
  ~MediaAddressTest() override { media::setOwnOrigins({}); }

  testsupport::TemporaryDataRoot root;
  testsupport::TemporaryFolder elsewhere;
};

TEST_F(MediaAddressTest, OnlyTheBackEndsOwnOriginsAndTheDataFoldersFilesPass) {
  const std::string own = (root.path() / "Caches" / "own.ts").string();
  struct Case {
    std::string address;
    bool opens;
  } cases[] = {
      {"http://127.0.0.1:8080/files/home/live-7.m3u8", true},
      {"HTTP://127.0.0.1:8080/files/home/live-7.m3u8?token=1", true},
      {"https://www.broker.invalid/live/7.m3u8", true},
      {"https://WWW.BROKER.INVALID:443/live/7.m3u8", true},
      {"file://" + own, true},
      {own, true},
      // Files elsewhere, or reached from the data folder through a link or "..".
      {"file:///etc/passwd", false},
      {"/etc/passwd", false},
      {"file://" + (elsewhere.path() / "planted.ts").string(), false},
      {"file://" + (root.path() / "Caches" / "link.ts").string(), false},
      {"file://" + (root.path() / "Caches" / "passwd.ts").string(), false},
      {"file://" + (root.path() / "Caches" / ".." / ".." / "etc" / "passwd").string(), false},
      {"file://" + (root.path() / "Caches").string(), false},
      {"/dev/zero", false},
      {"file://other-host/etc/passwd", false},
      {"file://other-host" + own, false},
      {"file://localhost" + own, true},
      // Other hosts and ports, and the back end's host under another scheme or with a user.
      {"http://127.0.0.1:9090/admin", false},
      {"http://localhost:8080/files/home/live-7.m3u8", false},
      {"https://127.0.0.1:8080/files/home/live-7.m3u8", false},
      {"http://www.broker.invalid/live/7.m3u8", false},
      {"https://cdn.example.com/live/7.m3u8", false},
      {"http://user@127.0.0.1:8080/live.m3u8", false},
      {"http://127.0.0.1:8080/live 7.m3u8", false},
      // Schemes that listen, connect elsewhere or open devices.
      {"udp://0.0.0.0:5004", false},
      {"srt://127.0.0.1:8080", false},
      {"rtmp://127.0.0.1:8080/live/7", false},
      {"rtsp://127.0.0.1:8080/live/7", false},
      {"v4l2:///dev/video0", false},
      {"fd://0", false},
      {"zzz-unknown://127.0.0.1:8080/x", false},
      {"", false},
      {"live-7.m3u8", false},
  };
  for (const auto& c : cases) EXPECT_EQ(!media::mediaAddressRefusal(c.address), c.opens) << c.address;
}

TEST_F(MediaAddressTest, ARefusalNamesTheSchemeOrHostButNotThePath) {
  EXPECT_EQ(media::mediaAddressRefusal("udp://0.0.0.0:5004/secret"), "a scheme the media layer does not open: udp");
  EXPECT_EQ(media::mediaAddressRefusal("https://cdn.example.com/secret?token=1"),
            "a host that is not the back end's: cdn.example.com");
  EXPECT_EQ(media::mediaAddressRefusal("file:///etc/passwd"), "a file outside the app's data folder");
  EXPECT_FALSE(media::isOwnOrigin("file://" + (root.path() / "Caches" / "own.ts").string()))
      << "a file is no address to fetch";
}

}  // namespace
