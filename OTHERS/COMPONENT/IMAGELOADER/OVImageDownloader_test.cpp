#include "COMPONENT/IMAGELOADER/OVImageDownloader.h"

#include "Foundation/Bundle.h"
#include "Foundation/RunLoop.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "support/OneShotHttpServer.h"
#include "support/ScopedFrontDomain.h"
#include "support/TemporaryDataRoot.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

// A 6 x 4 PNG, as a server would send it.
std::string pngBytes() { return testsupport::solidPngBytes(6, 4, 0xFF3366CC); }

// What the downloader hands back for `url`: none when the completion never ran in 10 s.
std::optional<ui::ImagePtr> fetch(const std::string& url) {
  std::optional<ui::ImagePtr> got;
  if (!OVImageDownloader::sharedDownloader().downloadImageWithURL(url, [&](ui::ImagePtr image) { got = image; }))
    return std::nullopt;
  foundation::RunLoop::main().runUntil([&] { return got.has_value(); }, 10);
  return got;
}

class CapGuard {
 public:
  explicit CapGuard(std::size_t bytes) { OVImageDownloader::sharedDownloader().setMaxBytes(bytes); }
  ~CapGuard() { OVImageDownloader::sharedDownloader().setMaxBytes(OVImageDownloader::kDefaultMaxBytes); }
};

}  // namespace

TEST(ImageDownloader, OnlyHttpsAddressesOrPlainHttpToLoopbackAreFetched) {
  struct Case {
    const char* url;
    bool accepted;
  } cases[] = {
      {"https://cdn.example.com/a.png", true},
      {"HTTPS://cdn.example.com/a.png?x=1", true},
      {"https://127.0.0.1:8443/a.png", true},
      {"http://127.0.0.1:8080/a.png", true},
      {"http://localhost/a.png", true},
      {"http://[::1]:8080/a.png", true},
      {"http://cdn.example.com/a.png", false},
      {"http://192.168.1.10/a.png", false},
      {"http://10.0.0.1/a.png", false},
      {"http://127.0.0.1.example.com/a.png", false},
      {"file:///etc/passwd", false},
      {"ftp://cdn.example.com/a.png", false},
      {"data:image/png;base64,iVBORw0KGgo=", false},
      {"javascript:alert(1)", false},
      {"//cdn.example.com/a.png", false},
      {"/files/a.png", false},
      {"http://", false},
      {"http:///a.png", false},
      {"http://cdn.example.com/a b.png", false},
      {"http://cdn.example.com/a.png\r\nHost: other", false},
      {"null", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(OVImageDownloader::acceptsURL(c.url), c.accepted) << c.url;
}

TEST(ImageDownloader, RefusedAddressStartsNothingAndNeverCompletes) {
  bool completed = false;
  EXPECT_EQ(OVImageDownloader::sharedDownloader().downloadImageWithURL("file:///etc/hosts",
                                                                       [&](ui::ImagePtr) { completed = true; }),
            nullptr);
  foundation::RunLoop::main().runFor(0.1);
  EXPECT_FALSE(completed);
}

// The back end at `base` for the test's length, with a signed-in session.
class ScopedBackEnd {
 public:
  explicit ScopedBackEnd(const std::string& base) : domain_(base) {
    OVCustomerManager::sharedManager().onUpdateToken(boost::json::value("session-token"));
  }
  ~ScopedBackEnd() { OVCustomerManager::sharedManager().logout(); }

 private:
  testsupport::TemporaryDataRoot root_;
  testsupport::ScopedFrontDomain domain_;
};

TEST(ImageDownloader, AMessageAddressIsHttpsOrTheBackEndItself) {
  ScopedBackEnd backEnd("http://127.0.0.1:8080");
  struct Case {
    const char* url;
    bool message, backEndHost;
  } cases[] = {
      {"https://cdn.example.com/a.png", true, false},
      {"http://127.0.0.1:8080/files/a.png", true, true},
      {"HTTP://127.0.0.1:8080/files/a.png", true, true},
      {"http://127.0.0.1:9090/admin/delete-all?confirm=yes", false, false},
      {"http://localhost:8080/files/a.png", false, false},
      {"http://localhost/admin", false, false},
      {"http://[::1]:8080/a.png", false, false},
      {"https://127.0.0.1:8080/a.png", true, false},
      {"http://cdn.example.com/a.png", false, false},
      {"file:///etc/passwd", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OVImageDownloader::acceptsMessageURL(c.url), c.message) << c.url;
    EXPECT_EQ(OVImageDownloader::isBackEndURL(c.url), c.backEndHost) << c.url;
  }
}

TEST(ImageDownloader, OnlyAFetchFromTheBackEndCarriesTheSessionToken) {
  testsupport::OneShotHttpServer ours(200, "image/png", pngBytes()), other(200, "image/png", pngBytes());
  const std::string base = ours.url("");
  ScopedBackEnd backEnd(base);
  ASSERT_TRUE(fetch(ours.url("/files/p.png")).has_value());
  ASSERT_TRUE(fetch(other.url("/files/p.png")).has_value());
  // Signing in sends requests of its own to the back end: look at the picture's.
  const auto targets = ours.targets(), tokens = ours.authorizations();
  const auto picture = std::find(targets.begin(), targets.end(), "/files/p.png");
  ASSERT_NE(picture, targets.end());
  EXPECT_EQ(tokens.at(std::size_t(picture - targets.begin())), "Bearer session-token");
  EXPECT_EQ(other.authorizations(), std::vector<std::string>{""}) << "another port of the machine is someone else";
}

TEST(ImageDownloader, ServedPictureDecodes) {
  testsupport::OneShotHttpServer server(200, "image/png", pngBytes());
  const auto got = fetch(server.url("/share/poster.png"));
  ASSERT_TRUE(got.has_value()) << "no completion";
  ASSERT_NE(*got, nullptr);
  EXPECT_EQ((*got)->pixelWidth(), 6);
  EXPECT_EQ((*got)->pixelHeight(), 4);
  EXPECT_EQ(server.targets(), std::vector<std::string>{"/share/poster.png"});
}

TEST(ImageDownloader, FailuresGiveNoImage) {
  const std::string png = pngBytes();
  struct Case {
    const char* name;
    unsigned status;
    const char* type;
    std::string body;
    std::size_t cap;
  } cases[] = {
      {"not found", 404, "text/plain", "missing", OVImageDownloader::kDefaultMaxBytes},
      {"no picture", 200, "text/html", "<html>hello</html>", OVImageDownloader::kDefaultMaxBytes},
      {"over the cap", 200, "image/png", png, png.size() - 1},
      {"far over the cap", 200, "image/png", std::string(3 << 20, 'x'), 64 << 10},
      {"redirect", 302, "text/plain", "", OVImageDownloader::kDefaultMaxBytes},
  };
  for (const auto& c : cases) {
    CapGuard cap(c.cap);
    testsupport::OneShotHttpServer server(c.status, c.type, c.body);
    const auto got = fetch(server.url());
    ASSERT_TRUE(got.has_value()) << c.name << ": no completion";
    EXPECT_EQ(*got, nullptr) << c.name;
  }
  CapGuard exact(png.size());
  testsupport::OneShotHttpServer server(200, "image/png", png);
  const auto got = fetch(server.url());
  ASSERT_TRUE(got.has_value());
  EXPECT_NE(*got, nullptr) << "a body of exactly the cap is kept";
}
