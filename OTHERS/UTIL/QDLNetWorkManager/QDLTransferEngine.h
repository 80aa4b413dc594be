#pragma once
// The libcurl multi interface on one worker thread: every HTTP exchange of the process runs here,
// over one connection cache; the results of one pass over the sockets are posted to the main queue
// together. Created on first use and kept for the life of the process. Submitting and cancelling
// are thread-safe.

#include "UTIL/QDLNetWorkManager/QDLNetWorkError.h"
#include "UTIL/QDLNetWorkManager/QDLURLSessionTask.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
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
  // Upload or download progress (completed, total bytes), called on the worker thread.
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
  // Idle connections kept for the next requests.
  static constexpr long kIdleConnections = 64;
  QDLTransferEngine();
  ~QDLTransferEngine() = delete;  // lives as long as the process; its thread is never joined
  void cancel(std::uint64_t id);
  void work();

  std::mutex mutex_;
  std::vector<std::unique_ptr<Running>> incoming_;  // guarded by mutex_
  std::vector<std::uint64_t> cancelled_;            // guarded by mutex_
  std::uint64_t nextId_ = 1;                        // guarded by mutex_
  void* multi_ = nullptr;                           // CURLM*, worker thread after start
  std::thread worker_;
};
