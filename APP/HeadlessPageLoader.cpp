#include "APP/HeadlessPageLoader.h"

#include "UTIL/QDLNetWorkManager/QDLTransferEngine.h"
#include "WebKit/HeadlessWebEngine.h"

#include <utility>

namespace {
// A page's words are all the headless view draws; more than this is not a page one reads.
constexpr std::size_t kMaxPageBytes = 1 << 20;
}  // namespace

void installHeadlessPageLoader() {
  webkit::HeadlessWebEngine::setPageLoader([](const std::string& url, auto done) {
    QDLTransfer transfer;
    transfer.method = "GET";
    transfer.url = url;
    transfer.headers = {{"Accept", "text/html"}};
    transfer.timeoutSeconds = 30;
    QDLTransferEngine::shared().start(
        std::move(transfer), [done = std::move(done)](std::optional<std::string> body, std::optional<QDLNetWorkError> error) {
          if (error || !body) return done(std::nullopt);
          if (body->size() > kMaxPageBytes) body->resize(kMaxPageBytes);
          done(std::move(body));
        });
  });
}
