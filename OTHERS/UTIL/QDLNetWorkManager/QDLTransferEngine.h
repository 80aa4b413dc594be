#pragma once
// The libcurl multi interface for every HTTP exchange of the process, over one connection cache.
// A worker thread sleeps on the transfers' sockets; the thread that starts or cancels a transfer
// hands it to libcurl itself when no other thread is driving it (a request is sent without waking
// the worker first), and never waits for one that is: that thread takes the work over before it
// lets go. While the main run loop sleeps with transfers under way, the sockets are its to wait
// on and the worker's sleep leaves them out, so an answer wakes the one thread that runs its
// completion; they are the worker's again once the loop stays awake longer than it does between
// its looks at them (QDLSocketWatch). The results of one pass are posted to the main
// queue together. Created on first use and
// kept for the life of the process. Submitting and cancelling are thread-safe and never block on
// the network.

#include "UTIL/QDLNetWorkManager/QDLNetWorkError.h"
#include "UTIL/QDLNetWorkManager/QDLSocketWatch.h"
#include "UTIL/QDLNetWorkManager/QDLURLSessionTask.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// One request as the engine sends it: everything already encoded.
struct QDLTransfer {
  std::string method;  // "GET", "POST", "PUT", "DELETE"
  std::string url;     // query included
  std::vector<std::pair<std::string, std::string>> headers;
  std::optional<std::string> body;  // sent as is
  // A multipart body instead of `body`: text fields, then at most one file part.
  struct Part {
    std::string name;
    std::string fileName;  // empty for a text field
    std::string mimeType;
    std::string content;
  };
  std::optional<std::vector<Part>> multipart;
  double timeoutSeconds = 30;
  // Upload or download progress (completed, total bytes), called on the thread driving the
  // transfer (the worker, or one starting or cancelling a request), with no lock of the engine held.
  std::function<void(std::int64_t, std::int64_t)> progress;
  bool uploadProgress = false;
  // Writes one debug line when the exchange ends: method, URL without its query, status.
  bool logLine = false;
};

class QDLTransferEngine {
 public:
  using Completion = std::function<void(std::optional<std::string> body, std::optional<QDLNetWorkError> error)>;

  static QDLTransferEngine& shared();
  QDLTransferEngine(const QDLTransferEngine&) = delete;
  QDLTransferEngine& operator=(const QDLTransferEngine&) = delete;

  // Starts `transfer`; `completion` runs once on the main queue with the body (status 200 to 299)
  // or the error.
  QDLTask start(QDLTransfer transfer, Completion completion);

 private:
  struct Running;
  struct Finished;
  struct Pass;
  // Idle connections kept for the next requests.
  static constexpr long kIdleConnections = 64;
  // Emptied handles kept for the next transfers: always enough for the requests of one tap; up
  // to as many as were in flight together lately (a handle holds about 7 KB while idle), so a
  // burst sets none up again, the extra ones let go once a window passes with fewer in flight.
  static constexpr std::size_t kIdleHandles = 4;
  static constexpr std::size_t kMaxIdleHandles = 32;
  static constexpr std::chrono::seconds kIdleHandleWindow{5};
  QDLTransferEngine();
  ~QDLTransferEngine() = delete;  // lives as long as the process; its thread is never joined
  void cancel(std::uint64_t id);
  // Hands queued starts and cancellations, and the sockets the worker found `ready`, to libcurl.
  // `mayWait` (the worker) waits for a thread driving meanwhile; any other thread leaves its
  // queued work to that one. Loops while work queued during a pass is left.
  void drive(const std::vector<QDLSocketWatch::Ready>& ready, bool timedOut, bool mayWait);
  // One pass with multiMutex_ held; what must run without it goes into `pass`.
  void driveLocked(const std::vector<QDLSocketWatch::Ready>& ready, bool timedOut, Pass& pass);
  void work();
  // The main run loop's part: the first start on the main thread adds the sockets' set to the loop.
  void watchFromMainLoop();
  void serveFromMainLoop();
  static int onSocket(void* easy, int fd, int what, void* engine, void* socketData);
  static int onTimer(void* multi, long timeoutMs, void* engine);
  static int openSocket(void* engine, int purpose, void* address);
  static int closeSocket(void* engine, int fd);

  std::mutex queueMutex_;
  std::vector<std::unique_ptr<Running>> incoming_;  // guarded by queueMutex_
  std::vector<std::uint64_t> cancelled_;            // guarded by queueMutex_
  std::uint64_t nextId_ = 1;                        // guarded by queueMutex_

  // Held by the thread driving libcurl; never taken with queueMutex_ held.
  std::mutex multiMutex_;
  void* multi_ = nullptr;                            // CURLM*; guarded by multiMutex_ after start
  std::map<void*, std::unique_ptr<Running>> active_;  // by CURL*; guarded by multiMutex_
  // A handle between transfers: emptied, or `plain`, still set as a transfer without a form or
  // progress report left it. A plain one still points at that transfer's header list, body and
  // answer buffer, all gone: every use sets them again before the handle runs.
  struct IdleEasy {
    void* easy;  // CURL*
    bool plain;
  };
  std::vector<IdleEasy> idleEasies_;                 // guarded by multiMutex_
  // guarded by multiMutex_: the most transfers in flight together in this window, and its end.
  std::size_t windowPeak_ = 0;
  std::chrono::steady_clock::time_point windowEnd_{};
  bool timeoutNow_ = false;                          // guarded by multiMutex_; libcurl asked for a pass at once
  // guarded by multiMutex_: when libcurl's latest time-out falls due, and when the watch's timer goes off.
  std::optional<std::chrono::steady_clock::time_point> timerDue_, timerArmed_;
  QDLSocketWatch watch_;
  // Started and not yet finished; read by the main loop to decide whether to take the sockets.
  std::atomic<int> inFlight_{0};
  bool inMainLoop_ = false;  // main thread: the set is one of the loop's watches
  std::thread worker_;
};
