#include "UTIL/QDLNetWorkManager/QDLTransferEngine.h"

#include "Foundation/Dispatch.h"
#include "Foundation/Log.h"
#include "Foundation/RunLoop.h"
#include "Foundation/RunLoopDescriptors.h"
#include "Foundation/WorkInFlight.h"

#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <utility>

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

// What one pass collected under the lock, to be done once it is let go: progress reports (the
// caller's code), log lines and the hand-over to the main queue.
struct QDLTransferEngine::Pass {
  struct Progress {
    std::function<void(std::int64_t, std::int64_t)> report;
    std::int64_t completed, total;
  };
  std::vector<Progress> progress;
  std::vector<std::string> logLines;
  std::vector<Finished> finished;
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
  // The latest progress libcurl gave, reported after the pass in which it came.
  bool progressDue = false;
  std::int64_t progressNow = 0, progressTotal = 0;
  // Out until the completion has run on the main queue.
  std::shared_ptr<void> inFlight = foundation::beginWorkInFlight();

  ~Running() {
    if (mime) curl_mime_free(mime);
    if (headers) curl_slist_free_all(headers);
    if (easy) curl_easy_cleanup(easy);
  }
};

namespace {

// Set while this thread drives libcurl: a progress report or a log line that starts or cancels a
// transfer, or a nested run loop, leaves the work to the pass already under way on this thread.
thread_local bool driving = false;

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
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

// Whether a debug line may be written now: never after the exit hook has closed the gate.
bool debugLogOpen() {
  std::lock_guard lock(exitLogGate().mutex);
  return !exitLogGate().closed && foundation::log::enabled(spdlog::level::debug);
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
  CURLM* multi = curl_multi_init();
  multi_ = multi;
  // By default the cache shrinks with the handles still added, so the end of a burst closed most
  // of the connections the next burst then opened again.
  curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, kIdleConnections);
  curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, &QDLTransferEngine::onSocket);
  curl_multi_setopt(multi, CURLMOPT_SOCKETDATA, this);
  curl_multi_setopt(multi, CURLMOPT_TIMERFUNCTION, &QDLTransferEngine::onTimer);
  curl_multi_setopt(multi, CURLMOPT_TIMERDATA, this);
  worker_ = std::thread([this] { work(); });
  worker_.detach();
}

QDLTask QDLTransferEngine::start(QDLTransfer transfer, Completion completion) {
  auto running = std::make_unique<Running>();
  running->transfer = std::move(transfer);
  running->completion = std::move(completion);
  QDLTask task;
  {
    std::lock_guard lock(queueMutex_);
    const std::uint64_t id = nextId_++;
    running->task = QDLTask(new QDLURLSessionTask(id, [this](std::uint64_t taskId) { cancel(taskId); }));
    task = running->task;
    incoming_.push_back(std::move(running));
  }
  inFlight_.fetch_add(1, std::memory_order_relaxed);
  drive({}, false, false);
  if (foundation::isMainThread()) watchFromMainLoop();
  return task;
}

void QDLTransferEngine::cancel(std::uint64_t id) {
  {
    std::lock_guard lock(queueMutex_);
    cancelled_.push_back(id);
  }
  drive({}, false, false);
}

int QDLTransferEngine::onSocket(void* /*easy*/, int fd, int what, void* engine, void* /*socketData*/) {
  QDLSocketWatch& watch = static_cast<QDLTransferEngine*>(engine)->watch_;
  if (what == CURL_POLL_REMOVE) watch.forget(fd);
  else watch.watch(fd, what == CURL_POLL_IN || what == CURL_POLL_INOUT, what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
  return 0;
}

int QDLTransferEngine::openSocket(void* engine, int /*purpose*/, void* address) {
  const auto* a = static_cast<const curl_sockaddr*>(address);
  const int fd = ::socket(a->family, a->socktype, a->protocol);
  if (fd < 0) return CURL_SOCKET_BAD;
  static_cast<QDLTransferEngine*>(engine)->watch_.opened(fd);
  return fd;
}

int QDLTransferEngine::closeSocket(void* engine, int fd) {
  static_cast<QDLTransferEngine*>(engine)->watch_.closing(fd);
  return ::close(fd);
}

int QDLTransferEngine::onTimer(void* /*multi*/, long timeoutMs, void* engine) {
  auto* self = static_cast<QDLTransferEngine*>(engine);
  // Called inside a pass: "at once" is the pass's own next round, not a wake-up of the worker;
  // a later time is set once at the pass's end, however often libcurl moves it meanwhile.
  // The latest call stands.
  self->timeoutNow_ = timeoutMs == 0;
  if (timeoutMs > 0) self->timerDue_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  else if (timeoutMs < 0) self->timerDue_.reset();
  return 0;
}

void QDLTransferEngine::watchFromMainLoop() {
  if (inMainLoop_) return;
  inMainLoop_ = true;
  foundation::SleepHooks hooks;
  // Only with transfers under way: a lend costs a change of the worker's set, and the main
  // thread keeps the set while it wakes often, so lends are few however many requests go.
  // Not from inside a pass of this thread (a nested loop in a progress report): that pass cannot
  // read the sockets meanwhile, so they are the worker's.
  hooks.beforeSleep = [this] {
    if (driving) watch_.leaveToWorker();
    else if (inFlight_.load(std::memory_order_relaxed) != 0) watch_.mainSleeps();
  };
  // A loop kept busy looks at the set as often, so answers still wake one thread only.
  hooks.afterWake = [this] { watch_.mainWoke(foundation::kBusyLook); };
  foundation::watchReadable(watch_.fd(), [this] { serveFromMainLoop(); }, std::move(hooks));
}

void QDLTransferEngine::serveFromMainLoop() {
  // Inside a pass of this thread (a nested loop in a progress report): that pass goes on.
  if (driving) return;
  std::vector<QDLSocketWatch::Ready> ready;
  const bool timedOut = watch_.collect(ready);
  // Waits for a pass of another thread: it holds the lock for libcurl's work only, never the network.
  if (timedOut || !ready.empty()) drive(ready, timedOut, true);
}

void QDLTransferEngine::work() {
  std::vector<QDLSocketWatch::Ready> ready;
  for (;;) {
    const bool timedOut = watch_.wait(ready);
    if (timedOut || !ready.empty()) drive(ready, timedOut, true);
  }
}

void QDLTransferEngine::drive(const std::vector<QDLSocketWatch::Ready>& ready, bool timedOut, bool mayWait) {
  // Queued work is taken by the pass under way on this thread, after its reports.
  if (driving) return;
  std::unique_lock multiLock(multiMutex_, std::defer_lock);
  if (mayWait) multiLock.lock();
  else if (!multiLock.try_lock()) return;  // the thread driving takes what was queued before it lets go
  driving = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{driving};
  bool first = true;
  for (;;) {
    Pass pass;
    driveLocked(first ? ready : std::vector<QDLSocketWatch::Ready>{}, first && timedOut, pass);
    first = false;
    multiLock.unlock();

    for (const auto& p : pass.progress) p.report(p.completed, p.total);
    if (!pass.logLines.empty()) {
      std::lock_guard lock(exitLogGate().mutex);
      if (!exitLogGate().closed)
        for (const auto& line : pass.logLines) foundation::log::debug("{}", line);
    }
    // One wake-up of the main thread however many answers arrived at once.
    if (!pass.finished.empty()) {
      for (const Finished& f : pass.finished) f.task->running_.store(false);
      inFlight_.fetch_sub(static_cast<int>(pass.finished.size()), std::memory_order_relaxed);
      dispatch::main().async([batch = std::move(pass.finished)]() mutable {
        for (Finished& f : batch) {
          if (f.completion) f.completion(std::move(f.body), std::move(f.error));
          f.inFlight.reset();
        }
      });
    }

    {
      std::lock_guard lock(queueMutex_);
      if (incoming_.empty() && cancelled_.empty()) return;
    }
    if (!multiLock.try_lock()) return;  // queued meanwhile: taken by the thread now driving
  }
}

void QDLTransferEngine::driveLocked(const std::vector<QDLSocketWatch::Ready>& ready, bool timedOut, Pass& pass) {
  CURLM* multi = static_cast<CURLM*>(multi_);

  auto noteProgress = [&](Running& r) {
    if (!r.progressDue) return;
    r.progressDue = false;
    pass.progress.push_back({r.transfer.progress, r.progressNow, r.progressTotal});
  };
  auto finish = [&](std::unique_ptr<Running> r, std::optional<QDLNetWorkError> error, long status) {
    noteProgress(*r);
    if (r->easy && idleEasies_.size() < std::clamp(windowPeak_, kIdleHandles, kMaxIdleHandles)) {
      // A plain transfer's handle keeps its settings, and the next transfer sets only what
      // differs: resetting it and setting all again cost about 3 % of a short request. Any other
      // is emptied before the header list and form it pointed at go with the transfer.
      const bool plain = !r->mime && !r->transfer.progress;
      if (!plain) curl_easy_reset(r->easy);
      idleEasies_.push_back({std::exchange(r->easy, nullptr), plain});
    }
    if (r->transfer.logLine && debugLogOpen()) {
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - r->started);
      pass.logLines.push_back("HTTP " + r->transfer.method + " " + loggableUrl(r->transfer.url) + " -> " +
                              (error ? error->description : std::to_string(status)) + " (" +
                              std::to_string(ms.count()) + " ms)");
    }
    std::optional<std::string> body;
    if (!error) body = std::move(r->body);
    pass.finished.push_back({std::move(r->completion), std::move(body), std::move(error), std::move(r->inFlight), r->task});
  };

  auto configure = [this](Running& r) -> bool {
    // A handle of an earlier transfer spares setting up a new one and its buffers.
    IdleEasy idle{nullptr, false};
    if (!idleEasies_.empty()) {
      idle = idleEasies_.back();
      idleEasies_.pop_back();
    } else {
      idle.easy = curl_easy_init();
    }
    r.easy = idle.easy;
    CURL* e = r.easy;
    if (!e) return false;
    const QDLTransfer& t = r.transfer;
    curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
    if (!idle.plain) {
      curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &appendBody);
      curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
      // Opened and closed here, so the watch may keep a connection's socket between its transfers.
      curl_easy_setopt(e, CURLOPT_OPENSOCKETFUNCTION, &QDLTransferEngine::openSocket);
      curl_easy_setopt(e, CURLOPT_OPENSOCKETDATA, this);
      curl_easy_setopt(e, CURLOPT_CLOSESOCKETFUNCTION, &QDLTransferEngine::closeSocket);
      curl_easy_setopt(e, CURLOPT_CLOSESOCKETDATA, this);
    } else {
      // Back to libcurl's defaults for the method: no body, GET, no custom method.
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(-1));
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, nullptr);
      curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
      curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, nullptr);
    }
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(t.timeoutSeconds * 1000));
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &r.body);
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
      // Kept for the end of the pass: the caller's code (which may cancel) runs with no lock held.
      auto* note = +[](void* user, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal, curl_off_t upNow) -> int {
        auto& running = *static_cast<Running*>(user);
        running.progressNow = running.transfer.uploadProgress ? upNow : downNow;
        running.progressTotal = running.transfer.uploadProgress ? upTotal : downTotal;
        running.progressDue = true;
        return 0;
      };
      curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
      curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, note);
      curl_easy_setopt(e, CURLOPT_XFERINFODATA, &r);
    }
    return true;
  };

  std::vector<std::unique_ptr<Running>> incoming;
  std::vector<std::uint64_t> cancelled;
  {
    std::lock_guard lock(queueMutex_);
    incoming.swap(incoming_);
    cancelled.swap(cancelled_);
  }
  for (auto& r : incoming) {
    if (!configure(*r)) {
      finish(std::move(r), QDLNetWorkError{QDLNetWorkError::Kind::Connection, 0, "no transfer handle"}, 0);
      continue;
    }
    CURL* easy = r->easy;
    active_.emplace(easy, std::move(r));
    curl_multi_add_handle(multi, easy);
  }
  windowPeak_ = std::max(windowPeak_, active_.size());
  for (std::uint64_t id : cancelled) {
    auto it = std::find_if(active_.begin(), active_.end(), [id](const auto& a) { return a.second->task->taskIdentifier() == id; });
    if (it == active_.end()) continue;
    curl_multi_remove_handle(multi, it->first);
    auto r = std::move(it->second);
    active_.erase(it);
    finish(std::move(r), QDLNetWorkError{QDLNetWorkError::Kind::Cancelled, 0, "cancelled"}, 0);
  }

  int stillRunning = 0;
  // The armed time went off: libcurl's own is set again at the end of the pass if still to come.
  if (timedOut) timerArmed_.reset();
  for (const auto& r : ready) {
    if (watch_.dropIfLeft(r.fd)) continue;
    const int mask = (r.in ? CURL_CSELECT_IN : 0) | (r.out ? CURL_CSELECT_OUT : 0) | (r.error ? CURL_CSELECT_ERR : 0);
    curl_multi_socket_action(multi, r.fd, mask, &stillRunning);
  }
  if (timedOut) timeoutNow_ = true;
  // A transfer just added asks for a pass at once; libcurl may ask again while it starts, a few times.
  for (int round = 0; timeoutNow_ && round < 8; ++round) {
    timeoutNow_ = false;
    curl_multi_socket_action(multi, CURL_SOCKET_TIMEOUT, 0, &stillRunning);
  }

  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    CURL* easy = msg->easy_handle;
    const CURLcode result = msg->data.result;
    curl_multi_remove_handle(multi, easy);
    auto it = active_.find(easy);
    if (it == active_.end()) continue;
    auto r = std::move(it->second);
    active_.erase(it);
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

  for (auto& [easy, r] : active_) noteProgress(*r);

  // At a window's end the idle handles come down to what it had in flight at most (what runs now
  // counts for the next one); while more than the few always kept are idle, the timer wakes a
  // pass at the window's end even with nothing else due.
  const auto now = std::chrono::steady_clock::now();
  if (now >= windowEnd_) {
    const std::size_t keep = std::clamp(windowPeak_, kIdleHandles, kMaxIdleHandles);
    while (idleEasies_.size() > keep) {
      curl_easy_cleanup(idleEasies_.back().easy);
      idleEasies_.pop_back();
    }
    windowPeak_ = active_.size();
    windowEnd_ = now + kIdleHandleWindow;
  }
  std::optional<std::chrono::steady_clock::time_point> due = timerDue_;
  if (idleEasies_.size() > kIdleHandles && (!due || windowEnd_ < *due)) due = windowEnd_;

  // Armed only when the time due comes before the armed one: going off early costs a pass that
  // finds nothing due, rarer by far than a change of the timer for each transfer's time-out.
  if (timeoutNow_) {
    timeoutNow_ = false;
    watch_.armIn(0);
    timerArmed_ = now;
  } else if (due && (!timerArmed_ || *due < *timerArmed_)) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*due - std::chrono::steady_clock::now());
    watch_.armIn(std::max<long>(1, static_cast<long>(left.count())));
    timerArmed_ = due;
  }
}
