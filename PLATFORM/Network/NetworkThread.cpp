#include "Network/NetworkThread.h"

#include "Foundation/Log.h"

namespace net {

NetworkThread& NetworkThread::shared() {
  static NetworkThread thread;
  return thread;
}

NetworkThread::NetworkThread() : work_(boost::asio::make_work_guard(io_)) {
  thread_ = std::thread([this] {
    for (;;) {
      try {
        io_.run();
        return;
      } catch (const std::exception& e) {
        // A handler that throws must not take every connection of the process down with it.
        foundation::log::error("network thread: handler failed: {}", e.what());
      }
    }
  });
}

NetworkThread::~NetworkThread() {
  work_.reset();
  io_.stop();
  if (thread_.joinable()) thread_.join();
}

}  // namespace net
