#include "Network/NetworkThread.h"

#include "Foundation/Log.h"

#include <openssl/crypto.h>
#include <openssl/ssl.h>

namespace net {

NetworkThread& NetworkThread::shared() {
  struct EndAtExit {
    NetworkThread* thread;
    ~EndAtExit() { thread->end(); }
  };
  static NetworkThread* const thread = [] {
    auto* made = new NetworkThread();
    // Made after the thread (and OpenSSL's set-up), so it ends the thread before OpenSSL cleans up.
    static EndAtExit ender{made};
    return made;
  }();
  return *thread;
}

NetworkThread::NetworkThread() : work_(boost::asio::make_work_guard(io_)) {
  // OpenSSL's clean-up at exit must come after this thread's, so it is set up first.
  OPENSSL_init_ssl(0, nullptr);
  thread_ = std::thread([this] {
    for (;;) {
      try {
        io_.run();
        // TLS left per-thread state (its error queue) behind on this thread.
        OPENSSL_thread_stop();
        return;
      } catch (const std::exception& e) {
        // A handler that throws must not take every connection of the process down with it.
        foundation::log::error("network thread: handler failed: {}", e.what());
      }
    }
  });
}

void NetworkThread::end() {
  work_.reset();
  io_.stop();
  if (thread_.joinable()) thread_.join();
}

}  // namespace net
