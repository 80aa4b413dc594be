#include "UTIL/QDLNetWorkManager/QDLTransferEngine.h"

#include "Foundation/Dispatch.h"
#include "Foundation/Log.h"
#include "Foundation/WorkInFlight.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>

void QDLURLSessionTask::cancel() {
  if (running_.load() && cancel_) cancel_(id_);
}

// A finished exchange on its way to the main queue.
struct QDLTransferEngine::Finished {
  Completion completion;
  std::optional<std::string> body;
  std::optional<QDLNetWorkError> error;
  std::shared_ptr<void> inFlight;
  QDLTask task;
};

struct QDLTransferEngine::Running {
  QDLTransfer transfer;
  Completion completion;
  QDLTask task;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  curl_mime* mime = nullptr;
  std::string body;
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
  // Out until the completion has run on the main queue.
  std::shared_ptr<void> inFlight = foundation::beginWorkInFlight();

  ~Running() {
    if (mime) curl_mime_free(mime);
    if (headers) curl_slist_free_all(headers);
    if (easy) curl_easy_cleanup(easy);
  }
};

namespace {

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

int reportProgress(void* user, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal, curl_off_t upNow) {
  const auto& t = *static_cast<const QDLTransfer*>(user);
  if (t.uploadProgress) t.progress(upNow, upTotal);
  else t.progress(downNow, downTotal);
  return 0;
}

// The detached worker may finish a transfer while the process ends. The log's registry is a static
// made before the engine, so it is destroyed after the engine's exit hook has closed this gate;
// the worker logs only through the open gate, never into a freed registry. Never destroyed.
struct ExitLogGate {
  std::mutex mutex;
  bool closed = false;
};
ExitLogGate& exitLogGate() {
  static auto* gate = new ExitLogGate();
  return *gate;
}

// The URL for a log line: scheme, host and path; the query and any user information are dropped.
std::string loggableUrl(const std::string& url) {
  std::string out = url.substr(0, url.find_first_of("?#"));
  const auto scheme = out.find("://");
  const auto at = out.find('@', scheme == std::string::npos ? 0 : scheme + 3);
  const auto slash = out.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  if (scheme != std::string::npos && at != std::string::npos && (slash == std::string::npos || at < slash))
    out.erase(scheme + 3, at - scheme - 2);
  return out;
}

}  // namespace

QDLTransferEngine& QDLTransferEngine::shared() {
  static QDLTransferEngine* engine = new QDLTransferEngine();  // never destroyed: the worker may still run at exit
  return *engine;
}

QDLTransferEngine::QDLTransferEngine() {
  foundation::setupLogging();  // the registry first, so it outlives the hook below
  std::atexit([] {
    std::lock_guard lock(exitLogGate().mutex);
    exitLogGate().closed = true;
  });
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  // By default the cache shrinks with the handles still added, so the end of a burst closed most
  // of the connections the next burst then opened again.
  curl_multi_setopt(multi_, CURLMOPT_MAXCONNECTS, kIdleConnections);
  worker_ = std::thread([this] { work(); });
  worker_.detach();
}

QDLTask QDLTransferEngine::start(QDLTransfer transfer, Completion completion) {
  auto running = std::make_unique<Running>();
  running->transfer = std::move(transfer);
  running->completion = std::move(completion);
  {
    std::lock_guard lock(mutex_);
    const std::uint64_t id = nextId_++;
    running->task = QDLTask(new QDLURLSessionTask(id, [this](std::uint64_t taskId) { cancel(taskId); }));
    QDLTask task = running->task;
    // The worker takes everything queued on one wake-up: a burst of requests wakes it once.
    const bool wake = incoming_.empty() && cancelled_.empty();
    incoming_.push_back(std::move(running));
    if (wake) curl_multi_wakeup(static_cast<CURLM*>(multi_));
    return task;
  }
}

void QDLTransferEngine::cancel(std::uint64_t id) {
  std::lock_guard lock(mutex_);
  const bool wake = incoming_.empty() && cancelled_.empty();
  cancelled_.push_back(id);
  if (wake) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void QDLTransferEngine::work() {
  CURLM* multi = static_cast<CURLM*>(multi_);
  std::map<CURL*, std::unique_ptr<Running>> active;

  // What one pass finished, handed to the main queue together: one wake-up of the main thread
  // however many answers arrived at once.
  std::vector<Finished> finished;
  auto finish = [&](std::unique_ptr<Running> r, std::optional<QDLNetWorkError> error, long status) {
    if (r->transfer.logLine) {
      std::lock_guard lock(exitLogGate().mutex);
      if (!exitLogGate().closed && foundation::log::enabled(spdlog::level::debug)) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - r->started);
        foundation::log::debug("HTTP {} {} -> {} ({} ms)", r->transfer.method, loggableUrl(r->transfer.url),
                               error ? error->description : std::to_string(status), ms.count());
      }
    }
    std::optional<std::string> body;
    if (!error) body = std::move(r->body);
    finished.push_back({std::move(r->completion), std::move(body), std::move(error), std::move(r->inFlight), r->task});
  };
  auto handOver = [&] {
    if (finished.empty()) return;
    for (const Finished& f : finished) f.task->running_.store(false);
    dispatch::main().async([batch = std::move(finished)]() mutable {
      for (Finished& f : batch) {
        if (f.completion) f.completion(std::move(f.body), std::move(f.error));
        f.inFlight.reset();
      }
    });
    finished.clear();
  };

  auto configure = [](Running& r) -> bool {
    CURL* e = r.easy = curl_easy_init();
    if (!e) return false;
    const QDLTransfer& t = r.transfer;
    curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(t.timeoutSeconds * 1000));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &appendBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &r.body);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    // Certificate and host-name checks stay at libcurl's defaults: always on.
    for (const auto& [name, value] : t.headers) {
      // "Name;" sends a header with an empty value; "Name:" would remove it.
      const std::string line = value.empty() ? name + ";" : name + ": " + value;
      r.headers = curl_slist_append(r.headers, line.c_str());
    }
    r.headers = curl_slist_append(r.headers, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, r.headers);
    if (t.multipart) {
      r.mime = curl_mime_init(e);
      for (const auto& part : *t.multipart) {
        curl_mimepart* p = curl_mime_addpart(r.mime);
        curl_mime_name(p, part.name.c_str());
        curl_mime_data(p, part.content.data(), part.content.size());
        if (!part.fileName.empty()) curl_mime_filename(p, part.fileName.c_str());
        if (!part.mimeType.empty()) curl_mime_type(p, part.mimeType.c_str());
      }
      curl_easy_setopt(e, CURLOPT_MIMEPOST, r.mime);
      if (t.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, t.method.c_str());
    } else if (t.method == "POST" || t.method == "PUT") {
      const std::string& body = t.body ? *t.body : std::string();
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.body ? t.body->c_str() : "");
      if (t.method == "PUT") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
    } else if (t.method == "DELETE") {
      curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "DELETE");
    }
    if (t.progress) {
      curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
      curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &reportProgress);
      curl_easy_setopt(e, CURLOPT_XFERINFODATA, &r.transfer);
    }
    return true;
  };

  for (;;) {
    std::vector<std::unique_ptr<Running>> incoming;
    std::vector<std::uint64_t> cancelled;
    {
      std::lock_guard lock(mutex_);
      incoming.swap(incoming_);
      cancelled.swap(cancelled_);
    }
    for (auto& r : incoming) {
      if (!configure(*r)) {
        finish(std::move(r), QDLNetWorkError{QDLNetWorkError::Kind::Connection, 0, "no transfer handle"}, 0);
        continue;
      }
      CURL* easy = r->easy;
      curl_multi_add_handle(multi, easy);
      active.emplace(easy, std::move(r));
    }
    for (std::uint64_t id : cancelled) {
      auto it = std::find_if(active.begin(), active.end(), [id](const auto& a) { return a.second->task->taskIdentifier() == id; });
      if (it == active.end()) continue;
      curl_multi_remove_handle(multi, it->first);
      auto r = std::move(it->second);
      active.erase(it);
      finish(std::move(r), QDLNetWorkError{QDLNetWorkError::Kind::Cancelled, 0, "cancelled"}, 0);
    }
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      CURL* easy = msg->easy_handle;
      const CURLcode result = msg->data.result;
      curl_multi_remove_handle(multi, easy);
      auto it = active.find(easy);
      if (it == active.end()) continue;
      auto r = std::move(it->second);
      active.erase(it);
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      std::optional<QDLNetWorkError> error;
      if (result == CURLE_OPERATION_TIMEDOUT) {
        error = QDLNetWorkError{QDLNetWorkError::Kind::TimedOut, 0, curl_easy_strerror(result)};
      } else if (result != CURLE_OK) {
        error = QDLNetWorkError{QDLNetWorkError::Kind::Connection, 0, curl_easy_strerror(result)};
      } else if (status < 200 || status > 299) {
        error = QDLNetWorkError{QDLNetWorkError::Kind::HttpStatus, status, "HTTP status " + std::to_string(status)};
      }
      finish(std::move(r), std::move(error), status);
    }
    handOver();
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
}
