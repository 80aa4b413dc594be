#pragma once
// One running HTTP exchange of the transport, as its callers hold it: they may cancel it or ask
// whether it still runs. Made by the transport; shared between the caller and the transfer worker.
// Thread-safe.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class QDLURLSessionTask {
 public:
  QDLURLSessionTask(const QDLURLSessionTask&) = delete;
  QDLURLSessionTask& operator=(const QDLURLSessionTask&) = delete;

  // Ends the exchange; its completion still runs once, with a cancellation error. Any thread;
  // a finished task ignores it.
  void cancel();
  // True until the completion has been handed to the main queue.
  bool isRunning() const { return running_.load(); }
  std::uint64_t taskIdentifier() const { return id_; }

 private:
  friend class QDLTransferEngine;
  QDLURLSessionTask(std::uint64_t id, std::function<void(std::uint64_t)> cancel)
      : id_(id), cancel_(std::move(cancel)) {}

  const std::uint64_t id_;
  std::function<void(std::uint64_t)> cancel_;
  std::atomic<bool> running_{true};
};

using QDLTask = std::shared_ptr<QDLURLSessionTask>;
