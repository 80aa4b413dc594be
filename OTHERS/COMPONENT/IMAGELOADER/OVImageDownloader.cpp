#include "COMPONENT/IMAGELOADER/OVImageDownloader.h"

#include "Foundation/Dispatch.h"
#include "NETWORK/NETWORK/OVBaseNetwork.h"
#include "Foundation/URLComponents.h"
#include "Foundation/URLOrigin.h"
#include "Network/WebSocketURL.h"
#include "UTIL/QDLNetWorkManager/QDLTransferEngine.h"

#include <algorithm>
#include <cstdint>
#include <cctype>
#include <mutex>
#include <vector>

namespace {

// Ends a fetch whose announced or received size passes the cap. The transport reports progress on
// its worker thread, possibly before the task is handed back, so the task is set here when known.
class SizeGuard {
 public:
  explicit SizeGuard(std::size_t cap) : cap_(cap) {}

  void progress(std::int64_t received, std::int64_t announced) {
    if (std::max(received, announced) <= static_cast<std::int64_t>(cap_)) return;
    std::lock_guard lock(mutex_);
    over_ = true;
    cancelOnce();
  }
  void setTask(QDLTask task) {
    std::lock_guard lock(mutex_);
    task_ = std::move(task);
    if (over_) cancelOnce();
  }

 private:
  void cancelOnce() {
    if (!task_ || cancelled_) return;
    cancelled_ = true;
    task_->cancel();
  }

  const std::size_t cap_;
  std::mutex mutex_;
  QDLTask task_;           // guarded by mutex_
  bool over_ = false;      // guarded by mutex_
  bool cancelled_ = false;  // guarded by mutex_
};

}  // namespace

OVImageDownloader& OVImageDownloader::sharedDownloader() {
  static OVImageDownloader downloader;
  return downloader;
}

bool OVImageDownloader::acceptsURL(const std::string& url) {
  // Control characters and spaces never belong in an address we hand to the transport.
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
  const auto parts = foundation::URLComponents::fromString(url);
  if (!parts || !parts->scheme()) return false;
  std::string scheme = *parts->scheme();
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  if (scheme != "http" && scheme != "https") return false;
  auto host = parts->host();
  if (!host || host->empty()) return false;
  if (scheme == "https") return true;
  // Plain http only where the traffic never leaves the machine, as for the base URLs: a
  // server-given address must not reach into the local network unencrypted.
  if (host->size() > 2 && host->front() == '[' && host->back() == ']') host = host->substr(1, host->size() - 2);
  return net::isLoopbackHost(*host);
}

bool OVImageDownloader::isBackEndURL(const std::string& url) {
  const auto base = OVBaseNetwork::urlWithSuffixPath("/");
  if (!base) return false;
  const auto mine = foundation::urlOriginOf(url), backEnd = foundation::urlOriginOf(*base);
  return mine && backEnd && *mine == *backEnd;
}

bool OVImageDownloader::acceptsMessageURL(const std::string& url) {
  if (!acceptsURL(url)) return false;
  const auto origin = foundation::urlOriginOf(url);
  return origin && (origin->scheme == "https" || isBackEndURL(url));
}

QDLTask OVImageDownloader::downloadDataWithURL(const std::string& url, DataCompletion completion) {
  if (!acceptsURL(url)) return nullptr;
  const std::size_t cap = maxBytes();
  auto guard = std::make_shared<SizeGuard>(cap);
  QDLTransfer transfer;
  transfer.method = "GET";
  transfer.url = url;
  if (isBackEndURL(url)) {
    const QDLHeaders headers = OVBaseNetwork::generateRequestHeader();
    if (const auto auth = headers.find("Authorization"); auth != headers.end() && !auth->second.empty())
      transfer.headers.emplace_back(auth->first, auth->second);
  }
  transfer.timeoutSeconds = kTimeOut;
  transfer.progress = [guard](std::int64_t received, std::int64_t announced) { guard->progress(received, announced); };
  QDLTask task = QDLTransferEngine::shared().start(
      std::move(transfer),
      [cap, completion = std::move(completion)](std::optional<std::string> body, auto error) mutable {
        if (!completion) return;
        if (error || !body || body->empty() || body->size() > cap) {
          completion(std::nullopt);
          return;
        }
        completion(std::move(body));
      });
  guard->setTask(task);
  return task;
}

QDLTask OVImageDownloader::downloadImageWithURL(const std::string& url, Completion completion) {
  return downloadDataWithURL(url, [completion = std::move(completion)](std::optional<std::string> body) mutable {
    if (!body) {
      if (completion) completion(nullptr);
      return;
    }
    // Decoding a large picture can take a while: off the main thread, back on it to finish. The
    // picture keeps its bytes, so its pixels can be dropped while no one draws it.
    dispatch::background().async([completion = std::move(completion), body = std::move(*body)]() mutable {
      ui::ImagePtr image = ui::Image::fromEncoded(std::vector<uint8_t>(body.begin(), body.end()));
      dispatch::main().async([completion = std::move(completion), image = std::move(image)] {
        if (completion) completion(image);
      });
    });
  });
}
